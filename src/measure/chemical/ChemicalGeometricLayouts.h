#pragma once

#include "ChemicalResultsForm.h"

namespace tvx::measure::chemical {

/// The results form of stationary sampling (CS, TForm66): the activities
/// against NDS and the short processes against NDSCh, each with its flow;
/// the conversion to 20 °C and 1013 hPa; Xgw with DGw and GGw and the two
/// highest short-term means.
ChemicalResultsLayout stationaryResultsLayout();

/// The results form of direct-reading instruments (GT, TForm62): the
/// activities and the short processes with their readings in ppm.
ChemicalResultsLayout instrumentResultsLayout();

/// "Kopiuj wyniki" of a CS position (TForm69) and of a GT position (TForm63).
ResultsCopyRule stationaryCopyRule();
ResultsCopyRule instrumentCopyRule();

} // namespace tvx::measure::chemical
