/*
 * Exercises the rules registered on the method tables: cascading and refused deletions, required
 * fields that depend on the method's domain, the computed standard uncertainty of a budget row,
 * and keys that are never reused. Each test prepares a state in the fixture's sample database with
 * raw SQL and then acts through a Table cursor, whose post and remove are where the rules run.
 * Refusals arrive as Refusal exceptions carrying a user-facing message, and a missing required
 * field arrives as a DatabaseError. The tests then check that the data, and the cursor's editing
 * state, are left as they were.
 */
#include "MethodsFixture.h"

#include "methods/Refusal.h"
#include "platform/data/DatabaseError.h"
#include "platform/data/Table.h"

using tvx::data::Table;
using tvx::methods::Refusal;

namespace {

class MethodRulesTest : public tvx::test::MethodsFixture {
protected:
    /// A new method of `domain` with every required field except KrotnoscMiejsc.
    void fillNewMethod(Table& t, const QString& domain)
    {
        // startMethod runs on the freshly appended record before the remaining required fields are
        // set. The record is left unposted so each test decides what else it needs.
        t.append();
        tvx::methods::startMethod(t, domain);
        t.field(QStringLiteral("GranicaOznaczalnosci")).setValue(0.5);
        t.field(QStringLiteral("Wlasna")).setValue(true);
        t.field(QStringLiteral("OblNiepRozsz")).setValue(2);
        t.field(QStringLiteral("WynikMiejsc")).setValue(1);
        t.field(QStringLiteral("Akredytowana")).setValue(true);
    }

    // The tables keyed by NrMetody that hold a method's detail and uncertainty budget rows; the
    // deletion test checks each of them.
    const QStringList detailTables{QStringLiteral("WYPDLAMETODY"),   QStringLiteral("NORMYMETODY"),
                                   QStringLiteral("PERSONELMETODY"), QStringLiteral("ZAKRMETODY"),
                                   QStringLiteral("PODSTNDSMETODY"), QStringLiteral("NIEPEWNOSCI_A"),
                                   QStringLiteral("NIEPEWNOSCI_B"),  QStringLiteral("NIEPEWNOSCI_C")};
};

} // namespace

TEST_F(MethodRulesTest, DeletingAMethodDeletesItsDetailAndBudgetRowsOnly)
{
    const qint64 dust = sampleMethod(QStringLiteral("PD"));
    // Order scope lines that point at the method are removed first, because deleting a method used
    // by an order is refused, as a later test shows.
    connection().exec(QStringLiteral("DELETE FROM ZAKRESZLECENIA WHERE NrMetody = ?"),
                      {dust}); // sample orders
    // Adds a budget row to NIEPEWNOSCI_C so that table has something to cascade.
    insert(
        QStringLiteral("INSERT INTO NIEPEWNOSCI_C (ZrodloNiepewnosci, NiepewnoscRoz, WProcentach, Rozklad, "
                       "NiepewnoscStandartowa, NrMetody) VALUES ('Zliczanie', 4, 1, 2, 2, ?)"),
        {dust});
    // Rows of other methods are counted beforehand so the test can prove the cascade touched
    // nothing else.
    QMap<QString, int> othersBefore;
    for (const QString& t : detailTables) {
        othersBefore[t] = count(t, QStringLiteral("NrMetody <> ?"), {dust});
        // The check that the sample already has rows for this method skips NIEPEWNOSCI_C, filled
        // just above, and ZAKRMETODY. For those two tables only the after-deletion checks apply.
        if (t != QLatin1String("NIEPEWNOSCI_C") && t != QLatin1String("ZAKRMETODY")) {
            ASSERT_GT(count(t, QStringLiteral("NrMetody = ?"), {dust}), 0) << t.toStdString();
        }
    }
    Table methods(connection(), QStringLiteral("METODYBADLAB"));
    methods.open();
    ASSERT_TRUE(methods.locate(QStringLiteral("NumerRec"), dust));
    // Removal goes through the cursor rather than raw SQL, so the registered rules run.
    methods.remove();
    EXPECT_EQ(count(QStringLiteral("METODYBADLAB"), QStringLiteral("NumerRec = ?"), {dust}), 0);
    for (const QString& t : detailTables) {
        EXPECT_EQ(count(t, QStringLiteral("NrMetody = ?"), {dust}), 0) << t.toStdString();
        EXPECT_EQ(count(t, QStringLiteral("NrMetody <> ?"), {dust}), othersBefore[t]) << t.toStdString();
    }
}

