#include "Distributions.h"
#include "platform/math/PortableMath.h"

#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <numbers>

namespace tvx::compliance {

double normalCdf(double x)
{
    return 0.5 * tvx::math::erfc(-x / std::sqrt(2.0));
}

double normalQuantile(double p)
{
    if (!(p > 0.0 && p < 1.0))
        return std::numeric_limits<double>::quiet_NaN();
    // A rational first guess (Abramowitz and Stegun 26.2.23, |error| < 4.5e-4),
    // then Newton steps on the exact Φ bring it to full double precision.
    const double q = p < 0.5 ? p : 1.0 - p;
    const double t = std::sqrt(-2.0 * tvx::math::log(q));
    double x = t - (2.515517 + 0.802853 * t + 0.010328 * t * t) /
                       (1.0 + 1.432788 * t + 0.189269 * t * t + 0.001308 * t * t * t);
    if (p < 0.5)
        x = -x;
    for (int i = 0; i < 6; ++i) {
        const double density = tvx::math::exp(-0.5 * x * x) / std::sqrt(2.0 * std::numbers::pi);
        if (density <= 0.0)
            break;
        const double step = (normalCdf(x) - p) / density;
        x -= step;
        if (std::fabs(step) < 1e-15 * (1.0 + std::fabs(x)))
            break;
    }
    return x;
}

double nonCentralTCdf(double t, int degrees, double delta)
{
    // T = (Z + δ) / S with S = √(χ²ν / ν), so P(T ≤ t) = E[Φ(t·S − δ)] over the
    // density of S, integrated by Simpson's rule where that density lives.
    const double nu = degrees;
    const double logScale =
        tvx::math::log(2.0) * (1.0 - nu / 2.0) + (nu / 2.0) * tvx::math::log(nu) - tvx::math::lgamma(nu / 2.0);
    const double spread = 1.0 / std::sqrt(2.0 * nu);
    const double lo = std::max(0.0, 1.0 - 12.0 * spread);
    const double hi = 1.0 + 12.0 * spread + (degrees < 10 ? 6.0 : 0.0);
    const int steps = 2000;
    const double h = (hi - lo) / steps;
    double sum = 0.0;
    for (int i = 0; i <= steps; ++i) {
        const double s = lo + i * h;
        if (s <= 0.0)
            continue;
        const double density = tvx::math::exp(logScale + (nu - 1.0) * tvx::math::log(s) - nu * s * s / 2.0);
        const double weight = (i == 0 || i == steps) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        sum += weight * density * normalCdf(t * s - delta);
    }
    return sum * h / 3.0;
}

double computeToleranceFactor(int n, double coverage, double confidence)
{
    if (n < 2)
        return std::numeric_limits<double>::quiet_NaN();
    const double delta = normalQuantile(coverage) * std::sqrt(double(n));
    double lo = 0.0;
    double hi = delta + 50.0;
    for (int i = 0; i < 80 && hi - lo > 1e-10; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (nonCentralTCdf(mid, n - 1, delta) < confidence)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi) / std::sqrt(double(n));
}

double toleranceFactor(int n, double coverage, double confidence)
{
    if (n < 2)
        return std::numeric_limits<double>::quiet_NaN();
    const bool keep = coverage == 0.95 && confidence == 0.70;
    static std::mutex guard;
    static std::map<int, double> kept;
    if (keep) {
        std::lock_guard<std::mutex> lock(guard);
        if (const auto it = kept.find(n); it != kept.end())
            return it->second;
    }
    const double value = computeToleranceFactor(n, coverage, confidence);
    if (keep) {
        std::lock_guard<std::mutex> lock(guard);
        kept.emplace(n, value);
    }
    return value;
}

} // namespace tvx::compliance
