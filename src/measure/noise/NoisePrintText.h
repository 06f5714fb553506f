#pragma once

#include <QString>

namespace tvx::measure {
class PrintRecord;
struct MethodSettings;
} // namespace tvx::measure

namespace tvx::measure::noise {

/// "87,4 (±1,2)": a position's level and its uncertainty as the noise
/// printouts show them, in the fields' display formats and with the method's
/// uncertainty sign.
QString levelWithUncertainty(const PrintRecord& position, const QString& level, const QString& uncertainty,
                             const MethodSettings& method);

} // namespace tvx::measure::noise
