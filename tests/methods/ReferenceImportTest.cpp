/*
 * Tests reading and importing reference lists from semicolon-separated text files. readImportFile
 * parses and validates the whole file before anything is written, throwing an ImportError that
 * names the offending row of the file. importRows then writes the rows, either replacing the list
 * or adding to it. The tests cover the accepted encodings, the error messages, rollback of a
 * failed write, grouping of lighting rows, and the starter files shipped with the program.
 */
#include "MethodsFixture.h"

#include "methods/ReferenceImport.h"
#include "platform/system/Cp1250.h"

#include <QFile>

using tvx::methods::ImportError;
using tvx::methods::ImportList;
using tvx::methods::ImportMode;
using tvx::methods::importRows;
using tvx::methods::readImportFile;

namespace {

class ReferenceImportTest : public tvx::test::MethodsFixture {};

// A header comment, a header row, a blank row and two data rows. The first data row uses non-ASCII
// letters and a decimal comma; the second has a quoted name that holds a semicolon.
const char* const kGood = "# Wykaz do testu\n"
                          "Czynnik;Nazwa;Okreslenie1T;Wartosc1L;Jednostka1M\n"
                          "C;Łódź - pył węglowy;NDS;1,5;mg/m3\n"
                          "\n"
                          "P;\"Pył; drewna\";NDS;2;mg/m3\n";

// Passes the literal's bytes on unchanged as the UTF-8 input.
QByteArray utf8(const char* s)
{
    return QByteArray(s);
}

} // namespace

TEST_F(ReferenceImportTest, AGoodFileInUtf8OrCp1250ReplacesTheList)
{
    // The same text as UTF-8 bytes and converted to CP1250 must read to the same rows.
    for (const QByteArray& bytes : {utf8(kGood), tvx::toCp1250(QString::fromUtf8(kGood))}) {
        const auto rows = readImportFile(ImportList::LimitValues, bytes);
        ASSERT_EQ(rows.size(), 2);
        // Replace leaves 2 rows even on the second pass, because the rows from the first pass are
        // removed.
        EXPECT_EQ(importRows(connection(), ImportList::LimitValues, rows, ImportMode::Replace), 2);
        EXPECT_EQ(count(QStringLiteral("O_NDSNDN")), 2);
        // The decimal comma of "1,5" must be read as 1.5.
        EXPECT_DOUBLE_EQ(
            scalar(QStringLiteral("SELECT Wartosc1L FROM O_NDSNDN WHERE Czynnik = 'C'")).toDouble(), 1.5);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Nazwa FROM O_NDSNDN WHERE Czynnik = 'C'")).toString(),
                  QStringLiteral("Łódź - pył węglowy"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT Nazwa FROM O_NDSNDN WHERE Czynnik = 'P'")).toString(),
                  QStringLiteral("Pył; drewna"));
        // A column missing from the header must be stored as NULL.
        EXPECT_TRUE(scalar(QStringLiteral("SELECT Wartosc2L FROM O_NDSNDN WHERE Czynnik = 'C'")).isNull());
    }
    // Add keeps the existing 2 rows and appends the file's 2, giving 4.
    importRows(connection(), ImportList::LimitValues, readImportFile(ImportList::LimitValues, utf8(kGood)),
               ImportMode::Add);
    EXPECT_EQ(count(QStringLiteral("O_NDSNDN")), 4);
}

TEST_F(ReferenceImportTest, AMalformedLineIsNamedAndNothingIsRead)
{
    // Each case gives a file, the row of that file that must be blamed, and a fragment of the
    // reason.
    const struct {
        const char* file;
        int line;
        const char* reason;
    } cases[] = {
        {"Czynnik;Nazwa;Wartosc1L\nC;Toluen;100\nC;Ksylen;sto\n", 3, "nie jest liczbą"},
        {"Czynnik;Nazwa;Wartosc1L\nC;Toluen;100\n\nX;Ksylen;100\n", 4, "musi mieć wartość C"},
        {"Czynnik;Nazwa;Wartosc1L\nC;Toluen\n", 2,
         "liczba pól w wierszu (2) różni się od liczby pól nagłówka (3)"},
        {"Czynnik;Nazwa;Wartosc1L\n;Toluen;1\n", 2, "nie może być puste"},
        {"# opis\nCzynnik;Nazwisko\n", 2, "nieznane pole \"Nazwisko\""},
        {"Czynnik;Wartosc1L\nC;1\n", 1, "brak pola \"Nazwa\""},
        {"Czynnik;Nazwa\nC;\"Toluen\n", 2, "cudzysłów"},
    };
    // Row numbers count comment and blank rows too. The blank row in the second case puts the bad
    // row at 4, the comment in the fifth case puts the header at 2, and a missing required column
    // is blamed on header row 1.
    for (const auto& c : cases) {
        try {
            readImportFile(ImportList::LimitValues, utf8(c.file));
            ADD_FAILURE() << "accepted: " << c.file;
        } catch (const ImportError& e) {
            EXPECT_EQ(e.line(), c.line) << c.file;
            EXPECT_TRUE(e.text().contains(QStringLiteral("w wierszu %1 ").arg(c.line)))
                << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.reason))) << e.text().toStdString();
            // Every message must end by saying that no row was imported.
            EXPECT_TRUE(e.text().endsWith(QStringLiteral("Nie zaimportowano żadnego wiersza.")));
        }
    }
}

