#pragma once

namespace tvx::data {
class Connection;
}

namespace tvx::measure {

/// Which description sections the measurement cards print (the settings
/// record's Karta* fields); all false when the record has none set.
struct CardSettings {
    bool processes = false;  ///< KartaProcesy: "PROCESY PRACY"
    bool tools = false;      ///< KartaNarzedzia: "OBSŁUGIWANE NARZĘDZIA"
    bool personal = false;   ///< KartaOsobiste: "STOSOWANE OCHRONY OSOBISTE"
    bool collective = false; ///< KartaZbiorowe: "OCHRONY ZBIOROWE"
    bool workSystem = false; ///< KartaSystem: "SYSTEM PRACY"
    bool group = false;      ///< KartaLiczebnosc: "LICZEBNOŚĆ SKŁAD GRUPY"
};

/// Reads the six settings, opening the settings table for the read and
/// closing it again.
CardSettings readCardSettings(data::Connection& connection);

} // namespace tvx::measure
