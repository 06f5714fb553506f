// What "Oblicz" reads and writes in the database, on SQLite and on
// PostgreSQL: the method's settings as the method's table holds them, and
// the results stored as any write of a record is, each written row's version
// raised once, so that an edit opened before the computation is refused.
#include "reports/ReportsFixture.h"

#include "measure/kit/DomainCatalog.h"
#include "measure/kit/DomainDescription.h"
#include "measure/kit/MethodSettings.h"
#include "measure/kit/PositionCalculation.h"
#include "methods/Refusal.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Table.h"

namespace {

using tvx::measure::MethodSettings;

// Each test runs once per database engine; the fixture provides the connection, query helpers and
// the sample data that the later tests look up.
class PositionStorageTest : public tvx::test::ReportsFixture {
protected:
    /// A method with every setting the computations read given.
    qint64 makeMethod(const QVariant& own, const QVariant& subcontractor)
    {
        // Every numeric setting gets a distinct value, so a column read into the wrong field fails
        // its check; the three bound parameters fill Wlasna, Podwykonawca and the certificate
        // number, which is bound only when a subcontractor is given and is NULL otherwise.
        return insert(
            QStringLiteral(
                "INSERT INTO METODYBADLAB (Dziedzina, Cecha, CechaKrotko, NiepewnoscBwProc, "
                "NiepewnoscBwJedn, "
                "NiepewnoscAwProc, NiepewnoscAwJedn, NiepewnoscRozszeLAMAX, NiepewnoscRozszeLCPIK, "
                "NiepWlasnaLab, NiepWlasnaProc, NiepWlasnaJedn, KrotnoscMiejsc, WynikMiejsc, OblNiepRozsz, "
                "GranicaOznaczalnosci, NDS, NDSCH, NDSP, PrzelicznikPPMnaMG, Wlasna, Podwykonawca, "
                "NrCertyfikatuPodwykonawcy) VALUES ('CD', 'Toluen', 'Toluen', 1.5, 0.25, 2.5, 0.125, 1.0, "
                "1.75, 1, 3.5, 0.5, 3, 2, 3, 0.0042, 100.0, 200.0, 0.5, 3.77, ?, ?, ?)"),
            {own, subcontractor, subcontractor.isNull() ? QVariant() : QVariant(QStringLiteral("AB 123"))});
    }

