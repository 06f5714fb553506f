#pragma once
// TForm5

#include <QDialog>

#include <memory>

class QLabel;

namespace tvx::data {
class Table;
}
namespace tvx::db {
class DatabaseModule;
}
namespace tvx::widgets {
class DbGrid;
}

namespace tvx::methods {

class MethodFieldsPanel;

/// "Wprowadzone metody badawcze": the method catalogue. Its own table holds
/// every method in key order; the grid shows their domains, the panel below
/// the current method's fields read-only, and a label "Metoda n z m".
/// Closing it refreshes the database module's shared method table.
class MethodCatalogForm : public QDialog {
    Q_OBJECT
public:
    MethodCatalogForm(db::DatabaseModule& database, QWidget* parent = nullptr);
    ~MethodCatalogForm() override;

    data::Table& methods() { return *methods_; }
    MethodFieldsPanel* panel() const { return panel_; }
    QLabel* positionLabel() const { return position_; }
    widgets::DbGrid* grid() const { return grid_; }

    /// "Dodaj nowy rekord (metodę)": the domain choice, then the editor; a
    /// method left unposted is cancelled.
    void addMethod();
    /// "Edytuj metodę (otwórz szczegóły)" and a double click: the editor,
    /// then the method is posted if still being edited.
    void editMethod();
    /// "Usuń bieżącą metodę.": refused with MethodDeletionDialog while orders use it,
    /// otherwise deleted after the question.
    void deleteMethod();
    /// "Drukuj kartę metody badawczej": the card through the print preview.
    void printCard();

    void done(int result) override;

private:
    void refreshPosition();

    db::DatabaseModule& database_;
    std::unique_ptr<data::Table> methods_;
    widgets::DbGrid* grid_ = nullptr;
    MethodFieldsPanel* panel_ = nullptr;
    QLabel* position_ = nullptr;
};

} // namespace tvx::methods
