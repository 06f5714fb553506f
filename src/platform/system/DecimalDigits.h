#pragma once

#include <QString>

namespace tvx::detail {

/// A finite double as the decimal digits a person would read: its shortest
/// form with at most 15 significant digits, the precision a double reliably
/// holds. Formats rounds on these digits rather than on the binary value.
struct DecimalDigits {
    bool negative = false;
    QString digits;   ///< significant digits without trailing zeros; "" for zero
    int exponent = 0; ///< value = 0.<digits> x 10^exponent
};

/// Requires a finite value.
DecimalDigits toDecimalDigits(double value);

/// A value rounded half away from zero to a fixed number of decimals.
struct RoundedDigits {
    bool negative = false; ///< false when every digit is zero
    QString integerPart;   ///< without leading zeros; "" when zero
    QString fractionPart;  ///< exactly the requested number of digits
};

/// Rounds the 15-digit decimal form of a finite `value` to `decimals` (>= 0) places.
RoundedDigits roundToDecimals(double value, int decimals);

} // namespace tvx::detail
