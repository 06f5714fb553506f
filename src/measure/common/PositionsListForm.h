#pragma once

#include "platform/widgets/RecordDialog.h"

class QHBoxLayout;
class QToolButton;

namespace tvx::widgets {
class DbGrid;
class DbNavigator;
} // namespace tvx::widgets

namespace tvx::measure {

class PositionSession;

/// The positions list of a scope line, the same for every domain: a
/// navigator, "Dodaj nowe stanowisko", "Edytuj bieżące stanowisko" (also a
/// double click), "Usuń bieżące stanowisko", "Wprowadź wyniki", "Drukuj"
/// (a menu when the domain has two printouts), "Pomoc" and "Zamknij"; a
/// read-only grid of Stanowisko, the place, the two dates and the domain's
/// main results. The description and results forms come from the domain's
/// descriptor; each is destroyed when it closes, and the position is posted
/// afterwards if it is still being edited.
class PositionsListForm : public widgets::RecordDialog {
    Q_OBJECT
public:
    explicit PositionsListForm(PositionSession& session, QWidget* parent = nullptr);
    ~PositionsListForm() override;

    PositionSession& session() const { return session_; }
    widgets::DbGrid* grid() const { return grid_; }
    widgets::DbNavigator* navigator() const { return navigator_; }
    QToolButton* printButton() const { return print_; }

    /// "Dodaj nowe stanowisko".
    void addPosition();
    /// "Edytuj bieżące stanowisko" and the grid's double click.
    void editPosition();
    /// "Usuń bieżące stanowisko".
    void deletePosition();
    /// "Wprowadź wyniki".
    void enterResults();
    /// The `index`-th printout of the domain through the print path.
    void print(int index);

private:
    void openDescription();
    QToolButton* addTool(const QString& caption, const QString& hint, const char* name,
                         void (PositionsListForm::*slot)());

    PositionSession& session_;
    widgets::DbGrid* grid_ = nullptr;
    widgets::DbNavigator* navigator_ = nullptr;
    QToolButton* print_ = nullptr;
    QHBoxLayout* tools_ = nullptr;
};

} // namespace tvx::measure
