#pragma once

#include <QStringList>

namespace tvx::reports {
struct ReportContext;
}

namespace tvx::compliance {

/// The fragments of a group's table in the test report.
QStringList groupReportFragments();

/// Writes, after the domains' result tables, one table per similar exposure
/// group whose series the report's order completed (for a scope line's
/// report: the groups of that line's method): the group, its limit, the
/// test's figures and verdict, the next measurement, and its results.
void writeGroupReportTables(reports::ReportContext& context);

/// Registers writeGroupReportTables with the report (once, whatever the calls).
void registerGroupReportTables();

} // namespace tvx::compliance
