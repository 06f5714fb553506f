#include "PrintText.h"

#include "MethodSettings.h"
#include "PrintRecord.h"

namespace tvx::measure {

QString valueWithUncertainty(const PrintRecord& position, const QString& value, const QString& uncertainty,
                             const MethodSettings& method)
{
    if (position.isNull(value) || position.text(value).isEmpty())
        return {};
    return position.text(value) + QStringLiteral(" ") + method.sign() + position.text(uncertainty) +
           QStringLiteral(")");
}

QString valueWithUnit(const PrintRecord& record, const QString& field, const QString& unit)
{
    const QString text = record.text(field);
    return text.isEmpty() ? QString() : text + QLatin1Char(' ') + unit;
}

} // namespace tvx::measure
