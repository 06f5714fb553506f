#include "measure/microclimate/ModerateEnvironmentCalculator.h"

#include "measure/kit/CoverageFactor.h"
#include "measure/microclimate/ThermalComfort.h"
#include "platform/math/PortableMath.h"
#include "platform/system/Formats.h"

#include <algorithm>
#include <cmath>

namespace tvx::measure::microclimate {

namespace {

struct Person {
    double M = 0, W = 0, Icl = 0;
};

CalcError rowError(const QString& message, int row, const char* field = "", int column = 0)
{
    return CalcError(message, QLatin1String(field), column, row);
}

/// The thermal state of conditions `s` (Ta, Tg, RH, Va set); the error's row is `row` (0: the position).
std::optional<CalcError> thermalState(ModerateState& s, const Person& p, const MethodSettings& m,
                                      bool ownUncertainty, double k, int row)
{
    const QString where = row > 0 ? QStringLiteral(" (wiersz %1)").arg(row) : QStringLiteral(" stanowiska");
    s.Var = relativeAirVelocity(s.Va, p.M);
    const auto tr = meanRadiantTemperature(s.Tg, s.Ta, s.Va);
    if (!tr)
        return rowError(
            QStringLiteral("Dla podanych temperatur i prędkości powietrza nie można wyznaczyć średniej "
                           "temperatury promieniowania") +
                where + QStringLiteral(". Popraw dane."),
            row);
    s.Tr = *tr;
    s.To = operativeTemperature(s.Ta, s.Tr, s.Va);
    const auto comfort = thermalComfort({s.Ta, s.Tr, s.Var, s.RH, p.M, p.W, p.Icl});
    if (!comfort)
        return rowError(QStringLiteral("Problemy z obliczeniem temperatury powierzchni odzieży") + where +
                            QStringLiteral("."),
                        row);
    s.PMV = comfort->PMV;
    s.PPD = comfort->PPD;
    if (ownUncertainty) {
        // A negative PMV must not shrink its uncertainty below the fixed component.
        s.uPMV = std::fabs(s.PMV) * m.NiepWlasnaProc / 100.0 + m.NiepWlasnaJedn;
    } else {
        s.uPMV = comfort->sensitivity * tvx::math::hypot(m.NiepewnoscBwProc * p.M / 100.0, m.NiepewnoscBwJedn) +
                 tvx::math::hypot(m.NiepewnoscAwProc * s.PMV / 100.0, m.NiepewnoscAwJedn);
    }
    s.uPPD = dissatisfiedUncertainty(s.PMV, s.uPMV);
    s.UPMV = k * s.uPMV;
    s.UPPD = k * s.uPPD;
    return std::nullopt;
}

std::optional<double> positive(double v)
{
    return v > 0 ? std::optional<double>(v) : std::nullopt;
}

/// A negative humidity or air velocity is no reading.
std::optional<CalcError> nonNegative(const TypedQuantity& typed, const QuantityColumns& where, int row)
{
    static const char* const suffix[3] = {"G", "B", "K"};
    for (int h = 0; h < 3; ++h) {
        const auto values = readReadings(typed.heights[h]);
        if (values && std::any_of(values->begin(), values->end(), [](double v) { return v < 0; }))
            return CalcError(
                QStringLiteral("Błąd danych: kolumna %1, wiersz %2 ! Wartość nie może być ujemna. "
                               "Popraw dane.")
                    .arg(where.columns[h])
                    .arg(row),
                QLatin1String(where.stem) + QLatin1String(suffix[h]), where.columns[h], row);
    }
    return std::nullopt;
}

} // namespace

ModerateOutcome computeModerateEnvironment(const ModerateInput& in)
{
    ModerateOutcome outcome;
    if (auto e = commonInputError(in.rows.isEmpty(), in.method, in.homogeneous)) {
        outcome.error = e;
        return outcome;
    }
    if (!in.metabolicRate) {
        outcome.error =
            missingPositionField(QStringLiteral("Metabolizm"), QStringLiteral("Tempo metabolizmu"));
        return outcome;
    }
    if (!in.clothing) {
        outcome.error = missingPositionField(QStringLiteral("Icl"),
                                             QStringLiteral("Wskaźnik izolacyjności termicznej odzieży"));
        return outcome;
    }
    const MethodSettings& m = in.method;
    const bool homogeneous = *in.homogeneous;
    const Person person{*in.metabolicRate, in.externalWork.value_or(0.0), *in.clothing};
    ModerateResult r;
    r.k = coverageFactor(m.OblNiepRozsz);
    double sums[4] = {0, 0, 0, 0}; // duration-weighted ta, tg, RH, va
    for (int i = 0; i < in.rows.size(); ++i) {
        const ModerateActivity& a = in.rows[i];
        const int row = i + 1;
        if (!a.minutes || !std::isfinite(*a.minutes) || *a.minutes < 0) {
            outcome.error = CalcError(
                QStringLiteral("Czas trwania czynności Tm musi być liczbą nieujemną: kolumna %1, wiersz %2 ! "
                               "Popraw dane.")
                    .arg(moderatecol::CzasEksp)
                    .arg(row),
                QStringLiteral("CzasEksp"), moderatecol::CzasEksp, row);
            return outcome;
        }
        QuantityStatistics q[4];
        const TypedQuantity* typed[4] = {&a.ta, &a.tg, &a.rh, &a.va};
        const QuantityColumns* where[4] = {&moderatecol::Ta, &moderatecol::Tg, &moderatecol::RH,
                                           &moderatecol::Va};
        // Grid order: tg, ta, RH, va.
        for (int n : {1, 0, 2, 3}) {
            if (auto e = readQuantity(*typed[n], *where[n], row, homogeneous, q[n])) {
                outcome.error = e;
                return outcome;
            }
            if (n >= 2)
                if (auto e = nonNegative(*typed[n], *where[n], row)) {
                    outcome.error = e;
                    return outcome;
                }
        }
        ModerateActivityResult t;
        double used[4];
        for (int n = 0; n < 4; ++n) {
            const double means[3] = {q[n].at[0].mean, q[n].at[1].mean, q[n].at[2].mean};
            used[n] = homogeneous ? means[Abdomen] : plainAverage(means);
        }
        t.Ta = used[0];
        t.Tg = used[1];
        t.RH = used[2];
        t.Va = used[3];
        if (auto e = thermalState(t, person, m, homogeneous && m.NiepWlasnaLab, r.k, row)) {
            outcome.error = e;
            return outcome;
        }
        t.DR = positive(draughtRate(t.Ta, t.Va));
        if (!homogeneous) {
            const double ta[3] = {q[0].at[0].mean, q[0].at[1].mean, q[0].at[2].mean};
            t.PDa = positive(verticalDifferenceDissatisfied(*std::max_element(ta, ta + 3) -
                                                            *std::min_element(ta, ta + 3)));
            double tr[3];
            for (int h = 0; h < 3; ++h) {
                const auto v = meanRadiantTemperature(q[1].at[h].mean, q[0].at[h].mean, q[3].at[h].mean);
                if (!v) {
                    outcome.error =
                        rowError(QStringLiteral("Dla podanych temperatur i prędkości powietrza nie "
                                                "można wyznaczyć średniej temperatury promieniowania "
                                                "(wiersz %1). Popraw dane.")
                                     .arg(row),
                                 row);
                    return outcome;
                }
                tr[h] = *v;
            }
            t.PDr = positive(
                radiantAsymmetryDissatisfied(*std::max_element(tr, tr + 3) - *std::min_element(tr, tr + 3)));
        }
        const double minutes = *a.minutes;
        r.Te += minutes;
        for (int n = 0; n < 4; ++n)
            sums[n] += minutes * used[n];
        r.rows << t;
    }
    if (!(r.Te > 0)) {
        outcome.error =
            CalcError(QStringLiteral("Suma czasów trwania czynności wynosi 0 min: nie można wyznaczyć "
                                     "wskaźników PMV i PPD stanowiska. Popraw czasy trwania czynności."),
                      QStringLiteral("CzasEksp"), moderatecol::CzasEksp, 1);
        return outcome;
    }
    r.position.Ta = sums[0] / r.Te;
    r.position.Tg = sums[1] / r.Te;
    r.position.RH = sums[2] / r.Te;
    r.position.Va = sums[3] / r.Te;
    // The laboratory's own uncertainty, when it has one, replaces the budget for the position too.
    if (auto e = thermalState(r.position, person, m, m.NiepWlasnaLab, r.k, 0)) {
        outcome.error = e;
        return outcome;
    }
    if (r.Te > 60)
        outcome.notes << QStringLiteral(
                             "Podstawa czasu do obliczenia średniej wartości wskaźnika PMV, powinna "
                             "wynosić 60 min. Wprowadzone wartości dają podstawę czasu odniesienia = ") +
                             formats::number(r.Te, QStringLiteral("0.#")) +
                             QStringLiteral(
                                 "min. Obliczona wartość wskaźnika PMV jest poprawna jeśli zachowano "
                                 "proporcję.");
    outcome.result = r;
    return outcome;
}

} // namespace tvx::measure::microclimate
