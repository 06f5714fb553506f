#include "measure/chemical/ChemicalStationaryCalculator.h"

#include "measure/chemical/ChemicalPersonalCalculator.h"
#include "measure/chemical/GeometricMean.h"
#include "measure/kit/CoverageFactor.h"
#include "platform/math/PortableMath.h"

#include <cmath>

namespace tvx::measure::chemical {

namespace {

// The activity grid's column that opens the samples (exposure time).
constexpr int kSamplesColumn = 2;

struct Part {
    const char* table;
    const char* flowField;
    QString title;
    bool activities; ///< NDS activities (an exposure time is needed) or short processes
};

Part ndsPart()
{
    return {kStationaryActivityTable, "PrzeplywC", ndsGridTitle(), true};
}

Part shortTermPart()
{
    return {kStationaryProcessTable, "PrzeplywCh", shortTermGridTitle(), false};
}

CalcError preCheckError(const Part& part, int row)
{
    return CalcError{QStringLiteral("Błąd danych, tabela \"%1\": kolumna 3, wiersz %2 ! Nie zwaiera danych do "
                                    "obliczeń lub nie określono czasu narażenia, określ \"Czas narażenia\" i "
                                    "wprowadź dane (kolumna 3). Lub wyczyść pola \"Przepływ powietrza w "
                                    "aspiratorze\" i \"Czas narażenia\".")
                         .arg(part.title)
                         .arg(row),
                     QStringLiteral("CzasNarazenia"), kSamplesColumn, row, QString::fromLatin1(part.table)};
}

CalcError sampleError(const Part& part, int row, int sample)
{
    return CalcError{QStringLiteral("Błąd danych, tabela \"%1\": wiersz %2, próbka %3 ! Czas pobierania musi być "
                                    "większy od zera, a masa związku w próbce nie może być ujemna ani, bez "
                                    "granicy oznaczalności, równa zeru (stężenie 0 nie ma logarytmu). Popraw "
                                    "dane próbki.")
                         .arg(part.title)
                         .arg(row)
                         .arg(sample),
                     QStringLiteral("CzasNarazenia"), kSamplesColumn, row, QString::fromLatin1(part.table)};
}

CalcError badFlowError(const Part& part)
{
    return positionError(QStringLiteral("Błąd danych. Przepływ powietrza w aspiratorze dla oceny zgodności "
                                        "warunków pracy z %1 musi być większy od zera.")
                             .arg(part.activities ? QStringLiteral("NDS") : QStringLiteral("NDSCh")),
                         part.flowField);
}

// One activity: its samples' concentrations, their geometric mean with the
// confidence limits (unscaled, at the sampling place) and the relative
// uncertainty of the mean.
struct ActivityStatistics {
    GeometricMean g;
    double u = 0;
    bool quantified = false;
    bool belowLoq = false; ///< some sample was below the limit
    QList<std::optional<double>> X;
};

std::optional<CalcError> activityStatistics(const MethodSettings& m, const Part& part, double Q,
                                            const StationaryActivity& a, int row, ActivityStatistics& out)
{
    QList<double> concentrations;
    double massSum = 0;
    double volumeSum = 0;
    for (int i = 0; i < a.samples.size(); ++i) {
        const StationarySample& s = a.samples[i];
        if (!isNonNegative(s.CzasPob) || s.CzasPob == 0 || !isNonNegative(s.Mo))
            return sampleError(part, row, i + 1);
        double mass = s.Mo;
        if (s.Mo < m.GranicaOznaczalnosci - kStationaryLoqTolerance) {
            mass = m.GranicaOznaczalnosci;
            out.belowLoq = true;
        } else {
            out.quantified = true;
        }
        const double X = mass * 1000.0 / (s.CzasPob * Q);
        if (!(X > 0))
            return sampleError(part, row, i + 1);
        concentrations << X;
        out.X << X;
        massSum += mass;
        volumeSum += s.CzasPob * Q / 1000.0;
    }
    out.g = *geometricMean(concentrations);
    const double n = double(concentrations.size());
    const double meanMass = massSum / n;
    const double meanVolume = volumeSum / n;
    double u2 = tvx::math::pow(out.g.relativeSpread, 2) + tvx::math::pow(m.NiepewnoscAwProc / 100.0, 2) +
                tvx::math::pow(m.NiepewnoscBwProc / 100.0, 2);
    if (meanMass != 0)
        u2 += tvx::math::pow(m.NiepewnoscAwJedn / meanMass, 2);
    if (meanVolume != 0)
        u2 += tvx::math::pow(m.NiepewnoscBwJedn / Q, 2);
    out.u = std::sqrt(u2);
    return std::nullopt;
}

// The checks of a part whose flow is given: a flow above zero, and every row
// with samples (and, for activities, an exposure time above zero).
std::optional<CalcError> preCheck(const Part& part, double Q, const QList<StationaryActivity>& rows)
{
    if (!std::isfinite(Q) || Q <= 0)
        return badFlowError(part);
    for (int r = 0; r < rows.size(); ++r) {
        const StationaryActivity& a = rows[r];
        const bool timeMissing =
            !a.CzasNarazenia || !isNonNegative(*a.CzasNarazenia) || (part.activities && *a.CzasNarazenia == 0);
        if (a.samples.isEmpty() || timeMissing)
            return preCheckError(part, r + 1);
    }
    return std::nullopt;
}

std::optional<CalcError> checkRange(const ChemicalStationaryResult& r)
{
    for (const auto* rows : {&r.activities, &r.processes})
        for (const StationaryActivityResult& a : *rows) {
            for (const auto& v : {a.Xg, a.GG, a.DG, a.UXg})
                if (!finite(v))
                    return outOfRangeError();
            for (const auto& x : a.X)
                if (!finite(x))
                    return outOfRangeError();
        }
    return checkGeometricPosition(r);
}

// A part without flow: its rows keep no results, each sample no concentration.
StationaryActivityResult uncomputed(const StationaryActivity& a)
{
    StationaryActivityResult out;
    for (int i = 0; i < a.samples.size(); ++i)
        out.X << std::nullopt;
    return out;
}

} // namespace

std::optional<double> stationarySampleConcentration(double mass, double minutes, const std::optional<double>& flow)
{
    if (!flow || !std::isfinite(*flow) || *flow <= 0 || minutes == 0 || !std::isfinite(minutes) ||
        !std::isfinite(mass))
        return std::nullopt;
    return mass * 1000.0 / (minutes * *flow);
}

ChemicalStationaryOutcome computeChemicalStationary(const ChemicalStationaryInput& in)
{
    ChemicalStationaryOutcome outcome;
    const auto fail = [&outcome](const CalcError& e) {
        outcome.error = e;
        return outcome;
    };
    if (in.activities.isEmpty())
        return fail(positionError(QStringLiteral("Wprowadź wyniki z badań przed wykonaniem obliczeń.")));
    const MethodSettings& m = in.method;
    if (const auto e = validateChemicalMethod(m))
        return fail(*e);
    ChemicalStationaryResult r;
    r.k = coverageFactor(m.OblNiepRozsz);
    if (const auto e = referenceConditionsFactor(in.PrzeliczajNaNorm, in.Temp, in.Cisn, r.f))
        return fail(*e);
    const Part nds = ndsPart();
    const Part shortTerm = shortTermPart();
    if (in.PrzeplywC)
        if (const auto e = preCheck(nds, *in.PrzeplywC, in.activities))
            return fail(*e);
    if (in.PrzeplywCh)
        if (const auto e = preCheck(shortTerm, *in.PrzeplywCh, in.processes))
            return fail(*e);
    bool noteBelowLoq = false;

    // NDS: the time-weighted sum of the activities' means over the shift.
    if (!in.PrzeplywC) {
        for (const StationaryActivity& a : in.activities)
            r.activities << uncomputed(a);
    } else {
        double sumGT = 0, sumDT = 0;
        bool everyInterval = true;
        bool anyQuantified = false;
        for (int i = 0; i < in.activities.size(); ++i) {
            const StationaryActivity& a = in.activities[i];
            ActivityStatistics s;
            if (const auto e = activityStatistics(m, nds, *in.PrzeplywC, a, i + 1, s))
                return fail(*e);
            noteBelowLoq = noteBelowLoq || s.belowLoq;
            anyQuantified = anyQuantified || s.quantified;
            const double T = *a.CzasNarazenia;
            r.sumT += T;
            r.sumXT += s.g.Xg * T;
            r.sumU2 += tvx::math::pow(s.u * s.g.Xg * T, 2);
            everyInterval = everyInterval && s.g.GG && s.g.DG;
            sumGT += s.g.GG.value_or(0) * T;
            sumDT += s.g.DG.value_or(0) * T;
            // An activity keeps its mean and limits as sampled, the mean of the
            // samples listed under it; only the position's index is normalised.
            StationaryActivityResult out;
            out.Xg = s.g.Xg;
            out.GG = s.g.GG;
            out.DG = s.g.DG;
            out.u = s.u;
            out.quantified = s.quantified;
            out.X = s.X;
            r.activities << out;
        }
        const double Xgw = r.f * r.sumXT / kShiftMinutes;
        const double S = r.f * std::sqrt(r.sumU2) / kShiftMinutes;
        r.TeX = r.sumT;
        r.XgValue = Xgw;
        r.Xg = resultText(Xgw, m.WynikMiejsc, !anyQuantified);
        r.UXg = m.NiepWlasnaLab ? ownEstimate(m, r.k, Xgw) : r.k * S;
        r.KXg = ratio(Xgw, m.NDS);
        if (everyInterval) {
            r.GG = r.f * sumGT / kShiftMinutes;
            r.DG = r.f * sumDT / kShiftMinutes;
        }
    }

    // NDSCh: the two highest process means.
    struct Peak {
        int row = 0;
        double X = 0; // at reference conditions
    };
    std::optional<Peak> highest, second;
    if (!in.PrzeplywCh) {
        for (const StationaryActivity& a : in.processes)
            r.processes << uncomputed(a);
    } else {
        for (int i = 0; i < in.processes.size(); ++i) {
            ActivityStatistics s;
            if (const auto e = activityStatistics(m, shortTerm, *in.PrzeplywCh, in.processes[i], i + 1, s))
                return fail(*e);
            noteBelowLoq = noteBelowLoq || s.belowLoq;
            StationaryActivityResult out;
            const double X = r.f * s.g.Xg;
            out.Xg = X;
            out.GG = scaled(s.g.GG, r.f);
            out.DG = scaled(s.g.DG, r.f);
            out.UXg = m.NiepWlasnaLab ? ownEstimate(m, r.k, X) : r.k * s.u * X;
            out.u = s.u;
            out.quantified = s.quantified;
            out.X = s.X;
            r.processes << out;
            // Strictly greater replaces: the former highest becomes second.
            const Peak candidate{i + 1, X};
            if (X > (highest ? highest->X : 0.0)) {
                second = highest;
                highest = candidate;
            } else if (X > (second ? second->X : 0.0)) {
                second = candidate;
            }
        }
    }
    const auto store = [&](const std::optional<Peak>& peak, QString& text, std::optional<double>& U,
                           std::optional<double>& K, int& row) {
        if (!peak)
            return;
        const StationaryActivityResult& p = r.processes[peak->row - 1];
        text = resultText(peak->X, m.WynikMiejsc, !p.quantified);
        U = p.UXg;
        K = ratio(peak->X, m.NDSCH);
        row = peak->row;
    };
    store(highest, r.X1Ch, r.UX1Ch, r.KX1Ch, r.highestRow);
    store(second, r.X2Ch, r.UX2Ch, r.KX2Ch, r.secondRow);

    if (const auto e = checkRange(r))
        return fail(*e);
    if (noteBelowLoq)
        outcome.notes << belowLoqNote(m.GranicaOznaczalnosci);
    outcome.result = r;
    return outcome;
}

} // namespace tvx::measure::chemical
