#include "DialogDriver.h"

#include "platform/widgets/Style.h"
#include "platform/widgets/CalendarPicker.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTableView>

using tvx::test::clickChild;
using tvx::test::whenShown;
using tvx::widgets::CalendarPicker;

namespace {

TEST(Calendar, YearForwardMovesExactly365DaysAcrossTheLeapDay)
{
    QDate chosen;
    whenShown<CalendarPicker>([](CalendarPicker* f) {
        EXPECT_EQ(f->date(), QDate(2023, 3, 1));
        clickChild<QPushButton>(f, "yearForwardButton");
        EXPECT_EQ(f->date(), QDate(2024, 2, 29));
        auto* cal = f->findChild<QCalendarWidget*>();
        EXPECT_EQ(cal->yearShown(), 2024);
        EXPECT_EQ(cal->monthShown(), 2);
        clickChild<QPushButton>(f, "enterButton");
    });
    EXPECT_TRUE(CalendarPicker::pick(nullptr, QDate(2023, 3, 1), chosen));
    EXPECT_EQ(chosen, QDate(2024, 2, 29));
}

TEST(Calendar, YearBackMovesExactly365Days)
{
    CalendarPicker f;
    f.setDate(QDate(2024, 3, 1));
    clickChild<QPushButton>(&f, "yearBackButton");
    EXPECT_EQ(f.date(), QDate(2023, 3, 2));
    clickChild<QPushButton>(&f, "yearBackButton");
    EXPECT_EQ(f.date(), QDate(2022, 3, 2));
}

TEST(Calendar, CancelChoosesNothing)
{
    QDate chosen(2001, 2, 3);
    whenShown<CalendarPicker>([](CalendarPicker* f) {
        clickChild<QPushButton>(f, "yearForwardButton");
        clickChild<QPushButton>(f, "cancelButton");
    });
    EXPECT_FALSE(CalendarPicker::pick(nullptr, QDate(2023, 3, 1), chosen));
    EXPECT_EQ(chosen, QDate(2001, 2, 3));
}

TEST(Calendar, ClosingTheWindowChoosesNothing)
{
    QDate chosen(2001, 2, 3);
    whenShown<CalendarPicker>([](CalendarPicker* f) { f->close(); });
    EXPECT_FALSE(CalendarPicker::pick(nullptr, QDate(2023, 3, 1), chosen));
    EXPECT_EQ(chosen, QDate(2001, 2, 3));
}

TEST(Calendar, ToolWindowOnTopWithWeeksFromMondayAndGreenNeighbourDays)
{
    // The program runs with its style sheet, which must not undo the colours.
    struct StyleSheetInUse {
        StyleSheetInUse() { qApp->setStyleSheet(tvx::widgets::applicationStyleSheet()); }
        ~StyleSheetInUse() { qApp->setStyleSheet(QString()); }
    } sheet;
    CalendarPicker f;
    f.show();
    f.setDate(QDate(2023, 3, 15));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kalendarz"));
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(f.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    auto* cal = f.findChild<QCalendarWidget*>();
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(cal->firstDayOfWeek(), Qt::Monday);

    // March 2023 begins on a Wednesday: the first week row shows 27 and 28
    // February (neighbours, green), then 1 March (black).
    auto* view = cal->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel* m = view->model();
    auto colourAt = [m](int row, int column) {
        return m->data(m->index(row, column), Qt::ForegroundRole).value<QBrush>().color();
    };
    auto dayAt = [m](int row, int column) { return m->data(m->index(row, column), Qt::DisplayRole).toInt(); };
    ASSERT_EQ(dayAt(1, 0), 27);
    ASSERT_EQ(dayAt(1, 2), 1);
    EXPECT_EQ(colourAt(1, 0), QColor(0, 128, 0));
    EXPECT_NE(colourAt(1, 2), QColor(0, 128, 0));
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(m->data(m->index(0, column), Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 0, 255))
            << "day-name column " << column;
}

} // namespace
