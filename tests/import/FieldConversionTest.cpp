#include "import/FieldConversion.h"

#include <gtest/gtest.h>

namespace {

using tvx::data::FieldDef;
using tvx::data::FieldType;
using tvx::import::SourceField;
using tvx::import::SourceType;
using tvx::import::SourceValue;

SourceValue whole(qint64 n)
{
    SourceValue v;
    v.kind = SourceValue::Integer;
    v.integer = n;
    return v;
}

SourceValue number(double d)
{
    SourceValue v;
    v.kind = SourceValue::Number;
    v.number = d;
    return v;
}

SourceValue bytes(const QByteArray& b)
{
    SourceValue v;
    v.kind = SourceValue::Bytes;
    v.bytes = b;
    return v;
}

struct Case {
    const char* what;
    SourceType from;
    SourceValue value;
    FieldType to;
    int size;
    QVariant stored;     ///< null: written empty
    const char* problem; ///< words of the report, "" when taken as it was
};

constexpr double kMsPerDay = 86400000.0;
// 10 February 2024 is day 738926 of the Paradox calendar (1 January of year 1 is day 1).
constexpr qint64 kDay = 738926;

TEST(FieldConversionTest, EachValueIsStoredAsOurFieldHoldsItOrReported)
{
    const Case cases[] = {
        {"date", SourceType::Date, whole(kDay), FieldType::Date, 0, QStringLiteral("2024-02-10"), ""},
        {"date before the calendar", SourceType::Date, whole(-5), FieldType::Date, 0, QVariant(),
         "nie istnieje"},
        {"time", SourceType::Time, whole(3723000), FieldType::Time, 0, QStringLiteral("01:02:03"), ""},
        {"time past midnight", SourceType::Time, whole(90000000), FieldType::Time, 0, QVariant(),
         "nie jest godziną"},
        {"timestamp as date", SourceType::Timestamp, number(double(kDay) * kMsPerDay + 3600000),
         FieldType::Date, 0, QStringLiteral("2024-02-10"), ""},
        {"timestamp as time", SourceType::Timestamp, number(double(kDay) * kMsPerDay + 3600000),
         FieldType::Time, 0, QStringLiteral("01:00:00"), ""},
        {"logical", SourceType::Logical, whole(1), FieldType::Boolean, 0, 1, ""},
        {"whole number as logical", SourceType::Long, whole(2), FieldType::Boolean, 0, QVariant(),
         "nie jest wartością logiczną"},
        {"short range", SourceType::Long, whole(40000), FieldType::Short, 0, QVariant(), "-32768..32767"},
        {"whole double", SourceType::Number, number(3.0), FieldType::Integer, 0, 3, ""},
        {"text with a comma", SourceType::Alpha, bytes("12,5"), FieldType::Float, 0, 12.5, ""},
        {"text with a point", SourceType::Alpha, bytes("0.25"), FieldType::Float, 0, 0.25, ""},
        {"text not a number", SourceType::Alpha, bytes("abc"), FieldType::Integer, 0, QVariant(),
         "nie jest liczbą całkowitą"},
        {"text date", SourceType::Alpha, bytes("01.02.2024"), FieldType::Date, 0,
         QStringLiteral("2024-02-01"), ""},
        {"number as text", SourceType::Long, whole(-7), FieldType::Text, 16, QStringLiteral("-7"), ""},
        {"empty text", SourceType::Alpha, bytes(QByteArray(8, '\0')), FieldType::Text, 16, QVariant(), ""},
        {"bcd", SourceType::Bcd, bytes("-12.50"), FieldType::Float, 0, -12.5, ""},
        {"blob", SourceType::Blob, bytes("\x89PNG"), FieldType::Graphic, 0, QByteArray("\x89PNG"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(tvx::import::convertible(c.from, c.to));
        FieldDef def;
        def.name = QStringLiteral("Pole");
        def.type = c.to;
        def.size = c.size;
        const auto out =
            tvx::import::convertValue(c.value, SourceField{QStringLiteral("Pole"), c.from, 8, 2}, def, 1250);
        if (c.stored.isNull()) {
            EXPECT_TRUE(out.value.isNull()) << out.value.toString().toStdString();
        } else if (c.stored.typeId() == QMetaType::Double) {
            EXPECT_DOUBLE_EQ(out.value.toDouble(), c.stored.toDouble());
        } else {
            EXPECT_EQ(out.value.toString(), c.stored.toString());
        }
        if (*c.problem)
            EXPECT_TRUE(out.problem.contains(QString::fromUtf8(c.problem))) << out.problem.toStdString();
        else
            EXPECT_TRUE(out.problem.isEmpty()) << out.problem.toStdString();
    }
}

TEST(FieldConversionTest, FieldsThatCannotHoldOursAreKnownBeforeAnyRow)
{
    const struct {
        SourceType from;
        FieldType to;
    } refused[] = {{SourceType::Logical, FieldType::Text},  {SourceType::Memo, FieldType::Integer},
                   {SourceType::Graphic, FieldType::Text},  {SourceType::Date, FieldType::Float},
                   {SourceType::Alpha, FieldType::Graphic}, {SourceType::Number, FieldType::Boolean}};
    for (const auto& r : refused)
        EXPECT_FALSE(tvx::import::convertible(r.from, r.to)) << int(r.from) << " -> " << int(r.to);
}

} // namespace
