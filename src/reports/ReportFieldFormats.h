#pragma once

#include "measure/kit/DomainDescription.h"

#include <QList>
#include <QStringList>

namespace tvx::data {
class Schema;
}

namespace tvx::reports {

/// `values` of `domain`'s result tables with each value of the general format
/// (G) decided as the field is shown on the domain's forms and printouts: a
/// typed measurement of the rows (DomainDescription::typedFields) as Typed,
/// a field with a display pattern (the domain's fixed pattern of the field,
/// else the one its table declares) as Pattern. What is left general (a limit
/// value, a number as typed) has no pattern anywhere.
///
/// `tables` are the tables the values read, nearest first (a row's table,
/// the tables it belongs to, the positions); `rows` tells whether they are
/// a row's values (rowFixedFields and typedFields apply) or the position's.
QList<measure::ReportValue> decidedFormats(const QList<measure::ReportValue>& values,
                                           const measure::DomainDescription& domain,
                                           const data::Schema& schema, const QStringList& tables, bool rows);

} // namespace tvx::reports
