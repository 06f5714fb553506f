#include "measure/noise/OctaveBandCalculator.h"
#include "platform/math/PortableMath.h"

#include <cmath>

namespace tvx::measure::noise {

namespace {

double energySum(const BandLevels& bands, const BandLevels& correction)
{
    double sum = 0;
    for (int b = 0; b < kBandCount; ++b)
        sum += tvx::math::pow(10.0, 0.1 * (bands[std::size_t(b)] - correction[std::size_t(b)]));
    return sum;
}

double levelOf(double energy)
{
    return energy > 0 ? 10.0 * tvx::math::log10(energy) : 0.0;
}

} // namespace

SpectrumResult computeSpectrum(const BandLevels& bands)
{
    const BandLevels none{};
    const double linear = energySum(bands, none);
    const double a = energySum(bands, kACorrection);
    const double c = energySum(bands, kCCorrection);

    SpectrumResult r;
    r.LLIN = levelOf(linear);
    r.LA = levelOf(a);
    r.LC = levelOf(c);
    r.DCA = (a > 0 && c > 0) ? r.LC - r.LA : 0.0;
    return r;
}

} // namespace tvx::measure::noise
