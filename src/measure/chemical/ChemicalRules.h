#pragma once

#include <cmath>
#include <optional>

#include "measure/kit/CalcError.h"
#include "measure/kit/MethodSettings.h"

#include <QString>

#include <optional>

/// The rules every chemical agent's "Oblicz" shares (personal sampling,
/// stationary sampling, direct-reading instruments): the shift length, the
/// checks of the method's numbers, the conversion of a sampled volume to
/// 20 °C and 1013 hPa, the laboratory's own uncertainty estimate, the result
/// texts with their "poniżej " and the ratios to a limit. Pure functions.
namespace tvx::measure::chemical {

/// The length of the shift every exposure index refers to, minutes.
inline constexpr double kShiftMinutes = 480.0;
/// Kelvin of 0 °C as the conversion to reference conditions takes it.
inline constexpr double kKelvinOffset = 273.0;
inline constexpr double kReferenceKelvin = 293.0;       ///< 20 °C
inline constexpr double kReferencePressureHPa = 1013.0; ///< 1013 hPa
/// The stored result texts hold at most this many characters.
inline constexpr int kResultTextSize = 32;

/// An error of the position as a whole (no row), naming `field`.
CalcError positionError(const QString& message, const char* field = "");

/// "Wyniki obliczeń wykraczają poza zakres liczb…".
CalcError outOfRangeError();
/// A result text longer than kResultTextSize, naming its field.
CalcError resultTooLongError(const char* field);

/// True for an empty value or a finite number.
inline bool finite(const std::optional<double>& v)
{
    return !v || std::isfinite(*v);
}

/// `v` times `factor`; empty stays empty.
inline std::optional<double> scaled(const std::optional<double>& v, double factor)
{
    return v ? std::optional<double>(*v * factor) : std::nullopt;
}

/// The range checks of a geometric-mean result's position indices
/// (stationary sampling and direct-reading instruments): every number
/// finite, every result text within kResultTextSize.
template <typename Result>
std::optional<CalcError> checkGeometricPosition(const Result& r)
{
    for (const auto& v : {r.TeX, r.XgValue, r.UXg, r.KXg, r.GG, r.DG, r.UX1Ch, r.KX1Ch, r.UX2Ch, r.KX2Ch})
        if (!finite(v))
            return outOfRangeError();
    const struct {
        const char* field;
        const QString& text;
    } texts[] = {{"Xg", r.Xg}, {"X1Ch", r.X1Ch}, {"X2Ch", r.X2Ch}};
    for (const auto& t : texts)
        if (t.text.size() > kResultTextSize)
            return resultTooLongError(t.field);
    return std::nullopt;
}

/// The method's numbers a chemical computation reads: the uncertainty mode
/// must be 1, 2 or 3 and no component (of the budget or of the laboratory's
/// own estimate, whichever is used), limit of quantification or limit may be
/// negative or not a number. `budgetUnit` and `determinationUnit` name the
/// units of the absolute components in the message.
std::optional<CalcError> validateChemicalMethod(const MethodSettings& method,
                                                const QString& budgetUnit = QStringLiteral("dm3/min"),
                                                const QString& determinationUnit = QStringLiteral("mg"));

/// The factor turning a sampled air volume into its volume at 20 °C and
/// 1013 hPa, (t + 273) 1013 / (p 293); 1 when `convert` is false. A missing
/// temperature (or one at or below -273 °C) or a missing, zero or negative
/// pressure is a data error naming its field, never a division by zero.
std::optional<CalcError> referenceConditionsFactor(bool convert, const std::optional<double>& temperature,
                                                   const std::optional<double>& pressure, double& f);

/// The laboratory's own estimate replacing the budget: k (x p/100 + a).
double ownEstimate(const MethodSettings& method, double k, double x);

/// `value` with `decimals` decimals and the decimal comma, prefixed
/// "poniżej " when it rests on no quantified sample.
QString resultText(double value, int decimals, bool belowLoq);

/// value / limit; empty for a limit of 0 (a limit the method does not set).
std::optional<double> ratio(double value, double limit);

/// Whether `value` is a number that is not negative.
bool isNonNegative(double value);

/// The note shown after a computation that took the limit of quantification
/// `loq` for a result below it; `unit` is the limit's unit ("mg", "ppm").
QString belowLoqNote(double loq, const QString& unit = QStringLiteral("mg"));

} // namespace tvx::measure::chemical
