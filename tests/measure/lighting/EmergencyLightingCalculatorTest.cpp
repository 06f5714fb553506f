// Emergency lighting: the mean, minimum, maximum and ratio Emax/Emin of each
// zone's points with their uncertainties, computed by hand in the comments.
#include "measure/lighting/EmergencyLightingCalculator.h"
#include "measure/lighting/WorkplaceLightingCalculator.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tvx::measure;
using namespace tvx::measure::lighting;

namespace {

QList<EmergencyPoint> points(std::initializer_list<double> lx)
{
    QList<EmergencyPoint> out;
    int n = 0;
    for (double v : lx)
        out << EmergencyPoint{QString::number(++n), v};
    return out;
}

EmergencyLightingOutcome compute(const MethodSettings& m, QList<QList<EmergencyPoint>> zones)
{
    return computeEmergencyLighting(EmergencyLightingInput{m, std::move(zones)});
}

TEST(EmergencyLighting, TheLaboratorysOwnEstimate)
{
    // 2,0 1,0 0,6 1,4 lx with 10 % + 0,1 lx, k = 2: Eśr = 1,25, Emin = 0,6, Emax = 2, R = 3,333;
    // U(Eśr) = 2 (0,125 + 0,1) = 0,45; U(Emin) = 2 (0,06 + 0,1) = 0,32;
    // U(R) = 2 R sqrt((0,1/0,6 + 0,1)² + (0,1/2 + 0,1)²) = 2,0397.
    MethodSettings m;
    m.NiepWlasnaLab = true;
    m.NiepWlasnaProc = 10;
    m.NiepWlasnaJedn = 0.1;
    m.OblNiepRozsz = 2;
    const EmergencyLightingOutcome out = compute(m, {points({2.0, 1.0, 0.6, 1.4})});
    ASSERT_TRUE(out.ok());
    const EmergencyZoneResult& z = out.zones[0];
    EXPECT_DOUBLE_EQ(*z.SrednieE, 1.25);
    EXPECT_DOUBLE_EQ(*z.MinE, 0.6);
    EXPECT_DOUBLE_EQ(*z.MaxE, 2.0);
    EXPECT_NEAR(*z.StosunekE, 2.0 / 0.6, 1e-15);
    EXPECT_NEAR(*z.UEsr, 0.45, 1e-12);
    EXPECT_NEAR(*z.UEmin, 0.32, 1e-12);
    EXPECT_NEAR(*z.URown, 2.0397288611873137, 1e-12);
}

TEST(EmergencyLighting, TheRatiosUncertaintyCombinesThoseOfEmaxAndEmin)
{
    // Budget: 10 % relative and 0,2 lx absolute, k = 1. u(E) = sqrt(0,2² + (0,1 E)²):
    // u(2) = 0,28284, u(0,6) = 0,20881, u(1,25) = 0,23585.
    // u(R) = R sqrt((u(2)/2)² + (u(0,6)/0,6)²) = 1,25216; the mean's relative
    // uncertainty in place of the maximum's would give 1,31956.
    MethodSettings m;
    m.NiepewnoscBwProc = 10;
    m.NiepewnoscAwJedn = 0.2;
    m.OblNiepRozsz = 1;
    const EmergencyLightingOutcome out = compute(m, {points({2.0, 1.0, 0.6, 1.4})});
    ASSERT_TRUE(out.ok());
    const EmergencyZoneResult& z = out.zones[0];
    EXPECT_NEAR(*z.UEsr, 0.23584952830141512, 1e-12);
    EXPECT_NEAR(*z.UEmin, 0.208806130178211, 1e-12);
    EXPECT_NEAR(*z.URown, 1.2521586299538496, 1e-12);
    EXPECT_GT(std::abs(*z.URown - 1.3195584746047575), 0.05);
}

TEST(EmergencyLighting, ASinglePointGivesARatioOfOne)
{
    MethodSettings m;
    m.NiepewnoscBwProc = 10;
    m.OblNiepRozsz = 3; // k = 1,65
    const EmergencyLightingOutcome out = compute(m, {points({5.0})});
    ASSERT_TRUE(out.ok());
    const EmergencyZoneResult& z = out.zones[0];
    EXPECT_DOUBLE_EQ(*z.SrednieE, 5);
    EXPECT_DOUBLE_EQ(*z.MinE, 5);
    EXPECT_DOUBLE_EQ(*z.MaxE, 5);
    EXPECT_DOUBLE_EQ(*z.StosunekE, 1);
    EXPECT_NEAR(*z.UEsr, 1.65 * 0.5, 1e-12);
    EXPECT_NEAR(*z.URown, 1.65 * std::hypot(0.1, 0.1), 1e-12);
}

TEST(EmergencyLighting, TheMinimumIsTheSmallestReadingHoweverLargeTheReadings)
{
    MethodSettings m;
    const EmergencyLightingOutcome out = compute(m, {points({2000000.0, 4000000.0})});
    ASSERT_TRUE(out.ok());
    EXPECT_DOUBLE_EQ(*out.zones[0].MinE, 2000000);
    EXPECT_DOUBLE_EQ(*out.zones[0].StosunekE, 2);
}

TEST(EmergencyLighting, AZoneWithoutPointsIsLeftEmptyAndTheOthersAreComputed)
{
    MethodSettings m;
    const EmergencyLightingOutcome out = compute(m, {points({}), points({3.0, 1.0})});
    ASSERT_TRUE(out.ok());
    ASSERT_EQ(out.zones.size(), 2);
    for (const auto& v : {out.zones[0].SrednieE, out.zones[0].MinE, out.zones[0].MaxE, out.zones[0].StosunekE,
                          out.zones[0].UEsr, out.zones[0].UEmin, out.zones[0].URown})
        EXPECT_FALSE(v.has_value());
    EXPECT_DOUBLE_EQ(*out.zones[1].SrednieE, 2);
    EXPECT_DOUBLE_EQ(*out.zones[1].StosunekE, 3);
}

TEST(EmergencyLighting, AZeroReadingLeavesTheRatioEmptyButKeepsTheMeanAndMinimum)
{
    MethodSettings m;
    m.NiepewnoscBwProc = 10;
    const EmergencyLightingOutcome out = compute(m, {points({0.0, 1.0})});
    ASSERT_TRUE(out.ok());
    const EmergencyZoneResult& z = out.zones[0];
    EXPECT_DOUBLE_EQ(*z.SrednieE, 0.5);
    EXPECT_DOUBLE_EQ(*z.MinE, 0);
    EXPECT_DOUBLE_EQ(*z.UEmin, 0);
    EXPECT_FALSE(z.StosunekE.has_value());
    EXPECT_FALSE(z.URown.has_value());
}

TEST(EmergencyLighting, ANegativeReadingStopsTheComputation)
{
    MethodSettings m;
    const EmergencyLightingOutcome out = compute(m, {points({1.0}), points({1.0, -0.5})});
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->row, 2);
    EXPECT_EQ(out.error->message,
              QStringLiteral("Błąd danych: strefa w wierszu 2, punkt pomiarowy \"2\": natężenie oświetlenia nie może "
                             "być ujemne ! Popraw dane."));
    EXPECT_TRUE(out.zones.isEmpty());
}

TEST(EmergencyLighting, AReadingBelowTheLimitOfQuantificationIsNoted)
{
    MethodSettings m;
    m.GranicaOznaczalnosci = 0.1;
    const EmergencyLightingOutcome below = compute(m, {points({0.05, 1.0})});
    ASSERT_TRUE(below.ok());
    EXPECT_DOUBLE_EQ(*below.zones[0].MinE, 0.05);
    EXPECT_EQ(below.notes, QStringList{lightingBelowLoqNote(0.1)});
    EXPECT_TRUE(compute(m, {points({0.1, 1.0})}).notes.isEmpty());
}

} // namespace
