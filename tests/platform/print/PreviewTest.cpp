#include "PrintFixture.h"

#include "platform/print/PageView.h"
#include "platform/print/TWydruk.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

using tvx::print::PageView;
using tvx::print::TWydruk;
using tvx::test::samplePages;

namespace {

class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        preview.setReport(samplePages(4));
        preview.showTitle();
    }

    QPushButton* button(const char* name) { return preview.findChild<QPushButton*>(QLatin1String(name)); }
    QString label(const char* name) { return preview.findChild<QLabel*>(QLatin1String(name))->text(); }
    void click(const char* name, int times = 1)
    {
        QPushButton* b = button(name);
        ASSERT_NE(b, nullptr) << name;
        for (int i = 0; i < times; ++i)
            b->click();
    }
    QComboBox* zoomList() { return preview.findChild<QComboBox*>(QStringLiteral("zoomList")); }

    TWydruk preview;
};

} // namespace

TEST_F(PreviewTest, ToolColumnHasEveryButtonWithItsHint)
{
    struct Case {
        const char* name;
        QString text, hint;
    };
    const Case cases[] = {
        {"printButton", QStringLiteral("&Drukuj"), QStringLiteral("Drukuj dokument")},
        {"firstButton", QStringLiteral("Pierwsza"), QStringLiteral("Pierwsza strona")},
        {"priorButton", QStringLiteral("&Poprzednia"), QStringLiteral("Poprzednia strona")},
        {"nextButton", QStringLiteral("&Następna"), QStringLiteral("Następna strona")},
        {"lastButton", QStringLiteral("Ostatnia"), QStringLiteral("Ostatnia strona")},
        {"wholePageButton", QStringLiteral("Do strony"), QStringLiteral("Cała strona")},
        {"pageWidthButton", QStringLiteral("Do szerokości"), QStringLiteral("Do szerokości")},
        {"zoomInButton", QString(), QStringLiteral("Powiększ widok")},
        {"zoomOutButton", QString(), QStringLiteral("Pomniejsz widok")},
        {"closeButton", QStringLiteral("&Zamknij"), QStringLiteral("Zamknij podgląd.")},
        {"pdfButton", QStringLiteral("Zapisz PDF"), QStringLiteral("Zapisz wydruk jako plik PDF")},
    };
    for (const Case& c : cases) {
        QPushButton* b = button(c.name);
        ASSERT_NE(b, nullptr) << c.name;
        if (!c.text.isNull()) {
            EXPECT_EQ(b->text(), c.text) << c.name;
        }
        EXPECT_EQ(b->toolTip(), c.hint) << c.name;
    }
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Podgląd wydruku."));
    EXPECT_GE(preview.minimumWidth(), 800);
    EXPECT_GE(preview.minimumHeight(), 600);
}

TEST_F(PreviewTest, StartsOnPageOneAtOneHundredPercentWithTheStatusLine)
{
    QStringList entries;
    for (int i = 0; i < zoomList()->count(); ++i)
        entries << zoomList()->itemText(i);
    EXPECT_EQ(entries, QStringList({QStringLiteral("Cała strona"), QStringLiteral("Do szerokości"),
                                    QStringLiteral("50%"), QStringLiteral("80%"), QStringLiteral("100%"),
                                    QStringLiteral("120%"), QStringLiteral("140%"), QStringLiteral("160%")}));
    EXPECT_EQ(zoomList()->currentText(), QStringLiteral("100%"));
    EXPECT_EQ(preview.zoom(), 100);
    EXPECT_EQ(preview.currentPage(), 0);
    EXPECT_EQ(label("pageLabel"), QStringLiteral("Strona: 1"));
    EXPECT_EQ(label("pageCountLabel"), QStringLiteral("Stron: 4"));
    EXPECT_EQ(label("zoomLabel"), QStringLiteral("Rozmiar: 100%"));
    EXPECT_EQ(label("titleLabel"), QStringLiteral("Protokół próbny"));
}

TEST_F(PreviewTest, PageMovesStopAtTheFirstAndLastPage)
{
    struct Step {
        const char* button;
        int times;
        int page; // expected 0-based page afterwards
    };
    const Step steps[] = {
        {"priorButton", 1, 0},                       // "&Poprzednia" on page 1 stays
        {"nextButton", 1, 1},  {"nextButton", 5, 3}, // "&Następna" on the last page stays
        {"priorButton", 1, 2}, {"firstButton", 1, 0}, {"lastButton", 1, 3},
        {"lastButton", 1, 3},  {"firstButton", 2, 0},
    };
    for (const Step& s : steps) {
        click(s.button, s.times);
        EXPECT_EQ(preview.currentPage(), s.page) << s.button << " x" << s.times;
        EXPECT_EQ(label("pageLabel"), QStringLiteral("Strona: %1").arg(s.page + 1));
        EXPECT_EQ(label("pageCountLabel"), QStringLiteral("Stron: 4"));
    }
}

TEST_F(PreviewTest, ZoomStepsByFivePercentWithinItsLimits)
{
    struct Step {
        const char* button;
        int times;
        int zoom;
    };
    const Step steps[] = {
        {"zoomInButton", 1, 105},
        {"zoomOutButton", 3, 90},
        {"zoomOutButton", 30, TWydruk::kMinZoom},
        {"zoomInButton", 200, TWydruk::kMaxZoom},
    };
    for (const Step& s : steps) {
        click(s.button, s.times);
        EXPECT_EQ(preview.zoom(), s.zoom) << s.button << " x" << s.times;
        EXPECT_EQ(label("zoomLabel"), QStringLiteral("Rozmiar: %1%").arg(s.zoom));
        EXPECT_EQ(zoomList()->currentText(), QStringLiteral("%1%").arg(s.zoom));
    }
}

TEST_F(PreviewTest, ZoomListEntriesApplyAndFittingShowsTheResultingZoom)
{
    preview.resize(1200, 900);
    preview.show();
    const auto* scroll = preview.findChild<QScrollArea*>();
    const auto* view = preview.findChild<PageView*>(QStringLiteral("pageView"));
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(view, nullptr);
    const QSize room = scroll->maximumViewportSize();

    Q_EMIT zoomList()->activated(2); // "50%"
    EXPECT_EQ(preview.zoom(), 50);

    Q_EMIT zoomList()->activated(1); // "Do szerokości"
    const int widthZoom = preview.zoom();
    const double widthPx = view->paperPixels(widthZoom).width();
    EXPECT_LE(widthPx + 2 * PageView::kGap, room.width());
    EXPECT_GT(widthPx, room.width() * 0.85);
    EXPECT_EQ(label("zoomLabel"), QStringLiteral("Rozmiar: %1%").arg(widthZoom));

    click("wholePageButton");
    const int pageZoom = preview.zoom();
    const QSizeF page = view->paperPixels(pageZoom);
    EXPECT_LT(pageZoom, widthZoom); // a portrait page in a landscape window
    EXPECT_LE(page.height() + 2 * PageView::kGap, room.height());
    EXPECT_GT(page.height(), room.height() * 0.85);
    EXPECT_EQ(label("zoomLabel"), QStringLiteral("Rozmiar: %1%").arg(pageZoom));
    preview.close();
}

TEST_F(PreviewTest, CloseButtonClosesThePreview)
{
    preview.show();
    ASSERT_TRUE(preview.isVisible());
    click("closeButton");
    EXPECT_FALSE(preview.isVisible());
    EXPECT_EQ(preview.result(), QDialog::Rejected);
}
