#include "measure/microclimate/HotEnvironmentCalculator.h"

#include "measure/kit/CoverageFactor.h"
#include "platform/math/PortableMath.h"
#include "platform/system/Formats.h"

#include <algorithm>
#include <cmath>

namespace tvx::measure::microclimate {

namespace {

struct HeightInput {
    ReadingStatistics tnw, tg, ta;
};

// c(t) = s^2 + (P t / 100)^2 + J^2 of one temperature with the probes' components.
double probeTerm(const ReadingStatistics& t, const MethodSettings& m)
{
    const double relative = m.NiepewnoscBwProc * t.mean / 100.0;
    return t.s * t.s + relative * relative + m.NiepewnoscBwJedn * m.NiepewnoscBwJedn;
}

double heightUncertainty(const HeightInput& h, double value, bool solar, const MethodSettings& m)
{
    if (m.NiepWlasnaLab)
        return value * m.NiepWlasnaProc / 100.0 + m.NiepWlasnaJedn;
    const double additional = m.NiepewnoscAwProc * value / 100.0;
    double variance =
        0.49 * probeTerm(h.tnw, m) + m.NiepewnoscAwJedn * m.NiepewnoscAwJedn + additional * additional;
    variance += solar ? 0.04 * probeTerm(h.tg, m) + 0.01 * probeTerm(h.ta, m) : 0.09 * probeTerm(h.tg, m);
    return std::sqrt(variance);
}

} // namespace

double wbgt(double tnw, double tg, double ta, bool solarLoad)
{
    return solarLoad ? 0.7 * tnw + 0.2 * tg + 0.1 * ta : 0.7 * tnw + 0.3 * tg;
}

double referenceWbgt(double M, bool acclimatised, bool airMovement)
{
    const long n = std::lround(M * 10.0);
    if (n >= 0 && n <= 650)
        return acclimatised ? 33 : 32;
    if (n >= 651 && n <= 1300)
        return acclimatised ? 30 : 29;
    if (n >= 1301 && n <= 2000)
        return acclimatised ? 28 : 26;
    if (n >= 2001 && n <= 2600)
        return acclimatised ? (airMovement ? 26 : 25) : (airMovement ? 23 : 22);
    return acclimatised ? (airMovement ? 25 : 23) : (airMovement ? 20 : 18);
}

std::optional<QString> hotVerdict(std::optional<double> value, std::optional<double> reference)
{
    if (!value || !reference)
        return std::nullopt;
    return *reference >= *value ? QStringLiteral("Normatyw higieniczny nie przekroczony.")
                                : QStringLiteral("Normatyw higieniczny przekroczony.");
}

HotOutcome computeHotEnvironment(const HotInput& in)
{
    HotOutcome outcome;
    if (auto e = commonInputError(in.rows.isEmpty(), in.method, in.homogeneous)) {
        outcome.error = e;
        return outcome;
    }
    if (!in.solarLoad) {
        outcome.error =
            missingPositionField(QStringLiteral("Znaslonecznieniem"), QStringLiteral("Z nasłonecznieniem"));
        return outcome;
    }
    const bool withReference = in.metabolicRate && *in.metabolicRate != 0;
    if (withReference && !in.acclimatised) {
        outcome.error = missingPositionField(QStringLiteral("Zaaklimatyzowana"),
                                             QStringLiteral("Osoba zaaklimatyzowana"));
        return outcome;
    }
    if (withReference && !in.airMovement) {
        outcome.error = missingPositionField(QStringLiteral("RuchPowOdczuwalny"),
                                             QStringLiteral("Odczuwalny ruch powietrza"));
        return outcome;
    }

    const MethodSettings& m = in.method;
    const bool homogeneous = *in.homogeneous;
    const bool solar = *in.solarLoad;
    HotResult r;
    r.k = coverageFactor(m.OblNiepRozsz);
    double weighted = 0, variance = 0;
    for (int i = 0; i < in.rows.size(); ++i) {
        const HotActivity& a = in.rows[i];
        const int row = i + 1;
        if (!a.minutes || !std::isfinite(*a.minutes) || *a.minutes < 0) {
            outcome.error = CalcError(
                QStringLiteral("Czas trwania czynności Tm musi być liczbą nieujemną: kolumna %1, wiersz %2 ! "
                               "Popraw dane.")
                    .arg(hotcol::CzasEksp)
                    .arg(row),
                QStringLiteral("CzasEksp"), hotcol::CzasEksp, row);
            return outcome;
        }
        QuantityStatistics tg, tnw, ta;
        for (const auto& [typed, where, out] :
             {std::tuple{&a.tg, &hotcol::Tg, &tg}, std::tuple{&a.tnw, &hotcol::Tnw, &tnw},
              std::tuple{&a.ta, &hotcol::Ta, &ta}})
            if (auto e = readQuantity(*typed, *where, row, homogeneous, *out)) {
                outcome.error = e;
                return outcome;
            }
        HotActivityResult t;
        double values[3] = {0, 0, 0}, uncertainties[3] = {0, 0, 0};
        for (int h = 0; h < 3; ++h) {
            if (homogeneous && h != Abdomen)
                continue;
            const HeightInput height{tnw.at[h], tg.at[h], ta.at[h]};
            values[h] = wbgt(height.tnw.mean, height.tg.mean, height.ta.mean, solar);
            uncertainties[h] = heightUncertainty(height, values[h], solar, m);
        }
        t.WBGTB = values[Abdomen];
        if (homogeneous) {
            t.WBGT = values[Abdomen];
            t.u = uncertainties[Abdomen];
            t.Tg = tg.at[Abdomen].mean;
            t.Tnw = tnw.at[Abdomen].mean;
            t.Ta = ta.at[Abdomen].mean;
        } else {
            t.WBGTG = values[Head];
            t.WBGTK = values[Ankles];
            t.WBGT = weightedAverage(values);
            t.u = tvx::math::hypot(0.25 * uncertainties[Head], 0.5 * uncertainties[Abdomen],
                             0.25 * uncertainties[Ankles]);
            const auto means = [](const QuantityStatistics& q) {
                const double v[3] = {q.at[0].mean, q.at[1].mean, q.at[2].mean};
                return weightedAverage(v);
            };
            t.Tg = means(tg);
            t.Tnw = means(tnw);
            t.Ta = means(ta);
        }
        t.UWBGT = r.k * t.u;
        const double minutes = *a.minutes;
        r.Te += minutes;
        weighted += minutes * t.WBGT;
        variance += (t.u * minutes) * (t.u * minutes);
        r.rows << t;
    }
    r.base = std::max(r.Te, 60.0);
    r.WBGT = weighted / r.base;
    r.UWGBT = r.k * std::sqrt(variance) / r.base;
    if (withReference)
        r.reference = referenceWbgt(*in.metabolicRate, *in.acclimatised, *in.airMovement);
    if (r.Te > 60)
        outcome.notes << QStringLiteral(
                             "Podstawa czasu do obliczenia średniej wartości wskaźnika WBGT, powinna "
                             "wynosić 60 min. Wprowadzone wartości dają czas ekspozycji równy = ") +
                             formats::number(r.Te, QStringLiteral("0.#")) +
                             QStringLiteral(
                                 "min. Obliczona wartość wskaźnika WBGT jest poprawna jeśli zachowano "
                                 "proporcję.");
    outcome.result = r;
    return outcome;
}

} // namespace tvx::measure::microclimate
