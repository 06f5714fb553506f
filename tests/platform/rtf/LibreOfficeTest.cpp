#include "FragmentDir.h"

#include "platform/rtf/RtfTable.h"
#include "platform/rtf/RtfWriter.h"
#include "support/LibreOffice.h"


#include <gtest/gtest.h>

using namespace tvx::rtf;
using tvx::WordMode;
using tvx::test::FragmentDir;

namespace {

const QString clientName = QStringLiteral("Zakład Pomiarów „Hala {3}” \\ Łódź → ŻÓŁĆ");
const QString pangram = QStringLiteral("Zażółć gęślą jaźń, ZAŻÓŁĆ GĘŚLĄ JAŹŃ; ");

void writeFragments(const FragmentDir& dir)
{
    dir.write(
        QStringLiteral("START.rtf"),
        QStringLiteral(
            "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1045\r\n"
            "{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}{\\f16\\froman\\fcharset238 Times New Roman;}}\r\n"
            "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\r\n"
            "\\pard\\plain\\f16\\fs22\r\n"));
    dir.write(QStringLiteral("KLIENT.rtf"),
              QStringLiteral("{\\f16\\fs22 Klient: <KLIENTNAZWA>\\par }\r\n"
                             "{\\f16\\fs22 <KLIENTTXT1>\\par }\r\n"
                             "{\\f16\\fs22 <DLUGI>\\par }\r\n"
                             "{\\f16 <TABELA>}\r\n"
                             "\\pard\\plain{\\f16\\fs22 Koniec sekcji <NRK>.\\par }\r\n"));
}

// The report a run writes in `mode`: client, memo, a long paragraph that must be cut, a table.
void writeSample(const FragmentDir& dir, WordMode mode, const QString& path)
{
    RtfWriter w(PolishEscaper(mode, QStringLiteral("{\\f16")),
                TemplateStyle{QStringLiteral("Liberation Serif")}, dir.path());
    Placeholders p;
    p.text(QStringLiteral("<KLIENTNAZWA>"), clientName)
        .memo(QStringLiteral("<KLIENTTXT1>"), QStringLiteral("Pierwsza linia ćmy\r\nDruga linia źdźbła"))
        .text(QStringLiteral("<DLUGI>"), pangram.repeated(12))
        .number(QStringLiteral("<NRK>"), 4)
        .table(QStringLiteral("<TABELA>"), QStringLiteral("aparatura FUL"), [](RtfWriter& t) {
            RtfTable table({700, 4000, 2000});
            table.addHeaderRow({"Lp.", "Nazwa przyrządu", "Stan"});
            table.addRow({"1", "Miernik poziomu dźwięku", "sprawny"});
            table.addRow({"2", "Kalibrator {A}", "nie sprawny"});
            t.table(table);
        });
    w.fragment(QStringLiteral("START.rtf"));
    w.fragment(QStringLiteral("KLIENT.rtf"), p);
    ASSERT_TRUE(w.messages().isEmpty()) << w.messages().join(u'\n').toStdString();
    w.finish(path);
}

} // namespace

// Opens generated reports in LibreOffice Writer (converting them to text) and
// finds every Polish letter, brace and backslash of the data again.
TEST(LibreOffice, ReadsTheGeneratedReportInEveryEscapingMode)
{
    FragmentDir dir;
    writeFragments(dir);
    QStringList files;
    const WordMode modes[] = {WordMode::Word7OrOlder, WordMode::Newer, WordMode::Advanced};
    for (WordMode mode : modes) {
        files.append(dir.file(QStringLiteral("raport%1.rtf").arg(int(mode))));
        writeSample(dir, mode, files.last());
    }

    const auto office = tvx::test::readWithLibreOffice(files, dir.path());
    if (!office.available)
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    ASSERT_TRUE(office.error.isEmpty()) << office.error.toStdString();

    for (WordMode mode : modes) {
        const QString text = office.texts.value(QStringLiteral("raport%1").arg(int(mode)));
        ASSERT_FALSE(text.isEmpty()) << "mode " << int(mode);
        for (const QString& expected :
             QStringList{QStringLiteral("Klient: ") + clientName, QStringLiteral("Pierwsza linia ćmy"),
                         QStringLiteral("Druga linia źdźbła"), pangram.repeated(12).trimmed(),
                         QStringLiteral("Kalibrator {A}"), QStringLiteral("Miernik poziomu dźwięku"),
                         QStringLiteral("Koniec sekcji 4.")})
            EXPECT_TRUE(text.contains(expected))
                << "mode " << int(mode) << ": " << expected.toStdString() << "\n"
                << text.toStdString();
    }
}
