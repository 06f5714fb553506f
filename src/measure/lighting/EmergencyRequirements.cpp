/*
 * Holds the four requirement points in a static list built on the first call, and looks one up by
 * its exact text. The pointer returned points into that static list, so it stays valid for the
 * rest of the program.
 */
#include "EmergencyRequirements.h"

namespace tvx::measure::lighting {

const QList<EmergencyRequirement>& emergencyRequirements()
{
    // std::nullopt marks a value that the point does not set.
    static const QList<EmergencyRequirement> points = {
        {QStringLiteral("PN-EN 1838:2005 pkt.4.1 - drogi ewakuacyjne"), 1.0, 0.5, 40.0},
        {QStringLiteral("PN-EN 1838:2005 pkt.4.2 - strefa otwarta"), std::nullopt, 0.5, 40.0},
        {QStringLiteral("PN-EN 1838:2005 pkt.4.3 - strefa wysokiego ryzyka"), 15.0, std::nullopt, std::nullopt},
        {QStringLiteral("PN-EN 1838:2005 pkt.4.4 - punkty pierwszej pomocy, urządzenia przeciwpożarowe, przyciski "
                        "alarmowa"),
         std::nullopt, 5.0, std::nullopt},
    };
    return points;
}

const EmergencyRequirement* emergencyRequirement(const QString& norma)
{
    // A linear search in which the first exact match wins.
    for (const EmergencyRequirement& r : emergencyRequirements())
        if (r.text == norma)
            return &r;
    return nullptr;
}

} // namespace tvx::measure::lighting
