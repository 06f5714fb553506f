#pragma once

#include "measure/kit/ReportDescription.h"

namespace tvx::measure::noise {

struct NoiseVariant;

/// The noise result tables of the test report: task rows with the typed
/// readings and the computed levels, the octave-band spectra, the assessment
/// against the three limits. The weekly variant has its own fragments.
ReportTables noiseReportTables(const NoiseVariant& variant);
/// The noise rows of the summary assessment: L EX, L A,max and L C,peak.
AssessmentRows noiseAssessment(const NoiseVariant& variant);

} // namespace tvx::measure::noise
