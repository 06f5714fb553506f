#pragma once

#include <array>

/// "Oblicz" of the spectrum form NoiseOctaveBandsForm: the overall levels of an octave-band
/// spectrum of one task. Display only; nothing is stored. No widgets, no SQL.
namespace tvx::measure::noise {

/// The ten octave bands, 31,5 Hz to 16 kHz, in the order of HALWYNWIDMO's
/// fields W31Hz, W63Hz, W125Hz, W250Hz, W500Hz, W1kHz, W2kHz, W4kHz, W8kHz, W16kHz.
inline constexpr int kBandCount = 10;
using BandLevels = std::array<double, kBandCount>;

/// The band corrections subtracted from the band levels (the standard A and
/// C frequency weightings with the sign reversed), dB.
inline constexpr BandLevels kACorrection = {39.4, 26.2, 16.1, 8.6, 3.2, 0.0, -1.2, -1.0, 1.1, 6.6};
inline constexpr BandLevels kCCorrection = {3.0, 0.8, 0.2, 0.0, 0.0, 0.0, 0.1, 0.7, 2.9, 8.5};

/// The overall levels, dB. Shown with two decimals.
struct SpectrumResult {
    double LLIN = 0; ///< 10 lg sum 10^(0,1 L b)
    double LA = 0;   ///< 10 lg sum 10^(0,1 (L b - A b))
    double LC = 0;   ///< 10 lg sum 10^(0,1 (L b - C b))
    double DCA = 0;  ///< LC - LA
};

/// Computes the levels from the band levels; an empty band is passed as 0 dB.
/// A sum that is not positive gives 0 for its level, and D CA is 0 when either
/// of its sums is not positive.
SpectrumResult computeSpectrum(const BandLevels& bands);

} // namespace tvx::measure::noise
