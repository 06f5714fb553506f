#include "measure/noise/NoiseCalculator.h"

#include "platform/system/Formats.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tvx::measure::noise;
using tvx::measure::CalcError;

namespace {

NoiseTaskRow task(const char* durations, const char* levels, const char* maxima = "100",
                  const char* peaks = "120")
{
    return NoiseTaskRow{QString(), QString::fromUtf8(durations), QString::fromUtf8(levels),
                        QString::fromUtf8(maxima), QString::fromUtf8(peaks)};
}

NoiseResult computed(const NoiseInput& input)
{
    const NoiseOutcome outcome = computeNoise(input);
    EXPECT_FALSE(outcome.error.has_value()) << outcome.error->message.toStdString();
    EXPECT_TRUE(outcome.ok());
    return outcome.result.value_or(NoiseResult{});
}

QString shown(double value, int decimals)
{
    return tvx::formats::fixed(value, decimals);
}

} // namespace

// ISO 9612:2009, Annex D: the task-based example (welders, three tasks). The
// method's absolute component carries the instrument (1,5 dB) and microphone
// position (1,0 dB) uncertainties; k = 1,65 one-sided. The standard prints
// L EX,8h = 84,3 dB with U = 2,7 dB when the task durations are taken as
// exact and U = 3,2 dB with their uncertainty (welding 4 h to 6 h, cutting
// 1 h to 2 h: entered as the two ends of each range, whose mean has the
// standard uncertainty of half the range).
TEST(NoiseCalculatorTest, ReproducesTheTaskBasedExampleOfIso9612)
{
    const struct {
        const char* welding;
        const char* cutting;
        const char* u;
        const char* U;
        double cbWelding; // hand-computed c 1b,m, dB per minute
    } cases[] = {
        {"300", "90", "1,6", "2,7", 0.0040310},
        {"240 360", "60 120", "2,0", "3,2", 0.0040310},
    };
    for (const auto& c : cases) {
        NoiseInput in;
        in.method.NiepewnoscBwJedn = std::sqrt(1.5 * 1.5 + 1.0 * 1.0);
        in.method.OblNiepRozsz = 3;
        in.rows = {task("90", "70,0"), task(c.welding, "80,1 82,2 79,6"),
                   task(c.cutting, "86,5 92,4 89,3 93,2 87,8 86,2")};
        const NoiseResult r = computed(in);

        EXPECT_EQ(shown(r.Te, 1), "480,0");
        EXPECT_EQ(shown(r.LEX8h, 1), "84,3");
        EXPECT_EQ(shown(r.LAEQTe, 1), "84,3");
        EXPECT_EQ(shown(r.uLEX8h, 1), QString::fromUtf8(c.u));
        EXPECT_EQ(shown(r.ULEX8h, 1), QString::fromUtf8(c.U));
        ASSERT_EQ(r.rows.size(), 3);
        const char* taskLevels[] = {"70,0", "80,8", "90,1"};
        const char* contributions[] = {"62,7", "78,7", "82,8"};
        const double u1a[] = {0.0, 0.7965202, 1.2178305};
        const double ca[] = {0.0069760, 0.2786432, 0.7143808};
        for (int m = 0; m < 3; ++m) {
            EXPECT_EQ(shown(r.rows[m].LAEQj, 1), taskLevels[m]) << m;
            EXPECT_EQ(shown(r.rows[m].LEX8j, 1), contributions[m]) << m;
            EXPECT_NEAR(r.rows[m].u1a, u1a[m], 1e-5) << m;
            EXPECT_NEAR(r.rows[m].ca, ca[m], 1e-5) << m;
        }
        EXPECT_NEAR(r.rows[1].cb, c.cbWelding, 1e-7);
    }
}