TEST_F(MethodRulesTest, KeysOfDeletedRowsAreNeverGivenAgain)
{
    // For every keyed table that accepts deletions, the test inserts a row, deletes it and inserts
    // again. The second key must exceed the first, so a scheme that hands out the highest freed
    // key again would fail.
    for (const tvx::data::TableDef& def : module->schema().tables()) {
        const QString table = def.name();
        // A kept table (issued reports, the change log) refuses every deletion: no key comes free.
        if (!def.hasKey() || module->schema().changeLog().kept(table))
            continue;
        // Relies on each checked table accepting a row made only of default values.
        const qint64 first = insert(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table), {});
        connection().exec(QStringLiteral("DELETE FROM %1 WHERE NumerRec = ?").arg(table), {first});
        const qint64 second = insert(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table), {});
        EXPECT_GT(second, first) << table.toStdString();
    }
}

TEST_F(MethodRulesTest, ANewMethodWhoseDomainDoesNotUseTheMultiplePlacesCanBePosted)
{
    // Posting without KrotnoscMiejsc must succeed for these domains, and the field must then hold
    // kDefaultMultiplePlaces.
    for (const char* domain : {"OS", "MU", "IC", "MZ"}) {
        // A fresh cursor per domain, so each post starts from a newly appended record.
        Table t(connection(), QStringLiteral("METODYBADLAB"));
        t.open();
        fillNewMethod(t, QLatin1String(domain));
        EXPECT_NO_THROW(t.post()) << domain;
        EXPECT_EQ(t.field(QStringLiteral("KrotnoscMiejsc")).asInteger(),
                  tvx::methods::kDefaultMultiplePlaces);
    }
    // A record saved without the default (an older database) is mended when posted again.
    const qint64 old =
        insert(QStringLiteral("INSERT INTO METODYBADLAB (Dziedzina, GranicaOznaczalnosci, Wlasna, "
                              "OblNiepRozsz, WynikMiejsc, Akredytowana) VALUES ('WL', 1, 1, 1, 1, 1)"),
               {});
    // The row inserted above lacks KrotnoscMiejsc, and editing an unrelated field and posting must
    // not be refused because of it.
    Table t(connection(), QStringLiteral("METODYBADLAB"));
    t.open();
    ASSERT_TRUE(t.locate(QStringLiteral("NumerRec"), old));
    t.edit();
    t.field(QStringLiteral("Opis")).setValue(QStringLiteral("Metoda tablicowa"));
    EXPECT_NO_THROW(t.post());
}

TEST_F(MethodRulesTest, ADomainThatUsesTheMultiplePlacesStillRequiresThem)
{
    Table t(connection(), QStringLiteral("METODYBADLAB"));
    t.open();
    fillNewMethod(t, QStringLiteral("HS"));
    // HS requires KrotnoscMiejsc, so post throws a DatabaseError whose message names the field's
    // label.
    try {
        t.post();
        ADD_FAILURE() << "posted without KrotnoscMiejsc";
    } catch (const tvx::data::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Krotność normy"))) << e.message().toStdString();
    }
    // After the failed post the record stays in edit mode with its values, so setting the missing
    // field and posting again completes the insert.
    EXPECT_TRUE(t.isEditing());
    t.field(QStringLiteral("KrotnoscMiejsc")).setValue(1);
    EXPECT_NO_THROW(t.post());
}

TEST_F(MethodRulesTest, AChemicalMethodNeedsItsFactorFieldsAndANoiseMethodDoesNot)
{
    Table t(connection(), QStringLiteral("METODYBADLAB"));
    t.open();
    // A CD record with KrotnoscMiejsc, Cecha and the sampling method set, but without CechaKrotko.
    fillNewMethod(t, QStringLiteral("CD"));
    t.field(QStringLiteral("KrotnoscMiejsc")).setValue(2);
    t.field(QStringLiteral("Cecha")).setValue(QStringLiteral("Toluen"));
    t.field(QStringLiteral("MetodaPobProbekPow")).setValue(QStringLiteral("Dozymetria indywidualna"));
    try {
        // The post must throw a Refusal whose message equals factorFieldsText exactly, not merely
        // contains it.
        t.post();
        ADD_FAILURE() << "a chemical method posted without its short name";
    } catch (const Refusal& e) {
        EXPECT_EQ(e.message(), tvx::methods::factorFieldsText());
    }
    t.field(QStringLiteral("CechaKrotko")).setValue(QStringLiteral("Toluen"));
    EXPECT_NO_THROW(t.post());

    // The cursor is reused: fillNewMethod appends a new record, and the same fields without the
    // chemical ones are enough for HS.
    fillNewMethod(t, QStringLiteral("HS"));
    t.field(QStringLiteral("KrotnoscMiejsc")).setValue(2);
    EXPECT_NO_THROW(t.post());
}

