/*
 * Implements the shared vibration helpers. Value lists are read through parseValueList and kept
 * only if every number is finite and non-negative. Readings are floored at the limit of
 * quantification before their rms and mean uncertainty are taken. The method's terms are checked
 * through methodTermsError.
 */
#include "measure/vibration/VibrationStatistics.h"

#include "measure/common/MethodTerms.h"
#include "measure/common/ValueList.h"
#include "platform/system/Formats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tvx::measure::vibration {

namespace {

// True for an empty list, so readNonNegativeList has to reject emptiness itself, while
// readOptionalList lets it through.
bool usable(const QList<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v) && v >= 0; });
}

} // namespace

double meanUncertainty(const QList<double>& values)
{
    const qsizetype n = values.size();
    if (n < 2)
        return 0;
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / double(n);
    double squares = 0;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    // For 1, 2, 3 the mean is 2 and the squares sum to 2, giving sqrt(2 / (3 · 2)) ≈ 0.577.
    return std::sqrt(squares / (double(n) * double(n - 1)));
}

DurationStatistics durationStatistics(const QList<double>& minutes)
{
    DurationStatistics d;
    if (minutes.isEmpty())
        return d;
    d.mean = std::accumulate(minutes.begin(), minutes.end(), 0.0) / double(minutes.size());
    d.uncertainty = meanUncertainty(minutes);
    return d;
}

// The list is taken by value, so the flooring below changes only this copy. With loq 0.1 and
// readings 0.05 and 0.3, the list becomes 0.1 and 0.3. That gives rms sqrt(0.05) ≈ 0.224 and
// meanUncertainty 0.1, and replaced is set.
AxisStatistics axisStatistics(QList<double> readings, double loq)
{
    AxisStatistics a;
    if (readings.isEmpty())
        return a;
    for (double& r : readings)
        if (r < loq) {
            r = loq;
            a.replaced = true;
        }
    double squares = 0;
    for (double r : readings)
        squares += r * r;
    a.rms = std::sqrt(squares / double(readings.size()));
    a.meanUncertainty = meanUncertainty(readings);
    return a;
}

std::optional<QList<double>> readNonNegativeList(const QString& text)
{
    const ParsedValueList parsed = parseValueList(text);
    if (!parsed.ok() || parsed.values.isEmpty() || !usable(parsed.values))
        return std::nullopt;
    return parsed.values;
}

std::optional<QList<double>> readOptionalList(const QString& text)
{
    const ParsedValueList parsed = parseValueList(text);
    if (!parsed.ok() || !usable(parsed.values))
        return std::nullopt;
    return parsed.values;
}

std::optional<CalcError> methodError(const MethodSettings& m)
{
    return methodTermsError(m, {{"NiepewnoscBwProc", m.NiepewnoscBwProc},
                                {"NiepewnoscBwJedn", m.NiepewnoscBwJedn},
                                {"NiepWlasnaProc", m.NiepWlasnaProc},
                                {"NiepWlasnaJedn", m.NiepWlasnaJedn},
                                {"GranicaOznaczalnosci", m.GranicaOznaczalnosci}});
}

std::optional<CalcError> commonInputError(bool noRows, const MethodSettings& method)
{
    // The rows check comes first, so an empty grid reports that message even when the method terms
    // are also bad.
    if (noRows)
        return CalcError(QStringLiteral("Wprowadź wyniki z badań przed wykonaniem obliczeń."));
    return methodError(method);
}

double ownUncertainty(const MethodSettings& m, double value, double k)
{
    // With NiepWlasnaProc 5, NiepWlasnaJedn 0.02, value 0.8 and k 2: (0.04 + 0.02) · 2 = 0.12.
    return (m.NiepWlasnaProc / 100.0 * value + m.NiepWlasnaJedn) * k;
}

QString belowLoqNote(double loq)
{
    return QStringLiteral("Dla wyników pomiaru poniżej granicy oznaczalności = ") + formats::general(loq) +
           QStringLiteral(" , przyjęto w obliczeniach wskaźnika ekspozycji granicę oznaczalności.");
}

CalcError dataError(const char* field, int column, int row, const QString& ending, const QString& table)
{
    return CalcError(QStringLiteral("Błąd danych: kolumna %1, wiersz %2").arg(column).arg(row) + ending,
                     QLatin1String(field), column, row, table);
}

} // namespace tvx::measure::vibration
