#include "platform/system/Formats.h"
#include "platform/system/StoredDate.h"

#include "platform/system/DecimalDigits.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tvx::formats {

namespace {

constexpr QChar decimalComma = u',';
constexpr QChar dateSeparator = u'.';

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The parts of a display pattern such as "#0.####" or "0.0' dB'".
struct NumberPattern {
    QString prefix;
    QString suffix;
    int integerMin = 0;  // '0' placeholders before the point
    int fractionMin = 0; // up to the last '0' after the point
    int fractionMax = 0; // all placeholders after the point
};

bool isPlaceholder(QChar c)
{
    return c == u'0' || c == u'#' || c == u'.' || c == u',';
}

NumberPattern parsePattern(const QString& pattern)
{
    NumberPattern p;
    enum { Before, Digits, After } part = Before;
    bool afterPoint = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        QString& literal = part == Before ? p.prefix : p.suffix;
        if (c == u'"' || c == u'\'') {
            const qsizetype close = pattern.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            literal += pattern.mid(i + 1, end - i - 1);
            if (part == Digits)
                part = After;
            i = end;
            continue;
        }
        if (part == After || !isPlaceholder(c)) {
            if (part == Digits)
                part = After;
            (part == Before ? p.prefix : p.suffix) += c;
            continue;
        }
        part = Digits;
        if (c == u'.') {
            afterPoint = true;
        } else if (c == u'0' || c == u'#') {
            if (!afterPoint) {
                p.integerMin += c == u'0' ? 1 : 0;
            } else {
                ++p.fractionMax;
                if (c == u'0')
                    p.fractionMin = p.fractionMax;
            }
        }
    }
    return p;
}

} // namespace

QString date(const QDate& value)
{
    return value.isValid() ? value.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString time(const QTime& value)
{
    return value.isValid() ? value.toString(QStringLiteral("hh:mm")) : QString();
}

QString storedDate(const QVariant& value, const QString& empty)
{
    const QDate d = value.typeId() == QMetaType::QDate ? value.toDate()
                                                        : QDate::fromString(value.toString().left(10), Qt::ISODate);
    return d.isValid() ? date(d) : empty;
}

std::optional<QDate> parseDate(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{4})$"));
    const auto m = shape.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

std::optional<QTime> parseTime(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?$"));
    const auto m = shape.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

QString fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return {};
    decimals = std::max(decimals, 0);
    const auto r = detail::roundToDecimals(value, decimals);
    QString out = r.negative ? QStringLiteral("-") : QString();
    out += r.integerPart.isEmpty() ? QStringLiteral("0") : r.integerPart;
    if (decimals > 0)
        out += decimalComma + r.fractionPart;
    return out;
}

int decimalsNeeded(double value, int maximum)
{
    if (!std::isfinite(value))
        return 0;
    const auto d = detail::toDecimalDigits(value);
    return std::clamp(int(d.digits.size()) - d.exponent, 0, std::max(maximum, 0));
}

int commonDecimals(const QList<double>& values, int minimum, int maximum)
{
    int decimals = minimum;
    for (double v : values)
        decimals = std::max(decimals, decimalsNeeded(v, maximum));
    return std::min(decimals, std::max(maximum, minimum));
}

QString general(double value)
{
    if (!std::isfinite(value))
        return {};
    const auto d = detail::toDecimalDigits(value);
    if (d.digits.isEmpty())
        return QStringLiteral("0");
    QString out = d.negative ? QStringLiteral("-") : QString();
    const int size = int(d.digits.size());
    const int power = d.exponent - 1; // of the first digit
    if (power < -5 || power >= 15) {
        out += d.digits.left(1);
        if (size > 1)
            out += decimalComma + d.digits.mid(1);
        return out + u'E' + QString::number(power);
    }
    if (d.exponent <= 0)
        return out + u'0' + decimalComma + QString(-d.exponent, u'0') + d.digits;
    if (d.exponent >= size)
        return out + d.digits + QString(d.exponent - size, u'0');
    return out + d.digits.left(d.exponent) + decimalComma + d.digits.mid(d.exponent);
}

QString number(double value, const QString& pattern)
{
    if (pattern.isEmpty())
        return general(value);
    if (!std::isfinite(value))
        return {};
    const NumberPattern p = parsePattern(pattern);
    const auto r = detail::roundToDecimals(value, p.fractionMax);

    QString integer = r.integerPart;
    if (integer.size() < p.integerMin)
        integer.prepend(QString(p.integerMin - integer.size(), u'0'));
    QString fraction = r.fractionPart;
    while (fraction.size() > p.fractionMin && fraction.endsWith(u'0'))
        fraction.chop(1);

    QString out = p.prefix;
    if (r.negative)
        out += u'-';
    out += integer;
    if (!fraction.isEmpty())
        out += decimalComma + fraction;
    return out + p.suffix;
}

QString dateWithPattern(const QDate& value, const QString& pattern)
{
    if (!value.isValid())
        return {};
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        const QChar lower = c.toLower();
        if (c == u'"' || c == u'\'') {
            const qsizetype close = pattern.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (c == u'/') {
            out += dateSeparator;
            ++i;
            continue;
        }
        if (lower != u'd' && lower != u'm' && lower != u'y') {
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run).toLower() == lower)
            ++run;
        i += run;
        if (lower == u'd')
            out += run == 1 ? QString::number(value.day()) : twoDigits(value.day());
        else if (lower == u'm')
            out += run == 1 ? QString::number(value.month()) : twoDigits(value.month());
        else if (run <= 2)
            out += twoDigits(value.year() % 100);
        else
            out += QStringLiteral("%1").arg(value.year(), 4, 10, QLatin1Char('0'));
    }
    return out;
}

QString decimalPlacesPattern(int places)
{
    return places <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(places, u'0');
}

std::optional<double> parseNumber(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^([+-]?)([0-9]*)(?:[.,]([0-9]*))?$"));
    const auto m = shape.match(text.trimmed());
    if (!m.hasMatch() || (m.capturedLength(2) == 0 && m.capturedLength(3) == 0))
        return std::nullopt;
    const QString integer = m.capturedLength(2) ? m.captured(2) : QStringLiteral("0");
    const QString fraction = m.capturedLength(3) ? m.captured(3) : QStringLiteral("0");
    bool ok = false;
    const QString normalised = m.captured(1) + integer + u'.' + fraction;
    const double v = normalised.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v + 0.0; // turns "-0" into 0
}

} // namespace tvx::formats
