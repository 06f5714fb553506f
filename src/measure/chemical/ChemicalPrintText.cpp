#include "ChemicalPrintText.h"

#include "measure/common/PrintText.h"
#include "platform/system/Formats.h"

namespace tvx::measure::chemical {

QString concentration(const PrintRecord& position, const QString& value, const QString& uncertainty,
                      const MethodSettings& method)
{
    const QString text = valueWithUncertainty(position, value, uncertainty, method);
    return text.isEmpty() ? text : text + QStringLiteral(" mg/m3");
}

QString limitText(double limit)
{
    // A limit of 0 is how an unset method limit reads; no agent has a limit of nought.
    return limit == 0 ? QString() : formats::general(limit) + QStringLiteral(" mg/m3");
}

} // namespace tvx::measure::chemical
