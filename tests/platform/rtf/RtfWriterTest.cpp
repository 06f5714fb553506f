/*
 * Exercises RtfWriter end to end on fragment files written into a temporary directory.
 * Placeholders are filled with escaped text, numbers, memos, joined lists, embedded tables,
 * pictures and page-number fields, and the saved file's balance and code page are checked.
 * TemplateStyle's font and margin rewriting, Fragment loading by encoding and name case, RtfTable
 * output and a rerun after a failure are covered too. A writer gathers lines into document() and
 * warnings into messages(); begin() starts a run and finish() writes the file, so tests call them
 * in that order.
 */
#include "FragmentDir.h"

#include "platform/rtf/RtfError.h"
#include "platform/rtf/RtfPicture.h"
#include "platform/rtf/RtfScanner.h"
#include "platform/rtf/RtfTable.h"
#include "platform/rtf/RtfWriter.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace tvx::rtf;
using tvx::WordMode;
using tvx::test::FragmentDir;

namespace {

// The header leaves its outer group open; the bytes checked after finish end with a closing brace
// on its own line, which finish supplies.
const QString opening =
    QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f16\\fcharset238 Arial;}}");

QStringList linesOf(const RtfWriter& w)
{
    return w.document().lines();
}

} // namespace

TEST(RtfWriter, DataPlaceholdersAreReplacedInOnePassWithEscapedValues)
{
    FragmentDir dir;
    // Substitution is one pass, so the <NRK> inside the substituted client name stays literal
    // while the standalone <NRK> becomes 2. The unknown <BRAK> is left as it is.
    dir.write(QStringLiteral("KLIENT.rtf"), QStringLiteral("{\\f16 <KLIENTNAZWA>, <KLIENTNAZWA>\\par }\r\n"
                                                           "{\\f16 <NRK>. <KLIENTTXT1> <BRAK>}\r\n"
                                                           "{\\f16 <BADANIAWYKONAL>}\r\n"));
    RtfWriter w(PolishEscaper(WordMode::Newer), {}, dir.path());
    Placeholders p;
    // Braces in values get escaped, and the memo's CRLF breaks become \par between its lines.
    // Joined values are separated by the given raw RTF, which goes in unescaped.
    p.text(QStringLiteral("<KLIENTNAZWA>"), QStringLiteral("Hala {3} Łódź <NRK>"))
        .number(QStringLiteral("<NRK>"), 2)
        .memo(QStringLiteral("<KLIENTTXT1>"), QStringLiteral("a\r\nb\r\nc"))
        .joined(QStringLiteral("<BADANIAWYKONAL>"), {QStringLiteral("Jan"), QStringLiteral("Ewa}")},
                QStringLiteral("{\\f16\\fs22 \\par }"));
    w.fragment(QStringLiteral("KLIENT.rtf"), p);

    // Non-ASCII letters come out as hex escapes, each in its own {\f16 } group in this WordMode,
    // while ASCII and escaped braces stay inline.
    const QString name = QStringLiteral("Hala \\{3\\} {\\f16 \\'a3}{\\f16 \\'f3}d{\\f16 \\'9f} <NRK>");
    EXPECT_EQ(linesOf(w),
              QStringList({
                  QStringLiteral("{\\f16 ") + name + QStringLiteral(", ") + name + QStringLiteral("\\par }"),
                  QStringLiteral("{\\f16 2. a \\par b \\par c <BRAK>}"),
                  QStringLiteral("{\\f16 Jan{\\f16\\fs22 \\par }Ewa\\}}"),
              }));
    // Plain substitutions raise no warnings.
    EXPECT_TRUE(w.messages().isEmpty());
}

