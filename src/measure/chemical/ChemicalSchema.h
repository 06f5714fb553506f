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

} // namespace tvx::measure::chemical
