#include "equipment/ControlDates.h"

#include <gtest/gtest.h>

using tvx::equipment::addControlMonths;
using tvx::equipment::controlInterval;
using tvx::equipment::nextControlDate;

TEST(ControlDatesTest, MonthsAreAddedAsTheScheduleCountsThem)
{
    const struct {
        QDate from;
        int months;
        QDate expected;
    } cases[] = {
        {QDate(2024, 1, 15), 12, QDate(2025, 1, 15)},
        {QDate(2024, 6, 15), 6, QDate(2024, 12, 15)},
        {QDate(2024, 6, 15), 18, QDate(2025, 12, 15)},
        {QDate(2024, 7, 10), 6, QDate(2025, 1, 10)},
        {QDate(2024, 7, 10), 5, QDate(2024, 12, 10)},
        {QDate(2024, 1, 28), 1, QDate(2024, 2, 28)},
        // The same day of the target month, or its last day when it is shorter:
        // never a day past the end of the interval.
        {QDate(2024, 1, 31), 1, QDate(2024, 2, 29)},
        {QDate(2025, 1, 31), 1, QDate(2025, 2, 28)},
        {QDate(2024, 1, 29), 1, QDate(2024, 2, 29)},
        {QDate(2024, 11, 29), 1, QDate(2024, 12, 29)},
        {QDate(2024, 4, 30), 12, QDate(2025, 4, 30)},
        {QDate(2024, 2, 29), 12, QDate(2025, 2, 28)},
        {QDate(2024, 2, 29), 48, QDate(2028, 2, 29)},
        {QDate(2024, 12, 31), 11, QDate(2025, 11, 30)},
        {QDate(2024, 8, 31), 1, QDate(2024, 9, 30)},
        {QDate(2024, 3, 31), -1, QDate(2024, 2, 29)},
        {QDate(2024, 12, 15), 0, QDate(2024, 12, 15)},
        {QDate(2025, 3, 15), -3, QDate(2024, 12, 15)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(addControlMonths(c.from, c.months), c.expected)
            << c.from.toString(Qt::ISODate).toStdString() << " + " << c.months;
}

TEST(ControlDatesTest, OnlyAWholeNumberAboveZeroIsAnInterval)
{
    EXPECT_EQ(controlInterval(QVariant()), std::nullopt);
    EXPECT_EQ(controlInterval(QVariant(0)), std::nullopt);
    EXPECT_EQ(controlInterval(QVariant(-6)), std::nullopt);
    EXPECT_EQ(controlInterval(QVariant(QStringLiteral("x"))), std::nullopt);
    EXPECT_EQ(controlInterval(QVariant(12)), 12);

    EXPECT_EQ(nextControlDate(QDate(2024, 4, 30), 12), QDate(2025, 4, 30));
    EXPECT_EQ(nextControlDate(QDate(2024, 4, 30), std::nullopt), std::nullopt);
    EXPECT_EQ(nextControlDate(QDate(), 12), std::nullopt);
}
