#include "CalendarPicker.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace tvx::widgets {

namespace {
constexpr int kYearOfDays = 365;
const QColor kTitleBlue(0, 0, 255);
const QColor kNeighbourGreen(0, 128, 0);
} // namespace

CalendarPicker::CalendarPicker(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TForm181"));
    setWindowTitle(QStringLiteral("Kalendarz"));
    setModal(true);

    calendar_ = new QCalendarWidget(this);
    calendar_->setObjectName(QStringLiteral("calendar"));
    calendar_->setFirstDayOfWeek(Qt::Monday);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setGridVisible(false);

    QTextCharFormat header;
    header.setBackground(kTitleBlue);
    header.setForeground(Qt::white);
    calendar_->setHeaderTextFormat(header);
    // Qt paints weekends red, also in the day-name row where red on blue
    // cannot be read; the program's calendar has no weekend colour.
    for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
        calendar_->setWeekdayTextFormat(day, QTextCharFormat());
    calendar_->setStyleSheet(
        QStringLiteral("#qt_calendar_navigationbar { background-color: rgb(0, 0, 255); }"));
    markNeighbourMonths();

    auto* back = new QPushButton(QStringLiteral("<<< Rok"), this);
    back->setObjectName(QStringLiteral("yearBackButton"));
    auto* forward = new QPushButton(QStringLiteral("Rok >>>"), this);
    forward->setObjectName(QStringLiteral("yearForwardButton"));
    auto* enter = new QPushButton(QStringLiteral("Wprowadź"), this);
    enter->setObjectName(QStringLiteral("enterButton"));
    auto* cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    for (QPushButton* b : {back, forward, enter, cancel})
        b->setAutoDefault(false);
    enter->setDefault(true);

    connect(back, &QPushButton::clicked, this, [this] { moveDays(-kYearOfDays); });
    connect(forward, &QPushButton::clicked, this, [this] { moveDays(kYearOfDays); });
    connect(enter, &QPushButton::clicked, this, [this] {
        chosen_ = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* years = new QHBoxLayout;
    years->addWidget(back);
    years->addStretch(1);
    years->addWidget(forward);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(enter);
    closing->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(years);
    layout->addWidget(calendar_);
    layout->addLayout(closing);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QDate CalendarPicker::date() const
{
    return calendar_->selectedDate();
}

void CalendarPicker::setDate(const QDate& date)
{
    calendar_->setSelectedDate(date);
}

void CalendarPicker::moveDays(int days)
{
    calendar_->setSelectedDate(calendar_->selectedDate().addDays(days));
}

void CalendarPicker::markNeighbourMonths()
{
    // The calendar draws days outside the shown month in its view's disabled
    // text colour, over any per-date text format, so that colour is where the
    // green has to go.
    auto* view = calendar_->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview"));
    QWidget* target = view ? view : calendar_;
    QPalette p = target->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, kNeighbourGreen);
    target->setPalette(p);
}

bool CalendarPicker::pick(QWidget* parent, const QDate& start, QDate& chosen)
{
    CalendarPicker picker(parent);
    picker.setDate(start.isValid() ? start : QDate::currentDate());
    picker.exec();
    if (!picker.isChosen())
        return false;
    chosen = picker.date();
    return true;
}

} // namespace tvx::widgets
