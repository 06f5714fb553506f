#include "measure/microclimate/ThermalComfort.h"
#include "platform/math/PortableMath.h"

#include <algorithm>
#include <cmath>

namespace tvx::measure::microclimate {

namespace {

double fourth(double t)
{
    const double k = (t + 273.0) / 100.0;
    return k * k * k * k;
}

/// The clothing's heat balance whose root is tcl: g(t) = t + I fcl [3,96 ((t+273)/100)^4 + hc (t - ta)]
/// - [35,7 - 0,028 (M - W) + I fcl 3,96 ((tr+273)/100)^4], hc given by `convection`.
template <typename Convection>
std::optional<double> surfaceTemperature(const ComfortInput& in, double I, double fcl,
                                         const Convection& convection)
{
    const double constant = 35.7 - 0.028 * (in.M - in.W) + I * fcl * 3.96 * fourth(in.tr);
    const auto g = [&](double t) {
        return t + I * fcl * 3.96 * fourth(t) + I * fcl * convection(t) * (t - in.ta) - constant;
    };
    double a = 36.8, b = in.ta;
    double ga = g(a), gb = g(b);
    while (ga * gb > 0) {
        a += 5;
        b -= 5;
        if (a > 100 || !std::isfinite(ga) || !std::isfinite(gb))
            return std::nullopt;
        ga = g(a);
        gb = g(b);
    }
    if (ga == 0)
        return a;
    if (gb == 0)
        return b;
    for (int step = 0; step < 200 && std::fabs(ga - gb) > 0.02; ++step) {
        const double m = (a + b) / 2;
        const double gm = g(m);
        if (gm == 0)
            return m;
        if ((gm > 0) == (ga > 0)) {
            a = m;
            ga = gm;
        } else {
            b = m;
            gb = gm;
        }
    }
    return a;
}

double naturalConvection(double tcl, double ta)
{
    const double d = tcl - ta;
    return d > 1e-39 ? 2.38 * tvx::math::pow(d, 0.25) : 0.0;
}

} // namespace

double relativeAirVelocity(double va, double M)
{
    const double added = std::clamp(0.0052 * (M - 58.0), 0.0, 0.7);
    return std::max(0.0, va + added);
}

std::optional<double> meanRadiantTemperature(double tg, double ta, double va)
{
    if (!(va > 0))
        return tg;
    const double inner = tvx::math::pow(tg + 273.0, 4) + 2.5e8 * tvx::math::pow(va, 0.6) * (tg - ta);
    if (!(inner > 0))
        return std::nullopt;
    return tvx::math::pow(inner, 0.25) - 273.0;
}

double operativeTemperature(double ta, double tr, double va)
{
    const double w = std::sqrt(10.0 * std::max(va, 0.0));
    return (w * ta + tr) / (1.0 + w);
}

std::optional<Comfort> thermalComfort(const ComfortInput& in)
{
    Comfort c;
    const double I = 0.155 * in.Icl;
    const double fcl = I <= 0.078 ? 1.0 + 1.29 * I : 1.05 + 0.645 * I;
    c.pa = 6.11 * in.rh * tvx::math::exp(17.27 * in.ta / (in.ta + 237.3));
    const double forced = 12.1 * std::sqrt(in.var);
    const auto tcl1 = surfaceTemperature(in, I, fcl, [forced](double) { return forced; });
    const auto tcl2 = surfaceTemperature(in, I, fcl, [&in](double t) { return naturalConvection(t, in.ta); });
    if (!tcl1 || !tcl2)
        return std::nullopt;
    if (*tcl1 >= in.ta && naturalConvection(*tcl1, in.ta) >= forced) {
        c.tcl = *tcl2;
        c.hc = naturalConvection(*tcl2, in.ta);
    } else {
        c.tcl = *tcl1;
        c.hc = forced;
    }
    const double MW = in.M - in.W;
    c.load = MW - 0.00305 * (5733.0 - 6.99 * MW - c.pa) - 0.42 * (MW - 58.15) -
             1.7e-5 * in.M * (5867.0 - c.pa) - 0.0014 * in.M * (34.0 - in.ta) -
             3.96 * fcl * (fourth(c.tcl) - fourth(in.tr)) - fcl * c.hc * (c.tcl - in.ta);
    const double factor = 0.303 * tvx::math::exp(-0.036 * in.M) + 0.028;
    c.PMV = factor * c.load;
    c.PPD = predictedDissatisfied(c.PMV);
    c.sensitivity = std::fabs(c.load * (-0.010908 * tvx::math::exp(-0.036 * in.M)) +
                              factor * (0.601 - 1.7e-5 * (5867.0 - c.pa) - 0.0014 * (34.0 - in.ta)));
    return c;
}

double predictedDissatisfied(double pmv)
{
    const double p2 = pmv * pmv;
    return 100.0 - 95.0 * tvx::math::exp(-0.03353 * p2 * p2 - 0.2179 * p2);
}

double dissatisfiedUncertainty(double pmv, double uPmv)
{
    const double p2 = pmv * pmv;
    return std::fabs(0.13412 * p2 * pmv + 0.4358 * pmv) * 95.0 * tvx::math::exp(-0.03353 * p2 * p2 - 0.2179 * p2) *
           uPmv;
}

double draughtRate(double ta, double va)
{
    if (va <= 0.05 || ta > 34)
        return 0;
    const double dr = (34.0 - ta) * tvx::math::pow(va - 0.05, 0.62) * (0.37 * va * 40.0 + 3.14);
    return std::min(dr, 100.0);
}

double verticalDifferenceDissatisfied(double dt)
{
    return std::min(100.0, 100.0 / (1.0 + tvx::math::exp(5.76 - 0.856 * dt)));
}

double radiantAsymmetryDissatisfied(double dtr)
{
    double pd = 0;
    if (dtr < 23)
        pd = 100.0 / (1.0 + tvx::math::exp(2.84 - 0.174 * dtr)) - 5.5;
    if (dtr < 15)
        pd = 100.0 / (1.0 + tvx::math::exp(9.93 - 0.5 * dtr));
    return pd;
}

} // namespace tvx::measure::microclimate
