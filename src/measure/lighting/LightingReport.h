#pragma once

#include "measure/kit/ReportDescription.h"

namespace tvx::measure::lighting {

/// Workplace lighting in the test report: per room a table of its zones with
/// the readings, the mean illuminance and the uniformity with their
/// uncertainties beside the requirement, and the judgement of each.
ReportTables workplaceLightingReportTables();

/// Emergency lighting in the test report: per room its luminaires, then its
/// zones (mean, minimum, ratio Emax/Emin with uncertainties beside the
/// requirement of PN-EN 1838, with judgements) each with its points judged
/// against the zone's required minimum.
ReportTables emergencyLightingReportTables();

} // namespace tvx::measure::lighting
