#pragma once

#include "ReferenceListDef.h"
#include "platform/widgets/RecordDialog.h"

#include <QVariantList>

#include <memory>

class QPushButton;
class QVBoxLayout;

namespace tvx::data {
class Connection;
class Table;
} // namespace tvx::data

namespace tvx::widgets {
class DbGrid;
}

namespace tvx::methods {

/// The one form of every reference list (TForm4, TForm7, TForm8, TForm9,
/// TForm10, TForm17, TForm49), shaped by its ReferenceListDef. It opens its
/// table(s) when created and closes them when destroyed; creating it clears
/// the list-selection flag. The "choose" button sets the flag and closes,
/// the "dismiss" button clears it and closes; editable lists ask the
/// record-change question on closing. Opened for maintenance it hides the
/// button its definition names and offers the CSV import of a read-only list.
class ReferenceListForm : public widgets::RecordDialog {
    Q_OBJECT
public:
    /// `filter` limits the rows (fields as m."Field", values bound), e.g. the
    /// chemical agents of the limit list.
    ReferenceListForm(const ReferenceListDef& def, data::Connection& connection, ListMode mode,
                      QWidget* parent = nullptr, const QString& filter = {},
                      const QVariantList& filterParams = {});
    ~ReferenceListForm() override;

    const ReferenceListDef& def() const { return def_; }
    data::Table& table() { return *table_; }
    /// The second table of a list with details (lighting requirements), else nullptr.
    data::Table* detailTable() { return detail_.get(); }
    widgets::DbGrid* grid() const { return grid_; }

    /// "Dodaj rekord na końcu".
    void addAtEnd();
    /// The closing buttons.
    void choose();
    void dismiss();
    /// "Znajdź": the search dialog LimitValueSearchDialog over this list's rows.
    void search();
    /// Imports `path` after the replace-or-add question; reports problems
    /// through the Interaction service. True when rows were imported.
    bool importFile(const QString& path);
    /// "Importuj z pliku CSV...": asks for the file, then importFile.
    void importChosenFile();
    /// "Wczytaj wykaz startowy": importFile on the file shipped with the program.
    void importStarterSet();

private:
    void buildPanel(QVBoxLayout* layout);

    ReferenceListDef def_;
    data::Connection& connection_;
    ListMode mode_;
    QString filter_;
    QVariantList filterParams_;
    std::unique_ptr<data::Table> table_;
    std::unique_ptr<data::Table> detail_;
    widgets::DbGrid* grid_ = nullptr;
};

} // namespace tvx::methods
