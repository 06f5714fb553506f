#include "PrintFixture.h"

#include "platform/system/Formats.h"

using tvx::print::Band;
using tvx::print::LaidOutPage;
using tvx::print::PageItem;
using tvx::print::PreparedReport;
using tvx::print::Report;
using tvx::print::ReportLayout;
using tvx::print::TextDump;
using tvx::test::dumpLines;

namespace {

// A list of 60 noise measurements: page header 15 mm, title 20 mm, detail
// rows 10 mm, summary, page footer 10 mm "n / N", on A4 with 10 mm margins.
// The body ends at 297 - 10 - 10 = 277 mm, so page 1 takes (277 - 25 - 20) / 10
// = 23 rows, page 2 takes (277 - 25) / 10 = 25, page 3 the last 12.
class ListLayoutTest : public tvx::test::PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        for (int i = 1; i <= 60; ++i)
            addRow(QStringLiteral("Hala nr 2"), QStringLiteral("Szlifowanie żeliwa – stanowisko %1").arg(i),
                   80.0 + i / 10.0, QDate(2024, 3, 1).addDays(i % 28));
        table = openTable();
    }

    PreparedReport layOut()
    {
        Report r(QStringLiteral("Wyniki pomiarów hałasu"));
        r.setData(*table);
        Band& header = r.pageHeader(15);
        header.text(0, 0, 190, 7, QStringLiteral("Wyniki pomiarów hałasu"), {.size = 12, .bold = true});
        header.text(0, 8, 20, 6, QStringLiteral("Lp."));
        header.text(20, 8, 100, 6, QStringLiteral("Czynność"));
        header.text(120, 8, 30, 6, QStringLiteral("Wynik"));
        header.text(150, 8, 40, 6, QStringLiteral("Data"));
        r.titleBand(20).text(0, 0, 190, 10, QStringLiteral("Zakład Ślusarski „Żuraw” – hala nr 2"),
                             {.size = 14});
        Band& row = r.detail(10);
        tvx::data::Table* t = table.get();
        row.text(0, 0, 20, 6, [t] { return QString::number(t->recNo()); });
        row.field(20, 0, 100, 6, *t, QStringLiteral("Czynnosc"));
        row.field(120, 0, 30, 6, *t, QStringLiteral("Wynik"), {.align = Qt::AlignRight});
        row.field(150, 0, 40, 6, *t, QStringLiteral("Data"));
        r.summary(10).text(0, 0, 190, 6,
                           [t] { return QStringLiteral("Liczba pomiarów: %1").arg(t->recordCount()); });
        r.pageFooter(10).pageNumber(150, 2, 40, 6, {.align = Qt::AlignRight});
        return ReportLayout::prepare(r);
    }

    static QStringList rowLines(int i)
    {
        return {QString::number(i), QStringLiteral("Szlifowanie żeliwa – stanowisko %1").arg(i),
                tvx::formats::fixed(80.0 + i / 10.0, 1),
                tvx::formats::date(QDate(2024, 3, 1).addDays(i % 28))};
    }
    static QStringList headerLines()
    {
        return {QStringLiteral("Wyniki pomiarów hałasu"), QStringLiteral("Lp."), QStringLiteral("Czynność"),
                QStringLiteral("Wynik"), QStringLiteral("Data")};
    }

    std::unique_ptr<tvx::data::Table> table;
};

} // namespace

TEST_F(ListLayoutTest, LongListBreaksIntoPagesWithHeaderFooterAndPageNumbersOnEach)
{
    const PreparedReport r = layOut();
    ASSERT_EQ(r.pageCount(), 3);

    struct Expected {
        int firstRow, lastRow;
        bool title, summary;
    };
    const Expected pages[] = {{1, 23, true, false}, {24, 48, false, false}, {49, 60, false, true}};
    QStringList expected;
    for (int p = 0; p < 3; ++p) {
        expected << TextDump::separator(p + 1, 3) << headerLines();
        if (pages[p].title)
            expected << QStringLiteral("Zakład Ślusarski „Żuraw” – hala nr 2");
        for (int i = pages[p].firstRow; i <= pages[p].lastRow; ++i)
            expected << rowLines(i);
        if (pages[p].summary)
            expected << QStringLiteral("Liczba pomiarów: 60");
        expected << QStringLiteral("%1 / 3").arg(p + 1);
    }
    EXPECT_EQ(dumpLines(r), expected);
}

TEST_F(ListLayoutTest, PrintedTextKeepsPolishLettersDecimalCommaAndDates)
{
    const QStringList page1 = TextDump::pageLines(layOut().pages[0]);
    EXPECT_TRUE(page1.contains(QStringLiteral("Szlifowanie żeliwa – stanowisko 7")));
    EXPECT_TRUE(page1.contains(QStringLiteral("80,7")));
    EXPECT_TRUE(page1.contains(QStringLiteral("81,0"))); // the pattern "0.0" keeps its zero
    EXPECT_TRUE(page1.contains(QStringLiteral("08.03.2024")));
}

TEST_F(ListLayoutTest, PageFooterSitsAtTheBottomMarginAndRowsStayInsideTheBody)
{
    const PreparedReport r = layOut();
    for (const LaidOutPage& page : r.pages) {
        const PageItem& footer = page.items.last();
        EXPECT_EQ(footer.plainText(), QStringLiteral("%1 / 3").arg(page.number));
        EXPECT_DOUBLE_EQ(footer.rect.top(), 297.0 - 10.0 - 10.0 + 2.0);
        for (const PageItem& item : page.items) {
            if (&item != &footer) {
                EXPECT_LE(item.rect.bottom(), 277.0 + 1e-9) << item.plainText().toStdString();
            }
        }
    }
}

