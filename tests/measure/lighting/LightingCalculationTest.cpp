// The lighting computations in stored field values: what "Oblicz", the
// command line and the sample data read and write.
#include "measure/lighting/LightingCalculation.h"

#include <gtest/gtest.h>

using namespace tvx::measure;
using namespace tvx::measure::lighting;

namespace {

FieldValues zoneRow(qlonglong key, const char* readings)
{
    return {{QStringLiteral("NumerRec"), key}, {QStringLiteral("Natezenie"), QString::fromUtf8(readings)}};
}

FieldValues pointRow(qlonglong zone, const char* name, double lx)
{
    return {{QStringLiteral("NrOswStrefa"), zone}, {QStringLiteral("PunktPomiarowy"), QString::fromUtf8(name)},
            {QStringLiteral("WynikE"), lx}};
}

TEST(LightingCalculation, EveryWorkplaceZoneGetsItsFourFields)
{
    CalcRequest r;
    r.method.OblNiepRozsz = 2;
    r.rows[QLatin1String(kWorkplaceZones)] = {zoneRow(7, "500 520 480 510"), zoneRow(9, "300")};
    const CalcOutcome out = computeWorkplaceLightingFields(r);
    ASSERT_TRUE(out.ok());
    EXPECT_TRUE(out.position.isEmpty()); // the room has no results of its own
    const QList<FieldValues> zones = out.rows.value(QLatin1String(kWorkplaceZones));
    ASSERT_EQ(zones.size(), 2);
    EXPECT_DOUBLE_EQ(zones[0].value(QStringLiteral("SrednieE")).toDouble(), 502.5);
    EXPECT_DOUBLE_EQ(zones[1].value(QStringLiteral("Rownomiernosc")).toDouble(), 1);
    EXPECT_EQ(zones[0].keys(), (QStringList{"Rownomiernosc", "SrednieE", "URownomiernosc", "USrednie"}));
}

TEST(LightingCalculation, AWorkplaceErrorNamesTheZonesTable)
{
    CalcRequest r;
    r.rows[QLatin1String(kWorkplaceZones)] = {zoneRow(1, ";")};
    const CalcOutcome out = computeWorkplaceLightingFields(r);
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->table, QLatin1String(kWorkplaceZones));
    EXPECT_TRUE(out.rows.isEmpty());
}

TEST(LightingCalculation, EmergencyPointsBelongToTheirZoneByItsKeyInWhateverOrderTheyWereEntered)
{
    CalcRequest r;
    r.method.NiepewnoscBwProc = 10;
    r.rows[QLatin1String(kEmergencyZones)] = {{{QStringLiteral("NumerRec"), 4}}, {{QStringLiteral("NumerRec"), 8}},
                                              {{QStringLiteral("NumerRec"), 5}}};
    r.rows[QLatin1String(kPoints)] = {pointRow(8, "1", 6.0), pointRow(4, "2", 2.0), pointRow(8, "3", 2.0),
                                      pointRow(4, "4", 1.0)};
    const CalcOutcome out = computeEmergencyLightingFields(r);
    ASSERT_TRUE(out.ok());
    const QList<FieldValues> zones = out.rows.value(QLatin1String(kEmergencyZones));
    ASSERT_EQ(zones.size(), 3);
    EXPECT_DOUBLE_EQ(zones[0].value(QStringLiteral("SrednieE")).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(zones[0].value(QStringLiteral("StosunekE")).toDouble(), 2);
    EXPECT_DOUBLE_EQ(zones[1].value(QStringLiteral("SrednieE")).toDouble(), 4);
    EXPECT_DOUBLE_EQ(zones[1].value(QStringLiteral("StosunekE")).toDouble(), 3);
    // The zone without points has every computed field cleared.
    EXPECT_EQ(zones[2].size(), 7);
    for (const QVariant& v : zones[2])
        EXPECT_TRUE(v.isNull());
}

} // namespace
