#pragma once

#include "ReferenceImport.h"
#include "platform/widgets/DataSetModel.h"
#include "platform/widgets/DbNavigator.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;
namespace tvx::data {
class Table;
}

namespace tvx::methods {

/// The reference lists of the laboratory, each shown by the one list form.
enum class ReferenceList {
    Staff,           ///< TForm17 "Personel"
    Norms,           ///< TForm7 norms and documented procedures
    LimitBases,      ///< TForm8 normative bases of limit values
    SamplingMethods, ///< TForm10 air sampling methods
    Subcontractors,  ///< TForm9 subcontractors
    LimitValues,     ///< TForm4 "Wykaz NDS / NDN"
    Lighting,        ///< TForm49 "Wykaz wymagań oświetleniowych"
};

/// Opened from the navigation column for maintenance, or from a form to
/// choose a row.
enum class ListMode { Maintenance, Picker };

/// Everything that makes one reference list different from the others: its
/// table, columns, buttons, hints and messages. The list form reads nothing else.
struct ReferenceListDef {
    QString formName; ///< the form's object name ("TForm7")
    QString caption;
    QString table;
    QString index; ///< the order of the rows; empty: key order
    QString gridCaption;
    QList<widgets::GridColumn> columns;
    bool editable = true;
    widgets::DbNavigator::Buttons navigator;
    QString insertHint = widgets::DbNavigator::addHint();
    QString deleteQuestion;
    QString busyAddText;           ///< the "Dodaj rekord na końcu" refusal while a row is edited
    bool focusGridAfterAdd = true; ///< the staff list leaves the focus where it is
    bool hasAddButton = true;

    /// The two closing buttons: "choose" sets the list-selection flag, "dismiss" clears it.
    QString chooseCaption = QStringLiteral("Zamknij");
    QString chooseHint = QStringLiteral("Zamknij formularz i przepisz  wybrany rekord.");
    QString dismissCaption = QStringLiteral("Anuluj");
    QString dismissHint = QStringLiteral("Zamknij formularz.");
    enum class Hidden { None, Dismiss, Choose };
    Hidden hiddenInMaintenance = Hidden::None; ///< nothing to take over from the navigation column

    QString helpFile;    ///< "Pomoc" opens Help/<helpFile>; empty: no help button
    QString note;        ///< text under the grid (the reminder to check an official list)
    bool search = false; ///< "Znajdź" (LimitValueSearchDialog)
    /// Read-only fields under the grid, one line per entry (TForm4's agent panel).
    QList<QStringList> panelRows;
    /// CSV import of a read-only list (maintenance only).
    std::optional<ImportList> import;

    /// A second grid showing the rows of the current row (TForm49's requirements).
    struct Detail {
        QString table;
        QString linkField;   ///< in the detail table
        QString masterField; ///< in the main table
        QString index;
        QString caption;
        QList<widgets::GridColumn> columns;
    };
    std::optional<Detail> detail;
    /// Buttons of the list's own after the standard ones, each acting on the current row.
    struct Action {
        QString caption;
        QString hint;
        QString objectName;
        std::function<void(data::Table& rows, QWidget* form)> run;
    };
    QList<Action> actions;
};

/// The description of `list`.
ReferenceListDef referenceListDef(ReferenceList list);

} // namespace tvx::methods
