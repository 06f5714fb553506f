#include "measure/dust/DustRules.h"

#include "measure/chemical/ChemicalRules.h"
#include "platform/math/PortableMath.h"
#include "platform/system/Formats.h"

#include <cmath>

namespace tvx::measure::dust {

using chemical::kShiftMinutes;

void FractionSums::add(double minutes, const SampleOutcome& s)
{
    if (!s.taken || !s.X)
        return;
    sumT += minutes;
    sumXT += *s.X * minutes;
    sumU2 += tvx::math::pow(minutes * s.u * *s.X, 2);
    anyQuantified = anyQuantified || !s.belowLoq;
    anyBelowLoq = anyBelowLoq || s.belowLoq;
}

CalcError dustPositionError(const QString& message, const char* field)
{
    return CalcError{message, QString::fromLatin1(field), 0, 0, QString()};
}

CalcError dustCellError(const SamplePlace& place, int column, const char* field, const QString& detail)
{
    QString message = QStringLiteral("Błąd danych: kolumna %1, wiersz %2 tabeli \"%3\" ! ")
                          .arg(column)
                          .arg(place.row)
                          .arg(place.gridTitle);
    message += detail.isEmpty() ? QStringLiteral("Popraw dane.") : detail;
    return CalcError{message, QString::fromLatin1(field), column, place.row, place.table};
}

std::optional<CalcError> checkFlow(const std::optional<double>& flow, const SamplePlace& place)
{
    if (!flow || *flow == 0)
        return dustPositionError(place.missingFlowMessage, place.flowField);
    if (!std::isfinite(*flow) || *flow < 0)
        return dustPositionError(
            QStringLiteral("Błąd danych. Przepływ powietrza w aspiratorze musi być liczbą "
                           "większą od zera."),
            place.flowField);
    return std::nullopt;
}

std::optional<CalcError> gravimetricSample(const FilterSample& s, const std::optional<double>& flow,
                                           const MethodSettings& m, const SamplePlace& place,
                                           bool weighingTwice, SampleOutcome& out)
{
    out = SampleOutcome{};
    if (!chemical::isNonNegative(s.minutes))
        return dustCellError(place, place.timeColumn, place.timeField);
    if (s.minutes == 0)
        return std::nullopt;
    out.taken = true;
    if (!chemical::isNonNegative(s.before))
        return dustCellError(place, place.beforeColumn, place.beforeField);
    if (!chemical::isNonNegative(s.after))
        return dustCellError(place, place.afterColumn, place.afterField);
    double gain = s.after - s.before;
    if (m.GranicaOznaczalnosci - kGainTolerance > gain) {
        out.belowLoq = true;
        gain = m.GranicaOznaczalnosci;
    }
    if (!(gain > 0))
        return dustCellError(
            place, place.afterColumn, place.afterField,
            QStringLiteral("Masa sączka po pobraniu nie jest większa od masy przed pobraniem, a "
                           "metoda nie określa granicy oznaczalności. Popraw dane."));
    if (const auto e = checkFlow(flow, place))
        return e;
    const double Q = *flow;
    const double weighings = weighingTwice ? 2.0 : 1.0;
    out.amount = gain;
    out.X = 1000.0 * gain / (Q * s.minutes);
    out.u = std::sqrt(
        tvx::math::pow(m.NiepewnoscBwProc / 100.0, 2) + weighings * tvx::math::pow(m.NiepewnoscAwProc / 100.0, 2) +
        weighings * tvx::math::pow(m.NiepewnoscAwJedn / gain, 2) + tvx::math::pow(m.NiepewnoscBwJedn / Q, 2));
    return std::nullopt;
}

std::optional<CalcError> fractionIndex(const FractionSums& sums, const ExposureChoice& exposure,
                                       const MethodSettings& m, double k, const std::optional<double>& limit,
                                       bool ownAbsolute, FractionIndex& out)
{
    out = FractionIndex{};
    if (sums.sumT == 0)
        return std::nullopt;
    if (!exposure.CzasPobRow)
        return dustPositionError(
            QStringLiteral("Błąd danych. Wybierz czas pobierania próbek powietrza: równy "
                           "czasowi narażenia albo mniejszy niż czas narażenia."),
            "CzasPobRow");
    const double S = std::sqrt(sums.sumU2);
    double Cw = 0;
    double U = 0;
    if (*exposure.CzasPobRow) {
        Cw = sums.sumXT / kShiftMinutes;
        U = k * S / kShiftMinutes;
    } else {
        // Without the exposure time the index would be 0: a plausible but false result.
        if (!exposure.CzasEksp || !std::isfinite(*exposure.CzasEksp) || *exposure.CzasEksp <= 0)
            return dustPositionError(
                QStringLiteral("Błąd danych. Czas pobierania próbek jest mniejszy niż czas "
                               "narażenia: wprowadź czas narażenia większy od zera [min]."),
                "CzasEksp");
        const double Te = *exposure.CzasEksp;
        Cw = (Te / kShiftMinutes) * (sums.sumXT / sums.sumT);
        U = Te * k * S / (sums.sumT * kShiftMinutes);
    }
    if (m.NiepWlasnaLab)
        U = k * (Cw * m.NiepWlasnaProc / 100.0 + (ownAbsolute ? m.NiepWlasnaJedn : 0.0));
    out.Te = sums.sumT;
    out.CwValue = Cw;
    out.UCw = U;
    out.KCw = limit ? chemical::ratio(Cw, *limit) : std::nullopt;
    out.Cw = chemical::resultText(Cw, m.WynikMiejsc, !sums.anyQuantified);
    for (const auto& v : {out.Te, out.CwValue, out.UCw, out.KCw})
        if (!chemical::finite(v))
            return chemical::outOfRangeError();
    return std::nullopt;
}

std::optional<CalcError> checkLimit(const std::optional<double>& limit, const char* field,
                                    const QString& caption)
{
    if (limit && !chemical::isNonNegative(*limit))
        return dustPositionError(
            QStringLiteral("Błąd danych. Wartość \"%1\" nie może być ujemna. Popraw opis stanowiska.")
                .arg(caption),
            field);
    return std::nullopt;
}

std::optional<CalcError> checkPositionLimits(const std::optional<double>& NDSC, const std::optional<double>& NDSR,
                                             const QString& secondCaption)
{
    if (const auto e = checkLimit(NDSC, "NDSC", QStringLiteral("NDS (pył całkowity)")))
        return e;
    return checkLimit(NDSR, "NDSR", secondCaption);
}

std::optional<CalcError> checkFractionResults(const QList<std::optional<double>>& concentrations,
                                              const FractionIndex& total, const FractionIndex& second)
{
    for (const std::optional<double>& x : concentrations)
        if (!chemical::finite(x))
            return chemical::outOfRangeError();
    if (total.Cw.size() > chemical::kResultTextSize)
        return chemical::resultTooLongError("CwC");
    if (second.Cw.size() > chemical::kResultTextSize)
        return chemical::resultTooLongError("CwR");
    return std::nullopt;
}

QString controlFiltersTitle()
{
    return QStringLiteral("Sączki kontrolne");
}

std::optional<CalcError> controlFilterChanges(const QList<ControlFilter>& controls, const QString& table,
                                              QList<double>& changes)
{
    SamplePlace place;
    place.table = table;
    place.gridTitle = controlFiltersTitle();
    for (int i = 0; i < controls.size(); ++i) {
        place.row = i + 1;
        if (!chemical::isNonNegative(controls[i].before))
            return dustCellError(place, 2, "Mo");
        if (!chemical::isNonNegative(controls[i].after))
            return dustCellError(place, 3, "Mk");
        changes << controls[i].before - controls[i].after;
    }
    return std::nullopt;
}

double controlFilterMean(const QList<double>& changes)
{
    if (changes.isEmpty())
        return 0;
    double sum = 0;
    for (double d : changes)
        sum += d;
    return sum / double(changes.size());
}

QString controlFilterNote(double mean, double loq)
{
    if (!(std::fabs(mean) > loq))
        return {};
    return QStringLiteral("Średnia zmiana masy sączków kontrolnych = ") + formats::fixed(mean, 3) +
           QStringLiteral("mg, przekracza granicę oznaczenia ilościowego analizy wagowej = ") +
           formats::general(loq) + QStringLiteral("mg.");
}

} // namespace tvx::measure::dust
