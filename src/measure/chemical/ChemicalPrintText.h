#pragma once

#include <QString>

namespace tvx::measure {
class PrintRecord;
struct MethodSettings;
} // namespace tvx::measure

namespace tvx::measure::chemical {

/// "0,42 (±0,05) mg/m3"; empty when the concentration is.
QString concentration(const PrintRecord& position, const QString& value, const QString& uncertainty,
                      const MethodSettings& method);
/// "2 mg/m3"; empty for a limit the method does not set.
QString limitText(double limit);

} // namespace tvx::measure::chemical
