#pragma once
// TRaport24: "Karta badań czynników chemicznych".

#include "measure/common/MeasurementCard.h"

namespace tvx::measure::chemical {

/// The measurement cards of a chemical personal-sampling scope line, one per
/// position: the agent, the shift index Cw,8h and the two highest short-term
/// concentrations with their uncertainties, and their interpretation against
/// NDS, NDSCh and NDSP.
class ChemicalCards {
public:
    static CardContent content(const QString& agent);
    static std::unique_ptr<print::Report> build(const ScopeLinePrintData& data);
};

} // namespace tvx::measure::chemical
