#include "measure/noise/NoiseCalculator.h"

#include "platform/system/Formats.h"

#include <QMap>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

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
        // A level no instrument measures is refused before anything is computed.
        {{task("480", "4000")},
         "Poziom 4000 dB jest poza zakresem od 0 do 200 dB: kolumna 3, wiersz 1 ! Popraw dane.",
         "LAEQi",
         3,
         1},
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

namespace {

NoiseInput weekly(QList<NoiseTaskRow> rows)
{
    NoiseInput in;
    in.period = weeklyPeriod();
    in.rows = std::move(rows);
    return in;
}

CalcError expectedError(const char* message, const char* field, int column, int row, const char* table = "")
{
    return CalcError{QString::fromUtf8(message), QString::fromUtf8(field), column, row,
                     QString::fromUtf8(table)};
}

} // namespace

TEST(NoiseCalculatorTest, TheDailyVariantIsTheDefaultAndTheWeeklyOneDiffersOnlyInItsReferenceDuration)
{
    EXPECT_EQ(NoiseInput{}.period, dailyPeriod());
    EXPECT_DOUBLE_EQ(dailyPeriod().referenceMinutes, 480);
    EXPECT_DOUBLE_EQ(weeklyPeriod().referenceMinutes, 2400);
}

// One task worked the whole 40-hour week at 85 dB is exactly the limit; the
// same task for 480 minutes of the week is a fifth of the energy: 10 lg 0,2.
TEST(NoiseCalculatorTest, WeeklyExposureIsReferredToA2400MinuteWeek)
{
    const struct {
        const char* durations;
        const char* level;
        NoisePeriod variant;
        double LEX, LEXj, K;
        const char* shownLEX;
    } cases[] = {
        {"2400", "85", weeklyPeriod(), 85, 85, 1, "85,0"},
        {"480", "85", weeklyPeriod(), 85 + 10 * std::log10(0.2), 85 + 10 * std::log10(0.2), 0.2, "78,0"},
        {"2300 2500", "85", weeklyPeriod(), 85, 85, 1, "85,0"}, // measured twice, mean 2400
        {"480", "85", dailyPeriod(), 85, 85, 1, "85,0"},
        {"2400", "85", dailyPeriod(), 85 + 10 * std::log10(5.0), 85 + 10 * std::log10(5.0), 5, "92,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.durations) + " min, T0 " + std::to_string(c.variant.referenceMinutes));
        NoiseInput in;
        in.period = c.variant;
        in.rows = {task(c.durations, c.level)};
        const NoiseResult r = computed(in);
        EXPECT_DOUBLE_EQ(r.LAEQTe, 85);
        EXPECT_NEAR(r.LEX8h, c.LEX, 1e-12);
        EXPECT_EQ(shown(r.LEX8h, 1), c.shownLEX);
        EXPECT_NEAR(r.KLEX8h, c.K, 1e-12);
        ASSERT_EQ(r.rows.size(), 1);
        EXPECT_NEAR(r.rows[0].LEX8j, c.LEXj, 1e-12);
        EXPECT_NEAR(r.rows[0].ca, 1, 1e-12) << "the only task carries the whole exposure";
    }
}

// Worked by hand: 1200 min at 88 dB, 600 min at 82 and 84 dB, and a task
// measured as 240 and 360 min (mean 300, u T = 60) at 75 dB; method 1,0 dB,
// k = 2. L m = 88; 10 lg((10^8,2 + 10^8,4) / 2) = 83,114126; 75. Te = 2100,
// L Aeq,Te = 10 lg((1200 10^8,8 + 600 10^8,3114126 + 300 10^7,5) / 2100) =
// 86,269457, L EX,w = 86,269457 + 10 lg(2100 / 2400) = 85,689538.
TEST(NoiseCalculatorTest, ComputesAWeekOfThreeTasksAsWorkedByHand)
{
    NoiseInput in = weekly({task("1200", "88", "101", "121"), task("600", "82 84", "99,5", "119"),
                            task("240 360", "75", "90", "130,5")});
    in.method.NiepewnoscBwJedn = 1.0;
    in.method.NiepewnoscRozszeLAMAX = 1.5;
    in.method.OblNiepRozsz = 2;
    const NoiseResult r = computed(in);

    ASSERT_EQ(r.rows.size(), 3);
    const struct {
        double Tm, uTm, LAEQj, LEX8j, u1a;
    } rows[] = {
        {1200, 0, 88, 84.989700, 0},
        {600, 0, 83.114126, 77.093526, 1},
        {300, 60, 75, 65.969100, 0},
    };
    for (int m = 0; m < 3; ++m) {
        EXPECT_DOUBLE_EQ(r.rows[m].Tm, rows[m].Tm) << m;
        EXPECT_DOUBLE_EQ(r.rows[m].uTm, rows[m].uTm) << m;
        EXPECT_NEAR(r.rows[m].LAEQj, rows[m].LAEQj, 1e-6) << m;
        EXPECT_NEAR(r.rows[m].LEX8j, rows[m].LEX8j, 1e-6) << m;
        EXPECT_NEAR(r.rows[m].u1a, rows[m].u1a, 1e-12) << m;
    }
    EXPECT_DOUBLE_EQ(r.Te, 2100);
    EXPECT_NEAR(r.LAEQTe, 86.269457, 1e-6);
    EXPECT_NEAR(r.LEX8h, 85.689538, 1e-6);
    EXPECT_NEAR(r.KLEX8h, 1.172071, 1e-6);
    // k sqrt(sum of c a^2 (u 1a^2 + 1) + (4,34 c a / T m x u T)^2),
    // c a = (T m / 2400) 10^(0,1 (L m - L EX,w)).
    EXPECT_NEAR(r.ULEX8h, 1.746847, 1e-6);
    EXPECT_NEAR(r.ULAEQTe, 1.746847, 1e-6);
    EXPECT_DOUBLE_EQ(r.LMaks, 101);
    EXPECT_DOUBLE_EQ(r.ULMaks, 3.0);
    EXPECT_DOUBLE_EQ(r.LCPIK, 130.5);
}

// The weekly level is the energy mean of the five daily levels over a nominal
// five-day week, L EX,w = 10 lg(1/5 sum 10^(0,1 L EX,8h,i)) (working days that
// are missing count as silent). Entering each task once with its weekly
// duration must give the same level as computing every day and averaging.
TEST(NoiseCalculatorTest, WeeklyLevelOfWeeklyDurationsEqualsTheFiveDayMeanOfTheDailyLevels)
{
    struct Task {
        double minutes;
        const char* level;
    };
    const QList<QList<Task>> weeks[] = {
        {{{240, "88"}, {240, "80"}},
         {{480, "88"}},
         {{360, "80"}, {120, "95"}},
         {{120, "88"}, {60, "95"}},
         {{480, "80"}}},
        {{{480, "91"}}, {{480, "91"}}, {{300, "91"}, {180, "70"}}, {}, {}}, // a three-day week
    };
    for (const auto& days : weeks) {
        double energy = 0;
        QMap<QString, double> weeklyMinutes;
        for (const QList<Task>& day : days) {
            if (day.isEmpty())
                continue;
            NoiseInput daily;
            for (const Task& t : day) {
                daily.rows << task(QString::number(t.minutes).toUtf8().constData(), t.level);
                weeklyMinutes[QString::fromUtf8(t.level)] += t.minutes;
            }
            energy += std::pow(10.0, 0.1 * computed(daily).LEX8h);
        }
        const double expected = 10 * std::log10(energy / 5);

        QList<NoiseTaskRow> rows;
        for (auto it = weeklyMinutes.cbegin(); it != weeklyMinutes.cend(); ++it)
            rows << task(QString::number(it.value()).toUtf8().constData(), it.key().toUtf8().constData());
        EXPECT_NEAR(computed(weekly(rows)).LEX8h, expected, 1e-9);
    }
}

// Where the mean or the logarithm has no value, the weekly computation stops
// at the column and row, as the daily one does.
TEST(NoiseCalculatorTest, WeeklyRowWithAnEmptyListOrAZeroDurationStops)
{
    const struct {
        QList<NoiseTaskRow> rows;
        CalcError expected;
    } cases[] = {
        {{task("2400", "85"), task("", "85")},
         expectedError("Błąd danych: kolumna 2, wiersz 2 ! Popraw dane.", "CzasEksp", 2, 2)},
        {{task(" ; ", "85")},
         expectedError("Błąd danych: kolumna 2, wiersz 1 ! Popraw dane.", "CzasEksp", 2, 1)},
        {{task("2400", "")}, expectedError("Błąd danych: kolumna 3, wiersz 1 ! Popraw dane.", "LAEQi", 3, 1)},
        {{task("2400", "85", "")},
         expectedError("Błąd danych: kolumna 4, wiersz 1 ! Popraw dane.", "LAMaks", 4, 1)},
        {{task("2400", "85", "100", "")},
         expectedError("Błąd danych: kolumna 5, wiersz 1 ! Popraw dane.", "LCPIK", 5, 1)},
        {{task("600", "85"), task("0", "85")},
         expectedError("Średni czas trwania czynności Tm wynosi 0 min, obliczenie poziomu ekspozycji jest "
                       "niemożliwe: kolumna 2, wiersz 2 ! Popraw dane.",
                       "CzasEksp", 2, 2)},
        {{task("0 0 0", "85")},
         expectedError("Średni czas trwania czynności Tm wynosi 0 min, obliczenie poziomu ekspozycji jest "
                       "niemożliwe: kolumna 2, wiersz 1 ! Popraw dane.",
                       "CzasEksp", 2, 1)},
    };
    for (const auto& c : cases) {
        const NoiseOutcome outcome = computeNoise(weekly(c.rows));
        EXPECT_FALSE(outcome.result.has_value()) << c.expected.message.toStdString();
        ASSERT_TRUE(outcome.error.has_value()) << c.expected.message.toStdString();
        EXPECT_EQ(*outcome.error, c.expected);
    }
}

// Values no measurement can give are refused with the column and row; the
// ends of the ranges are accepted.
TEST(NoiseCalculatorTest, LevelsAndDurationsOutsideTheirPhysicalRangeAreRefused)
{
    const struct {
        QList<NoiseTaskRow> rows;
        const char* message; ///< empty: computes
        const char* field;
        int column, row;
    } cases[] = {
        {{task("480", "200,1")},
         "Poziom 200,1 dB jest poza zakresem od 0 do 200 dB: kolumna 3, wiersz 1 ! Popraw dane.",
         "LAEQi",
         3,
         1},
        {{task("480", "85 201")},
         "Poziom 201 dB jest poza zakresem od 0 do 200 dB: kolumna 3, wiersz 1 ! Popraw dane.",
         "LAEQi",
         3,
         1},
        {{task("240", "85"), task("240", "85", "250")},
         "Poziom 250 dB jest poza zakresem od 0 do 200 dB: kolumna 4, wiersz 2 ! Popraw dane.",
         "LAMaks",
         4,
         2},
        {{task("240", "85", "100", "140 1000")},
         "Poziom 1000 dB jest poza zakresem od 0 do 200 dB: kolumna 5, wiersz 1 ! Popraw dane.",
         "LCPIK",
         5,
         1},
        {{task("480", "85"), task("10081", "85")},
         "Czas trwania 10081 min jest poza zakresem od 0 do 10080 min (jeden tydzień): kolumna 2, wiersz 2 ! "
         "Popraw dane.",
         "CzasEksp",
         2,
         2},
        {{task("60 20000,5", "85")},
         "Czas trwania 20000,5 min jest poza zakresem od 0 do 10080 min (jeden tydzień): kolumna 2, "
         "wiersz 1 ! Popraw dane.",
         "CzasEksp",
         2,
         1},
        // A number too large for a double is not a number at all.
        {{task(QString(QLatin1Char('9')).repeated(400).toUtf8().constData(), "85")},
         "Błąd danych: kolumna 2, wiersz 1 ! Popraw dane.",
         "CzasEksp",
         2,
         1},
        // The duration is checked before the level of the same row, rows in order.
        {{task("20000", "300")},
         "Czas trwania 20000 min jest poza zakresem od 0 do 10080 min (jeden tydzień): kolumna 2, wiersz 1 ! "
         "Popraw dane.",
         "CzasEksp",
         2,
         1},
        {{task("10080", "200", "0", "200")}, "", "", 0, 0},
        {{task("480", "0", "0", "0")}, "", "", 0, 0},
    };
    for (const auto& c : cases) {
        for (const NoisePeriod variant : {dailyPeriod(), weeklyPeriod()}) {
            NoiseInput in;
            in.period = variant;
            in.rows = c.rows;
            const NoiseOutcome outcome = computeNoise(in);
            if (*c.message == '\0') {
                EXPECT_TRUE(outcome.ok()) << c.rows[0].CzasEksp.toStdString();
                continue;
            }
            EXPECT_FALSE(outcome.result.has_value()) << c.message;
            ASSERT_TRUE(outcome.error.has_value()) << c.message;
            EXPECT_EQ(*outcome.error, expectedError(c.message, c.field, c.column, c.row));
        }
    }
}

// The method's settings are checked before the rows: a negative or non-finite
// uncertainty component or an unknown mode stops with the method's field.
TEST(NoiseCalculatorTest, ImpossibleUncertaintySettingsOfTheMethodAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::function<void(NoiseMethod&)> set;
        const char* message; ///< empty: computes
        const char* field;
    } cases[] = {
        {[](NoiseMethod& m) { m.NiepewnoscBwProc = -1; },
         "Składowa niepewności NiepewnoscBwProc metody badawczej wynosi -1, a nie może być ujemna. Popraw "
         "metodę badawczą.",
         "NiepewnoscBwProc"},
        {[](NoiseMethod& m) { m.NiepewnoscBwJedn = -0.5; },
         "Składowa niepewności NiepewnoscBwJedn metody badawczej wynosi -0,5, a nie może być ujemna. Popraw "
         "metodę badawczą.",
         "NiepewnoscBwJedn"},
        {[](NoiseMethod& m) { m.NiepewnoscRozszeLAMAX = -1.5; },
         "Składowa niepewności NiepewnoscRozszeLAMAX metody badawczej wynosi -1,5, a nie może być ujemna. "
         "Popraw metodę badawczą.",
         "NiepewnoscRozszeLAMAX"},
        {[](NoiseMethod& m) { m.NiepewnoscRozszeLCPIK = -2; },
         "Składowa niepewności NiepewnoscRozszeLCPIK metody badawczej wynosi -2, a nie może być ujemna. "
         "Popraw metodę badawczą.",
         "NiepewnoscRozszeLCPIK"},
        {[](NoiseMethod& m) {
             m.NiepWlasnaLab = true;
             m.NiepWlasnaProc = -3;
         },
         "Składowa niepewności NiepWlasnaProc metody badawczej wynosi -3, a nie może być ujemna. Popraw "
         "metodę badawczą.",
         "NiepWlasnaProc"},
        {[](NoiseMethod& m) { m.NiepWlasnaJedn = -0.1; },
         "Składowa niepewności NiepWlasnaJedn metody badawczej wynosi -0,1, a nie może być ujemna. Popraw "
         "metodę badawczą.",
         "NiepWlasnaJedn"},
        {[nan](NoiseMethod& m) { m.NiepewnoscBwJedn = nan; },
         "Składowa niepewności NiepewnoscBwJedn metody badawczej nie jest poprawną liczbą. Popraw metodę "
         "badawczą.",
         "NiepewnoscBwJedn"},
        {[inf](NoiseMethod& m) { m.NiepewnoscRozszeLCPIK = inf; },
         "Składowa niepewności NiepewnoscRozszeLCPIK metody badawczej nie jest poprawną liczbą. Popraw "
         "metodę badawczą.",
         "NiepewnoscRozszeLCPIK"},
        {[](NoiseMethod& m) { m.OblNiepRozsz = 0; },
         "Nieznany sposób wyznaczania niepewności w metodzie badawczej (OblNiepRozsz = 0): dozwolone są "
         "wartości 1, 2 i 3. Popraw metodę badawczą.",
         "OblNiepRozsz"},
        {[](NoiseMethod& m) { m.OblNiepRozsz = 4; },
         "Nieznany sposób wyznaczania niepewności w metodzie badawczej (OblNiepRozsz = 4): dozwolone są "
         "wartości 1, 2 i 3. Popraw metodę badawczą.",
         "OblNiepRozsz"},
        {[](NoiseMethod& m) { m.OblNiepRozsz = -1; },
         "Nieznany sposób wyznaczania niepewności w metodzie badawczej (OblNiepRozsz = -1): dozwolone są "
         "wartości 1, 2 i 3. Popraw metodę badawczą.",
         "OblNiepRozsz"},
        {[](NoiseMethod& m) { m.OblNiepRozsz = 3; }, "", ""},
        {[](NoiseMethod& m) {
             m.NiepewnoscBwProc = 0;
             m.NiepWlasnaJedn = 0;
         },
         "", ""},
    };
    for (const auto& c : cases) {
        NoiseInput in;
        c.set(in.method);
        in.rows = {task("x", "85")}; // bad data that is never reached when the method is refused
        const NoiseOutcome outcome = computeNoise(in);
        ASSERT_TRUE(outcome.error.has_value());
        if (*c.message == '\0') {
            EXPECT_EQ(outcome.error->field, QStringLiteral("CzasEksp")) << "a sound method reaches the rows";
            in.rows = {task("480", "85")};
            EXPECT_TRUE(computeNoise(in).ok());
            continue;
        }
        EXPECT_FALSE(outcome.result.has_value()) << c.message;
        EXPECT_EQ(*outcome.error, expectedError(c.message, c.field, 0, 0, "METODYBADLAB"));
    }
}

// A method value that is finite but too large makes the budget overflow: the
// result is refused rather than stored as infinity.
TEST(NoiseCalculatorTest, AnOverflowingResultIsRefused)
{
    NoiseInput in;
    in.method.NiepewnoscBwJedn = 1e200;
    in.rows = {task("480", "85")};
    const NoiseOutcome outcome = computeNoise(in);
    EXPECT_FALSE(outcome.result.has_value());
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_EQ(
        *outcome.error,
        expectedError("Wyniki obliczeń wykraczają poza zakres liczb. Sprawdź wprowadzone poziomy ciśnienia "
                      "akustycznego.",
                      "", 0, 0));
}
