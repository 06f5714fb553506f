#include "EquipmentFixture.h"

#include "equipment/ControlRules.h"
#include "platform/data/Table.h"

namespace {

using tvx::equipment::ControlKind;

class ControlRulesTest : public tvx::test::EquipmentFixture {
protected:
    /// Posts a control record of `kind` for `item`; the refusal's text, or empty when posted.
    QString post(const ControlKind& kind, qint64 item, const QDate& date)
    {
        tvx::data::Table t(connection(), kind.table);
        t.open();
        t.append();
        t.field(QStringLiteral("NumerWyp")).setValue(item);
        t.field(kind.dateField).setValue(date);
        t.field(QStringLiteral("Sprawny")).setValue(true);
        if (t.hasField(QStringLiteral("NrSwiadectwa")))
            t.field(QStringLiteral("NrSwiadectwa")).setValue(QStringLiteral("GUM/1"));
        try {
            t.post();
        } catch (const std::exception& e) {
            t.cancel();
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    QVariant storedNext(const ControlKind& kind, qint64 item)
    {
        QSqlQuery q = select(QStringLiteral("SELECT %1 FROM %2 WHERE NumerWyp = ?").arg(kind.nextField, kind.table),
                             {item});
        return q.next() ? q.value(0) : QVariant(QStringLiteral("<no record>"));
    }
};

TEST_P(ControlRulesTest, TheNextDateIsTheControlDatePlusTheItemsInterval)
{
    const qint64 item = makeItem({.name = QStringLiteral("Miernik"), .inventory = QStringLiteral("L/1"),
                                  .calibrated = true, .calibrationMonths = 12, .maintained = true,
                                  .maintenanceMonths = 6, .checked = true, .checkMonths = 12});
    EXPECT_EQ(post(tvx::equipment::calibrationControl(), item, QDate(2024, 4, 30)), QString());
    EXPECT_EQ(post(tvx::equipment::maintenanceControl(), item, QDate(2024, 7, 10)), QString());
    EXPECT_EQ(post(tvx::equipment::periodicCheckControl(), item, QDate(2024, 1, 31)), QString());
    EXPECT_EQ(storedNext(tvx::equipment::calibrationControl(), item).toString(),
              QStringLiteral("2025-04-30"));
    EXPECT_EQ(storedNext(tvx::equipment::maintenanceControl(), item).toString(), QStringLiteral("2025-01-10"));
    EXPECT_EQ(storedNext(tvx::equipment::periodicCheckControl(), item).toString(),
              QStringLiteral("2025-01-31"));
}

// A next date stored a day late (01.05.2025 for a calibration of 30.04.2024
// every 12 months) stays as stored until its record is saved again, which
// computes it anew.
TEST_P(ControlRulesTest, AStoredNextDateIsComputedAnewWhenItsRecordIsSaved)
{
    const qint64 item = makeItem({.name = QStringLiteral("Miernik"),
                                  .inventory = QStringLiteral("L/2"),
                                  .calibrated = true,
                                  .calibrationMonths = 12});
    ASSERT_EQ(post(tvx::equipment::calibrationControl(), item, QDate(2024, 4, 30)), QString());
    connection().exec(QStringLiteral("UPDATE WZORCOWANIA SET DataNextW = '2025-05-01' WHERE NumerWyp = ?"),
                      {item});
    EXPECT_EQ(storedNext(tvx::equipment::calibrationControl(), item).toString(),
              QStringLiteral("2025-05-01"));

    tvx::data::Table t(connection(), tvx::equipment::calibrationControl().table);
    t.open();
    ASSERT_TRUE(t.locate(QStringLiteral("NumerWyp"), item));
    t.edit();
    t.field(QStringLiteral("NrSwiadectwa")).setValue(QStringLiteral("GUM/2"));
    t.post();
    EXPECT_EQ(storedNext(tvx::equipment::calibrationControl(), item).toString(),
              QStringLiteral("2025-04-30"));
}

TEST_P(ControlRulesTest, AnItemSubjectToAControlWithoutAnIntervalIsRefusedAndNothingIsSaved)
{
    const struct {
        const ControlKind* kind;
        const char* phrase;
    } cases[] = {{&tvx::equipment::calibrationControl(), "należy określić częstość wzorcowania"},
                 {&tvx::equipment::periodicCheckControl(), "należy określić częstość sprawdzenia"},
                 {&tvx::equipment::maintenanceControl(), "należy określić częstość konserwacji"}};
    // No interval, and an interval of 0 months, are both refused.
    for (const QVariant& months : {QVariant(), QVariant(0)}) {
        const qint64 item = makeItem({.name = QStringLiteral("Pompa"), .inventory = QStringLiteral("L/2"),
                                      .calibrated = true, .calibrationMonths = months, .maintained = true,
                                      .maintenanceMonths = months, .checked = true, .checkMonths = months});
        for (const auto& c : cases) {
            EXPECT_TRUE(post(*c.kind, item, QDate(2024, 5, 5)).contains(QString::fromUtf8(c.phrase)))
                << c.kind->table.toStdString();
            EXPECT_EQ(storedNext(*c.kind, item).toString(), QStringLiteral("<no record>"));
        }
    }
}

TEST_P(ControlRulesTest, AnItemNotSubjectToTheControlKeepsItsRecordWithoutANextDate)
{
    // Maintenance carried out on an item whose schedule does not ask for it: recorded, nothing falls due.
    const qint64 item = makeItem({.name = QStringLiteral("Waga"), .inventory = QStringLiteral("L/3")});
    EXPECT_EQ(post(tvx::equipment::maintenanceControl(), item, QDate(2024, 5, 5)), QString());
    EXPECT_TRUE(storedNext(tvx::equipment::maintenanceControl(), item).isNull());
}

TEST_P(ControlRulesTest, AControlRecordOfNoSavedItemIsRefused)
{
    EXPECT_TRUE(post(tvx::equipment::calibrationControl(), 987654, QDate(2024, 5, 5))
                    .contains(QStringLiteral("zapisanego wyposażenia")));
}

INSTANTIATE_TEST_SUITE_P(Engines, ControlRulesTest, tvx::test::kBothEngines, tvx::test::engineName);

} // namespace
