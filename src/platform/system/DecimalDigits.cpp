#include "platform/system/DecimalDigits.h"

#include <algorithm>
#include <cmath>

namespace tvx::detail {

DecimalDigits toDecimalDigits(double value)
{
    DecimalDigits d;
    if (value == 0.0)
        return d;
    d.negative = value < 0;
    // 'e' with 14 decimals is the correctly rounded 15-digit form, C locale:
    // "d.dddddddddddddde+XX".
    const QString text = QString::number(std::fabs(value), 'e', 14);
    const qsizetype e = text.indexOf(u'e');
    d.digits = text.left(1) + text.mid(2, e - 2);
    d.exponent = text.mid(e + 1).toInt() + 1;
    while (d.digits.endsWith(u'0'))
        d.digits.chop(1);
    return d;
}

RoundedDigits roundToDecimals(double value, int decimals)
{
    RoundedDigits r;
    DecimalDigits d = toDecimalDigits(value);
    QString digits = d.digits;
    int exponent = d.exponent;

    const int keep = exponent + decimals; // digits that stay in front of the cut
    if (keep < 0) {
        digits.clear();
    } else if (keep < digits.size()) {
        const bool roundUp = digits.at(keep) >= u'5';
        digits.truncate(keep);
        if (roundUp) {
            int i = int(digits.size()) - 1;
            while (i >= 0 && digits.at(i) == u'9')
                digits[i--] = u'0';
            if (i >= 0) {
                digits[i] = QChar(digits.at(i).unicode() + 1);
            } else {
                digits.prepend(u'1');
                ++exponent;
            }
        }
    }

    auto digitAt = [&](int index) {
        return (index >= 0 && index < digits.size()) ? digits.at(index) : QChar(u'0');
    };
    for (int i = 0; i < exponent; ++i)
        r.integerPart += digitAt(i);
    for (int i = 0; i < decimals; ++i)
        r.fractionPart += digitAt(exponent + i);

    // Whatever survived the cut decides the sign, so -0,001 shows "0,00", not "-0,00".
    r.negative = d.negative && std::any_of(digits.cbegin(), digits.cend(), [](QChar c) { return c != u'0'; });
    return r;
}

} // namespace tvx::detail
