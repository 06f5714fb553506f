#include "measure/noise/NoiseCalculator.h"

#include "measure/kit/CoverageFactor.h"
#include "measure/common/ValueList.h"
#include "platform/math/PortableMath.h"
#include "platform/system/Formats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tvx::measure::noise {

namespace {

// The results grid's value-list columns: their number in the grid, as the
// messages name them, and the stored field behind each.
struct Column {
    int number;
    const char* field;
};
constexpr Column kCzasEksp{2, "CzasEksp"};
constexpr Column kLAEQi{3, "LAEQi"};
constexpr Column kLAMaks{4, "LAMaks"};
constexpr Column kLCPIK{5, "LCPIK"};

// Typed levels carry a few decimals at most, so a spread that really exceeds
// the limit does so by at least 0,001 dB; the difference of two doubles near
// 100 dB errs by about 1e-14. A margin between the two keeps 85,3 - 82,3 at
// exactly 3,0 dB (no warning) and 85,31 - 82,3 above it.
constexpr double kSpreadTolerance = 1e-9;

// 4,34 = 10 / ln 10 rounded as the standard prints it: dL/dT of 10 lg T.
constexpr double kDurationSensitivity = 4.34;

CalcError at(const Column& column, int row, const QString& message)
{
    return CalcError{message, QString::fromLatin1(column.field), column.number, row, QString()};
}

CalcError dataError(const Column& column, int row)
{
    return at(
        column, row,
        QStringLiteral("Błąd danych: kolumna %1, wiersz %2 ! Popraw dane.").arg(column.number).arg(row));
}

CalcError spreadWarning(int row)
{
    return at(kLAEQi, row,
              QStringLiteral("Różnica między największym a najmniejszym zmierzonym poziomem ciśnienia "
                             "akustycznego przekracza 3,0 dB, w: kolumnie 3, wiersz %1 ! Popraw dane.")
                  .arg(row));
}

CalcError zeroDurationError(int row)
{
    return at(kCzasEksp, row,
              QStringLiteral("Średni czas trwania czynności Tm wynosi 0 min, obliczenie poziomu ekspozycji "
                             "jest niemożliwe: kolumna 2, wiersz %1 ! Popraw dane.")
                  .arg(row));
}

CalcError levelRangeError(const Column& column, int row, double level)
{
    return at(column, row,
              QStringLiteral("Poziom %3 dB jest poza zakresem od 0 do 200 dB: kolumna %1, wiersz %2 ! "
                             "Popraw dane.")
                  .arg(column.number)
                  .arg(row)
                  .arg(tvx::formats::general(level)));
}

CalcError durationRangeError(int row, double minutes)
{
    return at(kCzasEksp, row,
              QStringLiteral("Czas trwania %2 min jest poza zakresem od 0 do 10080 min (jeden tydzień): "
                             "kolumna 2, wiersz %1 ! Popraw dane.")
                  .arg(row)
                  .arg(tvx::formats::general(minutes)));
}

// The method's errors name its field; they have no grid column or row.
CalcError methodError(const char* field, const QString& message)
{
    return CalcError{message, QString::fromLatin1(field), 0, 0, QStringLiteral("METODYBADLAB")};
}

CalcError outOfRangeError()
{
    return CalcError{QStringLiteral("Wyniki obliczeń wykraczają poza zakres liczb. Sprawdź wprowadzone "
                                    "poziomy ciśnienia akustycznego."),
                     QString(), 0, 0, QString()};
}

CalcError noRowsError()
{
    return CalcError{QStringLiteral("Wprowadź wyniki z badań przed wykonaniem obliczeń."), QString(), 0, 0,
                     QString()};
}

// The parsed value lists of one row.
struct TaskData {
    QList<double> durations;
    QList<double> levels;
    QList<double> maxima;
    QList<double> peaks;
};

// A value list that is not numbers, or holds no number at all, is bad data
// of its column: an empty list would make the task's level or duration
// meaningless.
std::optional<QList<double>> readColumn(const QString& text)
{
    ParsedValueList parsed = parseValueList(text);
    if (!parsed.ok() || parsed.values.isEmpty())
        return std::nullopt;
    if (!std::all_of(parsed.values.begin(), parsed.values.end(), [](double v) { return std::isfinite(v); }))
        return std::nullopt;
    return parsed.values;
}

// The first item of `values` outside [lowest, highest].
std::optional<double> outside(const QList<double>& values, double lowest, double highest)
{
    const auto it =
        std::find_if(values.begin(), values.end(), [&](double v) { return v < lowest || v > highest; });
    return it == values.end() ? std::nullopt : std::optional<double>(*it);
}

// A read column whose levels all lie in the physical range, or its error.
std::optional<CalcError> readLevels(const QString& text, const Column& column, int row, QList<double>& into)
{
    const auto levels = readColumn(text);
    if (!levels)
        return dataError(column, row);
    if (const auto bad = outside(*levels, kLowestLevel, kHighestLevel))
        return levelRangeError(column, row, *bad);
    into = *levels;
    return std::nullopt;
}

// The method's uncertainty settings: components that cannot be negative and
// a mode that must be one of the three the method form offers.
std::optional<CalcError> validateMethod(const NoiseMethod& m)
{
    const std::pair<const char*, double> components[] = {{"NiepewnoscBwProc", m.NiepewnoscBwProc},
                                                         {"NiepewnoscBwJedn", m.NiepewnoscBwJedn},
                                                         {"NiepewnoscRozszeLAMAX", m.NiepewnoscRozszeLAMAX},
                                                         {"NiepewnoscRozszeLCPIK", m.NiepewnoscRozszeLCPIK},
                                                         {"NiepWlasnaProc", m.NiepWlasnaProc},
                                                         {"NiepWlasnaJedn", m.NiepWlasnaJedn}};
    for (const auto& [field, value] : components) {
        if (!std::isfinite(value))
            return methodError(field, QStringLiteral("Składowa niepewności %1 metody badawczej nie jest "
                                                     "poprawną liczbą. Popraw metodę badawczą.")
                                          .arg(QLatin1String(field)));
        if (value < 0)
            return methodError(field, QStringLiteral("Składowa niepewności %1 metody badawczej wynosi %2, a "
                                                     "nie może być ujemna. Popraw metodę badawczą.")
                                          .arg(QLatin1String(field), tvx::formats::general(value)));
    }
    if (m.OblNiepRozsz < 1 || m.OblNiepRozsz > 3)
        return methodError("OblNiepRozsz",
                           QStringLiteral("Nieznany sposób wyznaczania niepewności w metodzie badawczej "
                                          "(OblNiepRozsz = %1): dozwolone są wartości 1, 2 i 3. Popraw "
                                          "metodę badawczą.")
                               .arg(m.OblNiepRozsz));
    return std::nullopt;
}

double largestFromZero(const QList<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0,
                           [](double a, double b) { return std::max(a, b); });
}

