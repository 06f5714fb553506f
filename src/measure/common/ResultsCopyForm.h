#pragma once

#include "measure/kit/Calculation.h"
#include "platform/data/Query.h"
#include "platform/widgets/DataSetModel.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <functional>

namespace tvx::widgets {
class DbGrid;
}

namespace tvx::measure {

struct DomainDescription;
class PositionSession;

/// What a domain's "Kopiuj wyniki" shows of a source position and what it
/// appends to the current one.
struct ResultsCopyRule {
    QString caption;    ///< the window title
    QString objectName; ///< the form's own name
    /// Columns of the source's rows shown below the positions (fields of the
    /// source domain's first detail table).
    QList<widgets::GridColumn> shownColumns;
    /// The rows to append, by table below the current position, from the
    /// source domain's rows by table.
    std::function<QHash<QString, QList<FieldValues>>(const DomainDescription& source,
                                                     const QHash<QString, QList<FieldValues>>& sourceRows)>
        paste;
};

/// "Kopiuj wyniki": the positions of the current client's orders in the
/// domain's source domains (those built into the program), newest order
/// first, and the rows of the chosen one. "Wklej" appends what the domain's
/// rule makes of the source rows to the current position and closes; the
/// rows are added all together or, when one cannot be added, none is.
class ResultsCopyForm : public QDialog {
    Q_OBJECT
public:
    ResultsCopyForm(PositionSession& session, ResultsCopyRule rule, QWidget* parent = nullptr);
    ~ResultsCopyForm() override;

    data::Query& positions() { return positions_; }
    /// The chosen source position's rows shown in the lower grid.
    data::Query& tasks() { return tasks_; }
    widgets::DbGrid* positionsGrid() const { return positionsGrid_; }
    widgets::DbGrid* tasksGrid() const { return tasksGrid_; }

    /// "Wklej".
    void paste();

private:
    void followPosition();
    QHash<QString, QList<FieldValues>> sourceRows(const DomainDescription& source, const QVariant& position);

    PositionSession& session_;
    ResultsCopyRule rule_;
    data::Query positions_;
    data::Query tasks_;
    QString tasksSource_; ///< the domain whose rows `tasks_` reads now
    widgets::DbGrid* positionsGrid_ = nullptr;
    widgets::DbGrid* tasksGrid_ = nullptr;
};

} // namespace tvx::measure
