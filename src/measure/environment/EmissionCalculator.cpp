#include "measure/environment/EmissionCalculator.h"

#include "measure/kit/CoverageFactor.h"
#include "measure/common/ValueList.h"
#include "measure/noise/NoiseCalculator.h"
#include "platform/math/PortableMath.h"
#include "platform/system/Formats.h"

#include <algorithm>
#include <cmath>

namespace tvx::measure::environment {

namespace {

/// A small allowance so that a spread or a difference typed as exactly 4,0 dB
/// (or 3 or 10 dB) is not read as more than that through the binary form of
/// the levels.
constexpr double kTolerance = 1e-9;

/// The typed values of one row, checked.
struct RowData {
    QList<double> times;
    QList<double> levels;
    QList<double> background;
};

QString periodName(Period period)
{
    return period == Period::Day ? QStringLiteral("Pora dnia") : QStringLiteral("Pora nocy");
}

QString rowsTable(Period period)
{
    return period == Period::Day ? QStringLiteral("HALSRDWYNIKI") : QStringLiteral("HALSRNWYNIKI");
}

CalcError dataError(Period period, int column, int row, const QString& field)
{
    return CalcError(QStringLiteral("Błąd danych, tabela \"%1\": kolumna %2, wiersz %3 ! Popraw dane.")
                         .arg(periodTitle(period))
                         .arg(column)
                         .arg(row),
                     field, column, row, rowsTable(period));
}

/// The level of one LAK item: the text before its "/", which must be a number.
std::optional<double> levelOf(const QString& item)
{
    const qsizetype slash = item.indexOf(u'/');
    if (slash <= 0)
        return std::nullopt; // no "/" (a time alone) or nothing before it: no level
    const ParsedValueList level = parseValueList(item.left(slash));
    if (!level.ok() || level.values.size() != 1)
        return std::nullopt;
    return level.values.first();
}

/// The largest spread of n measurements that needs no more of them; none from seven on.
std::optional<double> spreadLimit(qsizetype n)
{
    if (n <= 3)
        return 2.0;
    if (n == 4)
        return 4.0;
    if (n == 5)
        return 6.0;
    if (n == 6)
        return 7.0;
    return std::nullopt;
}

std::optional<CalcError> validate(Period period, const QList<EmissionRow>& rows, QList<RowData>& data,
                                  QList<CalcError>& warnings)
{
    for (int i = 0; i < rows.size(); ++i) {
        const int r = i + 1;
        RowData d;
        const ParsedValueList times = parseValueList(rows[i].CzasTp);
        if (!times.ok())
            return dataError(period, 2, r, QStringLiteral("CzasTp"));
        d.times = times.values;
        const ParsedValueList background = parseValueList(rows[i].LATlo);
        if (!background.ok())
            return dataError(period, 4, r, QStringLiteral("LATlo"));
        d.background = background.values;
        const QStringList items = splitValueList(rows[i].LAK);
        // Every measurement needs its level: one without it cannot enter a mean.
        if (items.isEmpty())
            return dataError(period, 3, r, QStringLiteral("LAK"));
        for (const QString& item : items) {
            const std::optional<double> level = levelOf(item);
            if (!level)
                return dataError(period, 3, r, QStringLiteral("LAK"));
            d.levels << *level;
        }
        const double spread = *std::max_element(d.levels.begin(), d.levels.end()) -
                              *std::min_element(d.levels.begin(), d.levels.end());
        const std::optional<double> limit = spreadLimit(d.levels.size());
        if (limit && spread > *limit + kTolerance)
            warnings << CalcError(QStringLiteral("%1 - Wykonano za małą liczbę pomiarów w wierszu %2. Rozstęp R= "
                                                 "%3dB. Popraw dane!")
                                      .arg(periodName(period))
                                      .arg(r)
                                      .arg(formats::fixed(spread, 1)),
                                  QStringLiteral("LAK"), 3, r, rowsTable(period));
        data << d;
    }
    return std::nullopt;
}

double mean(const QList<double>& values)
{
    if (values.isEmpty())
        return 0;
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum / double(values.size());
}

double energy(double level)
{
    return tvx::math::pow(10.0, 0.1 * level);
}

std::optional<CalcError> computePeriod(Period period, const QList<RowData>& data, const MethodSettings& method,
                                       double k, PeriodResult& out, QList<CalcError>& warnings)
{
    if (data.isEmpty())
        return std::nullopt; // the period was not measured: its fields stay empty
    const double T = period == Period::Day ? kDayMinutes : kNightMinutes;
    double emitted = 0, measured = 0;
    for (int i = 0; i < data.size(); ++i) {
        const int r = i + 1;
        const RowData& d = data[i];
        EmissionRowResult row;
        row.levels = int(d.levels.size());
        row.tp = mean(d.times);
        row.uTp = noise::meanUncertainty(d.times);
        if (!(row.tp > 0))
            return CalcError(QStringLiteral("%1 - Czas pracy źródeł tp w wierszu %2 wynosi 0 min: bez czasu pracy "
                                            "nie można wyznaczyć wskaźnika. Popraw dane!")
                                 .arg(periodName(period))
                                 .arg(r),
                             QStringLiteral("CzasTp"), 2, r, rowsTable(period));
        row.LAsr = noise::energyMean(d.levels);
        row.uLAsr = noise::meanUncertainty(d.levels);
        row.LAsrTlo = noise::energyMean(d.background);
        row.uTlo = noise::meanUncertainty(d.background);
        if (d.background.isEmpty()) {
            row.LAek = row.LAsr;
        } else {
            const double difference = row.LAsr - row.LAsrTlo;
            if (!(difference > 0))
                return CalcError(QStringLiteral("%1 - W wierszu %2 poziom tła LAśr,t nie jest niższy od zmierzonego "
                                                "poziomu LAśr: nie można wyznaczyć poziomu emisji LAek. Popraw dane!")
                                     .arg(periodName(period))
                                     .arg(r),
                                 QStringLiteral("LATlo"), 4, r, rowsTable(period));
            if (difference > kNoCorrectionAbove + kTolerance) {
                row.LAek = row.LAsr;
            } else if (difference > kUpperLimitAtOrBelow + kTolerance) {
                row.correction = BackgroundCorrection::Subtracted;
                row.LAek = 10.0 * tvx::math::log10(energy(row.LAsr) - energy(row.LAsrTlo));
            } else {
                row.correction = BackgroundCorrection::UpperLimit;
                row.LAek = row.LAsr;
                warnings << CalcError(QStringLiteral("%1 - W wierszu %2 poziom tła jest niższy od zmierzonego poziomu "
                                                     "tylko o %3 dB (nie więcej niż 3 dB): tła nie można odjąć, "
                                                     "poziom emisji LAek przyjęto równy zmierzonemu LAśr jako "
                                                     "górne oszacowanie.")
                                          .arg(periodName(period))
                                          .arg(r)
                                          .arg(formats::fixed(difference, 1)),
                                      QStringLiteral("LATlo"), 4, r, rowsTable(period));
            }
        }
        out.T += row.tp;
        emitted += row.tp * energy(row.LAek);
        measured += row.tp * energy(row.LAsr);
        out.rows << row;
    }
    // L = 10 lg(sum tp 10^(0,1 LAek) / Ttot) and the index L + 10 lg(Ttot / T).
    out.LAeq = 10.0 * tvx::math::log10(emitted / out.T) + 10.0 * tvx::math::log10(out.T / T);
    out.LAeqT = 10.0 * tvx::math::log10(measured / out.T) + 10.0 * tvx::math::log10(out.T / T);
    if (method.NiepWlasnaLab) {
        out.ULAeq = (method.NiepWlasnaProc / 100.0 * out.LAeq + method.NiepWlasnaJedn) * k;
        out.u = out.ULAeq / k;
    } else {
        double variance = 0;
        for (EmissionRowResult& row : out.rows) {
            row.c = energy(row.LAek - out.LAeq) * row.tp / T;
            row.d = kTimeSensitivity * row.c / row.tp;
            const double a = energy(row.LAsr - row.LAek);
            const double b = energy(row.LAsrTlo - row.LAek);
            row.uLAek = std::sqrt(tvx::math::pow(a * row.uLAsr, 2) + tvx::math::pow(b * row.uTlo, 2));
            variance += tvx::math::pow(row.c * row.uLAek, 2) + tvx::math::pow(row.d * row.uTp, 2);
        }
        variance += tvx::math::pow(method.NiepewnoscBwJedn, 2) + tvx::math::pow(method.NiepewnoscBwProc * out.LAeq / 100.0, 2);
        out.u = std::sqrt(variance);
        out.ULAeq = k * out.u;
    }
    out.computed = true;
    return std::nullopt;
}

} // namespace

QString periodTitle(Period period)
{
    return period == Period::Day ? QStringLiteral("Pora dnia (8 najniekorzystniejszych godzin między 6:00 do 22:00 "
                                                  "T=480min)")
                                 : QStringLiteral("Pora nocy (1 najniekorzystniejsza godzina między 22:00 do 6:00 "
                                                  "T=60min)");
}

QString noResultsText()
{
    return QStringLiteral("Wprowadź wyniki z badań przed wykonaniem obliczeń.");
}

EmissionOutcome computeEmission(const EmissionInput& input)
{
    EmissionOutcome outcome;
    if (input.day.isEmpty() && input.night.isEmpty()) {
        outcome.error = CalcError(noResultsText());
        return outcome;
    }
    QList<RowData> day, night;
    if (std::optional<CalcError> e = validate(Period::Day, input.day, day, outcome.warnings)) {
        outcome.error = e;
        return outcome;
    }
    if (std::optional<CalcError> e = validate(Period::Night, input.night, night, outcome.warnings)) {
        outcome.error = e;
        return outcome;
    }
    EmissionResult r;
    r.k = coverageFactor(input.method.OblNiepRozsz);
    if (std::optional<CalcError> e = computePeriod(Period::Day, day, input.method, r.k, r.day, outcome.warnings)) {
        outcome.error = e;
        return outcome;
    }
    if (std::optional<CalcError> e =
            computePeriod(Period::Night, night, input.method, r.k, r.night, outcome.warnings)) {
        outcome.error = e;
        return outcome;
    }
    outcome.result = r;
    return outcome;
}

} // namespace tvx::measure::environment
