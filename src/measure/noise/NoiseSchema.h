#pragma once

namespace tvx::data {
class Schema;
}

namespace tvx::measure::noise {

struct NoiseVariant;

/// The three tables of a noise domain: the positions (HALZLEC / HALWIKZLEC,
/// with the shared description and the computed levels, uncertainties and
/// multiples of the limits), one row per task (HALWYNIKI / HALWIKWYNIKI,
/// indexed on its link to the position) and a task's octave-band spectrum
/// (HALWYNWIDMO / HALWIKWYNWIDMO, indexed on NrHalWyn).
void addNoiseTables(data::Schema& schema, const NoiseVariant& variant);

} // namespace tvx::measure::noise
