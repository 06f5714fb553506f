// Workplace lighting: the mean illuminance and the uniformity of each zone
// with their uncertainties, computed by hand in the comments.
#include "measure/lighting/WorkplaceLightingCalculator.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tvx::measure;
using namespace tvx::measure::lighting;

namespace {

/// Relative components 5 % and 2 %, no absolute ones, k = 2.
MethodSettings budgetMethod()
{
    MethodSettings m;
    m.NiepewnoscBwProc = 5;
    m.NiepewnoscAwProc = 2;
    m.OblNiepRozsz = 2;
    return m;
}

WorkplaceLightingOutcome compute(const MethodSettings& m, std::initializer_list<const char*> zones)
{
    WorkplaceLightingInput in;
    in.method = m;
    for (const char* z : zones)
        in.zones << LightingZoneInput{QString::fromUtf8(z)};
    return computeWorkplaceLighting(in);
}

TEST(WorkplaceLighting, MeanMinimumAndUniformityOfFourReadings)
{
    // 500 520 480 510: Eśr = 2010 / 4 = 502,5; Emin = 480; Uo = 480 / 502,5 = 0,95522...
    // u(E) = E sqrt(0,05² + 0,02²) = 0,0538516 E; U(Eśr) = 2 · 27,06045 = 54,1209;
    // U(Uo) = 2 Uo sqrt(2) · 0,0538516 (the same relative uncertainty for Eśr and Emin).
    const WorkplaceLightingOutcome out = compute(budgetMethod(), {"500 520 480 510"});
    ASSERT_TRUE(out.ok()) << out.error->message.toStdString();
    ASSERT_EQ(out.zones.size(), 1);
    const LightingZoneResult& z = out.zones[0];
    EXPECT_DOUBLE_EQ(z.SrednieE, 502.5);
    EXPECT_DOUBLE_EQ(z.Emin, 480);
    EXPECT_NEAR(z.Rownomiernosc, 0.9552238805970149, 1e-12);
    EXPECT_NEAR(z.USrednie, 54.120906311701766, 1e-9);
    EXPECT_NEAR(z.URownomiernosc, 0.14549536679859407, 1e-12);
    EXPECT_TRUE(out.notes.isEmpty());
}

TEST(WorkplaceLighting, TheLaboratorysOwnEstimateAddsItsPercentAndItsLux)
{
    // 200; 100 with 10 % + 5 lx, k = 2: Eśr = 150, u(Eśr) = 15 + 5 = 20, U = 40;
    // Uo = 100 / 150; u(Uo) = Uo sqrt((5/100 + 0,1)² + (5/150 + 0,1)²).
    MethodSettings m;
    m.NiepWlasnaLab = true;
    m.NiepWlasnaProc = 10;
    m.NiepWlasnaJedn = 5;
    m.OblNiepRozsz = 2;
    const WorkplaceLightingOutcome out = compute(m, {"200; 100"});
    ASSERT_TRUE(out.ok());
    EXPECT_DOUBLE_EQ(out.zones[0].SrednieE, 150);
    EXPECT_NEAR(out.zones[0].USrednie, 40, 1e-12);
    EXPECT_NEAR(out.zones[0].Rownomiernosc, 2.0 / 3.0, 1e-15);
    EXPECT_NEAR(out.zones[0].URownomiernosc, 0.2675909906398288, 1e-12);
}

TEST(WorkplaceLighting, ASingleReadingIsUniform)
{
    const WorkplaceLightingOutcome out = compute(budgetMethod(), {"300"});
    ASSERT_TRUE(out.ok());
    EXPECT_DOUBLE_EQ(out.zones[0].SrednieE, 300);
    EXPECT_DOUBLE_EQ(out.zones[0].Rownomiernosc, 1);
}

TEST(WorkplaceLighting, TheMinimumIsTheSmallestReadingHoweverLargeTheReadings)
{
    // No starting value caps the minimum: readings above 1 000 000 lx keep their own.
    const WorkplaceLightingOutcome out = compute(budgetMethod(), {"1500000 2500000"});
    ASSERT_TRUE(out.ok());
    EXPECT_DOUBLE_EQ(out.zones[0].Emin, 1500000);
    EXPECT_DOUBLE_EQ(out.zones[0].Rownomiernosc, 0.75);
}

TEST(WorkplaceLighting, ReadingsWithADecimalCommaAndEveryZoneInOrder)
{
    const WorkplaceLightingOutcome out = compute(budgetMethod(), {"500,5 499,5", "750;750;600"});
    ASSERT_TRUE(out.ok());
    ASSERT_EQ(out.zones.size(), 2);
    EXPECT_DOUBLE_EQ(out.zones[0].SrednieE, 500);
    EXPECT_DOUBLE_EQ(out.zones[1].SrednieE, 700);
    EXPECT_NEAR(out.zones[1].Rownomiernosc, 600.0 / 700.0, 1e-15);
}

struct Refused {
    std::vector<const char*> zones;
    int row;
    const char* message;
};

class WorkplaceLightingRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(WorkplaceLightingRefusal, StopsWithTheColumnsMessageAndWritesNothing)
{
    WorkplaceLightingInput in;
    in.method = budgetMethod();
    for (const char* z : GetParam().zones)
        in.zones << LightingZoneInput{QString::fromUtf8(z)};
    const WorkplaceLightingOutcome out = computeWorkplaceLighting(in);
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->message, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(out.error->row, GetParam().row);
    EXPECT_EQ(out.error->column, kReadingsGridColumn);
    EXPECT_EQ(out.error->field, QStringLiteral("Natezenie"));
    EXPECT_TRUE(out.zones.isEmpty()); // not even the zones before the bad one
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkplaceLightingRefusal,
    ::testing::Values(
        // Separators only: no reading, so no mean (it was 0 / 0) and no minimum.
        Refused{{"500 510", " ; ;  "}, 2, "Błąd danych: kolumna 4, wiersz 2 ! Popraw dane."},
        Refused{{""}, 1, "Błąd danych: kolumna 4, wiersz 1 ! Popraw dane."},
        Refused{{"500 5x0"}, 1, "Błąd danych: kolumna 4, wiersz 1 ! Popraw dane."},
        Refused{{"300", "500.5 400"}, 2, "Błąd danych: kolumna 4, wiersz 2 ! Popraw dane."},
        Refused{{"500 0 400"}, 1, "Błąd danych: kolumna 4, wiersz 1 ! Popraw dane. Niedopuszczalna wartość 0"},
        Refused{{"300", "0,0"}, 2, "Błąd danych: kolumna 4, wiersz 2 ! Popraw dane. Niedopuszczalna wartość 0"}));

TEST(WorkplaceLighting, AReadingBelowTheLimitOfQuantificationIsUsedAndNoted)
{
    MethodSettings m = budgetMethod();
    m.GranicaOznaczalnosci = 10;
    const WorkplaceLightingOutcome below = compute(m, {"9,5 20"});
    ASSERT_TRUE(below.ok());
    EXPECT_DOUBLE_EQ(below.zones[0].SrednieE, 14.75); // used as entered
    ASSERT_EQ(below.notes.size(), 1);
    EXPECT_EQ(below.notes[0], lightingBelowLoqNote(10));
    EXPECT_TRUE(below.notes[0].startsWith(
        QStringLiteral("Wyniki z badań zawierają wartości poniżej granicy oznaczalności = 10. ")));
    // A reading at the limit is not below it.
    EXPECT_TRUE(compute(m, {"10 20"}).notes.isEmpty());
}

} // namespace
