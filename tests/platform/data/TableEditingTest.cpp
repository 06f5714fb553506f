#include "DataFixture.h"

#include "platform/data/DatabaseError.h"

using tvx::data::DatabaseError;
using tvx::data::DataSet;
using tvx::data::FormatError;
using tvx::data::Table;

using EditingTest = tvx::test::DataFixture;

TEST_P(EditingTest, AppendedRecordIsWrittenOnPostAndGetsItsKey)
{
    Table t(conn, QStringLiteral("MASTER"));
    t.open();
    const qint64 key = addMaster(t, QStringLiteral("Huta"));
    EXPECT_GT(key, 0);
    EXPECT_EQ(t.state(), DataSet::State::Browse);
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Nazwa = 'Huta'")), 1);
}

TEST_P(EditingTest, FailedPostKeepsStateAndTypedValuesAndWritesNothing)
{
    Table t(conn, QStringLiteral("MASTER"));
    t.open();
    t.append();
    t.field(QStringLiteral("Adres")).setValue(QStringLiteral("Katowice"));
    t.field(QStringLiteral("Kwota")).setValue(12.5);
    try {
        t.post();
        FAIL() << "post without the required name must fail";
    } catch (const DatabaseError& e) {
        // A not-null message of its own wins over the generic required text.
        EXPECT_EQ(e.message(), QStringLiteral("Pole \"nazwa\" nie może pozostać niewypełnione."));
        EXPECT_EQ(e.codes(), QList<int>{DatabaseError::RequiredMissing});
    }
    EXPECT_EQ(t.state(), DataSet::State::Insert);
    EXPECT_EQ(t.field(QStringLiteral("Adres")).asString(), QStringLiteral("Katowice"));
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("Kwota")).asFloat(), 12.5);
    EXPECT_EQ(countRows(QStringLiteral("MASTER")), 0);

    // The user completes the record and posts again.
    t.field(QStringLiteral("Nazwa")).setValue(QStringLiteral("Huta"));
    t.post();
    EXPECT_EQ(countRows(QStringLiteral("MASTER")), 1);
}

TEST_P(EditingTest, RequiredFieldWithoutMessageGivesEngineStyleText)
{
    Table t(conn, QStringLiteral("MASTER"));
    t.open();
    t.append();
    t.field(QStringLiteral("Nazwa")).setValue(QStringLiteral("Huta"));
    try {
        t.post();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Field 'Adres' must have a value"));
        EXPECT_FALSE(e.isEngineError());
    }
}

TEST_P(EditingTest, CancelledInsertLeavesNoRowAndReturnsToPreviousRecord)
{
    Table t(conn, QStringLiteral("MASTER"));
    t.open();
    addMaster(t, QStringLiteral("A"));
    addMaster(t, QStringLiteral("B"));
    t.first();
    t.append();
    t.field(QStringLiteral("Nazwa")).setValue(QStringLiteral("C"));
    EXPECT_EQ(t.recordCount(), 3);
    t.cancel();
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.field(QStringLiteral("Nazwa")).asString(), QStringLiteral("A"));
    EXPECT_EQ(countRows(QStringLiteral("MASTER")), 2);
}

TEST_P(EditingTest, CancelledEditRestoresValues)
{
    Table t(conn, QStringLiteral("MASTER"));
    t.open();
    addMaster(t, QStringLiteral("A"));
    t.edit();
    t.field(QStringLiteral("Nazwa")).setValue(QStringLiteral("Z"));
    t.cancel();
    EXPECT_EQ(t.field(QStringLiteral("Nazwa")).asString(), QStringLiteral("A"));
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Nazwa = 'A'")), 1);
}

TEST_P(EditingTest, SettingAFieldOutsideEditOrInsertIsRefused)
{
    Table t(conn, QStringLiteral("MASTER"));
    t.open();
    addMaster(t, QStringLiteral("A"));
    EXPECT_THROW(t.field(QStringLiteral("Nazwa")).setValue(QStringLiteral("B")), DatabaseError);
    t.edit();
    EXPECT_THROW(t.field(QStringLiteral("NumerRec")).setValue(5), DatabaseError);
}

TEST_P(EditingTest, ReadOnlyTableRefusesChangesWithCannotModify)
{
    Table t(conn, QStringLiteral("MASTER"));
    t.open();
    addMaster(t, QStringLiteral("A"));
    t.setReadOnly(true);
    try {
        t.edit();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Cannot modify")));
    }
}

TEST_P(EditingTest, DuplicateUniqueKeyIsAKeyViolationAndKeepsTheRecord)
{
    Table t(conn, QStringLiteral("MASTER"));
    t.open();
    t.append();
    t.field(QStringLiteral("Nazwa")).setValue(QStringLiteral("A"));
    t.field(QStringLiteral("Adres")).setValue(QStringLiteral("x"));
    t.field(QStringLiteral("Kod")).setValue(QStringLiteral("K1"));
    t.post();
    t.append();
    t.field(QStringLiteral("Nazwa")).setValue(QStringLiteral("B"));
    t.field(QStringLiteral("Adres")).setValue(QStringLiteral("x"));
    t.field(QStringLiteral("Kod")).setValue(QStringLiteral("K1"));
    try {
        t.post();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.codes(), QList<int>{DatabaseError::KeyViolation});
    }
    EXPECT_EQ(t.state(), DataSet::State::Insert);
    EXPECT_EQ(t.field(QStringLiteral("Nazwa")).asString(), QStringLiteral("B"));
}

