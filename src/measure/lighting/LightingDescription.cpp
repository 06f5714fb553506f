/*
 * Builds the data-side descriptions of the two lighting domains. Both start from room(), which
 * holds what they share. Each then adds its detail tables with their links, input and result
 * fields, its table declarations, calculation, report tables and sample data. lightingDescriptions
 * returns workplace lighting first and emergency lighting second.
 */
#include "LightingDescription.h"

#include "LightingCalculation.h"
#include "LightingReport.h"
#include "LightingSampleData.h"
#include "LightingSchema.h"
#include "LightingVocabulary.h"
#include "measure/lighting/LightingSampleMethods.h"

namespace tvx::measure::lighting {

namespace {

// Turns a list of C string literals into a QStringList.
QStringList list(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names)
        out << QLatin1String(n);
    return out;
}

/// What both lighting domains share: a room is a position, the results belong
/// to its zones, and neither has cards or rows in the summary assessment.
DomainDescription room(const char* code, const char* rooms)
{
    DomainDescription d;
    d.code = QLatin1String(code);
    d.positionTable = QLatin1String(rooms);
    d.shape = DescriptionShape::Room;
    d.titleField = QStringLiteral("MiejscePomiarow");
    d.mainResultField = QStringLiteral("SrednieE");
    d.inDescriptionCopy = false; // rooms are copied between the lighting domains only
    d.assessed = false;
    d.measurementCards = false;
    return d;
}

} // namespace

DomainDescription workplaceLightingDescription()
{
    DomainDescription d = room("OS", kWorkplaceRooms);
    d.vocabulary = &workplaceLightingVocabulary();
    const QString zones = QLatin1String(kWorkplaceZones);
    // A single detail: the zones, linked to the room through NrOswZlec. Natezenie is their input,
    // and the four fields the calculation writes are their results.
    d.details = {{zones, QStringLiteral("NrOswZlec"), QStringLiteral("OswZlecenie"), d.positionTable, true,
                  list({"Natezenie"}), list({"SrednieE", "USrednie", "Rownomiernosc", "URownomiernosc"})}};
    d.details[0].onlyInputsStale = true;
    d.declareTables = addWorkplaceLightingTables;
    // These are the fields named as each row's results, separate from the detail's result list.
    d.rowResultFields = list({"NormaE", "SrednieE", "USrednie"});
    d.calculate = computeWorkplaceLightingFields;
    d.resultsCopySources = {QStringLiteral("OS")};
    d.reportTables = workplaceLightingReportTables();
    d.samplePositions = sampleWorkplaceLighting;
    d.sampleMethods = addWorkplaceLightingSampleMethod;
    return d;
}

DomainDescription emergencyLightingDescription()
{
    DomainDescription d = room("OE", kEmergencyRooms);
    d.vocabulary = &emergencyLightingVocabulary();
    const QString zones = QLatin1String(kEmergencyZones);
    // The zones and the luminaires share the room link and index. The points hang off the zones
    // instead, through NrOswStrefa, so a point reaches its room only through its zone.
    const QString link = QStringLiteral("NrOswZlec");
    const QString index = QStringLiteral("OswEwZlecenie");
    // The zones come first: they are the rows of the results form.
    d.details = {
        {zones,
         link,
         index,
         d.positionTable,
         true,
         {},
         list({"SrednieE", "UEsr", "MaxE", "MinE", "UEmin", "StosunekE", "URown"})},
        {QLatin1String(kPoints),
         QStringLiteral("NrOswStrefa"),
         QStringLiteral("NrOswEwWyniki"),
         zones,
         true,
         list({"WynikE"}),
         {}},
        {QLatin1String(kLuminaires), link, index, d.positionTable, false, {}, {}},
    };
    d.details[0].onlyInputsStale = true; // the zones' inputs are their points
    d.declareTables = addEmergencyLightingTables;
    // The row result fields mix the zone results with the points' WynikE.
    d.rowResultFields = list({"SrednieE", "UEsr", "MaxE", "MinE", "UEmin", "WynikE"});
    d.calculate = computeEmergencyLightingFields;
    d.resultsCopySources = {QStringLiteral("OE")};
    d.reportTables = emergencyLightingReportTables();
    d.samplePositions = sampleEmergencyLighting;
    d.sampleMethods = addEmergencyLightingSampleMethod;
    return d;
}

QList<DomainDescription> lightingDescriptions()
{
    // Workplace lighting comes first, as in lightingDescriptions.
    return {workplaceLightingDescription(), emergencyLightingDescription()};
}

} // namespace tvx::measure::lighting
