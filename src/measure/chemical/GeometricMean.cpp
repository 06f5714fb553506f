#include "measure/chemical/GeometricMean.h"
#include "platform/math/PortableMath.h"

#include <cmath>
#include <iterator>

namespace tvx::measure::chemical {

namespace {

// t(0,975; n - 1) for n = 2 … 30.
constexpr double kStudent[] = {12.706, 4.3027, 3.1825, 2.7764, 2.5706, 2.4469, 2.3646, 2.306,  2.2622, 2.2281,
                               2.201,  2.1788, 2.1604, 2.1448, 2.1315, 2.1199, 2.1098, 2.1009, 2.093,  2.086,
                               2.0796, 2.0739, 2.0687, 2.0639, 2.0595, 2.0555, 2.0518, 2.0484, 2.0452};
constexpr int kTabulated = int(std::size(kStudent)) + 1; // the largest n tabulated

} // namespace

double studentFactor(int n)
{
    if (n < 2)
        return 0;
    return kStudent[(n > kTabulated ? kTabulated : n) - 2];
}

std::optional<GeometricMean> geometricMean(const QList<double>& values)
{
    if (values.isEmpty())
        return std::nullopt;
    GeometricMean g;
    g.n = int(values.size());
    double sum = 0;
    for (double x : values) {
        if (!(x > 0) || !std::isfinite(x))
            return std::nullopt;
        sum += tvx::math::log10(x);
    }
    g.meanLog = sum / g.n;
    g.Xg = tvx::math::pow(10.0, g.meanLog);
    if (g.n >= 2) {
        double squares = 0;
        for (double x : values)
            squares += tvx::math::pow(tvx::math::log10(x) - g.meanLog, 2);
        g.spread = std::sqrt(squares / (double(g.n) * double(g.n - 1)));
        const double t = studentFactor(g.n);
        g.GG = tvx::math::pow(10.0, g.meanLog + t * g.spread);
        g.DG = tvx::math::pow(10.0, g.meanLog - t * g.spread);
    }
    // Xg = 10^L, so a standard uncertainty s of L is ln(10) s of Xg relative to it.
    g.relativeSpread = tvx::math::log(10.0) * g.spread;
    return g;
}

} // namespace tvx::measure::chemical
