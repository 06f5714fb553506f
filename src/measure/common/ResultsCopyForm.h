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
    /// source domain's first detail table). A number column without a display
    /// of its own is shown as the current position's rows show that field
    /// (the method's decimals), never with float noise.
    QList<widgets::GridColumn> shownColumns;
    /// True: the positions of every client are offered, with the client's
    /// short name (`NazwaSkrocona`) and address (`Adres`); false: the current
    /// client's only.
    bool allClients = false;
    /// The upper grid's columns (fields of the positions list: NazwaSkrocona,
    /// Adres, NumerEwidencyjnyZlecania, DataPrzyjecia, DataBadan, Stanowisko,
    /// MiejscePomiarow, CechaKrotko, Dziedzina); empty: order number, test
    /// date, position, place and domain.
    QList<widgets::GridColumn> positionColumns;
    /// The rows to append, by table below the current position, from the
    /// source domain's rows by table.
    std::function<QHash<QString, QList<FieldValues>>(const DomainDescription& source,
                                                     const QHash<QString, QList<FieldValues>>& sourceRows)>
        paste;
};

/// "Kopiuj wyniki": the positions of the current client's orders (or of every
/// client's) in the domain's source domains (those built into the program),
/// newest order first, and the rows of the chosen one under their own titles. "Wklej" appends what the
/// domain's rule makes of the source rows to the current position and closes; the rows are added all together
/// or, when one cannot be added, none is.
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
    QList<widgets::GridColumn> shownColumns() const;

    PositionSession& session_;
    ResultsCopyRule rule_;
    data::Query positions_;
    data::Query tasks_;
    QString tasksSource_; ///< the domain whose rows `tasks_` reads now
    widgets::DbGrid* positionsGrid_ = nullptr;
    widgets::DbGrid* tasksGrid_ = nullptr;
};

} // namespace tvx::measure
