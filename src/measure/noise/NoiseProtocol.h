#pragma once
// TRaport1

#include "measure/common/MeasurementProtocol.h"

namespace tvx::measure::noise {

struct NoiseVariant;

/// "Protokół z badań hałasu": the measurement protocol of a noise scope line.
/// After each position's description: "OCENA NARAŻENIA ZAWODOWEGO" (L EX,8h,
/// L A,max and L C,peak against 85, 115 and 135 dB with uncertainties and
/// multiples), the exposure time, the working day and L Aeq,Te, and "WYNIKI
/// POMIARÓW" with every task as entered and its computed levels.
class NoiseProtocol {
public:
    static ProtocolContent content(const NoiseVariant& variant);
    static std::unique_ptr<print::Report> build(const ScopeLinePrintData& data, const NoiseVariant& variant);
};

} // namespace tvx::measure::noise
