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

} // namespace tvx::measure
