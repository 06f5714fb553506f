#pragma once

#include "measure/kit/ReportDescription.h"

namespace tvx::measure::vibration {

/// The test report's result tables of whole-body vibration (layouts 1 and 3)
/// and its rows of the summary assessment (A(8) and A(30min)).
ReportTables wholeBodyReportTables();
AssessmentRows wholeBodyAssessment();

/// The same for hand-arm vibration: both hands' tasks and exposures; the
/// assessment rows A(8) and A(30min) of the first hand, then of the second.
ReportTables handArmReportTables();
AssessmentRows handArmAssessment();

} // namespace tvx::measure::vibration
