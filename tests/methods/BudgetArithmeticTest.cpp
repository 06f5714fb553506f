#include "methods/UncertaintyBudget.h"
#include "platform/system/Formats.h"

#include <gtest/gtest.h>

namespace budget = tvx::methods::budget;

namespace {

struct PickCase {
    const char* text;
    double divisor;
    const char* shownAs;
};

// The pick list's texts, the divisor each stores and the name it is shown by again.
const PickCase kPicks[] = {
    {"normalny k=1", 1, "normalny k=1"},
    {"normalny k=1,65", 1.65, "normalny k=1,65"},
    {"normalny k=2", 2, "normalny k=2"},
    {"normalny k=3", 3, "normalny k=3"},
    {"trójkątny k=2,45", 2.449, "trójkątny k=2,449"},
    {"równomierny k=1,73", 1.732, "równomierny k=1,732"},
    {"równomierny k=3,46", 3.464, "równomierny k=3,464"},
    {"rozkład U k=1,41", 1.414, "rozkład U k=1,414"},
};

} // namespace

TEST(BudgetArithmeticTest, EachPickTextStoresItsDivisorAndIsShownByItsName)
{
    ASSERT_EQ(budget::distributionPickList().size(), int(std::size(kPicks)));
    for (const PickCase& c : kPicks) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_TRUE(budget::distributionPickList().contains(text)) << c.text;
        ASSERT_TRUE(budget::divisorOf(text).has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*budget::divisorOf(text), c.divisor) << c.text;
        EXPECT_EQ(budget::distributionName(c.divisor), QString::fromUtf8(c.shownAs)) << c.text;
    }
    EXPECT_FALSE(budget::divisorOf(QStringLiteral("normalny k=4")).has_value());
}

TEST(BudgetArithmeticTest, StoredDivisorsAreRecognisedWithinTheirRangesOnly)
{
    const struct {
        double stored;
        const char* shownAs;
    } cases[] = {
        {1.645, "normalny k=1,65"},
        {1.64, ""},
        {1.66, ""},
        {1.0001, ""},
        {2.45, "trójkątny k=2,449"},
        {1.73, "równomierny k=1,732"},
        {1.41, "rozkład U k=1,414"},
        {1.40, ""},
        {3.46, "równomierny k=3,464"},
        {2.5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(budget::distributionName(c.stored), QString::fromUtf8(c.shownAs)) << c.stored;
}

TEST(BudgetArithmeticTest, PercentAndUnitComponentsCombineSeparately)
{
    using C = budget::Component;
    const struct {
        const char* name;
        QList<C> components;
        const char* percent;
        const char* units;
    } cases[] = {
        // 2 % at k=2 and 1,732 % at k=1,732 give 1 % each; 0,3 mg at k=1 stays in units.
        {"mixed", {{2.0 / 2, true}, {1.732 / 1.732, true}, {0.3 / 1, false}}, "1,4142", "0,3000"},
        {"units only", {{0.6, false}, {0.8, false}}, "0,0000", "1,0000"},
        {"percent only", {{3, true}, {4, true}}, "5,0000", "0,0000"},
        {"empty budget", {}, "0,0000", "0,0000"},
    };
    for (const auto& c : cases) {
        const budget::Combined r = budget::combine(c.components);
        EXPECT_EQ(tvx::formats::fixed(r.percent, 4), QString::fromUtf8(c.percent)) << c.name;
        EXPECT_EQ(tvx::formats::fixed(r.units, 4), QString::fromUtf8(c.units)) << c.name;
    }
}

TEST(BudgetArithmeticTest, StandardUncertaintyDividesByTheDivisorAndRefusesNone)
{
    EXPECT_DOUBLE_EQ(*budget::standardUncertainty(2.0, 2.0), 1.0);
    EXPECT_DOUBLE_EQ(*budget::standardUncertainty(0.3, 1.0), 0.3);
    EXPECT_FALSE(budget::standardUncertainty(1.0, 0.0).has_value());
    EXPECT_FALSE(budget::standardUncertainty(1.0, -2.0).has_value());
}

TEST(BudgetArithmeticTest, ResultsPassThroughTheFourDecimalBoxes)
{
    const struct {
        double value;
        double stored;
    } cases[] = {
        {1.41421356, 1.4142}, {0.00005, 0.0001}, {2.99996, 3.0}, {0.0, 0.0}, {12.34564999, 12.3456},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(budget::throughResultBox(c.value), c.stored) << c.value;
}

TEST(BudgetArithmeticTest, OnlyThePercentTextMeansPercent)
{
    EXPECT_TRUE(budget::isPercentKind(QStringLiteral("w %")));
    for (const char* other : {"w jednostkach", "W %", "%", ""})
        EXPECT_FALSE(budget::isPercentKind(QString::fromUtf8(other))) << other;
}