TEST(RtfWriter, EmbeddedTableReplacesTheGroupHoldingItsPlaceholder)
{
    FragmentDir dir;
    dir.write(QStringLiteral("NAG.rtf"), QStringLiteral("{\\f16 Nagłówek <LP>}\r\n"));
    dir.write(QStringLiteral("WIERSZ.rtf"), QStringLiteral("{\\f16 <LP>. <WYPNAZWA>\\cell }\r\n"));
    // The first <TAB> sits in a group that also holds a nested {\b x}. The second follows all
    // groups on its line, and the third has no group at all.
    dir.write(QStringLiteral("BODY.rtf"),
              QStringLiteral("{\\f16 Przed <NRK>}{\\f16 {\\b x} <TAB>\\par }{\\f16 Po <NRK>} <TAB>\r\n"
                             "<TAB> bez grupy <NRK>\r\n"));
    RtfWriter w(PolishEscaper(WordMode::Word7OrOlder), {}, dir.path());
    int calls = 0;
    Placeholders p;
    // The builder gets a nested writer whose output replaces the whole enclosing group, text and
    // {\b x} included. NAG.rtf is copied without substitution, so its <LP> stays.
    p.number(QStringLiteral("<NRK>"), 3)
        .table(QStringLiteral("<TAB>"), QStringLiteral("aparatura CD"), [&](RtfWriter& t) {
            ++calls;
            t.copy(QStringLiteral("NAG.rtf"));
            int lp = 0;
            for (const char* name : {"Miernik", "Kalibrator {A}"})
                t.fragment(QStringLiteral("WIERSZ.rtf"),
                           Placeholders()
                               .number(QStringLiteral("<LP>"), ++lp)
                               .text(QStringLiteral("<WYPNAZWA>"), QString::fromUtf8(name)));
        });
    w.fragment(QStringLiteral("BODY.rtf"), p);

    // Only one <TAB> has an enclosing group, so the builder runs once. The other two stay as text,
    // while <NRK> on their lines is still replaced.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(linesOf(w), QStringList({
                              QStringLiteral("{\\f16 Przed 3}"),
                              QStringLiteral("{\\f16 Nagłówek <LP>}"),
                              QStringLiteral("{\\f16 1. Miernik\\cell }"),
                              QStringLiteral("{\\f16 2. Kalibrator \\{A\\}\\cell }"),
                              QStringLiteral("{\\f16 Po 3} <TAB>"),
                              QStringLiteral("<TAB> bez grupy 3"),
                          }));
    // The unplaceable occurrences yield a single processing error labelled with the table's name,
    // not one per occurrence.
    EXPECT_EQ(w.messages(), QStringList{RtfWriter::processingError(QStringLiteral("aparatura CD"))});
    EXPECT_EQ(w.messages().value(0), QStringLiteral("Wystąpił błąd przetwarzania plików rtf (aparatura CD) "
                                                    "sprawozdanie nie będzie wygenerowane poprawnie."));
}

TEST(RtfWriter, PicturesAndPageNumbersReplaceTheirHeaderCells)
{
    FragmentDir dir;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    logo.setDotsPerMeterX(3780); // 96 dpi: 40 px = 600 twips
    logo.setDotsPerMeterY(3780);
    ASSERT_TRUE(logo.save(dir.file(QStringLiteral("logo.png"))));
    dir.write(QStringLiteral("NAGLOWEK.rtf"),
              QStringLiteral(
                  "\\trowd\\cellx3000\\cellx6000\\cellx9000\r\n"
                  "{\\f16 <NAGLOWEK1>\\cell }{\\f16 <NAGLOWEK2>\\cell }{\\f16 <NAGLOWEK3>\\cell }\\row\r\n"));
    RtfWriter w(PolishEscaper(WordMode::Newer), {}, dir.path());
    Placeholders p;
    // brak.png does not exist, so its cell gets no picture and a message names both the file and
    // its label; the logo and the page-number field still render.
    p.picture(QStringLiteral("<NAGLOWEK1>"), RtfPicture::fromFile(dir.file(QStringLiteral("logo.png"))),
              QStringLiteral("logo"))
        .picture(QStringLiteral("<NAGLOWEK2>"), RtfPicture::fromFile(dir.file(QStringLiteral("brak.png"))),
                 QStringLiteral("znak PCA"))
        .pageNumbers(QStringLiteral("<NAGLOWEK3>"), QStringLiteral("nagłówek"));
    w.fragment(QStringLiteral("NAGLOWEK.rtf"), p);

    const QString text = w.document().text();
    const QString hex = QString::fromLatin1(FragmentDir::read(dir.file(QStringLiteral("logo.png"))).toHex());
    QString dataOnly = text;
    // Picture data is wrapped over CRLF lines, so breaks are removed before searching for the
    // header and the hex bytes.
    dataOnly.remove(QStringLiteral("\r\n"));
    EXPECT_TRUE(
        dataOnly.contains(QStringLiteral("{\\pict\\pngblip\\picw40\\pich20\\picwgoal600\\pichgoal300 ")));
    EXPECT_TRUE(dataOnly.contains(hex));
    // The missing picture leaves a cell with nothing but \cell between the logo's picture and the
    // page-number field.
    EXPECT_TRUE(dataOnly.contains(QStringLiteral("}{\\f16 \\cell }{\\f16 \\cell }{\\field")));
    EXPECT_TRUE(
        dataOnly.contains(QStringLiteral("NUMPAGES }}{\\fldrslt {\\cs17\\lang1024 1}}}{\\cell }\\row")));
    // No placeholder may survive, the text must stay balanced, and every line must fit within 255
    // characters.
    EXPECT_FALSE(text.contains(u'<'));
    EXPECT_TRUE(RtfScanner::isBalanced(text));
    for (const QString& line : w.document().lines())
        EXPECT_LE(line.size(), 255);
    ASSERT_EQ(w.messages().size(), 1);
    EXPECT_TRUE(w.messages().first().contains(QStringLiteral("brak.png")));
    EXPECT_TRUE(w.messages().first().contains(QStringLiteral("znak PCA")));
}

