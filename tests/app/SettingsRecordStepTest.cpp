#include "AppFixture.h"

#include "app/SettingsRecordStep.h"

using tvx::app::runSettingsRecordStep;
using StepTest = tvx::test::AppFixture;

namespace {
const QDate kToday(2026, 12, 12);
}

TEST_F(StepTest, FirstStartGreetsOnceAndRecordsTheDates)
{
    runSettingsRecordStep(module->connection(), kToday, ui);
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts()[0].startsWith(QStringLiteral("Pierwsze uruchomienie programu. Dziękujemy za zakup naszego produktu !\r\r")));
    EXPECT_TRUE(ui.texts()[0].endsWith(QStringLiteral("lub pomoc w menu Pomoc >> Do programu.")));
    EXPECT_EQ(count(QStringLiteral("USTAWIENIA"), QStringLiteral("FirstOpen = 0 AND ArchiwizujData = ? AND KontrolujWPBData = ?"),
                    {kToday.toString(Qt::ISODate), kToday.toString(Qt::ISODate)}),
              1);
    ui.clear();
    runSettingsRecordStep(module->connection(), kToday, ui);
    EXPECT_TRUE(ui.texts().isEmpty());
}

TEST_F(StepTest, RemindersFallDueOnlyAfterTheirInterval)
{
    struct Case {
        int archiveDaysAgo;
        int controlDaysAgo;
        bool archiveReminder;
        bool controlDue;
    };
    // Intervals of the fresh record: archive every 30 days, control every 7.
    const Case cases[] = {{30, 7, false, false}, {31, 8, true, true}, {0, 0, false, false}};
    runSettingsRecordStep(module->connection(), kToday, ui); // the first start
    for (const Case& c : cases) {
        const QDate archived = kToday.addDays(-c.archiveDaysAgo);
        module->connection().exec(QStringLiteral("UPDATE USTAWIENIA SET ArchiwizujData = ?, KontrolujWPBData = ?"),
                                  {archived.toString(Qt::ISODate), kToday.addDays(-c.controlDaysAgo).toString(Qt::ISODate)});
        ui.clear();
        const bool due = runSettingsRecordStep(module->connection(), kToday, ui);
        EXPECT_EQ(due, c.controlDue) << c.controlDaysAgo;
        const QStringList expected = c.archiveReminder
            ? QStringList{QStringLiteral("Pamiętaj o archiwizacji danych.\r\rOstatnio archiwizację prowadzono w dniu ")
                          + archived.toString(QStringLiteral("dd.MM.yyyy"))}
            : QStringList{};
        EXPECT_EQ(ui.texts(), expected) << c.archiveDaysAgo;
    }
}

TEST_F(StepTest, SwitchedOffRemindersStaySilent)
{
    runSettingsRecordStep(module->connection(), kToday, ui);
    module->connection().exec(QStringLiteral("UPDATE USTAWIENIA SET Archiwizuj = 0, KontrolujWPB = 0, ArchiwizujData = '2020-01-01', "
                                             "KontrolujWPBData = '2020-01-01'"));
    ui.clear();
    EXPECT_FALSE(runSettingsRecordStep(module->connection(), kToday, ui));
    EXPECT_TRUE(ui.texts().isEmpty());
}