TEST_F(ReferenceImportTest, AFailedWriteLeavesTheListAsItWas)
{
    importRows(connection(), ImportList::LimitValues, readImportFile(ImportList::LimitValues, utf8(kGood)),
               ImportMode::Replace);
    auto rows = readImportFile(ImportList::LimitValues, utf8(kGood));
    // The extra row bypasses file validation, so only the trigger below can stop it.
    rows.append({{QStringLiteral("Czynnik"), QStringLiteral("C")}}); // no name: refused by the table
    // The trigger aborts any insert with a null Nazwa, so the last row's insert fails after the
    // earlier ones have been written.
    connection().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON O_NDSNDN WHEN NEW.Nazwa IS NULL "
                                     "BEGIN SELECT RAISE(ABORT, 'brak nazwy'); END"));
    EXPECT_ANY_THROW(importRows(connection(), ImportList::LimitValues, rows, ImportMode::Replace));
    // Still 2 rows: the deletion done by the replace and the new inserts were undone together.
    EXPECT_EQ(count(QStringLiteral("O_NDSNDN")), 2);
}

TEST_F(ReferenceImportTest, LightingRowsFormGroupsAndAddingJoinsAnExistingGroup)
{
    // Two groups: Biura with two fields and Korytarze with one. Rownomiernosc is an optional
    // column, which the second file leaves out.
    const char* file = "Tabela;Okreslenie;Natezenie;Rownomiernosc\n"
                       "Biura;Pisanie;500;0,6\n"
                       "Biura;Archiwa;200;0,4\n"
                       "Korytarze;Korytarze;100;0,4\n";
    importRows(connection(), ImportList::Lighting, readImportFile(ImportList::Lighting, utf8(file)),
               ImportMode::Replace);
    EXPECT_EQ(count(QStringLiteral("O_OSWIETLENIE_TAB")), 2);
    EXPECT_EQ(count(QStringLiteral("O_OSWIETLENIE_POLE")), 3);
    importRows(
        connection(), ImportList::Lighting,
        readImportFile(ImportList::Lighting, utf8("Tabela;Okreslenie;Natezenie\nBiura;Recepcja;300\n")),
        ImportMode::Add);
    // Adding a row for the existing group Biura must create no new group.
    EXPECT_EQ(count(QStringLiteral("O_OSWIETLENIE_TAB")), 2);
    // Biura must now hold Pisanie, Archiwa and the added Recepcja, 3 fields in all.
    EXPECT_EQ(
        count(QStringLiteral("O_OSWIETLENIE_POLE"),
              QStringLiteral("NumerTAB = (SELECT NumerRec FROM O_OSWIETLENIE_TAB WHERE Tabela = 'Biura')")),
        3);
}

TEST_F(ReferenceImportTest, TheShippedStarterFilesImportCleanly)
{
    for (ImportList list : {ImportList::LimitValues, ImportList::Lighting}) {
        QFile f(tvx::methods::starterFile(list));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QByteArray bytes = f.readAll();
        // Each shipped file must start with a "# " header comment.
        EXPECT_TRUE(bytes.startsWith("# ")) << "the file names its source in a header comment";
        const auto rows = readImportFile(list, bytes);
        EXPECT_FALSE(rows.isEmpty());
        importRows(connection(), list, rows, ImportMode::Replace);
    }
    // The starter limit values must hold rows of both kinds, C and P.
    EXPECT_GT(count(QStringLiteral("O_NDSNDN"), QStringLiteral("Czynnik = 'C'")), 0);
    EXPECT_GT(count(QStringLiteral("O_NDSNDN"), QStringLiteral("Czynnik = 'P'")), 0);
    EXPECT_GT(count(QStringLiteral("O_OSWIETLENIE_TAB")), 0);
}
