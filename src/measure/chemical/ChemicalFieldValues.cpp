#include "measure/chemical/ChemicalFieldValues.h"

#include "platform/system/Formats.h"

#include <limits>

namespace tvx::measure::chemical {

namespace {

bool isEmpty(const QVariant& v)
{
    return !v.isValid() || v.isNull() ||
           (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

} // namespace

// A stored number; empty for an empty field; NaN for a value that is not a
// number, so that the calculator refuses it.
std::optional<double> fieldNumber(const FieldValues& values, const char* field)
{
    const QVariant v = values.value(QLatin1String(field));
    if (isEmpty(v))
        return std::nullopt;
    if (v.typeId() == QMetaType::QString)
        return formats::parseNumber(v.toString()).value_or(std::numeric_limits<double>::quiet_NaN());
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : std::numeric_limits<double>::quiet_NaN();
}

// A stored boolean; also the texts a reader of typed values may hand over
// ("Tak"/"Nie", "true"/"false", "1"/"0"). Any other text counts as empty.
std::optional<bool> fieldBoolean(const FieldValues& values, const char* field)
{
    const QVariant v = values.value(QLatin1String(field));
    if (isEmpty(v))
        return std::nullopt;
    if (v.typeId() != QMetaType::QString)
        return v.toBool();
    const QString t = v.toString().trimmed().toLower();
    if (t == QLatin1String("tak") || t == QLatin1String("true") || t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("nie") || t == QLatin1String("false") || t == QLatin1String("0"))
        return false;
    return std::nullopt;
}

QVariant storedNumber(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant();
}

QVariant storedText(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace tvx::measure::chemical