TEST(RtfWriter, FontsAndMarginsOfTheSettingsGoIntoProcessedLines)
{
    const struct {
        double cm;
        int twips;
    } margins[] = {{1.0, 567}, {1.2, 680}, {1.5, 850}, {2.5, 1417}, {3.0, 1701}};
    for (const auto& m : margins)
        EXPECT_EQ(TemplateStyle::twips(m.cm), m.twips) << m.cm;

    // The font name's braces and semicolon are dropped. The margins 2.5, 1.5 and 1.0 cm go to
    // left, right and top, and the 0.0 leaves the bottom margin untouched. The third font-table
    // entry keeps its name.
    TemplateStyle style{QStringLiteral("Ver;da{na}"), 2.5, 1.5, 1.0, 0.0};
    const struct {
        const char* line;
        const char* processed;
    } cases[] = {
        {"{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}{\\f2 Courier New;}}",
         "{\\fonttbl{\\f0 Verdana;}{\\f1 Verdana;}{\\f2 Courier New;}}"},
        {"\\paperw11906\\margl1134\\margr1134\\margt1134\\margb1134 ",
         "\\paperw11906\\margl1417\\margr850\\margt567\\margb1134 "},
        {"\\sectd\\marglsxn1000\\margrsxn1000{\\f16 \\\\margl1 tekst}",
         "\\sectd\\marglsxn1417\\margrsxn850{\\f16 \\\\margl1 tekst}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(style.apply(QString::fromUtf8(c.line)), QString::fromUtf8(c.processed)) << c.line;
    // A default TemplateStyle leaves a line unchanged.
    EXPECT_EQ(TemplateStyle{}.apply(QStringLiteral("{\\f0 Arial;}\\margl1134")),
              QStringLiteral("{\\f0 Arial;}\\margl1134"));
}

TEST(RtfWriter, FragmentsLoadAsCp1250OrUtf8AndAMissingOneNamesTheFile)
{
    FragmentDir dir;
    const QString text = QStringLiteral("{\\f16 Łódź źródło}");
    dir.write(QStringLiteral("A.rtf"), text);
    // B.rtf starts with a byte-order mark and is written with the extra flag. klient.RTF differs
    // from the requested KLIENT.rtf only in case. All three must load to the same single line.
    dir.write(QStringLiteral("B.rtf"), QStringLiteral("\xFEFF") + text, true);
    dir.write(QStringLiteral("klient.RTF"), text);
    for (const char* name : {"A.rtf", "B.rtf", "KLIENT.rtf"})
        EXPECT_EQ(Fragment::load(QString::fromUtf8(name), dir.path()).lines(), QStringList{text}) << name;

    // A missing fragment throws an RtfError whose message names the file.
    try {
        Fragment::load(QStringLiteral("STARTNS.rtf"), dir.path());
        FAIL() << "a missing fragment must fail";
    } catch (const RtfError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("STARTNS.rtf")));
    }
}

