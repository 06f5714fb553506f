// The vibration computations in stored field values: what "Oblicz", the
// command line and the sample data store.
#include "measure/vibration/VibrationCalculation.h"

#include <gtest/gtest.h>

using namespace tvx::measure;
using namespace tvx::measure::vibration;

namespace {

FieldValues row(std::initializer_list<std::pair<const char*, const char*>> values)
{
    FieldValues out;
    for (const auto& [field, value] : values)
        out.insert(QLatin1String(field), QString::fromUtf8(value));
    return out;
}

} // namespace

TEST(VibrationCalculation, WholeBodyWritesEveryFieldAndClearsA30WithoutAShortTask)
{
    CalcRequest request;
    request.rows[QStringLiteral("DRGOGWYNIKI")] = {row({{"CzasEksp", "480"}, {"Ax", "0,5"}, {"Ay", "0,3"}, {"Az", "0,6"}})};
    const CalcOutcome out = computeWholeBodyFields(request);
    ASSERT_TRUE(out.ok());
    EXPECT_NEAR(out.position.value(QStringLiteral("A8h")).toDouble(), 0.7, 1e-12);
    EXPECT_NEAR(out.position.value(QStringLiteral("KA8h")).toDouble(), 0.875, 1e-12);
    EXPECT_NEAR(out.position.value(QStringLiteral("AY8h")).toDouble(), 0.42, 1e-12);
    for (const char* cleared : {"AMax", "UamAX", "KAMax"}) {
        ASSERT_TRUE(out.position.contains(QLatin1String(cleared))) << cleared;
        EXPECT_FALSE(out.position.value(QLatin1String(cleared)).isValid()) << cleared;
    }
    const QList<FieldValues> rows = out.rows.value(QStringLiteral("DRGOGWYNIKI"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_NEAR(rows[0].value(QStringLiteral("UdzAx")).toDouble(), 0.7, 1e-12);
    EXPECT_NEAR(rows[0].value(QStringLiteral("AzSr")).toDouble(), 0.6, 1e-12);
}

TEST(VibrationCalculation, HandArmLeavesTheSecondHandEmptyWithoutReadings)
{
    CalcRequest request;
    request.rows[QStringLiteral("DRGMIWYNIKI")] = {
        row({{"CzasEksp", "480"}, {"AxRp", "2"}, {"AyRp", "2"}, {"AzRp", "1"}})};
    const CalcOutcome out = computeHandArmFields(request);
    ASSERT_TRUE(out.ok());
    EXPECT_NEAR(out.position.value(QStringLiteral("A8hRp")).toDouble(), 3.0, 1e-12);
    EXPECT_NEAR(out.position.value(QStringLiteral("KA8hRp")).toDouble(), 3.0 / 2.8, 1e-12);
    for (const char* f : {"TeRl", "A8hRl", "UA8hRl", "KA8hRl", "A30mRl", "UA30mRl", "KA30mRl", "A30mRp"}) {
        ASSERT_TRUE(out.position.contains(QLatin1String(f))) << f;
        EXPECT_FALSE(out.position.value(QLatin1String(f)).isValid()) << f;
    }
    const FieldValues written = out.rows.value(QStringLiteral("DRGMIWYNIKI")).value(0);
    EXPECT_NEAR(written.value(QStringLiteral("AvRp")).toDouble(), 3.0, 1e-12);
    EXPECT_TRUE(written.contains(QStringLiteral("AvRl")));
    EXPECT_FALSE(written.value(QStringLiteral("AvRl")).isValid());
}

TEST(VibrationCalculation, AnErrorNamesTheTasksTableAndWritesNothing)
{
    CalcRequest request;
    request.rows[QStringLiteral("DRGMIWYNIKI")] = {
        row({{"CzasEksp", "480"}, {"AxRp", "2"}, {"AyRp", "2"}, {"AzRp", "1"}}),
        row({{"CzasEksp", "60"}, {"AxRp", "2"}, {"AyRp", "2"}, {"AzRp", "1"}, {"AxRl", "1,,2"}})};
    const CalcOutcome out = computeHandArmFields(request);
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->table, QStringLiteral("DRGMIWYNIKI"));
    EXPECT_TRUE(out.position.isEmpty());
    EXPECT_TRUE(out.rows.isEmpty());
}
