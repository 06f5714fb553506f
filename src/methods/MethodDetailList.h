#pragma once

#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/RecordDialog.h"

#include <memory>

namespace tvx::data {
class Connection;
class Table;
} // namespace tvx::data

namespace tvx::methods {

/// The detail lists of a method.
enum class MethodDetail {
    Equipment,  ///< TForm13 "Wyposażenie badawcze metody"
    Norms,      ///< TForm26 "Norma lub procedura"
    Staff,      ///< TForm27 "Uprawniony personel"
    Ranges,     ///< TForm28 "Zakres metody"
    LimitBases, ///< TForm47 "Podstawa normatywu higienicznego"
};

/// What a detail list shows and where its rows are chosen from.
struct MethodDetailDef {
    QString formName;
    QString caption;
    QString table;
    QList<widgets::GridColumn> columns;
    QString keyField;      ///< the link to the chosen row; empty: the row is typed (scope)
    QString listTable;     ///< where the rows are chosen from
    QString listDisplay;   ///< the field shown in the drop-down
    QString listFilter;    ///< limits the offered rows (fields as m."Field")
    QString buttonCaption; ///< the editor's button
    QString buttonHint;
    QString refusal; ///< why the button opens nothing on an unsaved method
};

const MethodDetailDef& methodDetailDef(MethodDetail which);

/// One detail list of the current method: a grid over the detail table the
/// editor opened (linked to the method), a navigator, a drop-down of the rows
/// to choose from (except the typed scope) and "Zamknij"; unposted changes
/// are asked about on closing.
class MethodDetailList : public widgets::RecordDialog {
    Q_OBJECT
public:
    MethodDetailList(const MethodDetailDef& def, data::Connection& connection, data::Table& detail,
                     QWidget* parent = nullptr);
    ~MethodDetailList() override;

    data::Table& detail() { return detail_; }
    /// The rows offered in the drop-down; nullptr for the typed scope.
    data::Table* list() { return list_.get(); }

private:
    data::Table& detail_;
    std::unique_ptr<data::Table> list_;
};

} // namespace tvx::methods
