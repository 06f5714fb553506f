#pragma once

#include <QString>

#include <functional>

namespace tvx::data {
class Schema;
}

namespace tvx::reports {

struct ReportContext;

/// Appends a domain's result tables in layout `layout` (RaportMetody.Dane1A)
/// and advances the context's table counter by the tables written. A layout
/// the domain does not have writes nothing.
using ResultTableWriter = std::function<void(ReportContext& context, int layout)>;

/// The result-table writer of `domain`; empty when the domain's tables are not
/// declared in `schema` (the domain is not built into the program) or the
/// report has no tables for it yet.
ResultTableWriter resultTableWriter(const QString& domain, const data::Schema& schema);

} // namespace tvx::reports