TEST_F(ListLayoutTest, DatasetIsBackOnItsRecordAfterLayout)
{
    table->setRecNo(17);
    layOut();
    EXPECT_EQ(table->recNo(), 17);
}

TEST(CountLayout, PagePerRecordGivesOnePageEachAndTheTitleStaysOnTheFirst)
{
    const QStringList names = {QStringLiteral("Łukasz Żak"), QStringLiteral("Ewa Świątek"),
                               QStringLiteral("Jerzy Ćwik")};
    int row = -1;
    Report r(QStringLiteral("Karty"));
    r.setRows(int(names.size()), [&row](int i) { row = i; });
    r.titleBand(10).text(0, 0, 100, 6, QStringLiteral("Karty badanych"));
    r.detail(20).setPagePerRecord().text(0, 0, 100, 6, [&] { return names[row]; });
    const PreparedReport out = ReportLayout::prepare(r);
    ASSERT_EQ(out.pageCount(), 3);
    EXPECT_EQ(TextDump::pageLines(out.pages[0]), QStringList({QStringLiteral("Karty badanych"), names[0]}));
    EXPECT_EQ(TextDump::pageLines(out.pages[1]), QStringList{names[1]});
    EXPECT_EQ(TextDump::pageLines(out.pages[2]), QStringList{names[2]});
}

TEST(CountLayout, PageNumberPatternAndLandscapePaper)
{
    Report r;
    r.setLandscape();
    r.setRows(30);
    r.detail(10);
    r.pageFooter(8).pageNumber(0, 0, 60, 6, {}, QStringLiteral("Strona %1 z %2"));
    const PreparedReport out = ReportLayout::prepare(r);
    // Landscape body: 210 - 20 margins - 8 footer = 182 mm, 18 rows a page.
    ASSERT_EQ(out.pageCount(), 2);
    EXPECT_EQ(TextDump::of(out), QStringLiteral("--- Strona 1 / 2 ---\nStrona 1 z 2\n"
                                                "--- Strona 2 / 2 ---\nStrona 2 z 2\n"));
    EXPECT_DOUBLE_EQ(out.pages[0].items[0].rect.top(), 210.0 - 10.0 - 8.0);
}

TEST(CountLayout, ReportWithoutRowsPrintsTitleAndSummaryOnOnePage)
{
    Report r;
    r.titleBand(10).text(0, 0, 100, 6, QStringLiteral("Rejestr pusty"));
    r.detail(10).text(0, 0, 100, 6, QStringLiteral("wiersz"));
    r.summary(10).text(0, 0, 100, 6, QStringLiteral("Koniec"));
    const PreparedReport out = ReportLayout::prepare(r);
    EXPECT_EQ(TextDump::of(out), QStringLiteral("--- Strona 1 / 1 ---\nRejestr pusty\nKoniec\n"));
}

// A heading keeps with the line after it: when that line needs a new page,
// the heading moves there too instead of ending the page alone; a heading
// that already begins its page stays, and one that fits with its line stays.
TEST(CountLayout, HeadingThatKeepsWithNextMovesToThePageOfItsLine)
{
    // A4 with 10 mm margins and a 10 mm footer: 267 mm of body, 26 lines of 10 mm.
    const struct {
        int headingRow; ///< the row printed as a heading
        int rows;
        int pageOfHeading; ///< 1-based
    } cases[] = {
        {25, 30, 2}, // the 26th line would end page 1: it moves with its line
        {20, 30, 1}, // room for both
        {26, 30, 2}, // already the first line of page 2
    };
    for (const auto& c : cases) {
        int row = -1;
        Report r;
        r.setRows(c.rows, [&row](int i) { row = i; });
        r.detail(10)
            .setKeepWithNext()
            .setCondition([&] { return row == c.headingRow; })
            .text(0, 0, 100, 6, QStringLiteral("Nagłówek"), {.bold = true});
        r.detail(10).setCondition([&] { return row != c.headingRow; }).text(0, 0, 100, 6, [&] {
            return QStringLiteral("Wiersz %1").arg(row + 1);
        });
        r.pageFooter(10).pageNumber(150, 2, 40, 6);
        const PreparedReport out = ReportLayout::prepare(r);
        int page = 0;
        for (const LaidOutPage& p : out.pages)
            if (TextDump::pageLines(p).contains(QStringLiteral("Nagłówek")))
                page = p.number;
        EXPECT_EQ(page, c.pageOfHeading) << c.headingRow;
        const QStringList pageLines = TextDump::pageLines(out.pages[c.pageOfHeading - 1]);
        const qsizetype at = pageLines.indexOf(QStringLiteral("Nagłówek"));
        ASSERT_GE(at, 0);
        EXPECT_EQ(pageLines.value(at + 1), QStringLiteral("Wiersz %1").arg(c.headingRow + 2)) << c.headingRow;
        int lines = 0;
        for (const LaidOutPage& p : out.pages)
            lines += int(TextDump::pageLines(p).size()) - 1; // less its page number
        EXPECT_EQ(lines, c.rows) << "every line printed once";
    }
}
