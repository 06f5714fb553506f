/*
 * Evaluates cold-environment exposure per activity row. It checks the inputs and takes each
 * quantity as the abdomen value (homogeneous) or a weighted average over three heights. From that
 * it derives the relative air velocity and the mean radiant and operative temperatures, then
 * solves the body heat balance by bisection for the minimal and neutral required insulation. The
 * required basic clothing, wind chill index, allowed exposure and their uncertainties follow, and
 * the activity times are summed. The first failing check ends the run with only an error set.
 */
#include "measure/microclimate/ColdEnvironmentCalculator.h"

#include "measure/kit/CoverageFactor.h"
#include "measure/microclimate/ThermalComfort.h"
#include "platform/math/PortableMath.h"
#include "platform/system/Formats.h"

#include <algorithm>
#include <cmath>

namespace tvx::measure::microclimate {

namespace {

const QString kContinuous = QStringLiteral("Ekspozycja ciągła");
const QString kForbidden = QStringLiteral("Ekspozycja zabroniona");

/// Saturated water vapour pressure, kPa.
double saturation(double t)
{
    // t is in °C; the result gives both the ambient vapour pressure and the skin and exhaled-air
    // pressures of the balance.
    return 0.1333 * tvx::math::exp(18.6686 - 4030.183 / (t + 235.0));
}

/// The conditions of the balance: the metabolic rate limited to 58 … 290
/// W/m2, the walking speed from it and the air velocity limited to 0,4 … 18 m/s.
struct Balance {
    double M, w, v, Ia, pa, Hres, tsk, wetness, psk;
};

Balance balanceOf(double M, double ta, double rh, double va, bool neutral)
{
    Balance b{};
    b.M = std::clamp(M, 58.0, 290.0);
    b.w = std::min(0.0052 * (b.M - 58.0), 1.2);
    b.v = std::clamp(va, 0.4, 18.0);
    const double tex = 29.0 + 0.2 * ta;
    b.Ia = 0.092 * tvx::math::exp(-0.15 * b.v - 0.22 * b.w) - 0.0045;
    b.pa = rh / 100.0 * saturation(ta);
    b.Hres = 0.0173 * b.M * (saturation(tex) - b.pa) + 0.0014 * b.M * (tex - ta);
    b.tsk = neutral ? 35.7 - 0.0285 * b.M : 33.34 - 0.0354 * b.M;
    b.wetness = neutral ? 0.001 * b.M : 0.06;
    b.psk = saturation(b.tsk);
    return b;
}

// A positive value means heat production exceeds the listed losses at insulation x. Nothing is
// returned when the clothing temperature equals tr, since hr divides by tcl − tr; fclOut is
// written only when a value is returned.
std::optional<double> balanceAt(const Balance& b, double x, double ta, double tr, double* fclOut)
{
    const double fcl = 1.0 + 1.197 * x;
    const double rt = (x + b.Ia) * 0.06 / 0.38;
    const double e = b.wetness * (b.psk - b.pa) / rt;
    const double tcl = b.tsk - x * (b.M - e - b.Hres);
    if (tcl == tr)
        return std::nullopt;
    const double hr = 4.234923e-8 * (tvx::math::pow(tcl + 273.0, 4) - tvx::math::pow(tr + 273.0, 4)) / (tcl - tr);
    const double hc = 1.0 / b.Ia - hr;
    const double r = hr * fcl * (tcl - tr);
    const double c = fcl * hc * (tcl - ta);
    if (fclOut)
        *fclOut = fcl;
    return b.M - b.Hres - e - r - c;
}

/// Standard uncertainty of a quantity's mean at one height with the probe's components.
double probeUncertainty(const ReadingStatistics& s, double percent, double units)
{
    // Example: s = 0.1, units = 0.2 and 5 % of a mean of 20 give √(0.01 + 0.04 + 1) = 1.025.
    return std::sqrt(s.s * s.s + units * units + (percent * s.mean / 100.0) * (percent * s.mean / 100.0));
}

double quantityUncertainty(const QuantityStatistics& q, bool homogeneous, double percent, double units)
{
    // Otherwise the three heights are weighted 0.25, 0.5 and 0.25 and combined in quadrature.
    if (homogeneous)
        return probeUncertainty(q.at[Abdomen], percent, units);
    return tvx::math::hypot(0.25 * probeUncertainty(q.at[Head], percent, units),
                      0.5 * probeUncertainty(q.at[Abdomen], percent, units),
                      0.25 * probeUncertainty(q.at[Ankles], percent, units));
}

/// Required basic clothing insulation of a level, clo.
double requiredClothing(double ireqClo, const ColdLevel& level, double M, double va, double permeability)
{
    const Balance b = balanceOf(M, 0, 0, va, false); // Ia, v and w only
    // The logarithm needs a permeability above zero, which computeColdEnvironment checks before
    // any row.
    const double lnp = tvx::math::log(permeability);
    const double factor = 0.54 * tvx::math::exp(0.075 * lnp - 0.15 * b.v - 0.22 * b.w) - 0.06 * lnp + 0.5;
    // ireqClo is converted back with 0.155 and corrected with the fcl the bisection left in level.
    return ((ireqClo * 0.155 + b.Ia / level.fcl) / factor - 0.085 / level.fcl) / 0.155;
}

} // namespace

double windChill(double ta, double va)
{
    // Example: ta = −10 °C in still air gives 13.12 − 6.215 = 6.905.
    if (va == 0)
        return 13.12 + 0.6215 * ta;
    // 3.6 turns m/s into km/h; the 1.5 factor is applied as well before the 0.16 power.
    const double v16 = tvx::math::pow(1.5 * 3.6 * va, 0.16);
    return 13.12 + 0.6215 * ta - 11.37 * v16 + 0.3965 * ta * v16;
}

QString allowedExposure(double twc)
{
    // Each boundary falls into the band below it: Twc = −24 gives 50 · (−24) + 1730 = 530.0, Twc =
    // −30 gives 230.0, Twc = −40 gives 0.8 · (−40) + 57.2 = 25.2.
    if (twc > -24)
        return kContinuous;
    if (twc > -34)
        return formats::fixed(50.0 * twc + 1730.0, 1);
    if (twc > -59)
        return formats::fixed(0.8 * twc + 57.2, 1);
    return kForbidden;
}

bool isExposureMinutes(const QString& tdop)
{
    // Only a numeric time counts: the empty string and both fixed texts are excluded.
    return !tdop.isEmpty() && tdop != kContinuous && tdop != kForbidden;
}

std::optional<double> coldBalance(double x, double M, double ta, double tr, double rh, double va,
                                  bool neutral, double* fcl)
{
    return balanceAt(balanceOf(M, ta, rh, va, neutral), x, ta, tr, fcl);
}

std::optional<ColdLevel> requiredInsulation(double M, double ta, double tr, double rh, double va,
                                            bool neutral)
{
    const Balance b = balanceOf(M, ta, rh, va, neutral);
    // Bisection over 0.0155 … 3.1 needs opposite signs (or a zero) at the ends; the width of
    // 3.0845 drops below 1e-12 after about 42 halvings, well inside the 200-step limit.
    double a = 0.0155, z = 3.1;
    auto ba = balanceAt(b, a, ta, tr, nullptr);
    auto bz = balanceAt(b, z, ta, tr, nullptr);
    if (!ba || !bz || *ba * *bz > 0)
        return std::nullopt;
    ColdLevel level;
    for (int i = 0; i < 200; ++i) {
        const double m = (a + z) / 2;
        const auto bm = balanceAt(b, m, ta, tr, &level.fcl);
        if (!bm)
            return std::nullopt;
        // On return level.fcl holds the fcl of this last midpoint.
        if (std::fabs(*bm) < 0.01 || z - a < 1e-12) {
            level.ireq = m;
            return level;
        }
        // ba follows the left end, so the sign test always compares with the current left bound.
        if ((*bm > 0) == (*ba > 0)) {
            a = m;
            ba = bm;
        } else {
            z = m;
        }
    }
    return std::nullopt;
}

ColdOutcome computeColdEnvironment(const ColdInput& in)
{
    ColdOutcome outcome;
    // Checks run in order: common inputs, missing permeability, then permeability not above zero,
    // which also rejects NaN.
    if (auto e = commonInputError(in.rows.isEmpty(), in.method, in.homogeneous)) {
        outcome.error = e;
        return outcome;
    }
    if (!in.permeability) {
        outcome.error = missingPositionField(QStringLiteral("PrzenikalnoscPary"),
                                             QStringLiteral("Przenikalność pary wodnej"));
        return outcome;
    }
    if (!(*in.permeability > 0)) {
        outcome.error =
            CalcError(QStringLiteral("Przenikalność pary wodnej odzieży musi być większa od zera. Popraw "
                                     "opis stanowiska."),
                      QStringLiteral("PrzenikalnoscPary"));
        return outcome;
    }
    const MethodSettings& m = in.method;
    const bool homogeneous = *in.homogeneous;
    ColdResult r;
    r.k = coverageFactor(m.OblNiepRozsz);
    for (int i = 0; i < in.rows.size(); ++i) {
        const ColdActivity& a = in.rows[i];
        const int row = i + 1;
        const auto bad = [row](const char* field, int column, const QString& what) {
            return CalcError(
                QStringLiteral("%1: kolumna %2, wiersz %3 ! Popraw dane.").arg(what).arg(column).arg(row),
                QLatin1String(field), column, row);
        };
        // The time may be zero, but the metabolic rate must be positive; both must be finite.
        if (!a.minutes || !std::isfinite(*a.minutes) || *a.minutes < 0) {
            outcome.error = bad("CzasEksp", coldcol::CzasEksp,
                                QStringLiteral("Czas trwania czynności Tm musi być liczbą nieujemną"));
            return outcome;
        }
        if (!a.metabolicRate || !std::isfinite(*a.metabolicRate) || *a.metabolicRate <= 0) {
            outcome.error = bad("Metabolizm", coldcol::Metabolizm,
                                QStringLiteral("Tempo metabolizmu musi być liczbą dodatnią"));
            return outcome;
        }
        QuantityStatistics q[4]; // ta, tg, RH, va
        const TypedQuantity* typed[4] = {&a.ta, &a.tg, &a.rh, &a.va};
        const QuantityColumns* where[4] = {&coldcol::Ta, &coldcol::Tg, &coldcol::RH, &coldcol::Va};
        // Globe temperature is read first, then air temperature, humidity and velocity, which
        // decides which error a row reports first.
        for (int n : {1, 0, 2, 3}) {
            if (auto e = readQuantity(*typed[n], *where[n], row, homogeneous, q[n])) {
                outcome.error = e;
                return outcome;
            }
            // Only humidity and air velocity (n ≥ 2) are checked for negative readings, at each
            // height; the field named is the quantity's stem plus G, B or K.
            for (int h = 0; n >= 2 && h < 3; ++h) {
                const auto values = readReadings(typed[n]->heights[h]);
                if (values && std::any_of(values->begin(), values->end(), [](double v) { return v < 0; })) {
                    const char* suffix[3] = {"G", "B", "K"};
                    const QString field = QLatin1String(where[n]->stem) + QLatin1String(suffix[h]);
                    outcome.error =
                        CalcError(QStringLiteral("Błąd danych: kolumna %1, wiersz %2 ! Wartość nie może "
                                                 "być ujemna. Popraw dane.")
                                      .arg(where[n]->columns[h])
                                      .arg(row),
                                  field, where[n]->columns[h], row);
                    return outcome;
                }
            }
        }
        ColdActivityResult t;
        double used[4];
        for (int n = 0; n < 4; ++n) {
            const double means[3] = {q[n].at[0].mean, q[n].at[1].mean, q[n].at[2].mean};
            used[n] = homogeneous ? means[Abdomen] : weightedAverage(means);
        }
        t.Ta = used[0];
        t.Tg = used[1];
        t.RH = used[2];
        t.Va = used[3];
        const double M = *a.metabolicRate;
        t.Var = relativeAirVelocity(t.Va, M);
        const auto tr = meanRadiantTemperature(t.Tg, t.Ta, t.Va);
        if (!tr) {
            outcome.error =
                CalcError(QStringLiteral("Dla podanych temperatur i prędkości powietrza nie można "
                                         "wyznaczyć średniej temperatury promieniowania (wiersz %1). "
                                         "Popraw dane.")
                              .arg(row),
                          QString(), 0, row);
            return outcome;
        }
        t.Tr = *tr;
        t.To = operativeTemperature(t.Ta, t.Tr, t.Va);

        const auto minimal = requiredInsulation(M, t.Ta, t.Tr, t.RH, t.Va, false);
        if (!minimal) {
            outcome.error = CalcError(QStringLiteral("Problemy z obliczeniem IREQmin (wiersz %1).").arg(row),
                                      QString(), 0, row);
            return outcome;
        }
        const auto neutral = requiredInsulation(M, t.Ta, t.Tr, t.RH, t.Va, true);
        if (!neutral) {
            outcome.error = CalcError(QStringLiteral("Problemy z obliczeniem IREQnat (wiersz %1).").arg(row),
                                      QString(), 0, row);
            return outcome;
        }
        // Dividing by 0.155 gives the clo values that requiredClothing and the uncertainty take;
        // IREQm2J keeps the minimal result unconverted.
        t.IREQm = minimal->ireq / 0.155;
        t.IREQn = neutral->ireq / 0.155;
        t.IREQm2J = minimal->ireq;
        t.Iclm = requiredClothing(t.IREQm, *minimal, M, t.Va, *in.permeability);
        t.Icln = requiredClothing(t.IREQn, *neutral, M, t.Va, *in.permeability);
        // A percentage of IREQmin in clo plus a fixed part; UIREQm2J converts the same expanded
        // value with 0.155.
        const double uIreq = m.NiepewnoscRozszeLAMAX / 100.0 * t.IREQm + m.NiepewnoscRozszeLCPIK;
        t.UIREQm = r.k * uIreq;
        t.UIREQm2J = r.k * uIreq * 0.155;

        t.Twc = windChill(t.Ta, t.Va);
        t.Tdop = allowedExposure(t.Twc);
        t.uTa = quantityUncertainty(q[0], homogeneous, m.NiepewnoscBwProc, m.NiepewnoscBwJedn);
        t.uVa = quantityUncertainty(q[3], homogeneous, m.NiepewnoscAwProc, m.NiepewnoscAwJedn);
        double uTwc = 0;
        if (m.NiepWlasnaLab) {
            // Of the magnitude: a wind chill below 0 °C must not make its uncertainty smaller or negative.
            uTwc = m.NiepWlasnaProc / 100.0 * std::fabs(t.Twc) + m.NiepWlasnaJedn;
        } else if (t.Va != 0) {
            // These are windChill's partial derivatives: 0.6215 + 0.3965 · V^0.16 for ta, and 0.16
            // · (0.3965 · ta − 11.37) = 0.06344 · ta − 1.8192 times dV/dva = 5.4, over V^0.84, for
            // va.
            const double V = 1.5 * 3.6 * t.Va;
            uTwc = tvx::math::hypot((0.6215 + 0.3965 * tvx::math::pow(V, 0.16)) * t.uTa,
                              (0.06344 * t.Ta - 1.8192) * 5.4 * t.uVa / tvx::math::pow(V, 0.84));
        } else {
            // At va = 0 windChill depends on ta alone, and V^0.84 would be a zero divisor.
            uTwc = 0.6215 * t.uTa;
        }
        t.UTwc = r.k * uTwc;
        // Te sums the times of all rows; it reaches the outcome only when every row has passed.
        r.Te += *a.minutes;
        r.rows << t;
    }
    outcome.result = r;
    return outcome;
}

} // namespace tvx::measure::microclimate
