#pragma once

namespace tvx::data {
class Schema;
}

namespace tvx::measure::lighting {

/// Workplace lighting (OS): OSWZLEC, the rooms, with their description and the
/// lighting installed; OSWWYNIKI, the zones of a room (detail on NrOswZlec
/// through "OswZlecenie"), each with its readings as a value list, the
/// requirement it is judged against and the computed mean, uniformity and
/// their uncertainties.
void addWorkplaceLightingTables(data::Schema& schema);

/// Emergency lighting (OE): OSWEWZLEC, the rooms; OPREWAK, the emergency
/// luminaires of a room and OSWEWWYNIKI, its zones (both details on NrOswZlec
/// through "OswEwZlecenie"); OSWEWPUNKT, the measuring points of a zone
/// (detail on NrOswStrefa through "NrOswEwWyniki").
void addEmergencyLightingTables(data::Schema& schema);

} // namespace tvx::measure::lighting
