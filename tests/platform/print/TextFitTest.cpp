// The layout step reports every text that does not fit its box, and markup
// text wraps like plain text, so a printout can be checked for overprinted,
// cut or runaway text without looking at its pages.
#include "PrintFixture.h"

#include "platform/print/RichText.h"
#include "platform/print/TextFit.h"
#include "platform/print/TextMetrics.h"

#include <functional>

using tvx::print::Band;
using tvx::print::PreparedReport;
using tvx::print::Report;
using tvx::print::ReportLayout;
using tvx::print::RichText;
using tvx::print::TextMetrics;
using tvx::print::TextOverflow;
using tvx::print::TextStyle;

namespace {

const QString kLabel = QStringLiteral("Równoważny poziom dźwięku za czas ekspozycji:");
const QString kTwoLabels = kLabel + QLatin1Char(' ') + kLabel;
const QString kValue = QStringLiteral("L<sub>Aeq,Te</sub> = 84,9 (±2,1) dB");

QList<TextOverflow::Kind> kinds(const PreparedReport& r)
{
    QList<TextOverflow::Kind> out;
    for (const TextOverflow& o : r.overflows)
        out << o.kind;
    return out;
}

QString described(const PreparedReport& r)
{
    QStringList out;
    for (const TextOverflow& o : r.overflows)
        out << o.describe();
    return out.join(QLatin1Char('\n'));
}

} // namespace

TEST(RichTextWrap, LinesFitKeepTheirWordsAndTheirSubscripts)
{
    const TextStyle style{.size = 9, .bold = true};
    const QString markup = QString(kLabel + QLatin1Char(' ') + kValue + QStringLiteral(" oraz L<sub>EX,8h</sub>"));
    for (double width : {20.0, 35.0, 55.0, 300.0}) {
        const QStringList lines = RichText::wrap(markup, style, width);
        EXPECT_EQ(lines.size() > 1, width < 300.0) << width;
        QStringList plain;
        for (const QString& line : lines) {
            const QList<RichText::Line> parsed = RichText::parse(line);
            ASSERT_EQ(parsed.size(), 1) << line.toStdString();
            EXPECT_LE(RichText::width(parsed.first(), style), width) << line.toStdString();
            plain << RichText::plain(line);
        }
        // Words stay in order; only the narrowest width cuts a word.
        EXPECT_EQ(plain.join(QString()).remove(QLatin1Char(' ')), RichText::plain(markup).remove(QLatin1Char(' ')))
            << width;
        if (width > 30) {
            EXPECT_EQ(plain.join(QLatin1Char(' ')), RichText::plain(markup).simplified()) << width;
        }
        // The subscript stays a subscript on whichever line it lands.
        EXPECT_TRUE(lines.join(QString()).contains(QStringLiteral("<sub>EX,8h</sub>"))) << width;
    }
    // Explicit breaks stay; a word longer than the line is cut between characters.
    EXPECT_EQ(RichText::wrap(QStringLiteral("<b>Czas</b><br>[min]"), style, 100),
              QStringList({QStringLiteral("<b>Czas</b>"), QStringLiteral("[min]")}));
    const QStringList cut = RichText::wrap(QStringLiteral("Konstantynopolitańczykowianeczka"), style, 12);
    EXPECT_GT(cut.size(), 2);
    EXPECT_EQ(cut.join(QString()), QStringLiteral("Konstantynopolitańczykowianeczka"));
    EXPECT_EQ(RichText::wrap(QString(), style, 10), QStringList{QString()});
}