TEST(RtfWriter, TablesHaveCumulativeCellsABoldRepeatedHeaderAndEscapedTexts)
{
    // Widths 600, 4000 and 1800 become cumulative right edges 600, 4600 and 6400, repeated for
    // each of the three rows.
    RtfTable t({600, 4000, 1800});
    t.setAlignments({RtfTable::Align::Center, RtfTable::Align::Left, RtfTable::Align::Right});
    // RtfCell::rtf passes raw RTF whose braces stay unescaped, unlike plain strings. Header cells
    // are wrapped in {\b }, and only the header row carries \trhdr.
    t.addHeaderRow({"Lp.", "Stanowisko", RtfCell::rtf(QStringLiteral("L{\\sub EX,8h}"))});
    t.addRow({"1", "Hala {3} – tokarka", "85,3"});
    // A short row is accepted, but a row with more cells than columns throws
    // std::invalid_argument.
    t.addRow({"2"});
    EXPECT_THROW(t.addRow({"3", "a", "b", "c"}), std::invalid_argument);

    const QStringList lines = t.lines(PolishEscaper(WordMode::Word7OrOlder));
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(RtfScanner::isBalanced(text));
    // The \n after 600 and 4600 keeps them from matching a longer edge that starts with the same
    // digits.
    EXPECT_EQ(text.count(QStringLiteral("\\cellx600\n")), 3);
    EXPECT_EQ(text.count(QStringLiteral("\\cellx4600\n")), 3);
    EXPECT_EQ(text.count(QStringLiteral("\\cellx6400")), 3);
    EXPECT_EQ(text.count(QStringLiteral("\\trhdr")), 1);
    EXPECT_EQ(text.count(QStringLiteral("\\row")), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("\\qr\\f16\\fs20 {\\b L{\\sub EX,8h}}\\cell")));
    EXPECT_TRUE(text.contains(QStringLiteral("{Hala \\{3\\} – tokarka}\\cell")));
    // A table with no rows yields no lines at all.
    EXPECT_TRUE(RtfTable({1000}).lines(PolishEscaper()).isEmpty());
}

TEST(RtfWriter, ADocumentIsSavedOnlyWhenBalancedAndAsCp1250)
{
    FragmentDir dir;
    dir.write(QStringLiteral("START.rtf"), opening);
    // This fragment opens a group that never closes.
    dir.write(QStringLiteral("ZLY.rtf"), QStringLiteral("{\\f16 otwarta grupa\\par"));
    const QString path = dir.file(QStringLiteral("raport.rtf"));

    RtfWriter w(PolishEscaper(WordMode::Word7OrOlder), {}, dir.path());
    w.fragment(QStringLiteral("START.rtf"));
    w.rtf(QStringLiteral("{\\f16 ą→€}"));
    w.finish(path);
    const QByteArray bytes = FragmentDir::read(path);
    EXPECT_TRUE(bytes.contains(QByteArray("{\\f16 \xB9\\u8594?\x80}\r\n}\r\n")));

    w.begin();
    w.fragment(QStringLiteral("START.rtf"));
    w.fragment(QStringLiteral("ZLY.rtf"));
    // The unclosed group makes finish throw. The earlier file keeps its bytes and the document is
    // cleared.
    EXPECT_THROW(w.finish(path), RtfError);
    EXPECT_EQ(FragmentDir::read(path), bytes) << "a failed save keeps the previous file";
    EXPECT_TRUE(w.document().isEmpty());

    w.fragment(QStringLiteral("START.rtf"));
    // A target inside a missing directory also throws, and no file is created.
    EXPECT_THROW(w.finish(dir.file(QStringLiteral("brak/raport.rtf"))), RtfError);
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("brak/raport.rtf"))));
}

TEST(RtfWriter, ARunAfterAFailedOneWritesTheSameFileAsTheFirst)
{
    FragmentDir dir;
    dir.write(QStringLiteral("START.rtf"), opening);
    dir.write(QStringLiteral("KLIENT.rtf"), QStringLiteral("{\\f16 <KLIENTNAZWA>\\par }"));
    // The phrase { is expected to be unusable in Advanced mode, which yields exactly one message
    // per run.
    RtfWriter w(PolishEscaper(WordMode::Advanced, QStringLiteral("{")), {}, dir.path());
    const auto run = [&](const QString& path) {
        w.begin();
        w.fragment(QStringLiteral("START.rtf"));
        w.fragment(QStringLiteral("KLIENT.rtf"),
                   Placeholders().text(QStringLiteral("<KLIENTNAZWA>"), QStringLiteral("Zakład Hala {3}")));
        w.emptyParagraphs(2);
        w.finish(path);
    };
    run(dir.file(QStringLiteral("1.rtf")));
    const QStringList firstMessages = w.messages();
    // This run stops midway on a missing fragment. The next run starts from begin() with no
    // leftover lines or messages, so both files match byte for byte.
    w.begin();
    w.fragment(QStringLiteral("START.rtf"));
    EXPECT_THROW(w.fragment(QStringLiteral("BRAK.rtf")), RtfError);
    run(dir.file(QStringLiteral("2.rtf")));

    EXPECT_FALSE(FragmentDir::read(dir.file(QStringLiteral("1.rtf"))).isEmpty());
    EXPECT_EQ(FragmentDir::read(dir.file(QStringLiteral("1.rtf"))),
              FragmentDir::read(dir.file(QStringLiteral("2.rtf"))));
    EXPECT_EQ(w.messages(), firstMessages);
    EXPECT_EQ(w.messages().size(), 1) << "the fallback of the unusable phrase is told once per run";
}
