#pragma once
// TForm181

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QPushButton;

namespace tvx::widgets {

/// The calendar picker "Kalendarz": a small tool window that stays on top,
/// with a month calendar (weeks from Monday, blue title and day-name row,
/// days of the neighbouring months in green) and the buttons "<<< Rok" and
/// "Rok >>>", which move exactly 365 days (not a calendar year, so across a
/// 29 February the day shifts by one), "Wprowadź" (choose and close) and
/// "Anuluj" (close, nothing chosen).
class CalendarPicker : public QDialog {
    Q_OBJECT
public:
    explicit CalendarPicker(QWidget* parent = nullptr);

    /// The date the calendar is positioned on.
    QDate date() const;
    void setDate(const QDate& date);
    /// True once "Wprowadź" was pressed.
    bool isChosen() const { return chosen_; }

    /// Shows a fresh picker positioned on `start` (today when invalid).
    /// True and `chosen` set when the user pressed "Wprowadź"; otherwise
    /// false and `chosen` untouched.
    static bool pick(QWidget* parent, const QDate& start, QDate& chosen);

private:
    void moveDays(int days);
    void markNeighbourMonths();

    QCalendarWidget* calendar_ = nullptr;
    bool chosen_ = false;
};

} // namespace tvx::widgets
