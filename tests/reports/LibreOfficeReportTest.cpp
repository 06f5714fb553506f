#include "ReportsFixture.h"

#include "platform/system/Formats.h"
#include "reports/ReportAssembly.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>

using tvx::reports::assembleReport;
using tvx::reports::ReportTarget;

namespace {

class LibreOfficeReportTest : public tvx::test::ReportsFixture {};

// The sample order's report, converted to text by LibreOffice Writer, gives back
// the client with its Polish letters, the order number and the noise results.
TEST_F(LibreOfficeReportTest, WriterReadsTheSampleOrdersReportInBothEscapingModes)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";

    const qint64 order = sampleOrder();
    QStringList files;
    for (tvx::WordMode mode : {tvx::WordMode::Word7OrOlder, tvx::WordMode::Newer}) {
        tvx::settings().wordMode = mode;
        files << reportPath(QStringLiteral("raport%1.rtf").arg(int(mode)));
        assembleReport(connection(), ReportTarget::wholeOrder(order), files.last());
    }
    QProcess office;
    office.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=file://") +
                                          home.file(QStringLiteral("lo")),
                                      QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                      QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"),
                                      home.file(QStringLiteral("txt"))} +
                              files);
    ASSERT_TRUE(office.waitForFinished(240000)) << "soffice did not finish";
    ASSERT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();

    const QString client = value(QStringLiteral("SELECT K.NazwaPelna FROM KLIENT K JOIN ZLECENIE Z ON "
                                                "(Z.NrKlienta = K.NumerRec) WHERE Z.NumerRec = ?"),
                                 {order})
                               .toString();
    const QString number =
        value(QStringLiteral("SELECT NumerEwidencyjnyZlecania FROM ZLECENIE WHERE NumerRec = ?"), {order})
            .toString();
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
    ASSERT_TRUE(lex.contains(QLatin1Char(',')));
    for (tvx::WordMode mode : {tvx::WordMode::Word7OrOlder, tvx::WordMode::Newer}) {
        SCOPED_TRACE(int(mode));
        const QString text =
            QStringDecoder(QStringDecoder::Utf8)
                .decode(readBytes(home.file(QStringLiteral("txt/raport%1.txt").arg(int(mode)))));
        ASSERT_FALSE(text.isEmpty());
        for (const QString& expected : QStringList{client, QStringLiteral("Zlecenie nr ") + number,
                                                   QStringLiteral("Poziom ekspozycji na hałas LEX,8h"), lex,
                                                   QStringLiteral("Oświadczenia laboratorium")})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                                 << text.left(3000).toStdString();
    }
}

} // namespace
