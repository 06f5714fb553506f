#pragma once

namespace tvx::data {
class Schema;
}

namespace tvx::measure::vibration {

/// Whole-body vibration: DRGOGZLEC (the positions, with the shared
/// description and the computed daily exposures per axis, A(8), A(30min) and
/// Te) and DRGOGWYNIKI (one task per row: durations and the three axes'
/// readings as typed value lists, the computed rms accelerations and partial
/// exposures), a detail on NrDrgOgZlec through the index "DrgOgZlecenie".
void addWholeBodyTables(data::Schema& schema);

/// Hand-arm vibration: DRGMIZLEC (the positions, with A(8), A(30min) and Te of
/// both hands) and DRGMIWYNIKI (one task per row with the readings of both
/// hands; the first hand's required), a detail on NrDrgMiZlec through the
/// index "DrgMiZlecenie".
void addHandArmTables(data::Schema& schema);

} // namespace tvx::measure::vibration
