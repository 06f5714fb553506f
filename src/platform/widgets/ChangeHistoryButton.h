#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

namespace tvx::data {
class Connection;
class Table;
} // namespace tvx::data

namespace tvx::widgets {

/// Shows the change history of one record: its table, its key (rowid), and
/// whether the rows below it (a position's results) are shown too.
using HistoryViewer = std::function<void(QWidget* parent, data::Connection& connection, const QString& table,
                                         qint64 key, bool withDetails)>;
/// The application installs the viewer once; without one no form offers the history.
void setHistoryViewer(HistoryViewer viewer);

/// Adds "Historia zmian" to `form`, beside its "Zamknij" button (or at the
/// end of its layout), when a viewer is installed and the change log follows
/// the table `subject` gives. A click shows the history of that table's
/// current record. Returns the button, or nullptr when none was added.
QAbstractButton* addHistoryButton(QWidget* form, data::Table* subject, bool withDetails = false);

} // namespace tvx::widgets
