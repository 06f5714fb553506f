#include "measure/dust/DustPersonalCalculator.h"

#include "measure/chemical/ChemicalRules.h"
#include "measure/kit/CoverageFactor.h"

namespace tvx::measure::dust {

namespace {

SamplePlace totalPlace(int row)
{
    SamplePlace p;
    p.table = QLatin1String(kPersonalSampleTable);
    p.gridTitle = totalDustGridTitle();
    p.row = row;
    p.timeColumn = kTotalTimeColumn;
    p.beforeColumn = kTotalBeforeColumn;
    p.afterColumn = kTotalAfterColumn;
    p.timeField = "CzasPobieraniaC";
    p.beforeField = "MoC";
    p.afterField = "MkC";
    p.flowField = "PrzeplywC";
    p.missingFlowMessage =
        QStringLiteral("Błąd danych. Wprowadź przepływ powietrza w aspiratorze dla pyłu całkowitego.");
    return p;
}

SamplePlace respirablePlace(int row)
{
    SamplePlace p = totalPlace(row);
    p.timeColumn = kRespirableTimeColumn;
    p.beforeColumn = kRespirableBeforeColumn;
    p.afterColumn = kRespirableAfterColumn;
    p.timeField = "CzasPobieraniaR";
    p.beforeField = "MoR";
    p.afterField = "MkR";
    p.flowField = "PrzeplywR";
    p.missingFlowMessage =
        QStringLiteral("Błąd danych. Wprowadź przepływ powietrza w aspiratorze dla pyłu respirabilnego.");
    return p;
}

} // namespace

QString totalDustGridTitle()
{
    return QStringLiteral("Oznaczenie pyłu całkowitego i respirabilnego");
}

DustPersonalOutcome computeDustPersonal(const DustPersonalInput& in)
{
    DustPersonalOutcome outcome;
    const auto fail = [&outcome](const CalcError& e) {
        outcome.error = e;
        return outcome;
    };
    if (in.rows.isEmpty())
        return fail(dustPositionError(QStringLiteral("Wprowadź wyniki z badań przed wykonaniem obliczeń.")));
    if (const auto e = chemical::validateChemicalMethod(in.method))
        return fail(*e);
    if (const auto e = checkPositionLimits(in.NDSC, in.NDSR, QStringLiteral("NDS (pył respirabilny)")))
        return fail(*e);

    DustPersonalResult r;
    r.k = coverageFactor(in.method.OblNiepRozsz);
    for (int i = 0; i < in.rows.size(); ++i) {
        SampleOutcome total, respirable;
        if (const auto e =
                gravimetricSample(in.rows[i].total, in.PrzeplywC, in.method, totalPlace(i + 1), true, total))
            return fail(*e);
        if (const auto e = gravimetricSample(in.rows[i].respirable, in.PrzeplywR, in.method,
                                             respirablePlace(i + 1), true, respirable))
            return fail(*e);
        r.totalSums.add(in.rows[i].total.minutes, total);
        r.respirableSums.add(in.rows[i].respirable.minutes, respirable);
        r.XC << total.X;
        r.XR << respirable.X;
    }
    if (const auto e = fractionIndex(r.totalSums, in.exposure, in.method, r.k, in.NDSC, true, r.total))
        return fail(*e);
    if (const auto e =
            fractionIndex(r.respirableSums, in.exposure, in.method, r.k, in.NDSR, true, r.respirable))
        return fail(*e);
    if (const auto e = checkFractionResults(r.XC + r.XR, r.total, r.respirable))
        return fail(*e);
    if (const auto e = controlFilterChanges(in.controls, QLatin1String(kPersonalControlTable), r.DM))
        return fail(*e);
    r.MSK = controlFilterMean(r.DM);

    if (r.totalSums.anyBelowLoq || r.respirableSums.anyBelowLoq)
        outcome.notes << chemical::belowLoqNote(in.method.GranicaOznaczalnosci);
    const QString controlNote = controlFilterNote(r.MSK, in.method.GranicaOznaczalnosci);
    if (!controlNote.isEmpty())
        outcome.notes << controlNote;
    outcome.result = r;
    return outcome;
}

} // namespace tvx::measure::dust
