#pragma once

#include <QList>
#include <QString>

#include <optional>

/// The four requirement points of PN-EN 1838 a zone of emergency lighting is
/// judged against, and the values choosing one fills in.
namespace tvx::measure::lighting {

struct EmergencyRequirement {
    QString text;                  ///< the zone's Norma
    std::optional<double> mean;    ///< NormaEsr, lx
    std::optional<double> minimum; ///< NormaEmin, lx
    std::optional<double> ratio;   ///< NormaEmaxDoEmin
};

/// The four points, in the order the pick list offers them.
const QList<EmergencyRequirement>& emergencyRequirements();

/// The point whose text is exactly `norma` (case and every character count);
/// nullptr for any other text, which fills nothing.
const EmergencyRequirement* emergencyRequirement(const QString& norma);

} // namespace tvx::measure::lighting