// Two tasks worked by hand: 120 and 180 min at 84 and 86 dB, then 200 min at
// 90, 91 and 92 dB; method 1 % and 1,0 dB, k = 2.
TEST(NoiseCalculatorTest, ComputesTwoTasksAsWorkedByHand)
{
    NoiseInput in;
    in.method.NiepewnoscBwProc = 1.0;
    in.method.NiepewnoscBwJedn = 1.0;
    in.method.NiepewnoscRozszeLAMAX = 1.5;
    in.method.NiepewnoscRozszeLCPIK = 2.5;
    in.method.OblNiepRozsz = 2;
    in.rows = {task("120 180", "84 86", "101,5 99", "118"), task("200", "90;91;92", "97", "121 126,3")};
    const NoiseResult r = computed(in);

    ASSERT_EQ(r.rows.size(), 2);
    const struct {
        double Tm, uTm, LAEQj, LEX8j, u1a, LMax, LPik;
    } rows[] = {
        {150, 30, 85.114126, 80.062626, 1.0, 101.5, 118},
        {200, 0, 91.076416, 87.274304, 0.577350, 97, 126.3},
    };
    for (int m = 0; m < 2; ++m) {
        EXPECT_DOUBLE_EQ(r.rows[m].Tm, rows[m].Tm) << m;
        EXPECT_DOUBLE_EQ(r.rows[m].uTm, rows[m].uTm) << m;
        EXPECT_NEAR(r.rows[m].LAEQj, rows[m].LAEQj, 1e-6) << m;
        EXPECT_NEAR(r.rows[m].LEX8j, rows[m].LEX8j, 1e-6) << m;
        EXPECT_NEAR(r.rows[m].u1a, rows[m].u1a, 1e-6) << m;
        EXPECT_DOUBLE_EQ(r.rows[m].LMax, rows[m].LMax) << m;
        EXPECT_DOUBLE_EQ(r.rows[m].LPik, rows[m].LPik) << m;
    }
    EXPECT_DOUBLE_EQ(r.Te, 350);
    EXPECT_NEAR(r.LAEQTe, 89.401631, 1e-6);
    EXPECT_NEAR(r.LEX8h, 88.029899, 1e-6);
    EXPECT_NEAR(r.KLEX8h, 2.009046, 1e-6);
    EXPECT_NEAR(r.ULEX8h, 2.512900, 1e-6);
    EXPECT_NEAR(r.ULAEQTe, 2.527033, 1e-6);
    EXPECT_DOUBLE_EQ(r.k, 2.0);
    EXPECT_DOUBLE_EQ(r.LMaks, 101.5);
    EXPECT_DOUBLE_EQ(r.ULMaks, 3.0);
    EXPECT_DOUBLE_EQ(r.LCPIK, 126.3);
    EXPECT_DOUBLE_EQ(r.ULCPIK, 5.0);
}

// One duration and one level: both spreads are 0, so only the method's
// components remain, each weighted by c a = 1 for a full day.
TEST(NoiseCalculatorTest, OneSampleTaskHasNoSpreadUncertainty)
{
    const struct {
        double bwJedn, bwProc;
        int mode;
        double expectedU;
    } cases[] = {
        {0, 0, 1, 0},
        {1.5, 0, 1, 1.5},
        {1.5, 0, 3, 1.5 * 1.65},
        {0, 2, 2, 2 * 0.02 * 85}, // the relative component is taken of L EX,8h
    };
    for (const auto& c : cases) {
        NoiseInput in;
        in.method.NiepewnoscBwJedn = c.bwJedn;
        in.method.NiepewnoscBwProc = c.bwProc;
        in.method.OblNiepRozsz = c.mode;
        in.rows = {task("480", "85")};
        const NoiseResult r = computed(in);
        EXPECT_DOUBLE_EQ(r.rows[0].uTm, 0);
        EXPECT_DOUBLE_EQ(r.rows[0].u1a, 0);
        EXPECT_DOUBLE_EQ(r.rows[0].LAEQj, 85);
        EXPECT_DOUBLE_EQ(r.Te, 480);
        EXPECT_DOUBLE_EQ(r.LAEQTe, 85);
        EXPECT_DOUBLE_EQ(r.LEX8h, 85);
        EXPECT_DOUBLE_EQ(r.KLEX8h, 1);
        EXPECT_NEAR(r.ULEX8h, c.expectedU, 1e-12) << c.bwJedn << " " << c.bwProc << " " << c.mode;
        EXPECT_NEAR(r.ULAEQTe, c.expectedU, 1e-12);
    }
}