TEST_P(EditingTest, TextLongerThanItsFieldIsRefusedBeforeWriting)
{
    Table t(conn, QStringLiteral("MASTER"));
    t.open();
    t.append();
    t.field(QStringLiteral("Nazwa")).setValue(QStringLiteral("12345678901"));
    t.field(QStringLiteral("Adres")).setValue(QStringLiteral("x"));
    EXPECT_THROW(t.post(), DatabaseError);
    EXPECT_EQ(countRows(QStringLiteral("MASTER")), 0);
}

TEST_P(EditingTest, NullsEmptyTextsDatesAndBooleans)
{
    Table t(conn, QStringLiteral("MASTER"));
    t.open();
    t.append();
    t.field(QStringLiteral("Nazwa")).setValue(QStringLiteral("A"));
    t.field(QStringLiteral("Adres")).setValue(QStringLiteral("x"));
    t.field(QStringLiteral("Kod")).setValue(QString(""));
    t.field(QStringLiteral("Data")).setText(QStringLiteral("01.02.2024"));
    t.field(QStringLiteral("Sprawny")).setText(QStringLiteral("Sprawny"));
    t.post();

    // Empty text is stored as NULL; a null number reads as 0 and still says it is null.
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Kod IS NULL")), 1);
    EXPECT_TRUE(t.field(QStringLiteral("Kwota")).isNull());
    EXPECT_EQ(t.field(QStringLiteral("Kwota")).asFloat(), 0.0);
    EXPECT_EQ(t.field(QStringLiteral("Kwota")).displayText(), QString());
    // Dates are ISO text in the file, shown with the program's separator.
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Data = '2024-02-01'")), 1);
    EXPECT_EQ(t.field(QStringLiteral("Data")).asDate(), QDate(2024, 2, 1));
    EXPECT_EQ(t.field(QStringLiteral("Data")).displayText(), QStringLiteral("01.02.2024"));
    EXPECT_EQ(t.field(QStringLiteral("Sprawny")).displayText(), QStringLiteral("Sprawny"));

    t.edit();
    t.field(QStringLiteral("Sprawny")).setText(QStringLiteral("sprawny")); // only the exact text means true
    EXPECT_EQ(t.field(QStringLiteral("Sprawny")).displayText(), QStringLiteral("Nie sprawny"));
    t.field(QStringLiteral("Sprawny")).clear();
    EXPECT_EQ(t.field(QStringLiteral("Sprawny")).displayText(), QString());
}

TEST_P(EditingTest, MalformedTypedNumberIsAFormatErrorAndChangesNothing)
{
    Table t(conn, QStringLiteral("MASTER"));
    t.open();
    addMaster(t, QStringLiteral("A"));
    t.edit();
    t.field(QStringLiteral("Kwota")).setText(QStringLiteral("2,5"));
    EXPECT_THROW(t.field(QStringLiteral("Kwota")).setText(QStringLiteral("1,,2")), FormatError);
    EXPECT_THROW(t.field(QStringLiteral("Data")).setText(QStringLiteral("31.02.2024")), FormatError);
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("Kwota")).asFloat(), 2.5);
}

TEST_P(EditingTest, UntouchedNewRecordIsDroppedWhenTheCursorMoves)
{
    Table t(conn, QStringLiteral("MASTER"));
    t.addNewRecord([](Table& r) { r.field(QStringLiteral("Kwota")).setValue(1.0); });
    t.open();
    addMaster(t, QStringLiteral("A"));
    t.append();
    EXPECT_DOUBLE_EQ(t.field(QStringLiteral("Kwota")).asFloat(), 1.0);
    t.first();
    EXPECT_EQ(t.recordCount(), 1);
    EXPECT_EQ(countRows(QStringLiteral("MASTER")), 1);
}

TEST_P(EditingTest, ModifiedRecordIsPostedWhenTheCursorMoves)
{
    Table t(conn, QStringLiteral("MASTER"));
    t.open();
    addMaster(t, QStringLiteral("A"));
    addMaster(t, QStringLiteral("B"));
    t.edit();
    t.field(QStringLiteral("Nazwa")).setValue(QStringLiteral("B2"));
    t.first();
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Nazwa = 'B2'")), 1);
}

TEST_P(EditingTest, HooksRunAroundPostAndGuardsCanRefuse)
{
    QStringList calls;
    Table t(conn, QStringLiteral("MASTER"));
    t.addBeforePost([&](Table& r) {
        calls << QStringLiteral("before");
        if (r.field(QStringLiteral("Kwota")).isNull())
            r.field(QStringLiteral("Kwota")).setValue(0.0);
    });
    t.addAfterPost([&](Table&) { calls << QStringLiteral("after"); });
    t.addFieldChange([&](Table&, const QString& f) { calls << f; });
    conn.guards().add(QStringLiteral("MASTER"), [](Table& r) {
        if (r.field(QStringLiteral("Nazwa")).asString() == QStringLiteral("zakaz"))
            throw DatabaseError(QStringLiteral("Odmowa"));
    });
    t.open();
    addMaster(t, QStringLiteral("A"));
    EXPECT_EQ(calls, (QStringList{"Nazwa", "Adres", "before", "Kwota", "after"}));
    EXPECT_EQ(countRows(QStringLiteral("MASTER"), QStringLiteral("Kwota = 0")), 1);
    EXPECT_THROW(addMaster(t, QStringLiteral("zakaz")), DatabaseError);
    EXPECT_EQ(t.state(), DataSet::State::Insert);
}

TEST_P(EditingTest, RemovedHookNoLongerRuns)
{
    int runs = 0;
    Table t(conn, QStringLiteral("MASTER"));
    const tvx::data::HookId id = t.addBeforePost([&](Table&) { ++runs; });
    t.open();
    addMaster(t, QStringLiteral("A"));
    t.removeHook(id);
    addMaster(t, QStringLiteral("B"));
    EXPECT_EQ(runs, 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, EditingTest, tvx::test::kBothEngines, tvx::test::engineName);
