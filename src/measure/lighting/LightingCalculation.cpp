/*
 * Adapts stored rows to the two lighting calculators and back again. Each function takes the field
 * values of the request's tables, builds the calculator's input and runs it. It then turns each
 * zone result into the zone table's result fields and passes on the calculator's notes and its k
 * as an intermediate value. When the calculator fails, no rows are returned. The error is then
 * tagged with the zone table.
 */
#include "LightingCalculation.h"

#include "EmergencyLightingCalculator.h"
#include "WorkplaceLightingCalculator.h"

namespace tvx::measure::lighting {

namespace {

// An empty optional becomes a null QVariant, so a result that was not computed clears its field
// instead of storing a number.
QVariant stored(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant();
}

} // namespace

CalcOutcome computeWorkplaceLightingFields(const CalcRequest& request)
{
    WorkplaceLightingInput in;
    in.method = request.method;
    // A missing table gives an empty list, and so no zones. Only the Natezenie text of each zone
    // goes in; reading it is left to the calculator.
    for (const FieldValues& row : request.rows.value(QLatin1String(kWorkplaceZones)))
        in.zones << LightingZoneInput{row.value(QStringLiteral("Natezenie")).toString()};
    const WorkplaceLightingOutcome computed = computeWorkplaceLighting(in);
    CalcOutcome out;
    if (!computed.ok()) {
        out.error = computed.error;
        // The error is tagged with the zone table so the message refers to the zones.
        out.error->table = QLatin1String(kWorkplaceZones);
        return out;
    }
    out.notes = computed.notes;
    QList<FieldValues>& zones = out.rows[QLatin1String(kWorkplaceZones)];
    for (const LightingZoneResult& z : computed.zones)
        zones << FieldValues{{QStringLiteral("SrednieE"), z.SrednieE},
                             {QStringLiteral("USrednie"), z.USrednie},
                             {QStringLiteral("Rownomiernosc"), z.Rownomiernosc},
                             {QStringLiteral("URownomiernosc"), z.URownomiernosc}};
    out.intermediate.insert(QStringLiteral("k"), computed.k);
    return out;
}

CalcOutcome computeEmergencyLightingFields(const CalcRequest& request)
{
    EmergencyLightingInput in;
    in.method = request.method;
    const QList<FieldValues> zoneRows = request.rows.value(QLatin1String(kEmergencyZones));
    const QList<FieldValues> pointRows = request.rows.value(QLatin1String(kPoints));
    for (const FieldValues& zone : zoneRows) {
        const QVariant key = zone.value(QStringLiteral("NumerRec"));
        QList<EmergencyPoint> points;
        // Each zone scans every point. For zones with NumerRec 7 and 8 and points keyed 7, 7 and
        // 8, the first zone gets two points and the second gets one. Points that match no zone are
        // left out.
        for (const FieldValues& p : pointRows)
            if (p.value(QStringLiteral("NrOswStrefa")) == key)
                points << EmergencyPoint{p.value(QStringLiteral("PunktPomiarowy")).toString(),
                                         p.value(QStringLiteral("WynikE")).toDouble()};
        // A zone without points still adds an empty list, so the calculator's input keeps one
        // entry per zone row.
        in.zones << points;
    }
    const EmergencyLightingOutcome computed = computeEmergencyLighting(in);
    CalcOutcome out;
    if (!computed.ok()) {
        out.error = computed.error;
        out.error->table = QLatin1String(kEmergencyZones);
        return out;
    }
    out.notes = computed.notes;
    QList<FieldValues>& zones = out.rows[QLatin1String(kEmergencyZones)];
    for (const EmergencyZoneResult& z : computed.zones)
        zones << FieldValues{{QStringLiteral("SrednieE"), stored(z.SrednieE)}, {QStringLiteral("UEsr"), stored(z.UEsr)},
                             {QStringLiteral("MaxE"), stored(z.MaxE)},         {QStringLiteral("MinE"), stored(z.MinE)},
                             {QStringLiteral("UEmin"), stored(z.UEmin)},       {QStringLiteral("StosunekE"), stored(z.StosunekE)},
                             {QStringLiteral("URown"), stored(z.URown)}};
    out.intermediate.insert(QStringLiteral("k"), computed.k);
    return out;
}

} // namespace tvx::measure::lighting