TEST(NoiseCalculatorTest, LaboratorysOwnUncertaintyReplacesTheBudget)
{
    NoiseInput in;
    in.method.NiepewnoscBwJedn = 3; // ignored in this branch
    in.method.NiepewnoscRozszeLAMAX = 9;
    in.method.NiepewnoscRozszeLCPIK = 9;
    in.method.NiepWlasnaLab = true;
    in.method.NiepWlasnaProc = 2;
    in.method.NiepWlasnaJedn = 0.5;
    in.method.OblNiepRozsz = 2;
    in.rows = {task("240", "85", "110", "130"), task("120 120", "79 81", "105", "125")};
    const NoiseResult r = computed(in);

    // (2 % of the result + 0,5 dB) x 2 for each of the four results.
    const struct {
        double value, uncertainty;
    } pairs[] = {{r.LEX8h, r.ULEX8h}, {r.LAEQTe, r.ULAEQTe}, {r.LMaks, r.ULMaks}, {r.LCPIK, r.ULCPIK}};
    for (const auto& p : pairs)
        EXPECT_NEAR(p.uncertainty, (0.02 * p.value + 0.5) * 2, 1e-12) << p.value;
    EXPECT_DOUBLE_EQ(r.ULMaks, 5.4);
    EXPECT_DOUBLE_EQ(r.ULCPIK, 6.2);
}

TEST(NoiseCalculatorTest, MultiplesOfTheLimitsUsePressureForPeaksAndEnergyForExposure)
{
    const struct {
        const char* level;
        const char* maximum;
        const char* peak;
        double KLEX8h, KLMaks, KLCPIK;
    } cases[] = {
        {"85", "115", "135", 1, 1, 1},
        {"88", "121", "141", 1.9952623, 1.9952623, 1.9952623},
        {"75", "95", "115", 0.1, 0.1, 0.1},
    };
    for (const auto& c : cases) {
        NoiseInput in;
        in.rows = {task("480", c.level, c.maximum, c.peak)};
        const NoiseResult r = computed(in);
        EXPECT_NEAR(r.KLEX8h, c.KLEX8h, 1e-7) << c.level;
        EXPECT_NEAR(r.KLMaks, c.KLMaks, 1e-7) << c.maximum;
        EXPECT_NEAR(r.KLCPIK, c.KLCPIK, 1e-7) << c.peak;
    }
}

TEST(NoiseCalculatorTest, FixedUncertaintiesOfMaximumAndPeakFollowTheCoverageFactor)
{
    const struct {
        int mode;
        double ULMaks, ULCPIK;
    } cases[] = {{1, 1.2, 2.0}, {2, 2.4, 4.0}, {3, 1.98, 3.3}};
    for (const auto& c : cases) {
        NoiseInput in;
        in.method.NiepewnoscRozszeLAMAX = 1.2;
        in.method.NiepewnoscRozszeLCPIK = 2.0;
        in.method.OblNiepRozsz = c.mode;
        in.rows = {task("480", "85")};
        const NoiseResult r = computed(in);
        EXPECT_NEAR(r.ULMaks, c.ULMaks, 1e-12) << c.mode;
        EXPECT_NEAR(r.ULCPIK, c.ULCPIK, 1e-12) << c.mode;
    }
}

// Bad data stops the computation with the form's message, its column and its
// row, and gives no result at all: nothing is written.
TEST(NoiseCalculatorTest, BadDataStopsWithTheColumnAndRowAndNoResult)
{
    const struct {
        QList<NoiseTaskRow> rows;
        const char* message;
        const char* field;
        int column, row;
    } cases[] = {
        {{task("1,,2", "85")}, "Błąd danych: kolumna 2, wiersz 1 ! Popraw dane.", "CzasEksp", 2, 1},
        {{task("480", "85"), task("60", "85 8x")},
         "Błąd danych: kolumna 3, wiersz 2 ! Popraw dane.",
         "LAEQi",
         3,
         2},
        {{task("480", "85", "100,,1")}, "Błąd danych: kolumna 4, wiersz 1 ! Popraw dane.", "LAMaks", 4, 1},
        {{task("480", "85"), task("5", "85"), task("5", "85", "100", "1,2,3")},
         "Błąd danych: kolumna 5, wiersz 3 ! Popraw dane.",
         "LCPIK",
         5,
         3},
        // A list of separators only holds no value.
        {{task(" ; ", "85")}, "Błąd danych: kolumna 2, wiersz 1 ! Popraw dane.", "CzasEksp", 2, 1},
        {{task("480", "85", ";")}, "Błąd danych: kolumna 4, wiersz 1 ! Popraw dane.", "LAMaks", 4, 1},
        // Within a row the columns are checked left to right; rows in order.
        {{task("x", "y")}, "Błąd danych: kolumna 2, wiersz 1 ! Popraw dane.", "CzasEksp", 2, 1},
        {{task("480", "85", "100", "z"), task("x", "85")},
         "Błąd danych: kolumna 5, wiersz 1 ! Popraw dane.",
         "LCPIK",
         5,
         1},
        {{task("480", "85"), task("0 0", "85")},
         "Średni czas trwania czynności Tm wynosi 0 min, obliczenie poziomu ekspozycji jest niemożliwe: "
         "kolumna 2, wiersz 2 ! Popraw dane.",
         "CzasEksp",
         2,
         2},
        {{}, "Wprowadź wyniki z badań przed wykonaniem obliczeń.", "", 0, 0},
        {{task("480", "4000")},
         "Wyniki obliczeń wykraczają poza zakres liczb. Sprawdź wprowadzone poziomy ciśnienia akustycznego.",
         "",
         0,
         0},
    };
    for (const auto& c : cases) {
        NoiseInput in;
        in.rows = c.rows;
        const NoiseOutcome outcome = computeNoise(in);
        EXPECT_FALSE(outcome.ok()) << c.message;
        EXPECT_FALSE(outcome.result.has_value()) << c.message;
        ASSERT_TRUE(outcome.error.has_value()) << c.message;
        EXPECT_EQ(*outcome.error,
                  (CalcError{QString::fromUtf8(c.message), QString::fromUtf8(c.field), c.column, c.row}));
    }
}

