#pragma once

#include "platform/widgets/DataSetModel.h"
#include "registers/RegisterExportDialog.h"

#include <QStringList>

#include <memory>

namespace tvx::data {
class DataSet;
class Schema;
} // namespace tvx::data
namespace tvx::print {
class Report;
}

/// What the history of a record and of the whole database share: the grid's
/// columns over historySql, the printed list and the RTF export.
namespace tvx::history {

/// The grid's columns: "Czas", "Osoba", "Komputer", "Operacja", "Rodzaj",
/// "Tabela", "Rekord", "Pole", "Było", "Jest".
QList<widgets::GridColumn> historyColumns(const data::Schema& schema);

/// The lines of `rows` (a query of historySql) as a landscape list headed
/// "HISTORIA ZMIAN" with `about` under it.
std::unique_ptr<print::Report> historyReport(data::DataSet& rows, const data::Schema& schema, const QStringList& about);

/// The same lines as an RTF document from SZABLONY/DOKUMENTY/HistoriaZmian?.rtf.
registers::RegisterExportForm historyExport(data::DataSet& rows, const data::Schema& schema, const QString& about);

} // namespace tvx::history