double arithmeticMean(const QList<double>& values)
{
    if (values.isEmpty())
        return 0;
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

bool spreadExceedsLimit(const QList<double>& levels)
{
    const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
    return *hi - *lo - kSpreadLimit > kSpreadTolerance;
}

// Validation before anything is computed: rows in table order, columns 2 to 5
// within a row; the first bad list ends it.
std::optional<CalcError> validate(const NoiseInput& input, QList<TaskData>& tasks, QList<CalcError>& warnings)
{
    for (int i = 0; i < input.rows.size(); ++i) {
        const NoiseTaskRow& row = input.rows[i];
        const int r = i + 1;
        TaskData task;

        const auto durations = readColumn(row.CzasEksp);
        if (!durations)
            return dataError(kCzasEksp, r);
        if (const auto bad = outside(*durations, 0.0, kLongestDuration))
            return durationRangeError(r, *bad);
        task.durations = *durations;

        if (auto error = readLevels(row.LAEQi, kLAEQi, r, task.levels))
            return error;
        if (task.levels.size() <= 3 && spreadExceedsLimit(task.levels))
            warnings.append(spreadWarning(r));
        if (auto error = readLevels(row.LAMaks, kLAMaks, r, task.maxima))
            return error;
        if (auto error = readLevels(row.LCPIK, kLCPIK, r, task.peaks))
            return error;

        tasks.append(task);
    }
    return std::nullopt;
}

// One task's two terms of the combined variance of an energy-weighted level:
// c a^2 (u 1a^2 + u Bw^2) for the level and (c b u T)^2 for the duration; the
// method's relative component is taken of the position's level `level`.
struct VarianceTerms {
    double level = 0;
    double duration = 0;
};

VarianceTerms varianceTerms(double ca, double cb, const NoiseTaskResult& t, const NoiseMethod& method,
                            double level)
{
    const double relative = method.NiepewnoscBwProc * level / 100.0;
    const double methodSq = method.NiepewnoscBwJedn * method.NiepewnoscBwJedn + relative * relative;
    return VarianceTerms{ca * ca * (t.u1a * t.u1a + methodSq), (cb * t.uTm) * (cb * t.uTm)};
}

double ownUncertainty(const NoiseMethod& method, double value)
{
    return method.NiepWlasnaProc / 100.0 * value + method.NiepWlasnaJedn;
}

bool allFinite(const NoiseResult& r)
{
    const double values[] = {r.Te,    r.LAEQTe, r.ULAEQTe, r.LEX8h, r.ULEX8h, r.KLEX8h,
                             r.LMaks, r.ULMaks, r.KLMaks,  r.LCPIK, r.ULCPIK, r.KLCPIK};
    if (!std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); }))
        return false;
    return std::all_of(r.rows.begin(), r.rows.end(), [](const NoiseTaskResult& t) {
        return std::isfinite(t.LAEQj) && std::isfinite(t.LEX8j) && std::isfinite(t.LMax) &&
               std::isfinite(t.LPik);
    });
}

} // namespace