TEST(TextFit, LayoutReportsTextThatDoesNotFitItsBox)
{
    const double lh = TextMetrics::lineHeight(TextStyle{});
    struct Case {
        const char* what;
        std::function<void(Report&)> build;
        QList<TextOverflow::Kind> expected;
    };
    const Case cases[] = {
        {"a label and its value side by side, both fitting",
         [](Report& r) {
             Band& b = r.detail(5).setStretch();
             b.richText(0, 0, 55, 5, kLabel, {.size = 9, .bold = true, .wordWrap = true});
             b.richText(55, 0, 135, 5, kValue, {.size = 9, .wordWrap = true});
         },
         {}},
        {"a markup label that does not wrap runs over its value",
         [](Report& r) {
             Band& b = r.detail(5);
             b.richText(0, 0, 55, 5, kLabel, {.size = 9, .bold = true});
             b.richText(55, 0, 135, 5, kValue, {.size = 9});
         },
         {TextOverflow::Kind::TooWide, TextOverflow::Kind::Overprint}},
        {"a plain text wider than its cell",
         [](Report& r) {
             r.detail(6).text(0, 0, 30, 6, QStringLiteral("BADANE CZYNNOŚCI ZAWODOWE"), {.size = 8, .bold = true});
         },
         {TextOverflow::Kind::TooWide}},
        {"a wrapped text in a band that does not grow loses lines",
         [lh](Report& r) {
             r.detail(20).text(0, 0, 40, 2.5 * lh, kTwoLabels, {.wordWrap = true});
         },
         {TextOverflow::Kind::Cut}},
        {"a line taller than its box",
         [lh](Report& r) { r.detail(20).text(0, 0, 40, lh / 2, QStringLiteral("Hałas")); },
         {TextOverflow::Kind::Cut}},
        {"a box that reaches past the right margin",
         [](Report& r) { r.detail(6).text(170, 0, 40, 6, QStringLiteral("85,3")); },
         {TextOverflow::Kind::OffPage}},
        {"a growing text runs into the text placed under it",
         [](Report& r) {
             Band& b = r.detail(12).setStretch();
             b.text(0, 0, 30, 5, kTwoLabels, {.wordWrap = true});
             b.text(0, 6, 30, 5, QStringLiteral("Wynik"));
         },
         {TextOverflow::Kind::Overprint}},
        {"a page footer note longer than the page is wide",
         [](Report& r) {
             r.setRows(1);
             r.detail(5).text(0, 0, 50, 5, QStringLiteral("Wynik"));
             r.pageFooter(5).text(0, 0, 190, 5, QString(kTwoLabels + QLatin1Char(' ') + kTwoLabels), {.size = 8});
         },
         {TextOverflow::Kind::TooWide}},
        {"empty cells and frames, nothing to overflow",
         [](Report& r) {
             Band& b = r.detail(3);
             b.text(0, 0, 1, 1, QString(), {.frame = true});
             b.box(0, 0, 190, 3);
         },
         {}},
    };
    for (const Case& c : cases) {
        Report r;
        r.setRows(1);
        c.build(r);
        const PreparedReport out = ReportLayout::prepare(r);
        EXPECT_EQ(kinds(out), c.expected) << c.what << "\n" << described(out).toStdString();
        for (const TextOverflow& o : out.overflows) {
            EXPECT_EQ(o.page, 1) << c.what;
            EXPECT_FALSE(o.text.isEmpty()) << c.what;
            EXPECT_TRUE(o.describe().contains(o.text)) << c.what;
        }
    }
}

TEST(TextFit, OverflowsAreReportedOnThePageTheyAreOn)
{
    // Three pages of one record each; only the second record is too wide for its cell.
    auto row = std::make_shared<int>(0);
    Report r;
    r.setRows(3, [row](int i) { *row = i; });
    r.detail(10).setPagePerRecord().text(0, 0, 40, 6, [row]() -> QString {
        return *row == 1 ? QStringLiteral("Szlifierka kątowa i sprężarka śrubowa") : QStringLiteral("Szlifierka");
    });
    const PreparedReport out = ReportLayout::prepare(r);
    ASSERT_EQ(out.pageCount(), 3);
    ASSERT_EQ(out.overflows.size(), 1) << described(out).toStdString();
    EXPECT_EQ(out.overflows.first().page, 2);
    EXPECT_EQ(out.overflows.first().kind, TextOverflow::Kind::TooWide);
    EXPECT_EQ(out.overflows.first().text, QStringLiteral("Szlifierka kątowa i sprężarka śrubowa"));
}
