#include "measure/chemical/ChemicalPersonalCalculator.h"

#include "measure/kit/CoverageFactor.h"
#include "platform/math/PortableMath.h"
#include "platform/system/Formats.h"

#include <cmath>

namespace tvx::measure::chemical {

namespace {

// The grid columns the computation reads, numbered as the results form shows
// them: 1 activity, 2 sample number, 3 sampling time, 4 mass, 5 concentration.
constexpr int kTimeColumn = 3;
constexpr int kMassColumn = 4;
// A short sample is "longer than 15 min" only beyond this margin, so that a
// typed 15 never warns through the rounding of its decimal form.
constexpr double kTimeTolerance = 1e-9;

// Which of the two sample lists a row belongs to.
struct SampleList {
    const char* table;
    const char* massField;
    const char* flowField;
    QString title;
    QString missingFlowMessage;
};

SampleList ndsList()
{
    return {kNdsTable, "MoC", "PrzeplywC", ndsGridTitle(),
            QStringLiteral("Błąd danych. Wprowadź przepływ powietrza w aspiratorze dla ceny zgodności "
                           "warunków pracy z NDS.")};
}

SampleList shortTermList()
{
    return {kShortTermTable, "MoCh", "PrzeplywCh", shortTermGridTitle(),
            QStringLiteral("Błąd danych. Wprowadź przepływ powietrza w aspiratorze dla ceny zgodności "
                           "warunków pracy z NDSCh.")};
}

CalcError rowError(const SampleList& list, int column, int row)
{
    const char* field = column == kTimeColumn ? "CzasPobierania" : list.massField;
    return CalcError{QStringLiteral("Błąd danych: kolumna %1, wiersz %2 tabeli \"%3\" ! Popraw dane.")
                         .arg(column)
                         .arg(row)
                         .arg(list.title),
                     QString::fromLatin1(field), column, row, QString::fromLatin1(list.table)};
}

CalcError noRowsError()
{
    return positionError(QStringLiteral("Wprowadź wyniki z badań przed wykonaniem obliczeń."));
}

CalcError badFlowError(const SampleList& list)
{
    const QString limit = QString::fromLatin1(list.table) == QLatin1String(kNdsTable)
                              ? QStringLiteral("NDS")
                              : QStringLiteral("NDSCh");
    return positionError(QStringLiteral("Błąd danych. Przepływ powietrza w aspiratorze dla oceny zgodności "
                                        "warunków pracy z %1 musi być większy od zera.")
                             .arg(limit),
                         list.flowField);
}

CalcError longShortSampleWarning(int row)
{
    return CalcError{QStringLiteral("Błąd danych. Czas pobierania próbki do oceny zgodności z NDSCh nie "
                                    "powinien przekraczać 15 min."),
                     QStringLiteral("CzasPobierania"), kTimeColumn, row,
                     QString::fromLatin1(kShortTermTable)};
}

// The factor turning the sampled air volume into its volume at 20 °C and
// 1013 hPa.
std::optional<CalcError> normalisation(const ChemicalPersonalInput& in, double& f)
{
    return referenceConditionsFactor(in.PrzeliczajNaNorm, in.Temp, in.Cisn, f);
}

// One sample: validates its time and mass, replaces a mass below the limit of
// quantification by the limit, and computes its concentration and absolute
// standard uncertainty uX. A sample of zero time has neither.
struct Computed {
    SampleResult result;
    double T = 0;
    double uX = 0;
};

std::optional<CalcError> computeSample(const ChemicalPersonalInput& in, const SampleList& list,
                                       const std::optional<double>& flow, const AirSample& sample, int row,
                                       double f, Computed& out, QList<CalcError>* warnings)
{
    const MethodSettings& m = in.method;
    const double T = sample.CzasPobierania;
    if (!isNonNegative(T))
        return rowError(list, kTimeColumn, row);
    if (warnings && T > kShortSampleMinutes + kTimeTolerance)
        warnings->append(longShortSampleWarning(row));
    double mass = sample.masa;
    if (!isNonNegative(mass))
        return rowError(list, kMassColumn, row);

    out = Computed{};
    out.T = T;
    if (m.GranicaOznaczalnosci - kLoqTolerance > mass) {
        out.result.belowLoq = true;
        mass = m.GranicaOznaczalnosci;
    }
    out.result.mass = mass;
    if (T == 0)
        return std::nullopt;

    if (!flow)
        return positionError(list.missingFlowMessage, list.flowField);
    const double Q = *flow;
    if (!std::isfinite(Q) || Q <= 0)
        return badFlowError(list);

    const double X = f * 1000.0 * mass / (Q * T);
    const double budget = tvx::math::pow(m.NiepewnoscBwProc / 100.0, 2) + tvx::math::pow(m.NiepewnoscBwJedn / Q, 2) +
                          tvx::math::pow(m.NiepewnoscAwProc / 100.0, 2);
    if (mass > 0) {
        out.result.u = std::sqrt(budget + tvx::math::pow(m.NiepewnoscAwJedn / mass, 2));
        out.uX = out.result.u * X;
    } else {
        // A quantified mass of 0 (no limit of quantification set): X is 0 and
        // the relative budget has no meaning; the absolute component of the
        // determination, carried into mg/m3, is the whole uncertainty.
        out.result.u = 0;
        out.uX = f * 1000.0 * m.NiepewnoscAwJedn / (Q * T);
    }
    out.result.X = X;
    return std::nullopt;
}

std::optional<CalcError> computeNdsResults(const ChemicalPersonalInput& in, bool anyQuantified,
                                           ChemicalPersonalResult& r)
{
    if (r.sumT == 0)
        return std::nullopt;
    const MethodSettings& m = in.method;
    if (!in.CzasPobRow)
        return positionError(
            QStringLiteral("Błąd danych. Wybierz czas pobierania próbek powietrza: równy czasowi "
                           "narażenia albo mniejszy niż czas narażenia."),
            "CzasPobRow");
    const double S = std::sqrt(r.sumU2);
    double Cw = 0;
    double UCw = 0;
    if (*in.CzasPobRow) {
        Cw = r.sumXT / kShiftMinutes;
        UCw = r.k * S / kShiftMinutes;
    } else {
        if (!in.CzasEksp || !std::isfinite(*in.CzasEksp) || *in.CzasEksp <= 0)
            return positionError(
                QStringLiteral("Błąd danych. Wprowadź czas narażenia większy od zera [min]."), "CzasEksp");
        const double Te = *in.CzasEksp;
        Cw = (Te / kShiftMinutes) * (r.sumXT / r.sumT);
        UCw = Te * r.k * S / (r.sumT * kShiftMinutes);
    }
    if (m.NiepWlasnaLab)
        UCw = ownEstimate(m, r.k, Cw);
    r.TeC = r.sumT;
    r.CwValue = Cw;
    r.UCw = UCw;
    r.KCw = ratio(Cw, m.NDS);
    r.Cw = resultText(Cw, m.WynikMiejsc, !anyQuantified);
    return std::nullopt;
}

void rank(ShortTermPeak candidate, ChemicalPersonalResult& r)
{
    const double highest = r.highest ? r.highest->X : 0.0;
    const double second = r.second ? r.second->X : 0.0;
    if (candidate.X > highest) {
        r.second = r.highest;
        r.highest = candidate;
    } else if (candidate.X > second) {
        r.second = candidate;
    }
}

void storePeak(const MethodSettings& m, const std::optional<ShortTermPeak>& peak, QString& text,
               std::optional<double>& U, std::optional<double>& K)
{
    if (!peak)
        return;
    text = resultText(peak->X, m.WynikMiejsc, peak->belowLoq);
    U = peak->U;
    K = ratio(peak->X, m.NDSCH);
}

std::optional<CalcError> checkRange(const ChemicalPersonalResult& r)
{
    for (const auto& v : {r.TeC, r.CwValue, r.UCw, r.KCw, r.UCwChP, r.KCwChP, r.UCwChD, r.KCwChD})
        if (!finite(v))
            return outOfRangeError();
    for (const auto* rows : {&r.ndsRows, &r.shortTermRows})
        for (const SampleResult& s : *rows)
            if (!finite(s.X) || !finite(s.U))
                return outOfRangeError();
    if (r.highest && !std::isfinite(r.highest->X))
        return outOfRangeError();
    const struct {
        const char* field;
        const QString& text;
    } texts[] = {{"Cw", r.Cw}, {"CwChP", r.CwChP}, {"CwChD", r.CwChD}};
    for (const auto& t : texts)
        if (t.text.size() > kResultTextSize)
            return resultTooLongError(t.field);
    return std::nullopt;
}

} // namespace

QString ndsGridTitle()
{
    return QStringLiteral("Ocena zgodności warunków pracy z NDS");
}

QString shortTermGridTitle()
{
    return QStringLiteral("Ocena zgodności warunków pracy z NDSCh");
}

ChemicalPersonalOutcome computeChemicalPersonal(const ChemicalPersonalInput& in)
{
    ChemicalPersonalOutcome outcome;
    const auto fail = [&outcome](const CalcError& e) {
        outcome.error = e;
        return outcome;
    };
    if (in.ndsSamples.isEmpty())
        return fail(noRowsError());
    if (const auto e = validateChemicalMethod(in.method))
        return fail(*e);

    ChemicalPersonalResult r;
    r.k = coverageFactor(in.method.OblNiepRozsz);
    if (const auto e = normalisation(in, r.f))
        return fail(*e);

    bool noteBelowLoq = false;
    // Only samples that were taken (time above zero) decide whether the
    // index rests on quantified masses: a row of zero time plays no part.
    bool anyQuantified = false;
    const SampleList nds = ndsList();
    for (int i = 0; i < in.ndsSamples.size(); ++i) {
        Computed c;
        if (const auto e = computeSample(in, nds, in.PrzeplywC, in.ndsSamples[i], i + 1, r.f, c, nullptr))
            return fail(*e);
        if (c.T != 0) {
            noteBelowLoq = noteBelowLoq || c.result.belowLoq;
            anyQuantified = anyQuantified || !c.result.belowLoq;
            const double X = *c.result.X;
            r.sumT += c.T;
            r.sumXT += X * c.T;
            r.sumU2 += tvx::math::pow(c.T * c.uX, 2);
        }
        r.ndsRows.append(c.result);
    }
    if (const auto e = computeNdsResults(in, anyQuantified, r))
        return fail(*e);

    const SampleList shortTerm = shortTermList();
    for (int i = 0; i < in.shortTermSamples.size(); ++i) {
        Computed c;
        if (const auto e = computeSample(in, shortTerm, in.PrzeplywCh, in.shortTermSamples[i], i + 1, r.f, c,
                                         &outcome.warnings))
            return fail(*e);
        if (c.T != 0) {
            noteBelowLoq = noteBelowLoq || c.result.belowLoq;
            const double X = *c.result.X;
            const double U = in.method.NiepWlasnaLab ? ownEstimate(in.method, r.k, X) : r.k * c.uX;
            c.result.U = U;
            rank(ShortTermPeak{i + 1, X, U, c.result.belowLoq}, r);
        }
        r.shortTermRows.append(c.result);
    }
    storePeak(in.method, r.highest, r.CwChP, r.UCwChP, r.KCwChP);
    storePeak(in.method, r.second, r.CwChD, r.UCwChD, r.KCwChD);

    if (const auto e = checkRange(r))
        return fail(*e);
    if (noteBelowLoq)
        outcome.notes.append(belowLoqNote(in.method.GranicaOznaczalnosci));
    outcome.result = r;
    return outcome;
}

} // namespace tvx::measure::chemical