// The spread warning is compared as typed values differ, not as their doubles
// happen to: 64,4 - 61,4 is 3,000000000000007 in binary and must not warn.
TEST(NoiseCalculatorTest, SpreadWarningOnlyForAtMostThreeLevelsReallyAbove3dB)
{
    const struct {
        const char* levels;
        bool warns;
    } cases[] = {
        {"85,3 82,3", false},   {"61,4 64,4", false}, {"82,3 83,8 85,3", false}, {"85", false},
        {"80 82 84 86", false}, {"85,31 82,3", true}, {"80 84", true},           {"82,2 83 85,3", true},
    };
    for (const auto& c : cases) {
        NoiseInput in;
        in.rows = {task("240", "85"), task("240", c.levels)};
        const NoiseOutcome outcome = computeNoise(in);
        EXPECT_TRUE(outcome.ok()) << c.levels; // a warning never stops the computation
        if (!c.warns) {
            EXPECT_TRUE(outcome.warnings.isEmpty()) << c.levels;
            continue;
        }
        ASSERT_EQ(outcome.warnings.size(), 1) << c.levels;
        EXPECT_EQ(
            outcome.warnings[0],
            (CalcError{QString::fromUtf8("Różnica między największym a najmniejszym zmierzonym poziomem "
                                         "ciśnienia akustycznego przekracza 3,0 dB, w: kolumnie 3, "
                                         "wiersz 2 ! Popraw dane."),
                       "LAEQi", 3, 2}));
    }
}

TEST(NoiseCalculatorTest, WarningsBeforeAStoppingErrorAreKeptWithoutAResult)
{
    NoiseInput in;
    in.rows = {task("240", "80 84"), task("240", "85"), task("2,,40", "85")};
    const NoiseOutcome outcome = computeNoise(in);
    ASSERT_EQ(outcome.warnings.size(), 1);
    EXPECT_EQ(outcome.warnings[0].row, 1);
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(outcome.error->row, 3);
    EXPECT_FALSE(outcome.result.has_value());
}

// sqrt(sum of squared deviations / (n (n - 1))): the root of the whole
// quotient, not the root of the sum divided by n (n - 1).
TEST(NoiseCalculatorTest, MeanUncertaintyIsTheRootOfTheWholeQuotient)
{
    const struct {
        QList<double> values;
        double expected;
    } cases[] = {
        {{}, 0},
        {{85}, 0},
        {{240, 360}, 60},
        {{1, 2, 3, 4}, 0.6454972}, // sqrt(5 / 12)
        {{80.1, 82.2, 79.6}, 0.7965202},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(meanUncertainty(c.values), c.expected, 1e-7) << c.values.size();
}

TEST(NoiseCalculatorTest, EnergyMeanOfLevels)
{
    const struct {
        QList<double> levels;
        double expected;
    } cases[] = {
        {{}, 0},
        {{85}, 85},
        {{80, 90}, 87.4036269}, // 10 lg((10^8 + 10^9) / 2)
        {{84, 86}, 85.1141261},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(energyMean(c.levels), c.expected, 1e-7) << c.levels.size();
}
