#pragma once
// TForm33

#include "platform/data/Query.h"

#include <QDialog>

class QLabel;
class QToolButton;

namespace tvx::widgets {
class DbGrid;
}

namespace tvx::measure {

class PositionSession;

/// "Kopiuj opis stanowiska.": every named position of every order of the
/// current client, from all domains whose positions carry a description;
/// below the grid the chosen row's factor, domain, position and place.
/// "Wklej" copies the chosen description into the session's current
/// position (left in edit state for its form to save) and closes.
class DescriptionCopyForm : public QDialog {
    Q_OBJECT
public:
    explicit DescriptionCopyForm(PositionSession& session, QWidget* parent = nullptr);
    ~DescriptionCopyForm() override;

    data::Query& sources() { return sources_; }
    widgets::DbGrid* grid() const { return grid_; }
    QToolButton* pasteButton() const { return paste_; }

    /// "Wklej".
    void paste();

private:
    void showCurrent();

    PositionSession& session_;
    data::Query sources_;
    widgets::DbGrid* grid_ = nullptr;
    QToolButton* paste_ = nullptr;
    QLabel* factor_ = nullptr;
    QLabel* domain_ = nullptr;
    QLabel* position_ = nullptr;
    QLabel* place_ = nullptr;
};

} // namespace tvx::measure
