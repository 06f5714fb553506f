#pragma once

namespace tvx::data {
class Schema;
}

namespace tvx::measure::noise {

/// HALZLEC (the positions, with the shared description and the computed
/// levels, uncertainties and multiples of the limits), HALWYNIKI (one row per
/// task, index "HalasZlecenie" on NrHalZlec) and HALWYNWIDMO (a task's
/// octave-band spectrum, index "HalasWyniki" on NrHalWyn).
void addNoiseTables(data::Schema& schema);

} // namespace tvx::measure::noise