    /// The version of every row of `table` whose `link` is `key`, by row number.
    QMap<qint64, qint64> versions(const QString& table, const QString& link, qint64 key)
    {
        QMap<qint64, qint64> out;
        // coalesce makes a row that has never been versioned read as version 0, so that "raised
        // once" means going from 0 to 1 for such rows.
        QSqlQuery q = exec(
            QStringLiteral("SELECT NumerRec, coalesce(tvx_wersja, 0) FROM %1 WHERE %2 = ?").arg(table, link),
            {key});
        // The map is keyed by NumerRec, so two calls compare row by row regardless of the order
        // the query returns.
        while (q.next())
            out.insert(q.value(0).toLongLong(), q.value(1).toLongLong());
        return out;
    }
};

TEST_P(PositionStorageTest, MethodSettingsAreReadAsTheMethodsTableHoldsThem)
{
    // The first case leaves Wlasna NULL and expects true, the second stores 1, and the third
    // stores 0 with a subcontractor; NULL text columns are expected back as empty strings.
    const struct {
        QVariant own, subcontractor;
        bool wlasna;
        const char* podwykonawca;
        const char* certificate;
    } cases[] = {
        {QVariant(), QVariant(), true, "", ""},
        {1, QVariant(), true, "", ""},
        {0, QStringLiteral("Laboratorium Zewnętrzne Sp. z o.o."), false, "Laboratorium Zewnętrzne Sp. z o.o.",
         "AB 123"},
    };
    for (const auto& c : cases) {
        const qint64 method = makeMethod(c.own, c.subcontractor);
        const MethodSettings m = tvx::measure::readMethodSettings(connection(), method);
        SCOPED_TRACE(method);
        EXPECT_EQ(m.NiepewnoscBwProc, 1.5);
        EXPECT_EQ(m.NiepewnoscBwJedn, 0.25);
        EXPECT_EQ(m.NiepewnoscAwProc, 2.5);
        EXPECT_EQ(m.NiepewnoscAwJedn, 0.125);
        EXPECT_EQ(m.NiepewnoscRozszeLAMAX, 1.0);
        EXPECT_EQ(m.NiepewnoscRozszeLCPIK, 1.75);
        // NiepWlasnaLab is stored as the integer 1 and is read as a bool.
        EXPECT_TRUE(m.NiepWlasnaLab);
        EXPECT_EQ(m.NiepWlasnaProc, 3.5);
        EXPECT_EQ(m.NiepWlasnaJedn, 0.5);
        EXPECT_EQ(m.KrotnoscMiejsc, 3);
        EXPECT_EQ(m.WynikMiejsc, 2);
        EXPECT_EQ(m.OblNiepRozsz, 3);
        EXPECT_EQ(m.GranicaOznaczalnosci, 0.0042);
        EXPECT_EQ(m.NDS, 100.0);
        EXPECT_EQ(m.NDSCH, 200.0);
        EXPECT_EQ(m.NDSP, 0.5);
        EXPECT_EQ(m.PrzelicznikPPMnaMG, 3.77);
        EXPECT_EQ(m.Cecha, QStringLiteral("Toluen"));
        EXPECT_EQ(m.Wlasna, c.wlasna);
        EXPECT_EQ(m.Podwykonawca, QString::fromUtf8(c.podwykonawca));
        EXPECT_EQ(m.NrCertyfikatuPodwykonawcy, QString::fromUtf8(c.certificate));
    }
}

TEST_P(PositionStorageTest, AMethodThatIsNotThereIsRefusedWithTheMethodsMessage)
{
    // Both a key with no row and a NULL key must end in a Refusal that carries the shared
    // read-error text.
    for (const QVariant& key : {QVariant(987654), QVariant()}) {
        try {
            tvx::measure::readMethodSettings(connection(), key);
            // Reached only when readMethodSettings returned instead of throwing.
            ADD_FAILURE() << "no refusal for " << key.toString().toStdString();
        } catch (const tvx::methods::Refusal& e) {
            EXPECT_EQ(e.message(), tvx::measure::methodReadErrorText());
        }
    }
}

TEST_P(PositionStorageTest, ObliczRaisesEachWrittenRowsVersionOnceAndAnEditOpenedBeforeIsRefused)
{
    // The lowest noise position that has result rows is computed; a second HALZLEC record serves
    // as the control whose rows must not be touched.
    const qint64 position = value(QStringLiteral("SELECT min(NrHalZlec) FROM HALWYNIKI")).toLongLong();
    const qint64 other =
        value(QStringLiteral("SELECT min(NumerRec) FROM HALZLEC WHERE NumerRec <> ?"), {position})
            .toLongLong();
    ASSERT_GT(other, 0) << "the sample data has a second noise position";
    const QMap<qint64, qint64> rowsBefore =
        versions(QStringLiteral("HALWYNIKI"), QStringLiteral("NrHalZlec"), position);
    const QMap<qint64, qint64> positionBefore =
        versions(QStringLiteral("HALZLEC"), QStringLiteral("NumerRec"), position);
    const QMap<qint64, qint64> otherBefore =
        versions(QStringLiteral("HALWYNIKI"), QStringLiteral("NrHalZlec"), other);
    ASSERT_FALSE(rowsBefore.isEmpty());

    // The edit is opened and a field changed before the computation but not posted, so the table
    // holds the versions it read at that moment.
    tvx::data::Table tasks(connection(), QStringLiteral("HALWYNIKI"));
    tasks.open();
    ASSERT_TRUE(tasks.locate(QStringLiteral("NumerRec"), rowsBefore.firstKey()));
    tasks.edit();
    tasks.field(QStringLiteral("OpisCzynnosci")).setValue(QStringLiteral("Poprawiony opis"));

    const auto* noise = tvx::measure::domainCatalog().built(QStringLiteral("HS"));
    ASSERT_NE(noise, nullptr);
    ASSERT_TRUE(tvx::measure::computeAndStore(connection(), *noise, position).ok());

    // The expected state is every result row of the position at exactly its old version plus one,
    // for example 0 to 1 and 3 to 4, not plus two for a row written twice.
    QMap<qint64, qint64> raised = rowsBefore;
    for (auto it = raised.begin(); it != raised.end(); ++it)
        ++it.value();
    EXPECT_EQ(versions(QStringLiteral("HALWYNIKI"), QStringLiteral("NrHalZlec"), position), raised);
    EXPECT_EQ(versions(QStringLiteral("HALZLEC"), QStringLiteral("NumerRec"), position).value(position),
              positionBefore.value(position) + 1);
    // Rows of the other position keep their versions, so the computation writes only the position
    // it was given.
    EXPECT_EQ(versions(QStringLiteral("HALWYNIKI"), QStringLiteral("NrHalZlec"), other), otherBefore);

    // Posting the stale edit must fail with RecordChanged, and the check below confirms the edited
    // description never reached the row.
    try {
        tasks.post();
        ADD_FAILURE() << "an edit opened before \"Oblicz\" was written over its results";
    } catch (const tvx::data::DatabaseError& e) {
        EXPECT_TRUE(e.codes().contains(tvx::data::DatabaseError::RecordChanged)) << e.message().toStdString();
    }
    EXPECT_NE(value(QStringLiteral("SELECT OpisCzynnosci FROM HALWYNIKI WHERE NumerRec = ?"),
                    {rowsBefore.firstKey()}),
              QVariant(QStringLiteral("Poprawiony opis")));
}

TEST_P(PositionStorageTest, ObliczLogsItsTablesInTheSameOrderOnEveryRun)
{
    // A personal chemical position has two tables of samples: both change
    // when their masses do, and the log must tell them in one order, not in
    // the order a hash happens to give in this run.
    const qint64 position = value(QStringLiteral("SELECT min(a.NrChemDiZlec) FROM CHEMDIWYNIKI a "
                                                 "JOIN CHEMDICHWYNIKI b ON b.NrChemDiZlec = a.NrChemDiZlec"))
                                .toLongLong();
    ASSERT_GT(position, 0) << "the sample data has a personal chemical position with both kinds of sample";
    // Both masses are changed so both sample tables have something to write; the +0.01 changes
    // even a mass of 0, which becomes 0.01 rather than staying 0.
    exec(QStringLiteral("UPDATE CHEMDIWYNIKI SET MoC = MoC * 1.5 + 0.01 WHERE NrChemDiZlec = ?"), {position});
    exec(QStringLiteral("UPDATE CHEMDICHWYNIKI SET MoCh = MoCh * 1.5 + 0.01 WHERE NrChemDiZlec = ?"), {position});
    // Log entries from this run are those with NumerRec above the current maximum; coalesce gives
    // 0 when the log is empty.
    const qint64 before = value(QStringLiteral("SELECT coalesce(max(NumerRec), 0) FROM HISTORIAZMIAN")).toLongLong();

    const auto* chemical = tvx::measure::domainCatalog().built(QStringLiteral("CD"));
    ASSERT_NE(chemical, nullptr);
    ASSERT_TRUE(tvx::measure::computeAndStore(connection(), *chemical, position).ok());

    QStringList tables;
    QSqlQuery q = exec(QStringLiteral("SELECT Tabela FROM HISTORIAZMIAN WHERE NumerRec > ? AND Operacja = ? "
                                      "ORDER BY NumerRec"),
                       {before, QStringLiteral("Oblicz")});
    // Consecutive entries for one table are collapsed into one, so the list records the order in
    // which tables appear; a table logged again after another would be listed a second time.
    while (q.next())
        if (tables.isEmpty() || tables.constLast() != q.value(0).toString())
            tables << q.value(0).toString();
    // The expected order is alphabetical: CHEMDICHWYNIKI before CHEMDIWYNIKI before CHEMDIZLEC.
    EXPECT_EQ(tables, (QStringList{QStringLiteral("CHEMDICHWYNIKI"), QStringLiteral("CHEMDIWYNIKI"),
                                   QStringLiteral("CHEMDIZLEC")}));
}

// Each parameterised test is instantiated for every engine in kBothEngines, with engineName giving
// each instance its name.
INSTANTIATE_TEST_SUITE_P(Engines, PositionStorageTest, tvx::test::kBothEngines, tvx::test::engineName);

} // namespace
