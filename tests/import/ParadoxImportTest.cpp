/*
 * Checks the Paradox import into a new SQLite file: each case writes the laboratory tables into a
 * temporary folder and imports them into Tervenix.sqlite inside another temporary folder. The
 * cases check that every row and value arrives with its keys, that key counters continue past the
 * imported keys, and that a target already holding data is refused without a single byte changing.
 * A separate case checks that Polish letters decode from code pages 852 and 1250, with trailing
 * nul padding dropped.
 */
#include "ImportTestSupport.h"
#include "LaboratoryTables.h"

#include "import/CodePage.h"
#include "import/ParadoxImport.h"
#include "support/ParadoxWriter.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// pxlib's header declares its functions without C linkage for C++.
extern "C" {
#include <paradox.h>
}

namespace {

using tvx::import::ImportReport;
using tvx::test::ExpectedTable;

// Gives each case its own temporary source and target folders, so no case sees another's tables or
// database file.
class ParadoxImportTest : public ::testing::Test {
protected:
    QString target() const { return QDir(out.path()).filePath(QStringLiteral("Tervenix.sqlite")); }
    // Always imports into the same file path, which is what lets a second import within one case
    // meet the data left by the first.
    ImportReport import()
    {
        return tvx::import::importParadoxToFile(tables.path(), target(), tvx::test::programSchema(),
                                                tvx::test::programLinks());
    }

    tvx::test::TempHome home;
    QTemporaryDir tables;
    QTemporaryDir out;
};

TEST_F(ParadoxImportTest, EveryRowOfEveryTableArrivesWithItsKeysLinksAndPolishText)
{
    // The written tables also come back as the expected rows, so the checks below follow whatever
    // the writer produced.
    const std::vector<ExpectedTable> expected = tvx::test::writeLaboratory(tables.path());
    const ImportReport report = import();
    ASSERT_FALSE(report.refused) << report.refusal.toStdString();
    EXPECT_TRUE(report.problems.empty()) << report.lines().join('\n').toStdString();
    ASSERT_EQ(report.tables.size(), expected.size());
    // For each source file, every row read must also have been imported, so no row was dropped
    // without being reported as a problem.
    for (const auto& t : report.tables)
        EXPECT_EQ(t.read, t.imported) << t.file.toStdString();

    tvx::data::Connection c(QStringLiteral("Check"));
    c.open(target(), true, false);
    for (const ExpectedTable& t : expected) {
        SCOPED_TRACE(t.table.toStdString());
        ASSERT_EQ(tvx::test::rowCount(c, t.table), qint64(t.rows.size()));
        QSqlQuery q =
            c.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY NumerRec").arg(t.columns.join(", "), t.table));
        for (const QVariantList& row : t.rows) {
            ASSERT_TRUE(q.next());
            for (int i = 0; i < int(row.size()); ++i)
                EXPECT_TRUE(tvx::test::sameValue(q.value(i), row[i])) << t.columns[i].toStdString();
        }
    }
}

TEST_F(ParadoxImportTest, CountersGoOnAfterTheImportedKeysAndTheTablesOwnCounter)
{
    tvx::test::writeLaboratory(tables.path());
    ASSERT_FALSE(import().refused);
    tvx::data::Connection c(QStringLiteral("Check"));
    c.open(target(), false, false);
    const qint64 client =
        c.insert(QStringLiteral("INSERT INTO KLIENT (NazwaSkrocona, Adres) VALUES ('Nowy', 'ul. Nowa')"), {})
            .toLongLong();
    const qint64 order =
        c.insert(QStringLiteral("INSERT INTO ZLECENIE (NrKlienta) VALUES (?)"), {client}).toLongLong();
    EXPECT_EQ(client, 21); // the table's counter stood at 20, past the largest key 12
    EXPECT_EQ(order, 10);  // after the largest key 9
}

TEST_F(ParadoxImportTest, ATargetThatHoldsDataIsRefusedUntouched)
{
    tvx::test::writeLaboratory(tables.path());
    ASSERT_FALSE(import().refused);
    // Takes the whole file as bytes after the first import; if the file cannot be opened the
    // snapshot is empty and the final comparison fails.
    const QByteArray before = [&] {
        QFile f(target());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const ImportReport second = import();
    EXPECT_TRUE(second.refused);
    EXPECT_TRUE(second.refusal.contains(QStringLiteral("zawiera już dane"))) << second.refusal.toStdString();
    EXPECT_TRUE(second.refusal.contains(QStringLiteral("importowane tylko do pustej bazy")))
        << second.refusal.toStdString();
    QFile f(target());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Byte-for-byte equality shows the refused import wrote nothing to the file, not even to its
    // header.
    EXPECT_EQ(f.readAll(), before);
}

TEST(CodePageTest, PolishLettersOfBothCodePagesDecode)
{
    const QString letters = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    struct Case {
        int codePage;
        QByteArray bytes;
    } cases[] = {
        {852, QByteArray("\xa5\x86\xa9\x88\xe4\xa2\x98\xab\xbe\xa4\x8f\xa8\x9d\xe3\xe0\x97\x8d\xbd")},
        {1250, QByteArray("\xb9\xe6\xea\xb3\xf1\xf3\x9c\x9f\xbf\xa5\xc6\xca\xa3\xd1\xd3\x8c\x8f\xaf")},
    };
    // Each code page's bytes must give the same eighteen letters.
    for (const Case& c : cases) {
        EXPECT_EQ(tvx::import::decodeText(c.bytes, c.codePage), letters) << c.codePage;
        // The padding of a fixed-width field is not text.
        EXPECT_EQ(tvx::import::decodeText(c.bytes + QByteArray(4, '\0'), c.codePage), letters) << c.codePage;
    }
}

} // namespace
