#pragma once

#include "measure/kit/ReportDescription.h"

#include <array>

namespace tvx::measure::chemical {

/// The personal-sampling result tables of the test report: per position the
/// shift samples grouped by activity, the short-term samples and the
/// assessment against NDS and NDSCh.
ReportTables chemicalPersonalReportTables();
/// Its rows of the summary assessment: Cw and the two highest short-term concentrations.
AssessmentRows chemicalPersonalAssessment();
/// The chemical rows of the summary assessment, from the position's shift
/// index and its two highest short-term values (each with its "U" and "K"
/// fields): one row fragment for every chemical domain.
AssessmentRows chemicalAssessment(const std::array<const char*, 3>& indexFields);

/// The stationary-sampling result tables: per position each activity with
/// its samples and its summary, then each short process with its samples,
/// and the assessment.
ReportTables chemicalStationaryReportTables();
/// The direct-reading result tables: per position one row per activity and
/// one per short process, and the assessment.
ReportTables chemicalInstrumentReportTables();

} // namespace tvx::measure::chemical
