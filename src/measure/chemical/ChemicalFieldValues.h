#pragma once

#include "measure/kit/Calculation.h"

#include <optional>

/// Reading stored field values into the chemical calculators' typed inputs
/// and writing their results back. Shared by the chemical domains' mappings.
namespace tvx::measure::chemical {

/// A stored number; empty for an empty field; NaN for a value that is not a
/// number (a text is read with the decimal comma or point), so that the
/// calculator refuses it.
std::optional<double> fieldNumber(const FieldValues& values, const char* field);

/// A stored boolean; also "Tak"/"Nie", "true"/"false", "1"/"0" given as text.
/// Any other text counts as empty.
std::optional<bool> fieldBoolean(const FieldValues& values, const char* field);

/// A number to store; an empty optional clears the field.
QVariant storedNumber(const std::optional<double>& v);
/// A text to store; an empty text clears the field.
QVariant storedText(const QString& text);

/// The position fields of a geometric-mean result (stationary sampling and
/// direct-reading instruments store the same indices).
template <typename Result>
FieldValues geometricPositionValues(const Result& r)
{
    return {
        {QStringLiteral("TeX"), storedNumber(r.TeX)},     {QStringLiteral("Xg"), storedText(r.Xg)},
        {QStringLiteral("UXg"), storedNumber(r.UXg)},     {QStringLiteral("KXg"), storedNumber(r.KXg)},
        {QStringLiteral("GG"), storedNumber(r.GG)},       {QStringLiteral("DG"), storedNumber(r.DG)},
        {QStringLiteral("X1Ch"), storedText(r.X1Ch)},     {QStringLiteral("UX1Ch"), storedNumber(r.UX1Ch)},
        {QStringLiteral("KX1Ch"), storedNumber(r.KX1Ch)}, {QStringLiteral("X2Ch"), storedText(r.X2Ch)},
        {QStringLiteral("UX2Ch"), storedNumber(r.UX2Ch)}, {QStringLiteral("KX2Ch"), storedNumber(r.KX2Ch)},
    };
}

} // namespace tvx::measure::chemical
