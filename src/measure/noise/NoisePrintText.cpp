#include "NoisePrintText.h"

#include "measure/common/MethodSettings.h"
#include "measure/common/PrintRecord.h"

namespace tvx::measure::noise {

QString levelWithUncertainty(const PrintRecord& position, const QString& level, const QString& uncertainty,
                             const MethodSettings& method)
{
    if (position.isNull(level))
        return {};
    return position.text(level) + QStringLiteral(" ") + method.sign() + position.text(uncertainty) +
           QStringLiteral(")");
}

} // namespace tvx::measure::noise
