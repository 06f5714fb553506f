#pragma once

#include "platform/data/Query.h"

#include <QDialog>
#include <QStringList>

class QToolButton;

namespace tvx::widgets {
class DbGrid;
}

namespace tvx::measure {
class PositionSession;
}

namespace tvx::measure::noise {

/// "Kopiuj wyniki dla hałasu, ekspozycja 8 godzinna.": the positions of the
/// current client's orders in both noise domains (those built into the
/// program), newest order first, and the task rows of the chosen one. "Wklej"
/// appends every task row, as typed, to the current position's results, the
/// computed columns left empty, and closes; the rows are added all together
/// or, when one cannot be added, none is.
class TForm34 : public QDialog {
    Q_OBJECT
public:
    explicit TForm34(PositionSession& session, QWidget* parent = nullptr);
    ~TForm34() override;

    data::Query& positions() { return positions_; }
    data::Query& tasks() { return tasks_; }
    widgets::DbGrid* positionsGrid() const { return positionsGrid_; }
    widgets::DbGrid* tasksGrid() const { return tasksGrid_; }

    /// "Wklej".
    void paste();

private:
    void followPosition();

    PositionSession& session_;
    data::Query positions_;
    data::Query tasks_;
    QString tasksSource_; ///< the domain whose task table `tasks_` reads now
    widgets::DbGrid* positionsGrid_ = nullptr;
    widgets::DbGrid* tasksGrid_ = nullptr;
};

} // namespace tvx::measure::noise
