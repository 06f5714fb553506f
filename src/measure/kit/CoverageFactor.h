#pragma once

#include <QString>

/// The method's uncertainty mode (METODYBADLAB.OblNiepRozsz) and the display
/// precision of results. Pure functions; no widgets, no SQL.
namespace tvx::measure {

/// The uncertainty modes a method stores in OblNiepRozsz.
enum class UncertaintyMode {
    Standard = 1,         ///< "Standardową", k = 1
    ExpandedTwoSided = 2, ///< "Rozszerzoną k=2, dwustr. 95% przedział", k = 2
    ExpandedOneSided = 3, ///< "Rozszerzoną k=1,65, jednostr. 95% przedział", k = 1,65
};

/// The coverage factor every stored uncertainty is multiplied by: 1 -> 1.0,
/// 2 -> 2.0, 3 -> 1.65. A method with no valid mode (null reads as 0) reports
/// the standard uncertainty, k = 1.0.
double coverageFactor(int oblNiepRozsz);

/// The sign printed before an uncertainty: "(+" for mode 3 (one-sided), "(±"
/// otherwise. The text closing the bracket (") dB") belongs to each form.
QString uncertaintySign(int oblNiepRozsz);

/// The display pattern of a field shown with `places` decimals (WynikMiejsc,
/// KrotnoscMiejsc): "0" for 0 or fewer, "0.0" for 1, "0.00" for 2; '.' stands
/// for the decimal comma as in tvx::formats::number.
QString decimalsPattern(int places);

} // namespace tvx::measure
