#pragma once

#include "measure/kit/ReportDescription.h"

namespace tvx::measure::chemical {

/// The personal-sampling result tables of the test report: per position the
/// shift samples grouped by activity, the short-term samples and the
/// assessment against NDS and NDSCh.
ReportTables chemicalPersonalReportTables();
/// Its rows of the summary assessment: Cw and the two highest short-term concentrations.
AssessmentRows chemicalPersonalAssessment();

} // namespace tvx::measure::chemical
