#include "PrintFixture.h"

#include "platform/print/RichText.h"
#include "platform/print/TextMetrics.h"

using tvx::print::PageItem;
using tvx::print::PreparedReport;
using tvx::print::Report;
using tvx::print::ReportLayout;
using tvx::print::RichText;
using tvx::print::TextDump;
using tvx::print::TextMetrics;
using tvx::print::TextStyle;

namespace {

const QString kLongText = QStringLiteral(
    "Pomiary wykonano w warunkach typowej pracy zmianowej, przy pełnym obciążeniu linii produkcyjnej; "
    "źródłem hałasu były szlifierki kątowe oraz sprężarka śrubowa ustawiona przy ścianie północnej.");

} // namespace

TEST(TextWrap, EveryLineFitsItsBoxAndTheWordsStayInOrder)
{
    const TextStyle style;
    for (double width : {30.0, 60.0, 120.0}) {
        const QStringList lines = TextMetrics::wrap(kLongText, style, width);
        EXPECT_GT(lines.size(), 1) << width;
        for (const QString& line : lines)
            EXPECT_LE(TextMetrics::width(line, style), width) << line.toStdString();
        EXPECT_EQ(lines.join(QLatin1Char(' ')), kLongText.simplified()) << width;
    }
}

TEST(TextWrap, ExplicitBreaksAndOverlongWordsAndEmptyText)
{
    const TextStyle style;
    EXPECT_EQ(TextMetrics::wrap(QStringLiteral("Hałas\nDrgania"), style, 100),
              QStringList({QStringLiteral("Hałas"), QStringLiteral("Drgania")}));
    EXPECT_EQ(TextMetrics::wrap(QString(), style, 100), QStringList{QString()});
    const QString word = QStringLiteral("Konstantynopolitańczykowianeczka");
    const QStringList cut = TextMetrics::wrap(word, style, 15);
    EXPECT_GT(cut.size(), 1);
    EXPECT_EQ(cut.join(QString()), word);
    for (const QString& piece : cut)
        EXPECT_LE(TextMetrics::width(piece, style), 15.0);
}

TEST(RichTextMarkup, RunsLinesAndPlainText)
{
    struct Case {
        QString markup;
        QString plain;
        int lines;
    };
    const Case cases[] = {
        {QStringLiteral("L<sub>EX,8h</sub>"), QStringLiteral("LEX,8h"), 1},
        {QStringLiteral("a<sub>hv</sub> [m/s<sup>2</sup>]"), QStringLiteral("ahv [m/s2]"), 1},
        {QStringLiteral("<b>Wynik</b><br>[dB]"), QStringLiteral("Wynik\n[dB]"), 2},
        {QStringLiteral("<5 dB &amp; >3"), QStringLiteral("<5 dB & >3"), 1},
        {QStringLiteral("x &lt;sub&gt; y"), QStringLiteral("x <sub> y"), 1},
        {QStringLiteral("Ł<i>ą</i>ka\nŹródło"), QStringLiteral("Łąka\nŹródło"), 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText::plain(c.markup), c.plain) << c.markup.toStdString();
        EXPECT_EQ(RichText::parse(c.markup).size(), c.lines) << c.markup.toStdString();
        // Splitting into lines and reading them back keeps the text.
        EXPECT_EQ(RichText::plain(RichText::lines(c.markup).join(QLatin1Char('\n'))), c.plain);
    }

    const RichText::Line line = RichText::parse(QStringLiteral("L<sub>EX,8h</sub>")).first();
    ASSERT_EQ(line.size(), 2);
    EXPECT_EQ(line[0].shift, RichText::Shift::None);
    EXPECT_EQ(line[1].text, QStringLiteral("EX,8h"));
    EXPECT_EQ(line[1].shift, RichText::Shift::Sub);
    const RichText::Line sup = RichText::parse(QStringLiteral("<b>m/s<sup>2</sup></b>")).first();
    ASSERT_EQ(sup.size(), 2);
    EXPECT_TRUE(sup[1].bold);
    EXPECT_EQ(sup[1].shift, RichText::Shift::Super);
    EXPECT_LT(RichText::runStyle(TextStyle{}, line[1]).size, TextStyle{}.size);
}

TEST(StretchingBand, WrappedTextGrowsTheBandAndCellFramesFollowIt)
{
    Report r;
    r.setRows(1);
    auto& band = r.detail(6).setStretch();
    band.text(0, 0, 60, 6, kLongText, {.wordWrap = true});
    band.text(60, 0, 30, 6, QStringLiteral("85,3")).setStretchWithBand();
    band.line(90, 0, 90, 6).setStretchWithBand();
    const PreparedReport out = ReportLayout::prepare(r);
    ASSERT_EQ(out.pageCount(), 1);
    const PageItem& text = out.pages[0].items[0];
    const int lines = int(text.lines.size());
    EXPECT_GT(lines, 3);
    EXPECT_NEAR(text.rect.height(), lines * TextMetrics::lineHeight(TextStyle{}), 1e-9);
    EXPECT_DOUBLE_EQ(out.pages[0].items[1].rect.bottom(), text.rect.bottom());
    EXPECT_DOUBLE_EQ(out.pages[0].items[2].line.y2(), text.rect.bottom());
    EXPECT_EQ(TextDump::pageLines(out.pages[0]).first(), kLongText.simplified());
}

TEST(StretchingBand, BandThatNoLongerFitsMovesWholeToTheNextPage)
{
    // 27 fixed rows of 10 mm fill 270 of the 277 mm body; the wrapped band's own
    // height (6 mm) would fit below them, its stretched height does not.
    Report r;
    int row = 0;
    r.setRows(28, [&row](int i) { row = i; });
    r.detail(10).setCondition([&row] { return row < 27; }).text(0, 0, 50, 6, [&row] {
        return QString::number(row + 1);
    });
    r.detail(6)
        .setStretch()
        .setCondition([&row] { return row == 27; })
        .text(0, 0, 50, 6, kLongText, {.wordWrap = true});
    const PreparedReport out = ReportLayout::prepare(r);
    ASSERT_EQ(out.pageCount(), 2);
    EXPECT_EQ(TextDump::pageLines(out.pages[0]).size(), 27);
    ASSERT_EQ(out.pages[1].items.size(), 1);
    const PageItem& moved = out.pages[1].items[0];
    EXPECT_DOUBLE_EQ(moved.rect.top(), 10.0);
    EXPECT_GT(moved.rect.height(), 7.0);
    EXPECT_EQ(moved.plainText(), kLongText.simplified());
}

TEST(FixedBand, WrappedTextKeepsOnlyTheLinesItsBoxHolds)
{
    Report r;
    r.setRows(1);
    const double lh = TextMetrics::lineHeight(TextStyle{});
    r.detail(20).text(0, 0, 40, 2.5 * lh, kLongText, {.wordWrap = true});
    const PreparedReport out = ReportLayout::prepare(r);
    const PageItem& item = out.pages[0].items[0];
    EXPECT_EQ(item.lines.size(), 2);
    EXPECT_TRUE(kLongText.startsWith(item.plainText()));
}
