#include "import/FieldConversion.h"

#include "import/CodePage.h"
#include "platform/system/Formats.h"

#include <QDate>
#include <QTime>

#include <cmath>
#include <limits>

namespace tvx::import {

using data::FieldType;

namespace {

// Day 1 of the Paradox calendar is 1 January of year 1 (proleptic Gregorian).
constexpr qint64 kJulianDayBeforeDay1 = 1721425;
constexpr double kMsPerDay = 86400000.0;

bool isWhole(SourceType t)
{
    return t == SourceType::Short || t == SourceType::Long || t == SourceType::AutoInc;
}

bool isText(SourceType t)
{
    return t == SourceType::Alpha || t == SourceType::Memo || t == SourceType::FormattedMemo;
}

Converted refused(const QString& why)
{
    return {QVariant(), why};
}

QString shown(const QString& text)
{
    return QStringLiteral("\"%1\"").arg(text);
}

Converted fromText(const QString& text, const data::FieldDef& to)
{
    const QString t = text.trimmed();
    switch (to.type) {
    case FieldType::Text:
    case FieldType::Memo:
        if (text.isEmpty())
            return {};
        if (to.type == FieldType::Text && to.size > 0 && text.size() > to.size)
            return {text.left(to.size),
                    QStringLiteral("tekst ma %1 znaków, pole mieści %2; zapisano jego początek, "
                                   "cały tekst: %3")
                        .arg(text.size())
                        .arg(to.size)
                        .arg(shown(text))};
        return {text, {}};
    case FieldType::AutoInc:
    case FieldType::Integer:
    case FieldType::Short: {
        if (t.isEmpty())
            return {};
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        if (!ok)
            return refused(QStringLiteral("wartość %1 nie jest liczbą całkowitą").arg(shown(text)));
        return {n, {}};
    }
    case FieldType::Float: {
        if (t.isEmpty())
            return {};
        std::optional<double> d = formats::parseNumber(t);
        if (!d) {
            bool ok = false;
            const double dot = t.toDouble(&ok);
            if (ok)
                d = dot;
        }
        if (!d)
            return refused(QStringLiteral("wartość %1 nie jest liczbą").arg(shown(text)));
        return {*d, {}};
    }
    case FieldType::Date: {
        if (t.isEmpty())
            return {};
        std::optional<QDate> d = formats::parseDate(t);
        if (!d) {
            const QDate iso = QDate::fromString(t, Qt::ISODate);
            if (iso.isValid())
                d = iso;
        }
        if (!d)
            return refused(QStringLiteral("wartość %1 nie jest datą").arg(shown(text)));
        return {d->toString(Qt::ISODate), {}};
    }
    case FieldType::Time: {
        if (t.isEmpty())
            return {};
        const std::optional<QTime> tm = formats::parseTime(t);
        if (!tm)
            return refused(QStringLiteral("wartość %1 nie jest godziną").arg(shown(text)));
        return {tm->toString(QStringLiteral("HH:mm:ss")), {}};
    }
    case FieldType::Boolean:
    case FieldType::Graphic:
        break;
    }
    return refused(QStringLiteral("wartość %1 nie pasuje do pola").arg(shown(text)));
}

Converted fromWhole(qint64 n, const data::FieldDef& to)
{
    switch (to.type) {
    case FieldType::Short:
        if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
            return refused(
                QStringLiteral("liczba %1 nie mieści się w polu liczby krótkiej (-32768..32767)").arg(n));
        return {qlonglong(n), {}};
    case FieldType::AutoInc:
    case FieldType::Integer:
        if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
            return refused(QStringLiteral("liczba %1 nie mieści się w polu liczby całkowitej").arg(n));
        return {qlonglong(n), {}};
    case FieldType::Float:
        return {double(n), {}};
    case FieldType::Boolean:
        if (n != 0 && n != 1)
            return refused(QStringLiteral("liczba %1 nie jest wartością logiczną (0 lub 1)").arg(n));
        return {qlonglong(n), {}};
    case FieldType::Text:
    case FieldType::Memo:
        return fromText(QString::number(n), to);
    default:
        break;
    }
    return refused(QStringLiteral("liczba %1 nie pasuje do pola").arg(n));
}

Converted fromDouble(double d, const data::FieldDef& to)
{
    if (!std::isfinite(d))
        return refused(QStringLiteral("wartość nie jest liczbą skończoną"));
    if (to.type == FieldType::Float)
        return {d, {}};
    if (std::floor(d) != d || std::fabs(d) > 9.0e15)
        return refused(QStringLiteral("liczba %1 nie jest liczbą całkowitą").arg(formats::general(d)));
    return fromWhole(qint64(d), to);
}

QDate paradoxDate(qint64 days)
{
    return days > 0 ? QDate::fromJulianDay(days + kJulianDayBeforeDay1) : QDate();
}

} // namespace

bool convertible(SourceType from, FieldType to)
{
    switch (to) {
    case FieldType::Text:
    case FieldType::Memo:
        return isText(from) || from == SourceType::Alpha || isWhole(from);
    case FieldType::AutoInc:
    case FieldType::Integer:
    case FieldType::Short:
        return isWhole(from) || from == SourceType::Number || from == SourceType::Currency ||
               from == SourceType::Alpha;
    case FieldType::Float:
        return isWhole(from) || from == SourceType::Number || from == SourceType::Currency ||
               from == SourceType::Bcd || from == SourceType::Alpha;
    case FieldType::Boolean:
        return from == SourceType::Logical || from == SourceType::Short || from == SourceType::Long;
    case FieldType::Date:
        return from == SourceType::Date || from == SourceType::Timestamp || from == SourceType::Alpha;
    case FieldType::Time:
        return from == SourceType::Time || from == SourceType::Timestamp || from == SourceType::Alpha;
    case FieldType::Graphic:
        return from == SourceType::Graphic || from == SourceType::Blob || from == SourceType::Ole ||
               from == SourceType::Bytes;
    }
    return false;
}

Converted convertValue(const SourceValue& value, const SourceField& field, const data::FieldDef& to,
                       int codePage)
{
    if (value.kind == SourceValue::Null)
        return {};
    switch (field.type) {
    case SourceType::Alpha:
    case SourceType::Memo:
    case SourceType::FormattedMemo:
        return fromText(decodeText(value.bytes, codePage), to);
    case SourceType::Bcd:
        return fromText(QString::fromLatin1(value.bytes).trimmed(), to);
    case SourceType::Short:
    case SourceType::Long:
    case SourceType::AutoInc:
        return fromWhole(value.integer, to);
    case SourceType::Logical:
        return {qlonglong(value.integer != 0 ? 1 : 0), {}};
    case SourceType::Number:
    case SourceType::Currency:
        return fromDouble(value.number, to);
    case SourceType::Date: {
        const QDate d = paradoxDate(value.integer);
        if (!d.isValid())
            return refused(QStringLiteral("data o numerze dnia %1 nie istnieje").arg(value.integer));
        return {d.toString(Qt::ISODate), {}};
    }
    case SourceType::Time: {
        if (value.integer < 0 || value.integer >= qint64(kMsPerDay))
            return refused(QStringLiteral("czas %1 ms nie jest godziną doby").arg(value.integer));
        return {QTime::fromMSecsSinceStartOfDay(int(value.integer)).toString(QStringLiteral("HH:mm:ss")), {}};
    }
    case SourceType::Timestamp: {
        const auto days = qint64(std::floor(value.number / kMsPerDay));
        const QDate d = paradoxDate(days);
        if (!d.isValid())
            return refused(QStringLiteral("data i czas poza kalendarzem"));
        if (to.type == FieldType::Time)
            return {QTime::fromMSecsSinceStartOfDay(int(value.number - double(days) * kMsPerDay))
                        .toString(QStringLiteral("HH:mm:ss")),
                    {}};
        return {d.toString(Qt::ISODate), {}};
    }
    case SourceType::Blob:
    case SourceType::Ole:
    case SourceType::Graphic:
    case SourceType::Bytes:
        return value.bytes.isEmpty() ? Converted{} : Converted{value.bytes, {}};
    case SourceType::Unknown:
        break;
    }
    return refused(QStringLiteral("nieznany typ pola"));
}

} // namespace tvx::import
