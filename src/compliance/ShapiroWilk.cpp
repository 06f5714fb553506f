#include "ShapiroWilk.h"

#include "Distributions.h"
#include "platform/math/PortableMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace tvx::compliance {

namespace {

double polynomial(const double* c, int count, double x)
{
    double value = 0.0;
    for (int i = count - 1; i >= 0; --i)
        value = value * x + c[i];
    return value;
}

/// The coefficients a_i for the upper half of the ordered sample (a_n, a_n−1 …).
std::vector<double> upperCoefficients(int n)
{
    const int half = n / 2;
    std::vector<double> a(std::size_t(half), 0.0);
    if (n == 3) {
        a[0] = std::sqrt(0.5);
        return a;
    }
    std::vector<double> m(static_cast<std::size_t>(half));
    double sumSquares = 0.0;
    for (int i = 0; i < half; ++i) {
        m[std::size_t(i)] = -normalQuantile((i + 1 - 0.375) / (n + 0.25));
        sumSquares += m[std::size_t(i)] * m[std::size_t(i)];
    }
    sumSquares *= 2.0;
    const double root = std::sqrt(sumSquares);
    const double u = 1.0 / std::sqrt(double(n));
    static const double c1[] = {0.0, 0.221157, -0.147981, -2.071190, 4.434685, -2.706056};
    static const double c2[] = {0.0, 0.042981, -0.293762, -1.752461, 5.682633, -3.582633};
    const double a1 = polynomial(c1, 6, u) + m[0] / root;
    int first = 1;
    double factor = 0.0;
    if (n > 5) {
        const double a2 = polynomial(c2, 6, u) + m[1] / root;
        factor = std::sqrt((sumSquares - 2.0 * m[0] * m[0] - 2.0 * m[1] * m[1]) /
                           (1.0 - 2.0 * a1 * a1 - 2.0 * a2 * a2));
        a[1] = a2;
        first = 2;
    } else {
        factor = std::sqrt((sumSquares - 2.0 * m[0] * m[0]) / (1.0 - 2.0 * a1 * a1));
    }
    a[0] = a1;
    for (int i = first; i < half; ++i)
        a[std::size_t(i)] = m[std::size_t(i)] / factor;
    return a;
}

} // namespace

NormalityTest shapiroWilk(std::vector<double> values)
{
    NormalityTest result;
    const int n = int(values.size());
    if (n < 3 || n > 5000)
        return result;
    std::sort(values.begin(), values.end());
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / n;
    double ss = 0.0;
    for (double v : values)
        ss += (v - mean) * (v - mean);
    if (!(ss > 1e-300) || values.back() - values.front() <= 1e-12 * std::fabs(mean))
        return result;
    const std::vector<double> a = upperCoefficients(n);
    double b = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        b += a[i] * (values[std::size_t(n) - 1 - i] - values[i]);
    const double w = std::min(1.0, b * b / ss);
    result.computed = true;
    result.w = w;
    if (n == 3) {
        const double p = 6.0 / std::numbers::pi * (tvx::math::asin(std::sqrt(w)) - tvx::math::asin(std::sqrt(0.75)));
        result.p = std::clamp(p, 0.0, 1.0);
        return result;
    }
    double mu = 0.0;
    double sigma = 0.0;
    double y = 0.0;
    if (n <= 11) {
        static const double g[] = {-2.273, 0.459};
        static const double c3[] = {0.5440, -0.39978, 0.025054, -0.0006714};
        static const double c4[] = {1.3822, -0.77857, 0.062767, -0.0020322};
        const double gamma = polynomial(g, 2, n);
        mu = polynomial(c3, 4, n);
        sigma = tvx::math::exp(polynomial(c4, 4, n));
        const double inner = gamma - tvx::math::log1p(-w);
        if (!(inner > 0.0)) {
            result.p = 0.0;
            return result;
        }
        y = -tvx::math::log(inner);
    } else {
        static const double c5[] = {-1.5861, -0.31082, -0.083751, 0.0038915};
        static const double c6[] = {-0.4803, -0.082676, 0.0030302};
        const double ln = tvx::math::log(double(n));
        mu = polynomial(c5, 4, ln);
        sigma = tvx::math::exp(polynomial(c6, 3, ln));
        y = tvx::math::log1p(-w);
    }
    result.p = w >= 1.0 ? 1.0 : 1.0 - normalCdf((y - mu) / sigma);
    return result;
}

} // namespace tvx::compliance
