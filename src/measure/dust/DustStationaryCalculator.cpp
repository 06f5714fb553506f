#include "measure/dust/DustStationaryCalculator.h"

#include "measure/chemical/ChemicalRules.h"
#include "measure/chemical/GeometricMean.h"
#include "measure/kit/CoverageFactor.h"
#include "platform/math/PortableMath.h"

#include <cmath>

namespace tvx::measure::dust {

using chemical::isNonNegative;
using chemical::kShiftMinutes;

namespace {

struct Fraction {
    bool respirable;
    const char* timeField;
    const char* flowField;
    int timeColumn; ///< the grid column whose "..." opens the fraction's samples
    QString missingFlowMessage;
};

Fraction totalFraction()
{
    return {false, "CzasNarazeniaC", "PrzeplywC", 2,
            QStringLiteral("Błąd danych. Wprowadź przepływ powietrza w aspiratorze dla pyłu całkowitego.")};
}

Fraction respirableFraction()
{
    return {
        true, "CzasNarazeniaR", "PrzeplywR", 6,
        QStringLiteral("Błąd danych. Wprowadź przepływ powietrza w aspiratorze dla pyłu respirabilnego.")};
}

const DustActivityFraction& of(const DustActivity& a, const Fraction& f)
{
    return f.respirable ? a.respirable : a.total;
}

CalcError preCheckError(const Fraction& f, int row)
{
    return CalcError{
        QStringLiteral("Błąd danych, tabela \"%1\": kolumna 3, wiersz %2 ! Nie zwaiera danych do "
                       "obliczeń lub nie określono czasu narażenia, określ \"Czas narażenia\" i "
                       "wprowadź dane (kolumna 3). Lub wyczyść pola \"Przepływ powietrza w "
                       "aspiratorze\" i \"Czas narażenia\".")
            .arg(stationaryGridTitle(f.respirable))
            .arg(row),
        QLatin1String(f.timeField), f.timeColumn, row, QLatin1String(kStationaryActivityTable)};
}

CalcError sampleError(const Fraction& f, int row, int sample)
{
    return CalcError{
        QStringLiteral("Błąd danych, tabela \"%1\": wiersz %2, próbka %3 ! Czas pobierania musi być "
                       "większy od zera, masy sączka nie mogą być ujemne, a masa sączka z próbką, "
                       "gdy metoda nie określa granicy oznaczalności, musi być większa od masy "
                       "czystego sączka. Popraw dane próbki.")
            .arg(stationaryGridTitle(f.respirable))
            .arg(row)
            .arg(sample),
        QLatin1String(f.timeField), f.timeColumn, row, QLatin1String(kStationaryActivityTable)};
}

struct ActivityStatistics {
    chemical::GeometricMean g;
    double u = 0;
    bool quantified = false;
    bool belowLoq = false;
    QList<std::optional<double>> X;
};

std::optional<CalcError> statistics(const MethodSettings& m, const Fraction& f, double Q,
                                    const DustActivityFraction& a, int row, ActivityStatistics& out)
{
    QList<double> concentrations;
    double massSum = 0;
    for (int i = 0; i < a.samples.size(); ++i) {
        const FilterSample& s = a.samples[i];
        if (!isNonNegative(s.minutes) || s.minutes == 0 || !isNonNegative(s.before) ||
            !isNonNegative(s.after))
            return sampleError(f, row, i + 1);
        double gain = s.after - s.before;
        if (m.GranicaOznaczalnosci - kStationaryGainTolerance > gain) {
            gain = m.GranicaOznaczalnosci;
            out.belowLoq = true;
        } else {
            out.quantified = true;
        }
        // Without a limit a filter that gained nothing has no concentration to take the logarithm of.
        if (!(gain > 0))
            return sampleError(f, row, i + 1);
        const double X = gain * 1000.0 / (s.minutes * Q);
        concentrations << X;
        out.X << X;
        massSum += gain;
    }
    out.g = *chemical::geometricMean(concentrations);
    const double meanMass = massSum / double(concentrations.size());
    out.u = std::sqrt(tvx::math::pow(out.g.relativeSpread, 2) + tvx::math::pow(m.NiepewnoscAwProc / 100.0, 2) +
                      tvx::math::pow(m.NiepewnoscBwProc / 100.0, 2) + tvx::math::pow(m.NiepewnoscAwJedn / meanMass, 2) +
                      tvx::math::pow(m.NiepewnoscBwJedn / Q, 2));
    return std::nullopt;
}

bool hasSamples(const QList<DustActivity>& activities, const Fraction& f)
{
    for (const DustActivity& a : activities)
        if (!of(a, f).samples.isEmpty())
            return true;
    return false;
}

/// One fraction: nothing when it has neither flow nor samples; else its
/// checks, every activity's statistics and the index.
std::optional<CalcError> fractionIndex(const DustStationaryInput& in, const Fraction& f,
                                       const std::optional<double>& flow, const std::optional<double>& limit,
                                       double k, DustGeometricIndex& out, bool& noteBelowLoq)
{
    out = DustGeometricIndex{};
    const bool sampled = hasSamples(in.activities, f);
    if (!flow || *flow == 0) {
        if (sampled)
            return dustPositionError(f.missingFlowMessage, f.flowField);
        for (const DustActivity& a : in.activities) {
            DustActivityResult r;
            for (int i = 0; i < of(a, f).samples.size(); ++i)
                r.X << std::nullopt;
            out.activities << r;
        }
        return std::nullopt;
    }
    const double Q = *flow;
    if (!std::isfinite(Q) || Q < 0)
        return dustPositionError(
            QStringLiteral("Błąd danych. Przepływ powietrza w aspiratorze musi być liczbą "
                           "większą od zera."),
            f.flowField);
    for (int r = 0; r < in.activities.size(); ++r) {
        const DustActivityFraction& a = of(in.activities[r], f);
        if (a.samples.isEmpty() || !a.exposure || !isNonNegative(*a.exposure) || *a.exposure == 0)
            return preCheckError(f, r + 1);
    }
    const MethodSettings& m = in.method;
    double sumT = 0, sumXT = 0, sumGT = 0, sumDT = 0, sumU2 = 0;
    bool everyInterval = true;
    bool anyQuantified = false;
    for (int r = 0; r < in.activities.size(); ++r) {
        const DustActivityFraction& a = of(in.activities[r], f);
        ActivityStatistics s;
        if (const auto e = statistics(m, f, Q, a, r + 1, s))
            return e;
        noteBelowLoq = noteBelowLoq || s.belowLoq;
        anyQuantified = anyQuantified || s.quantified;
        const double T = *a.exposure;
        sumT += T;
        sumXT += s.g.Xg * T;
        sumU2 += tvx::math::pow(s.u * s.g.Xg * T, 2);
        everyInterval = everyInterval && s.g.GG && s.g.DG;
        sumGT += s.g.GG.value_or(0) * T;
        sumDT += s.g.DG.value_or(0) * T;
        out.activities << DustActivityResult{s.g.Xg, s.g.GG, s.g.DG, s.X};
    }
    const double Xgw = sumXT / kShiftMinutes;
    out.Te = sumT;
    out.XgValue = Xgw;
    out.Xg = chemical::resultText(Xgw, m.WynikMiejsc, !anyQuantified);
    out.UXg = m.NiepWlasnaLab ? chemical::ownEstimate(m, k, Xgw) : k * std::sqrt(sumU2) / kShiftMinutes;
    out.KXg = limit ? chemical::ratio(Xgw, *limit) : std::nullopt;
    if (everyInterval) {
        out.GG = sumGT / kShiftMinutes;
        out.DG = sumDT / kShiftMinutes;
    }
    for (const auto& v : {out.Te, out.XgValue, out.UXg, out.KXg, out.GG, out.DG})
        if (!chemical::finite(v))
            return chemical::outOfRangeError();
    for (const DustActivityResult& a : out.activities)
        for (const auto& v : QList<std::optional<double>>{a.Xg, a.GG, a.DG} + a.X)
            if (!chemical::finite(v))
                return chemical::outOfRangeError();
    if (out.Xg.size() > chemical::kResultTextSize)
        return chemical::resultTooLongError(f.respirable ? "XgR" : "XgC");
    return std::nullopt;
}

} // namespace

QString stationaryGridTitle(bool respirable)
{
    return respirable ? QStringLiteral("Oznaczenie pyłu respirabilnego")
                      : QStringLiteral("Oznaczenie pyłu całkowitego");
}

std::optional<double> stationaryFilterConcentration(const FilterSample& s, const std::optional<double>& flow)
{
    if (!flow || !std::isfinite(*flow) || *flow <= 0 || !std::isfinite(s.minutes) || s.minutes <= 0 ||
        !std::isfinite(s.before) || !std::isfinite(s.after) || !(s.after - s.before > 0))
        return std::nullopt;
    return (s.after - s.before) * 1000.0 / (s.minutes * *flow);
}

DustStationaryOutcome computeDustStationary(const DustStationaryInput& in)
{
    DustStationaryOutcome outcome;
    const auto fail = [&outcome](const CalcError& e) {
        outcome.error = e;
        return outcome;
    };
    if (in.activities.isEmpty())
        return fail(dustPositionError(QStringLiteral("Wprowadź wyniki z badań przed wykonaniem obliczeń.")));
    if (const auto e = chemical::validateChemicalMethod(in.method))
        return fail(*e);
    if (const auto e = checkPositionLimits(in.NDSC, in.NDSR, QStringLiteral("NDS (pył respirabilny)")))
        return fail(*e);
    DustStationaryResult r;
    r.k = coverageFactor(in.method.OblNiepRozsz);
    bool noteBelowLoq = false;
    if (const auto e = fractionIndex(in, totalFraction(), in.PrzeplywC, in.NDSC, r.k, r.total, noteBelowLoq))
        return fail(*e);
    if (const auto e =
            fractionIndex(in, respirableFraction(), in.PrzeplywR, in.NDSR, r.k, r.respirable, noteBelowLoq))
        return fail(*e);
    if (noteBelowLoq)
        outcome.notes << chemical::belowLoqNote(in.method.GranicaOznaczalnosci);
    outcome.result = r;
    return outcome;
}

} // namespace tvx::measure::dust
