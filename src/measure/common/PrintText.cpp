#include "PrintText.h"

#include "measure/kit/MethodSettings.h"
#include "PrintRecord.h"

namespace tvx::measure {

QString valueWithUncertainty(const PrintRecord& position, const QString& value, const QString& uncertainty,
                             const MethodSettings& method)
{
    if (position.isNull(value) || position.text(value).isEmpty())
        return {};
    // A value without its uncertainty stands alone, never with an empty "(±)".
    const QString u = position.text(uncertainty);
    if (u.isEmpty())
        return position.text(value);
    return position.text(value) + QStringLiteral(" ") + method.sign() + u + QStringLiteral(")");
}

QString valueWithUnit(const PrintRecord& record, const QString& field, const QString& unit)
{
    const QString text = record.text(field);
    return text.isEmpty() ? QString() : text + QLatin1Char(' ') + unit;
}

} // namespace tvx::measure
