#pragma once

#include "measure/kit/Calculation.h"

/// "Oblicz" of the two lighting domains in stored field values.
namespace tvx::measure::lighting {

inline constexpr const char* kWorkplaceRooms = "OSWZLEC";
inline constexpr const char* kWorkplaceZones = "OSWWYNIKI";
inline constexpr const char* kEmergencyRooms = "OSWEWZLEC";
inline constexpr const char* kLuminaires = "OPREWAK";
inline constexpr const char* kEmergencyZones = "OSWEWWYNIKI";
inline constexpr const char* kPoints = "OSWEWPUNKT";

/// OS: reads Natezenie of every OSWWYNIKI row; writes SrednieE, USrednie,
/// Rownomiernosc and URownomiernosc into each. The room gets nothing.
CalcOutcome computeWorkplaceLightingFields(const CalcRequest& request);

/// OE: reads the OSWEWPUNKT rows (PunktPomiarowy, WynikE) of every OSWEWWYNIKI
/// row, matched by NrOswStrefa; writes SrednieE, UEsr, MaxE, MinE, UEmin,
/// StosunekE and URown into each zone (null where the zone has no value).
CalcOutcome computeEmergencyLightingFields(const CalcRequest& request);

} // namespace tvx::measure::lighting