double meanUncertainty(const QList<double>& values)
{
    const qsizetype n = values.size();
    if (n < 2)
        return 0;
    const double mean = arithmeticMean(values);
    double squares = 0;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    return std::sqrt(squares / (double(n) * double(n - 1)));
}

double energyMean(const QList<double>& levels)
{
    if (levels.isEmpty())
        return 0;
    double sum = 0;
    for (double l : levels)
        sum += tvx::math::pow(10.0, 0.1 * l);
    const double mean = sum / double(levels.size());
    return mean > 0 ? 10.0 * tvx::math::log10(mean) : 0.0;
}

NoiseOutcome computeNoise(const NoiseInput& input)
{
    NoiseOutcome outcome;
    if (input.rows.isEmpty()) {
        outcome.error = noRowsError();
        return outcome;
    }

    if (std::optional<CalcError> error = validateMethod(input.method)) {
        outcome.error = error;
        return outcome;
    }

    QList<TaskData> tasks;
    if (std::optional<CalcError> error = validate(input, tasks, outcome.warnings)) {
        outcome.error = error;
        return outcome;
    }

    const NoiseMethod& method = input.method;
    const double t0 = input.period.referenceMinutes;
    NoiseResult r;
    r.k = coverageFactor(method.OblNiepRozsz);

    // Durations, maxima, peaks and task levels, row by row.
    double energyTime = 0; // sum of T m 10^(0,1 L m)
    for (int i = 0; i < tasks.size(); ++i) {
        const TaskData& task = tasks[i];
        NoiseTaskResult t;
        t.Tm = arithmeticMean(task.durations);
        if (!(t.Tm > 0)) {
            outcome.error = zeroDurationError(i + 1);
            return outcome;
        }
        t.uTm = meanUncertainty(task.durations);
        t.LMax = largestFromZero(task.maxima);
        t.LPik = largestFromZero(task.peaks);
        t.LAEQj = energyMean(task.levels);
        t.LEX8j = t.LAEQj + 10.0 * tvx::math::log10(t.Tm / t0);
        t.u1a = meanUncertainty(task.levels);

        r.Te += t.Tm;
        r.LMaks = std::max(r.LMaks, t.LMax);
        r.LCPIK = std::max(r.LCPIK, t.LPik);
        energyTime += t.Tm * tvx::math::pow(10.0, 0.1 * t.LAEQj);
        r.rows.append(t);
    }

    r.KLMaks = tvx::math::pow(10.0, 0.05 * (r.LMaks - kLimitLAMax));
    r.KLCPIK = tvx::math::pow(10.0, 0.05 * (r.LCPIK - kLimitLCPeak));
    r.LAEQTe = 10.0 * tvx::math::log10(energyTime / r.Te);
    r.LEX8h = r.LAEQTe + 10.0 * tvx::math::log10(r.Te / t0);
    r.KLEX8h = tvx::math::pow(10.0, 0.1 * (r.LEX8h - kLimitLEX8h));

    double varianceEx = 0;
    double varianceTe = 0;
    for (NoiseTaskResult& t : r.rows) {
        t.ca = (t.Tm / t0) * tvx::math::pow(10.0, 0.1 * (t.LAEQj - r.LEX8h));
        t.cb = kDurationSensitivity * t.ca / t.Tm;
        t.da = (t.Tm / r.Te) * tvx::math::pow(10.0, 0.1 * (t.LAEQj - r.LAEQTe));
        t.db = kDurationSensitivity * t.da / t.Tm;
        const VarianceTerms ex = varianceTerms(t.ca, t.cb, t, method, r.LEX8h);
        const VarianceTerms te = varianceTerms(t.da, t.db, t, method, r.LAEQTe);
        t.levelTerm = ex.level;
        t.durationTerm = ex.duration;
        varianceEx += ex.level + ex.duration;
        varianceTe += te.level + te.duration;
    }

    if (method.NiepWlasnaLab) {
        r.uLEX8h = ownUncertainty(method, r.LEX8h);
        r.uLAEQTe = ownUncertainty(method, r.LAEQTe);
        r.ULMaks = ownUncertainty(method, r.LMaks) * r.k;
        r.ULCPIK = ownUncertainty(method, r.LCPIK) * r.k;
    } else {
        r.uLEX8h = std::sqrt(varianceEx);
        r.uLAEQTe = std::sqrt(varianceTe);
        r.ULMaks = r.k * method.NiepewnoscRozszeLAMAX;
        r.ULCPIK = r.k * method.NiepewnoscRozszeLCPIK;
    }
    r.ULEX8h = r.k * r.uLEX8h;
    r.ULAEQTe = r.k * r.uLAEQTe;

    if (!allFinite(r)) {
        outcome.error = outOfRangeError();
        return outcome;
    }
    outcome.result = r;
    return outcome;
}

} // namespace tvx::measure::noise