TEST_F(MethodRulesTest, AReferenceRowStillUsedByAMethodIsNotDeletedAndTheMessageSaysWhere)
{
    // Each case gives a reference table, the field that locates its sample row, and the value of
    // that row used by a sample method.
    const struct {
        const char* table;
        const char* field;
        const char* value;
    } cases[] = {
        {"NORMY", "NrNormy", "PN-EN ISO 9612:2011"},
        {"O_PODSTAWANDS", "Numer", "Dz. U. 2018 poz. 1286"},
        {"PERSONEL", "ImieNazwisko", "Anna Nowak"},
        {"PODWYKONAWCY", "NazwaPodwykonawcy", "Laboratorium Analiz Chemicznych Chemlab Sp. z o.o."},
    };
    for (const auto& c : cases) {
        const QString table = QLatin1String(c.table);
        Table t(connection(), table);
        t.open();
        ASSERT_TRUE(t.locate(QLatin1String(c.field), QString::fromUtf8(c.value))) << c.table;
        // Captured so the test can show that the refused removal leaves the cursor's record count
        // unchanged.
        const int before = t.recordCount();
        try {
            t.remove();
            ADD_FAILURE() << "deleted a used row of " << c.table;
        } catch (const Refusal& e) {
            // The message must quote the refused row's value and point at a method with "metoda nr
            // ".
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.value))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("metoda nr "))) << e.message().toStdString();
        }
        EXPECT_EQ(t.recordCount(), before) << c.table;
        // Confirms in the database, not only in the cursor, that exactly one row with the value
        // remains.
        EXPECT_EQ(count(table, QLatin1String(c.field) + QStringLiteral(" = ?"), {QString::fromUtf8(c.value)}),
                  1);
    }
    // A row no method uses goes.
    Table norms(connection(), QStringLiteral("NORMY"));
    // A freshly posted norm that no method refers to must be removable without a refusal.
    norms.open();
    norms.append();
    norms.field(QStringLiteral("NrNormy")).setValue(QStringLiteral("PN-EN 689:2018"));
    norms.field(QStringLiteral("Tytul")).setValue(QStringLiteral("Narażenie na stanowiskach pracy"));
    norms.post();
    EXPECT_NO_THROW(norms.remove());
}

TEST_F(MethodRulesTest, AMethodUsedByAnOrderIsNotDeletedByAnyForm)
{
    const qint64 noise = sampleMethod(QStringLiteral("HS"));
    // Creates a new client, an order and a scope line that uses the first HS method.
    makeOrderUsing(QStringLiteral("Huta Łabędy"), QStringLiteral("11/2026"), noise);
    // Counted before the attempt so the test can show that no cascade ran ahead of the refusal.
    const int budgetRows = count(QStringLiteral("NIEPEWNOSCI_B"), QStringLiteral("NrMetody = ?"), {noise});
    Table t(connection(), QStringLiteral("METODYBADLAB"));
    t.open();
    ASSERT_TRUE(t.locate(QStringLiteral("NumerRec"), noise));
    try {
        t.remove();
        ADD_FAILURE() << "deleted a method an order uses";
    } catch (const Refusal& e) {
        // The message identifies the order by client name, order number and acceptance date. The
        // date is stored in ISO form and shown day first with dots.
        EXPECT_TRUE(e.message().contains(QStringLiteral("Huta Łabędy, zlecenie 11/2026 z dnia 02.03.2026")))
            << e.message().toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("METODYBADLAB"), QStringLiteral("NumerRec = ?"), {noise}), 1);
    // The budget rows are unchanged, so the refusal stops the whole deletion, not just the method
    // row.
    EXPECT_EQ(count(QStringLiteral("NIEPEWNOSCI_B"), QStringLiteral("NrMetody = ?"), {noise}), budgetRows);
}

TEST_F(MethodRulesTest, PostingABudgetRowComputesItsStandardUncertainty)
{
    Table rows(connection(), QStringLiteral("NIEPEWNOSCI_B"));
    rows.open();
    rows.append();
    // A budget row for the first HS method with expanded uncertainty 1.732 given in percent and
    // distribution value 1.732.
    rows.field(QStringLiteral("NrMetody")).setValue(sampleMethod(QStringLiteral("HS")));
    rows.field(QStringLiteral("NiepewnoscRoz")).setValue(1.732);
    rows.field(QStringLiteral("WProcentach")).setValue(true);
    rows.field(QStringLiteral("Rozklad")).setValue(1.732);
    rows.post();
    // Posting fills NiepewnoscStandartowa. The values 1.732 and 1.732 must give exactly 1.0, which
    // is what dividing the first by the second yields.
    EXPECT_DOUBLE_EQ(rows.field(QStringLiteral("NiepewnoscStandartowa")).asFloat(), 1.0);

    rows.append();
    rows.field(QStringLiteral("NrMetody")).setValue(sampleMethod(QStringLiteral("HS")));
    rows.field(QStringLiteral("NiepewnoscRoz")).setValue(2.0);
    rows.field(QStringLiteral("WProcentach")).setValue(false);
    // Without Rozklad the post fails with a DatabaseError and the record stays in edit mode.
    EXPECT_THROW(rows.post(), tvx::data::DatabaseError); // no distribution chosen
    EXPECT_TRUE(rows.isEditing());
}

