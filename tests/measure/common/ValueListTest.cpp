#include "measure/common/ValueList.h"

#include <gtest/gtest.h>

using tvx::measure::parseValueList;
using tvx::measure::splitValueList;
using tvx::measure::ValueListBadItem;
using tvx::measure::ValueListVariant;

TEST(ValueListTest, SplitsOnSpacesSemicolonsAndOtherWhiteSpaceDroppingEmptyItems)
{
    const struct {
        const char* text;
        QStringList items;
    } cases[] = {
        {"85,2; 86 87", {"85,2", "86", "87"}},
        {"", {}},
        {" ;; ; ", {}},
        {"  80  ", {"80"}},
        {"80\t81\r\n82", {"80", "81", "82"}},
        {"80;81;", {"80", "81"}},
        {"1,,2 3", {"1,,2", "3"}},
        {"85.2", {"85.2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitValueList(QString::fromUtf8(c.text)), c.items) << c.text;
}

TEST(ValueListTest, ReadsEachItemStrictlyAndNamesTheFirstBadOne)
{
    const struct {
        const char* text;
        ValueListVariant variant;
        QList<double> values;
        std::optional<ValueListBadItem> bad;
    } cases[] = {
        {"85,2; 86 87", ValueListVariant::Plain, {85.2, 86, 87}, {}},
        {"", ValueListVariant::Plain, {}, {}},
        {"; ;", ValueListVariant::Plain, {}, {}},
        {"5, ,5", ValueListVariant::Plain, {5, 0.5}, {}},
        {"1,,2", ValueListVariant::Plain, {}, ValueListBadItem{0, "1,,2"}},
        {"80 81 1,2,3 4", ValueListVariant::Plain, {}, ValueListBadItem{2, "1,2,3"}},
        {"80 ,", ValueListVariant::Plain, {}, ValueListBadItem{1, ","}},
        // A point is not the program's decimal separator: reported, never read as 852.
        {"85.2", ValueListVariant::Plain, {}, ValueListBadItem{0, "85.2"}},
        {"85dB", ValueListVariant::Plain, {}, ValueListBadItem{0, "85dB"}},
        {"+5", ValueListVariant::Plain, {}, ValueListBadItem{0, "+5"}},
        {"80 -5", ValueListVariant::Plain, {}, ValueListBadItem{1, "-5"}},
        {"-5 -3,5;2", ValueListVariant::Minus, {-5, -3.5, 2}, {}},
        {"5-3", ValueListVariant::Minus, {}, ValueListBadItem{0, "5-3"}},
        {"12 1/3", ValueListVariant::Slash, {}, ValueListBadItem{1, "1/3"}},
        {"12 13", ValueListVariant::Slash, {12, 13}, {}},
    };
    for (const auto& c : cases) {
        const auto parsed = parseValueList(QString::fromUtf8(c.text), c.variant);
        EXPECT_EQ(parsed.ok(), !c.bad.has_value()) << c.text;
        EXPECT_EQ(parsed.values, c.values) << c.text;
        EXPECT_EQ(parsed.bad, c.bad) << c.text;
    }
}
