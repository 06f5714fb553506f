#include "measure/chemical/ChemicalInstrumentCalculator.h"

#include "measure/chemical/ChemicalPersonalCalculator.h"
#include "measure/chemical/GeometricMean.h"
#include "measure/kit/CoverageFactor.h"
#include "measure/common/ValueList.h"
#include "platform/math/PortableMath.h"

#include <cmath>

namespace tvx::measure::chemical {

namespace {

constexpr int kTimeColumn = 2;
constexpr int kReadingsColumn = 3;

struct Table {
    const char* name;
    QString title;
};

CalcError rowError(const Table& t, int column, int row)
{
    return CalcError{QStringLiteral("Błąd danych, tabela \"%1\": kolumna %2, wiersz %3 ! Popraw dane.")
                         .arg(t.title)
                         .arg(column)
                         .arg(row),
                     column == kTimeColumn ? QStringLiteral("CzasNarazenia") : QStringLiteral("Stezenie"), column,
                     row, QString::fromLatin1(t.name)};
}

struct Readings {
    QList<double> counted; ///< each reading, a reading below the limit counted as the limit
    bool quantified = false;
    bool belowLoq = false;
};

// Every row of the table read in order: its time and its readings.
std::optional<CalcError> readRows(const Table& t, const QList<InstrumentActivity>& rows, double loq,
                                  QList<Readings>& out)
{
    for (int r = 0; r < rows.size(); ++r) {
        const InstrumentActivity& a = rows[r];
        if (!a.CzasNarazenia || !isNonNegative(*a.CzasNarazenia))
            return rowError(t, kTimeColumn, r + 1);
        const ParsedValueList parsed = parseValueList(a.Stezenie);
        // A list of separators only has no reading: nothing to average, never a valid 0.
        if (!parsed.ok() || parsed.values.isEmpty())
            return rowError(t, kReadingsColumn, r + 1);
        Readings read;
        for (double x : parsed.values) {
            if (x < loq - kInstrumentLoqTolerance) {
                read.counted << loq;
                read.belowLoq = true;
            } else {
                read.counted << x;
                read.quantified = true;
            }
            if (!(read.counted.last() > 0)) // 0 has no logarithm
                return rowError(t, kReadingsColumn, r + 1);
        }
        out << read;
    }
    return std::nullopt;
}

double relativeUncertainty(const MethodSettings& m, double c, const GeometricMean& g)
{
    const double mg = c * g.Xg;
    return std::sqrt(tvx::math::pow(m.NiepewnoscAwJedn / mg, 2) + tvx::math::pow(m.NiepewnoscAwProc / 100.0, 2) +
                     tvx::math::pow(m.NiepewnoscBwProc / 100.0, 2) + tvx::math::pow(m.NiepewnoscBwJedn / mg, 2) +
                     tvx::math::pow(g.relativeSpread, 2));
}

std::optional<CalcError> checkRange(const ChemicalInstrumentResult& r)
{
    for (const auto* rows : {&r.activities, &r.processes})
        for (const InstrumentActivityResult& a : *rows)
            if (!std::isfinite(a.Xg) || !finite(a.GG) || !finite(a.DG) || !finite(a.UXg))
                return outOfRangeError();
    return checkGeometricPosition(r);
}

} // namespace

ChemicalInstrumentOutcome computeChemicalInstrument(const ChemicalInstrumentInput& in)
{
    ChemicalInstrumentOutcome outcome;
    const auto fail = [&outcome](const CalcError& e) {
        outcome.error = e;
        return outcome;
    };
    if (in.activities.isEmpty())
        return fail(positionError(QStringLiteral("Wprowadź wyniki z badań przed wykonaniem obliczeń.")));
    const MethodSettings& m = in.method;
    if (const auto e = validateChemicalMethod(m, QStringLiteral("mg/m3"), QStringLiteral("mg/m3")))
        return fail(*e);
    const double c = m.PrzelicznikPPMnaMG;
    if (!std::isfinite(c) || c <= 0)
        return fail(positionError(QStringLiteral("Błąd danych metody badawczej: przelicznik z ppm na mg/m3 musi "
                                                 "być większy od zera. Popraw dane metody."),
                                  "PrzelicznikPPMnaMG"));
    const Table nds{kInstrumentActivityTable, ndsGridTitle()};
    const Table shortTerm{kInstrumentProcessTable, shortTermGridTitle()};
    QList<Readings> activities, processes;
    if (const auto e = readRows(nds, in.activities, m.GranicaOznaczalnosci, activities))
        return fail(*e);
    if (const auto e = readRows(shortTerm, in.processes, m.GranicaOznaczalnosci, processes))
        return fail(*e);

    ChemicalInstrumentResult r;
    r.c = c;
    r.k = coverageFactor(m.OblNiepRozsz);
    bool noteBelowLoq = false;
    bool anyQuantified = false;
    bool everyInterval = true;
    double sumGT = 0, sumDT = 0;
    for (int i = 0; i < activities.size(); ++i) {
        const GeometricMean g = *geometricMean(activities[i].counted);
        const double T = *in.activities[i].CzasNarazenia;
        const double u = relativeUncertainty(m, c, g);
        noteBelowLoq = noteBelowLoq || activities[i].belowLoq;
        anyQuantified = anyQuantified || activities[i].quantified;
        r.sumT += T;
        r.sumXT += g.Xg * T;
        r.sumU2 += tvx::math::pow(u * g.Xg * T, 2);
        everyInterval = everyInterval && g.GG && g.DG;
        sumGT += g.GG.value_or(0) * T;
        sumDT += g.DG.value_or(0) * T;
        r.activities << InstrumentActivityResult{c * g.Xg, scaled(g.GG, c), scaled(g.DG, c), std::nullopt, u,
                                                 activities[i].quantified};
    }
    if (r.sumT > 0) {
        const double Xgw = c * r.sumXT / kShiftMinutes;
        r.TeX = r.sumT;
        r.XgValue = Xgw;
        r.Xg = resultText(Xgw, m.WynikMiejsc, !anyQuantified);
        r.UXg = m.NiepWlasnaLab ? ownEstimate(m, r.k, Xgw) : r.k * c * std::sqrt(r.sumU2) / kShiftMinutes;
        r.KXg = ratio(Xgw, m.NDS);
        if (everyInterval) {
            r.GG = c * sumGT / kShiftMinutes;
            r.DG = c * sumDT / kShiftMinutes;
        }
    }

    int highest = -1, second = -1;
    for (int i = 0; i < processes.size(); ++i) {
        const GeometricMean g = *geometricMean(processes[i].counted);
        const double u = relativeUncertainty(m, c, g);
        const double X = c * g.Xg;
        noteBelowLoq = noteBelowLoq || processes[i].belowLoq;
        r.processes << InstrumentActivityResult{X, scaled(g.GG, c), scaled(g.DG, c),
                                                m.NiepWlasnaLab ? ownEstimate(m, r.k, X) : r.k * u * X, u,
                                                processes[i].quantified};
        // Strictly greater replaces: the former highest becomes second.
        if (X > (highest >= 0 ? r.processes[highest].Xg : 0.0)) {
            second = highest;
            highest = i;
        } else if (X > (second >= 0 ? r.processes[second].Xg : 0.0)) {
            second = i;
        }
    }
    const auto store = [&](int row, QString& text, std::optional<double>& U, std::optional<double>& K) {
        if (row < 0)
            return;
        const InstrumentActivityResult& p = r.processes[row];
        text = resultText(p.Xg, m.WynikMiejsc, !p.quantified);
        U = p.UXg;
        K = ratio(p.Xg, m.NDSCH);
    };
    store(highest, r.X1Ch, r.UX1Ch, r.KX1Ch);
    store(second, r.X2Ch, r.UX2Ch, r.KX2Ch);

    if (const auto e = checkRange(r))
        return fail(*e);
    if (noteBelowLoq)
        outcome.notes << belowLoqNote(m.GranicaOznaczalnosci, QStringLiteral("ppm"));
    outcome.result = r;
    return outcome;
}

} // namespace tvx::measure::chemical