TEST_F(MethodRulesTest, EquipmentStillNamedByAScopeLineOrAMethodIsNotDeleted)
{
    // A new equipment item with one calibration; further down, an order scope line and the first
    // HS method both name it, through WYPZLEC and WYPDLAMETODY.
    const qint64 item =
        insert(QStringLiteral("INSERT INTO WYPOSAZENIE (Nazwa, NrEwidencyjny, Wzorzec, WloczonyDoEksp) "
                              "VALUES ('Dozymetr hałasu', 'WB/77', 0, 1)"),
               {});
    insert(QStringLiteral("INSERT INTO WZORCOWANIA (NumerWyp, NrSwiadectwa, DataWzorcow, Sprawny) VALUES "
                          "(?, 'S/9', '2026-01-10', 1)"),
           {item});
    const qint64 client =
        insert(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, Adres) VALUES ('Odlewnia Łódź', "
                              "'ul. Piękna 3')"),
               {});
    const qint64 order =
        insert(QStringLiteral("INSERT INTO ZLECENIE (NrKlienta, SposobZgloszenia, "
                              "NumerEwidencyjnyZlecania, DataPrzyjecia) VALUES (?, 'Pismo', '41/2026', "
                              "'2026-11-02')"),
               {client});
    const qint64 noise = sampleMethod(QStringLiteral("HS"));
    const qint64 line = insert(
        QStringLiteral("INSERT INTO ZAKRESZLECENIA (NrZlecenia, NrMetody) VALUES (?, ?)"), {order, noise});
    insert(QStringLiteral("INSERT INTO WYPZLEC (NrZlecZakr, NrWyposazenia) VALUES (?, ?)"), {line, item});
    insert(QStringLiteral("INSERT INTO WYPDLAMETODY (NrMetody, NrWyposazenia) VALUES (?, ?)"), {noise, item});

    Table equipment(connection(), QStringLiteral("WYPOSAZENIE"));
    equipment.open();
    ASSERT_TRUE(equipment.locate(QStringLiteral("NumerRec"), item));
    try {
        equipment.remove();
        FAIL() << "equipment in use was deleted";
    } catch (const Refusal& r) {
        // The refusal must start with the item's name and registry number, list the order line
        // with client, order number and date, and list the methods under their own heading with
        // carriage-return separators.
        EXPECT_TRUE(
            r.message().startsWith(QStringLiteral("Nie można usunąć wyposażenia \"Dozymetr hałasu, nr ewid. "
                                                  "WB/77\"")))
            << r.message().toStdString();
        EXPECT_TRUE(
            r.message().contains(QStringLiteral("- Odlewnia Łódź, zlecenie 41/2026 z dnia 02.11.2026")))
            << r.message().toStdString();
        EXPECT_TRUE(r.message().contains(QStringLiteral("W metodach badawczych:\r- ")))
            << r.message().toStdString();
    }
    // Neither the item nor its calibration may be gone after the refusal.
    EXPECT_EQ(count(QStringLiteral("WYPOSAZENIE"), QStringLiteral("NumerRec = ?"), {item}), 1);
    EXPECT_EQ(count(QStringLiteral("WZORCOWANIA"), QStringLiteral("NumerWyp = ?"), {item}), 1);

    // Once no line and no method names it, it goes with its calibrations.
    connection().exec(QStringLiteral("DELETE FROM WYPZLEC WHERE NrWyposazenia = ?"), {item});
    connection().exec(QStringLiteral("DELETE FROM WYPDLAMETODY WHERE NrWyposazenia = ?"), {item});
    // The links were removed with raw SQL outside the cursor, so the cursor is refreshed and the
    // item located again before removing it.
    equipment.refresh();
    ASSERT_TRUE(equipment.locate(QStringLiteral("NumerRec"), item));
    equipment.remove();
    EXPECT_EQ(count(QStringLiteral("WYPOSAZENIE"), QStringLiteral("NumerRec = ?"), {item}), 0);
    // The item's calibrations in WZORCOWANIA must be deleted along with it.
    EXPECT_EQ(count(QStringLiteral("WZORCOWANIA"), QStringLiteral("NumerWyp = ?"), {item}), 0);
}
