#pragma once
// TRaport18

#include "measure/common/MeasurementProtocol.h"

#include <memory>

namespace tvx::measure::environment {

/// "Protokół z badań emisji hałasu do środowiska od instalacji i urządzeń":
/// the client block; "OPIS OBIEKTU" with the dates and every filled line of
/// the description; the noise sources; then each measurement point with its
/// weather, its day and night indices and its day and night result rows;
/// the staff and equipment once.
class EmissionProtocol {
public:
    static ProtocolContent content();
    static std::unique_ptr<print::Report> build(const ScopeLinePrintData& data);
};

} // namespace tvx::measure::environment
