/*
 * Writes the sample order's report once in each Word escaping mode, has LibreOffice turn both RTF
 * files into text, and looks in each text for values read straight from the database. The values
 * are the client's full name, the order number, fixed headings, and the first noise result
 * formatted as the report should print it. The word mode is set in the global settings before each
 * assembly, so each file is written in its own mode. Where soffice is missing the test is skipped
 * rather than failed.
 */
#include "ReportsFixture.h"

#include "platform/system/Formats.h"
#include "reports/ReportAssembly.h"

#include "support/LibreOffice.h"

using tvx::reports::assembleReport;
using tvx::reports::ReportTarget;

namespace {

class LibreOfficeReportTest : public tvx::test::ReportsFixture {};

// The sample order's report, converted to text by LibreOffice Writer, gives back
// the client with its Polish letters, the order number and the noise results.
TEST_F(LibreOfficeReportTest, WriterReadsTheSampleOrdersReportInBothEscapingModes)
{
    const qint64 order = sampleOrder();
    QStringList files;
    // Each mode gets its own file, named by the mode's integer value. The texts are later looked
    // up by the same name without the extension.
    for (tvx::WordMode mode : {tvx::WordMode::Word7OrOlder, tvx::WordMode::Newer}) {
        tvx::settings().wordMode = mode;
        files << reportPath(QStringLiteral("raport%1.rtf").arg(int(mode)));
        assembleReport(connection(), ReportTarget::wholeOrder(order), files.last());
    }
    // Both files go to LibreOffice in one call, together with a path under the fixture's home
    // directory.
    const auto office = tvx::test::readWithLibreOffice(files, home.file(QStringLiteral("lo")));
    if (!office.available)
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    ASSERT_TRUE(office.error.isEmpty()) << office.error.toStdString();

    const QString client = value(QStringLiteral("SELECT K.NazwaPelna FROM KLIENT K JOIN ZLECENIE Z ON "
                                                "(Z.NrKlienta = K.NumerRec) WHERE Z.NumerRec = ?"),
                                 {order})
                               .toString();
    const QString number =
        value(QStringLiteral("SELECT NumerEwidencyjnyZlecania FROM ZLECENIE WHERE NumerRec = ?"), {order})
            .toString();
    // The expected LEX,8h is the first noise result by record number. It is formatted with the
    // decimal places of the first HS method, so it matches the report's own rounding.
    const QString lex = tvx::formats::fixed(
        value(QStringLiteral(
                  "SELECT P.LEX8h FROM HALZLEC P JOIN ZAKRESZLECENIA Z ON (P.NrZleceniaZakr = Z.NumerRec) "
                  "WHERE Z.NrZlecenia = ? ORDER BY P.NumerRec LIMIT 1"),
              {order})
            .toDouble(),
        value(QStringLiteral(
                  "SELECT M.WynikMiejsc FROM METODYBADLAB M WHERE M.Dziedzina = 'HS' ORDER BY M.NumerRec "
                  "LIMIT 1"))
            .toInt());
    // A value without a comma would mean no decimal places were asked for, and then the search
    // below would not test the decimal separator.
    ASSERT_TRUE(lex.contains(QLatin1Char(',')));
    for (tvx::WordMode mode : {tvx::WordMode::Word7OrOlder, tvx::WordMode::Newer}) {
        SCOPED_TRACE(int(mode));
        const QString text = office.texts.value(QStringLiteral("raport%1").arg(int(mode)));
        ASSERT_FALSE(text.isEmpty());
        for (const QString& expected : QStringList{client, QStringLiteral("Zlecenie nr ") + number,
                                                   QStringLiteral("Poziom ekspozycji na hałas LEX,8h"), lex,
                                                   QStringLiteral("Oświadczenia laboratorium")})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                                 << text.left(3000).toStdString();
    }
}

} // namespace
