#pragma once

#include "reports/ReportAssembly.h"

namespace tvx::reports {

/// The test report of one environmental noise (HZ) scope line, of its own
/// shape: the first page with "TYTULSPRAWOZDANIAHE.rtf" (or the opening
/// without it), then the plant with its noise sources, the measurement
/// points, the equipment of the line, the weather at each point and, on a
/// landscape page, the results table with the day and night rows of every
/// point and each of their measurements; the last page as the settings ask.
/// The dates and the staff come from the scope line itself. `target` is
/// ReportTarget::environmental. Throws as assembleReport does.
ReportResult assembleEnvironmentReport(data::Connection& connection, const ReportTarget& target, const QString& path,
                                       const ReportProgress& progress = {});

} // namespace tvx::reports
