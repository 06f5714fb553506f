#pragma once

namespace tvx::data {
class Schema;
}

namespace tvx::measure::chemical {

/// The tables of a chemical agent sampled with a personal aspirator:
/// CHEMDIZLEC (the positions, with the shared description, the sampling
/// conditions and the computed indices, Cw, CwChP and CwChD kept as the
/// formatted text a protocol prints), CHEMDIWYNIKI (the samples for the
/// comparison with NDS) and CHEMDICHWYNIKI (the short-term samples for NDSCh,
/// with the uncertainty of each), both detail tables on NrChemDiZlec through
/// the index "ChemDiZlecenie".
void addChemicalPersonalTables(data::Schema& schema);

/// The tables of a chemical agent sampled with stationary aspirators:
/// CHEMSTZLEC (positions with the sampling conditions and the results Xg,
/// UXg, KXg, GG, DG, TeX and the two highest short-term means),
/// CHEMSTWYNIKI (the activities against NDS) and CHEMSTCHWYNIKI (the short
/// processes against NDSCh), both on NrChemStZlec through "ChemStZlecenie",
/// and the samples of each, CHEMSTMAS on NrChemStWyniki and CHEMSTCHMAS on
/// NrChemStChWyniki, both through the index "ChemStWyniki".
void addChemicalStationaryTables(data::Schema& schema);

/// The tables of a chemical agent measured with direct-reading instruments:
/// CHEMTOKZLEC (positions with the results of the stationary method, no
/// sampling conditions), CHEMTOKWYNIKI (activities) and CHEMTOKCHWYNIKI
/// (short processes), each with its readings list Stezenie in ppm, on
/// NrChemToZlec through "ChemToZlecenie".
void addChemicalInstrumentTables(data::Schema& schema);

} // namespace tvx::measure::chemical
