#pragma once
// TRaport14: "Protokół z badań czynników chemicznych".

#include "measure/common/MeasurementProtocol.h"

namespace tvx::measure::chemical {

/// The measurement protocol of a chemical personal-sampling scope line. After
/// each position's description: the agent, whose method it is and its limit
/// of quantification; the shift assessment against NDS with the sampling
/// conditions and the table of its samples; and, when the position has
/// short-term samples, the assessment against NDSCh with their table.
/// The agent, "Metoda własna" or the subcontractor of the method, and the
/// limit of quantification with `loqCaption` in `loqUnit`.
void chemicalMethodLines(ReportLines& out, const MethodSettings& method, const QString& loqCaption,
                         const QString& loqUnit);

class ChemicalProtocol {
public:
    static ProtocolContent content();
    static std::unique_ptr<print::Report> build(const ScopeLinePrintData& data);
};

} // namespace tvx::measure::chemical
