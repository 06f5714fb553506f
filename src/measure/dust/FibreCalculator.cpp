#include "measure/dust/FibreCalculator.h"

#include "measure/chemical/ChemicalRules.h"
#include "measure/kit/CoverageFactor.h"
#include "platform/math/PortableMath.h"
#include "platform/system/Formats.h"

#include <cmath>

namespace tvx::measure::dust {

namespace {

SamplePlace dustPlace(int row)
{
    SamplePlace p;
    p.table = QLatin1String(kFibreDustTable);
    p.gridTitle = fibreDustGridTitle();
    p.row = row;
    p.timeField = "CzasPobieraniaC";
    p.beforeField = "MoC";
    p.afterField = "MkC";
    p.flowField = "PrzeplywC";
    p.missingFlowMessage =
        QStringLiteral("Błąd danych. Wprowadź przepływ powietrza w aspiratorze dla pyłu całkowitego.");
    return p;
}

SamplePlace fibrePlace(int row)
{
    SamplePlace p;
    p.table = QLatin1String(kFibreCountTable);
    p.gridTitle = fibreGridTitle();
    p.row = row;
    p.timeField = "CzasPobieraniaC";
    p.beforeField = "LC";
    p.afterField = "LC";
    p.flowField = "PrzeplywR";
    p.missingFlowMessage =
        QStringLiteral("Błąd danych. Wprowadź przepływ powietrza w aspiratorze dla włókien respirabilnych.");
    return p;
}

std::optional<CalcError> fibreSample(const FibreSample& s, const std::optional<double>& flow,
                                     const MethodSettings& m, double loq, const SamplePlace& place,
                                     SampleOutcome& out)
{
    out = SampleOutcome{};
    if (!chemical::isNonNegative(s.minutes))
        return dustCellError(place, 3, "CzasPobieraniaC");
    if (s.minutes == 0)
        return std::nullopt;
    out.taken = true;
    if (!chemical::isNonNegative(s.fibres))
        return dustCellError(place, 4, "LC");
    double N = s.fibres;
    if (loq - kFibreTolerance > N) {
        out.belowLoq = true;
        N = loq;
    }
    if (!(N > 0))
        return dustCellError(place, 4, "LC",
                             QStringLiteral("Na sączku nie policzono włókien, a metoda nie określa granicy "
                                            "oznaczalności włókien. Popraw dane."));
    if (const auto e = checkFlow(flow, place))
        return e;
    const double Q = *flow;
    out.amount = N;
    out.X = N * 0.001 / (Q * s.minutes);
    out.u = std::sqrt(tvx::math::pow(m.NiepewnoscBwProc / 100.0, 2) + tvx::math::pow(m.NiepewnoscRozszeLAMAX / 100.0, 2) +
                      tvx::math::pow(m.NiepewnoscRozszeLCPIK / N, 2) + tvx::math::pow(m.NiepewnoscBwJedn / Q, 2));
    return std::nullopt;
}

} // namespace

QString fibreDustGridTitle()
{
    return QStringLiteral("Oznaczenie pyłu całkowitego");
}

QString fibreGridTitle()
{
    return QStringLiteral("Oznaczenie włókien respirabilnych");
}

FibreOutcome computeFibres(const FibreInput& in)
{
    FibreOutcome outcome;
    const auto fail = [&outcome](const CalcError& e) {
        outcome.error = e;
        return outcome;
    };
    if (in.dust.isEmpty() && in.fibres.isEmpty())
        return fail(dustPositionError(QStringLiteral("Wprowadź wyniki z badań przed wykonaniem obliczeń.")));
    const MethodSettings& m = in.method;
    if (const auto e = chemical::validateChemicalMethod(m))
        return fail(*e);
    for (const auto& [field, caption, value] :
         {std::tuple{"NiepewnoscRozszeLAMAX", "niepewność oznaczenia włókien na sączku [%]",
                     m.NiepewnoscRozszeLAMAX},
          std::tuple{"NiepewnoscRozszeLCPIK", "niepewność oznaczenia włókien na sączku [wł.]",
                     m.NiepewnoscRozszeLCPIK},
          std::tuple{"PrzelicznikPPMnaMG", "granica oznaczalności włókien [wł./mm2]", m.PrzelicznikPPMnaMG}})
        if (!chemical::isNonNegative(value))
            return fail(
                dustPositionError(QStringLiteral("Błąd danych metody badawczej: wartość \"%1\" nie może być "
                                                 "ujemna. Popraw dane metody.")
                                      .arg(QString::fromUtf8(caption)),
                                  field));
    if (const auto e = checkPositionLimits(in.NDSC, in.NDSR, QStringLiteral("NDS (włókna respirabilne)")))
        return fail(*e);

    FibreResult r;
    r.k = coverageFactor(m.OblNiepRozsz);
    r.fibreLoq = m.PrzelicznikPPMnaMG * kFibreFilterArea;
    FractionSums dust, fibres;
    for (int i = 0; i < in.dust.size(); ++i) {
        SampleOutcome s;
        if (const auto e = gravimetricSample(in.dust[i], in.PrzeplywC, m, dustPlace(i + 1), true, s))
            return fail(*e);
        dust.add(in.dust[i].minutes, s);
        r.dustX << s.X;
    }
    for (int i = 0; i < in.fibres.size(); ++i) {
        SampleOutcome s;
        if (const auto e = fibreSample(in.fibres[i], in.PrzeplywR, m, r.fibreLoq, fibrePlace(i + 1), s))
            return fail(*e);
        fibres.add(in.fibres[i].minutes, s);
        r.fibreX << s.X;
    }
    // The laboratory's own absolute uncertainty is in fibres/cm3: it is no part of the dust's index in mg/m3.
    if (const auto e = fractionIndex(dust, in.exposure, m, r.k, in.NDSC, false, r.dust))
        return fail(*e);
    if (const auto e = fractionIndex(fibres, in.exposure, m, r.k, in.NDSR, true, r.fibres))
        return fail(*e);
    if (const auto e = checkFractionResults(r.dustX + r.fibreX, r.dust, r.fibres))
        return fail(*e);
    QList<double> changes;
    if (const auto e = controlFilterChanges(in.controls, QLatin1String(kFibreControlTable), changes))
        return fail(*e);
    r.MSK = controlFilterMean(changes);

    if (dust.anyBelowLoq || fibres.anyBelowLoq)
        outcome.notes << QStringLiteral("Dla wyników pomiaru poniżej granicy oznaczalności = ") +
                             formats::general(m.GranicaOznaczalnosci) + QStringLiteral("mg i ") +
                             formats::general(r.fibreLoq) +
                             QStringLiteral(
                                 " włókien na filtrze, przyjęto w obliczeniach wskaźnika ekspozycji "
                                 "granicę oznaczalności.");
    const QString controlNote = controlFilterNote(r.MSK, m.GranicaOznaczalnosci);
    if (!controlNote.isEmpty())
        outcome.notes << controlNote;
    outcome.result = r;
    return outcome;
}

} // namespace tvx::measure::dust
