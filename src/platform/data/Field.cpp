#include "Field.h"

#include "DataSet.h"
#include "DatabaseError.h"
#include "platform/system/Formats.h"

#include <QDateTime>

namespace tvx::data {

namespace {

QDate dateFrom(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

QTime timeFrom(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QTime)
        return v.toTime();
    const QString s = v.toString();
    const QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t : QTime::fromString(s, QStringLiteral("HH:mm"));
}

bool isIntegerType(FieldType t)
{
    return t == FieldType::AutoInc || t == FieldType::Integer || t == FieldType::Short;
}

} // namespace

QVariant normalizedValue(FieldType type, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo: {
        const QString s = v.toString();
        return s.isEmpty() ? QVariant() : QVariant(s);
    }
    case FieldType::AutoInc:
    case FieldType::Integer:
    case FieldType::Short:
        return QVariant(v.toLongLong());
    case FieldType::Float:
        return QVariant(v.toDouble());
    case FieldType::Boolean:
        if (v.metaType().id() == QMetaType::QString)
            return QVariant(v.toString().toLongLong() != 0);
        return QVariant(v.toBool());
    case FieldType::Date: {
        const QDate d = dateFrom(v);
        return d.isValid() ? QVariant(d) : QVariant();
    }
    case FieldType::Time: {
        const QTime t = timeFrom(v);
        return t.isValid() ? QVariant(t) : QVariant();
    }
    case FieldType::Graphic: {
        const QByteArray b = v.toByteArray();
        return b.isEmpty() ? QVariant() : QVariant(b);
    }
    }
    return v;
}

QVariant storageValue(FieldType type, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (type) {
    case FieldType::Date:
        return dateFrom(v).toString(Qt::ISODate);
    case FieldType::Time:
        return timeFrom(v).toString(QStringLiteral("HH:mm:ss"));
    case FieldType::Boolean:
        return QVariant(v.toBool() ? 1 : 0);
    default:
        return v;
    }
}

const FieldDef& Field::def() const
{
    return ds_->fields_[index_];
}

QVariant Field::value() const
{
    const QVector<QVariant>* buf = ds_->currentBuffer();
    return buf ? buf->value(index_) : QVariant();
}

bool Field::isNull() const
{
    return value().isNull();
}

QString textOf(const FieldDef& def, const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (def.type) {
    case FieldType::Float:
        return formats::general(v.toDouble());
    case FieldType::Date:
        return formats::date(v.toDate());
    case FieldType::Time:
        return formats::time(v.toTime());
    case FieldType::Boolean:
        return v.toBool() ? (def.trueText.isEmpty() ? QStringLiteral("Tak") : def.trueText)
                          : (def.falseText.isEmpty() ? QStringLiteral("Nie") : def.falseText);
    default:
        return v.toString();
    }
}

QString displayTextOf(const FieldDef& d, const QVariant& v)
{
    if (v.isNull())
        return {};
    if (!d.displayFormat.isEmpty()) {
        if (d.type == FieldType::Float || isIntegerType(d.type))
            return formats::number(v.toDouble(), d.displayFormat);
        if (d.type == FieldType::Date)
            return formats::dateWithPattern(v.toDate(), d.displayFormat);
    }
    return textOf(d, v);
}

QString Field::asString() const { return textOf(def(), value()); }

double Field::asFloat() const
{
    return value().toDouble();
}
int Field::asInteger() const
{
    return value().toInt();
}
qint64 Field::asInt64() const
{
    return value().toLongLong();
}
bool Field::asBool() const
{
    return value().toBool();
}
QDate Field::asDate() const
{
    return value().toDate();
}
QTime Field::asTime() const
{
    return value().toTime();
}
QByteArray Field::asBytes() const
{
    return value().toByteArray();
}

QString Field::displayText() const { return displayTextOf(def(), value()); }

void Field::setValue(const QVariant& v) const
{
    ds_->writeField(index_, v);
}

void Field::setText(const QString& text) const
{
    const FieldDef& d = def();
    const QString t = text.trimmed();
    if (d.type == FieldType::Text || d.type == FieldType::Memo) {
        setValue(text);
        return;
    }
    if (t.isEmpty()) {
        setValue(QVariant());
        return;
    }
    switch (d.type) {
    case FieldType::Float:
        if (const auto n = formats::parseNumber(t)) {
            setValue(*n);
            return;
        }
        throw FormatError(QStringLiteral("'%1' nie jest poprawną liczbą (pole %2).").arg(text, d.name));
    case FieldType::AutoInc:
    case FieldType::Integer:
    case FieldType::Short: {
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        const bool fits =
            d.type == FieldType::Short ? (n >= -32768 && n <= 32767) : (n >= INT32_MIN && n <= INT32_MAX);
        if (ok && fits) {
            setValue(n);
            return;
        }
        throw FormatError(
            QStringLiteral("'%1' nie jest poprawną liczbą całkowitą (pole %2).").arg(text, d.name));
    }
    case FieldType::Date:
        if (const auto dt = formats::parseDate(t)) {
            setValue(*dt);
            return;
        }
        throw FormatError(
            QStringLiteral("'%1' nie jest poprawną datą w formacie dd.mm.rrrr (pole %2).").arg(text, d.name));
    case FieldType::Time:
        if (const auto tm = formats::parseTime(t)) {
            setValue(*tm);
            return;
        }
        throw FormatError(
            QStringLiteral("'%1' nie jest poprawną godziną w formacie gg:mm (pole %2).").arg(text, d.name));
    case FieldType::Boolean: {
        const QString yes = d.trueText.isEmpty() ? QStringLiteral("Tak") : d.trueText;
        setValue(t == yes);
        return;
    }
    default:
        throw DatabaseError(QStringLiteral("Field '%1' cannot be set from text").arg(d.name));
    }
}

} // namespace tvx::data
