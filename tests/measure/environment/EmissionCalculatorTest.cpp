// The computation of one environmental noise point: row means, background
// correction, the day and night indices and their uncertainty, validation.
#include "measure/environment/EmissionCalculation.h"
#include "measure/environment/EmissionCalculator.h"
#include "measure/environment/EmissionReadings.h"
#include "measure/environment/EnvironmentSchema.h"
#include "platform/system/Formats.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace tvx::measure::environment;
using tvx::measure::CalcRequest;
using tvx::measure::FieldValues;

EmissionRow row(const char* tp, const char* lak, const char* background = "")
{
    return EmissionRow{QStringLiteral("Sprężarka"), QString::fromUtf8(tp), QString::fromUtf8(lak),
                       QString::fromUtf8(background)};
}

EmissionOutcome compute(QList<EmissionRow> day, QList<EmissionRow> night = {}, int mode = 1)
{
    EmissionInput in;
    in.method.OblNiepRozsz = mode;
    in.day = std::move(day);
    in.night = std::move(night);
    return computeEmission(in);
}

QString dayTable()
{
    return QStringLiteral("Pora dnia (8 najniekorzystniejszych godzin między 6:00 do 22:00 T=480min)");
}

TEST(EmissionCalculator, ThreeLevelsWithoutBackgroundGiveTheirEnergyMean)
{
    const EmissionOutcome out = compute({row("480", "60/30; 62/30; 61/30")});
    ASSERT_TRUE(out.ok()) << out.error->message.toStdString();
    const EmissionRowResult& r = out.result->day.rows.first();
    const double expected = 10 * std::log10((1e6 + std::pow(10, 6.2) + std::pow(10, 6.1)) / 3);
    EXPECT_NEAR(r.LAsr, expected, 1e-9);
    EXPECT_EQ(tvx::formats::fixed(r.LAsr, 1), QStringLiteral("61,1"));
    EXPECT_EQ(tvx::formats::fixed(r.LAek, 1), QStringLiteral("61,1"));
    EXPECT_EQ(r.LAsrTlo, 0.0); // no background
    EXPECT_EQ(r.correction, BackgroundCorrection::None);
    EXPECT_TRUE(out.warnings.isEmpty());
}

TEST(EmissionCalculator, AFullPeriodOfOneLevelGivesThatLevelForDayAndNight)
{
    const EmissionOutcome out = compute({row("480", "55/30")}, {row("60", "55/30")});
    ASSERT_TRUE(out.ok());
    EXPECT_NEAR(out.result->day.LAeq, 55.0, 1e-9);
    EXPECT_NEAR(out.result->day.T, 480.0, 1e-12);
    EXPECT_NEAR(out.result->night.LAeq, 55.0, 1e-9);
    EXPECT_NEAR(out.result->night.T, 60.0, 1e-12);
}

TEST(EmissionCalculator, TheIndexWeighsRowsByOperatingTimeOverTheReferenceTime)
{
    // 240 min at 60 dB and 120 min at 50 dB out of 480: 10 lg((240e6 + 120e5) / 480).
    const EmissionOutcome out = compute({row("240", "60/30"), row("100 140", "50/30")});
    ASSERT_TRUE(out.ok());
    EXPECT_NEAR(out.result->day.T, 360.0, 1e-9);
    EXPECT_NEAR(out.result->day.LAeq, 10 * std::log10((240e6 + 120e5) / 480), 1e-9);
    EXPECT_NEAR(out.result->day.LAeqT, out.result->day.LAeq, 1e-12); // no background: the same
}

TEST(EmissionCalculator, StandardUncertaintyOfAMeanIsTheRootOfTheWholeQuotient)
{
    // Levels 60, 62, 61: squares 2, n(n-1) = 6, u = sqrt(1/3); one row over the whole period: c = 1.
    const EmissionOutcome out = compute({row("480", "60/30; 62/30; 61/30")}, {}, 2);
    ASSERT_TRUE(out.ok());
    EXPECT_NEAR(out.result->day.rows.first().uLAsr, std::sqrt(1.0 / 3.0), 1e-12);
    EXPECT_NEAR(out.result->day.rows.first().c, 1.0, 1e-12);
    EXPECT_NEAR(out.result->day.ULAeq, 2 * std::sqrt(1.0 / 3.0), 1e-9);
    // Operating times 470 and 490: mean 480, u = sqrt(200 / 2) = 10 min, d = 4,34 / 480 dB/min.
    const EmissionOutcome timed = compute({row("470 490", "55/30")});
    ASSERT_TRUE(timed.ok());
    EXPECT_NEAR(timed.result->day.rows.first().uTp, 10.0, 1e-12);
    EXPECT_NEAR(timed.result->day.ULAeq, 4.34 / 480 * 10, 1e-9);
}

TEST(EmissionCalculator, BudgetAddsTheInstrumentComponentsAndOwnUncertaintyReplacesIt)
{
    EmissionInput in;
    in.method.OblNiepRozsz = 3;
    in.method.NiepewnoscBwJedn = 0.7;
    in.method.NiepewnoscBwProc = 1.0;
    in.day = {row("480", "50/30")};
    const EmissionOutcome budget = computeEmission(in);
    ASSERT_TRUE(budget.ok());
    EXPECT_NEAR(budget.result->day.ULAeq, 1.65 * std::sqrt(0.49 + 0.25), 1e-9); // (1 % of 50)^2 = 0,25
    in.method.NiepWlasnaLab = true;
    in.method.NiepWlasnaProc = 2.0;
    in.method.NiepWlasnaJedn = 0.5;
    const EmissionOutcome own = computeEmission(in);
    ASSERT_TRUE(own.ok());
    EXPECT_NEAR(own.result->day.ULAeq, (0.02 * 50 + 0.5) * 1.65, 1e-9);
}

struct BackgroundCase {
    const char* background;
    double LAek; // hand-computed for a measured 60 dB
    BackgroundCorrection correction;
    bool warned;
};

class BackgroundCorrectionTest : public ::testing::TestWithParam<BackgroundCase> {};

TEST_P(BackgroundCorrectionTest, FollowsTheTenAndThreeDecibelRules)
{
    const BackgroundCase& c = GetParam();
    const EmissionOutcome out = compute({row("480", "60/30", c.background)});
    ASSERT_TRUE(out.ok()) << out.error->message.toStdString();
    const EmissionRowResult& r = out.result->day.rows.first();
    EXPECT_NEAR(r.LAek, c.LAek, 5e-5) << c.background;
    EXPECT_EQ(r.correction, c.correction) << c.background;
    EXPECT_EQ(out.warnings.size(), c.warned ? 1 : 0) << c.background;
    EXPECT_NEAR(out.result->day.LAeqT, 60.0, 1e-9); // "z tłem" keeps the measured level
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundCorrectionTest,
    ::testing::Values(BackgroundCase{"", 60.0, BackgroundCorrection::None, false},
                      BackgroundCase{"40", 60.0, BackgroundCorrection::None, false},
                      BackgroundCase{"49,9", 60.0, BackgroundCorrection::None, false},           // 10,1 dB
                      BackgroundCase{"50", 59.5424, BackgroundCorrection::Subtracted, false},    // 10 lg 900000
                      BackgroundCase{"56,9", 57.0776, BackgroundCorrection::Subtracted, false},  // 3,1 dB
                      BackgroundCase{"57", 60.0, BackgroundCorrection::UpperLimit, true},        // 3,0 dB
                      BackgroundCase{"59,5", 60.0, BackgroundCorrection::UpperLimit, true}));

TEST(EmissionCalculator, UpperLimitWarningNamesTheRowAndTheDifference)
{
    const EmissionOutcome out = compute({row("480", "60/30"), row("0,5", "60/30", "58")});
    ASSERT_TRUE(out.ok());
    ASSERT_EQ(out.warnings.size(), 1);
    EXPECT_TRUE(out.warnings.first().message.startsWith(QStringLiteral("Pora dnia - W wierszu 2 poziom tła")));
    EXPECT_TRUE(out.warnings.first().message.contains(QStringLiteral("tylko o 2,0 dB")));
}

TEST(EmissionCalculator, BackgroundNotBelowTheMeasuredLevelStopsWithAnError)
{
    for (const char* background : {"60", "61", "59 61"}) {
        const EmissionOutcome out = compute({row("480", "55/30")}, {row("60", "60/30", background)});
        ASSERT_FALSE(out.ok()) << background;
        EXPECT_FALSE(out.result.has_value());
        EXPECT_EQ(out.error->column, 4);
        EXPECT_EQ(out.error->row, 1);
        EXPECT_EQ(out.error->table, QStringLiteral("HALSRNWYNIKI"));
        EXPECT_TRUE(out.error->message.startsWith(QStringLiteral("Pora nocy - W wierszu 1 poziom tła")));
    }
}

TEST(EmissionCalculator, ZeroOperatingTimeStopsWithAnError)
{
    for (const char* tp : {"0", "0 0", ""}) {
        const EmissionOutcome out = compute({row("480", "55/30"), row(tp, "50/30")});
        ASSERT_FALSE(out.ok()) << tp;
        EXPECT_EQ(out.error->column, 2);
        EXPECT_EQ(out.error->row, 2);
        EXPECT_TRUE(out.error->message.startsWith(QStringLiteral("Pora dnia - Czas pracy źródeł tp w wierszu 2")));
    }
}

TEST(EmissionCalculator, APeriodWithoutRowsIsLeftEmptyAndBothEmptyIsRefused)
{
    const EmissionOutcome dayOnly = compute({row("480", "55/30")});
    ASSERT_TRUE(dayOnly.ok());
    EXPECT_TRUE(dayOnly.result->day.computed);
    EXPECT_FALSE(dayOnly.result->night.computed);
    const EmissionOutcome none = compute({});
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.error->message, QStringLiteral("Wprowadź wyniki z badań przed wykonaniem obliczeń."));
}

struct BadCase {
    QList<EmissionRow> day;
    QList<EmissionRow> night;
    const char* message;
};

TEST(EmissionCalculator, BadItemsNameTheirTableColumnAndRow)
{
    const QString nightTable =
        QStringLiteral("Pora nocy (1 najniekorzystniejsza godzina między 22:00 do 6:00 T=60min)");
    const QList<BadCase> cases = {
        {{row("480", "55/30"), row("1x", "55/30")}, {}, "tabela \"D\": kolumna 2, wiersz 2"},
        {{row("480", "55/30", "40 4.1")}, {}, "tabela \"D\": kolumna 4, wiersz 1"},
        {{row("480", "55a/30")}, {}, "tabela \"D\": kolumna 3, wiersz 1"},
        // A measurement without a level is refused, not counted into the mean.
        {{row("480", "60/30; /")}, {}, "tabela \"D\": kolumna 3, wiersz 1"},
        {{row("480", "60/30; /30")}, {}, "tabela \"D\": kolumna 3, wiersz 1"},
        {{row("480", "60/30; 30")}, {}, "tabela \"D\": kolumna 3, wiersz 1"},
        {{row("480", "")}, {}, "tabela \"D\": kolumna 3, wiersz 1"},
        // The day rows are checked before the night rows.
        {{row("480", "55/30")}, {row("60", "55/30"), row("60", "55/30", "x")}, "tabela \"N\": kolumna 4, wiersz 2"},
        {{row("x", "55/30")}, {row("y", "55/30")}, "tabela \"D\": kolumna 2, wiersz 1"},
    };
    for (const BadCase& c : cases) {
        QString expected = QStringLiteral("Błąd danych, ") + QString::fromUtf8(c.message) + QStringLiteral(" ! Popraw dane.");
        expected.replace(QStringLiteral("\"D\""), QLatin1Char('"') + dayTable() + QLatin1Char('"'));
        expected.replace(QStringLiteral("\"N\""), QLatin1Char('"') + nightTable + QLatin1Char('"'));
        const EmissionOutcome out = compute(c.day, c.night);
        ASSERT_FALSE(out.ok()) << c.message;
        EXPECT_EQ(out.error->message, expected);
    }
}

TEST(EmissionCalculator, TooFewMeasurementsForTheirSpreadWarnAndContinue)
{
    struct Case {
        const char* lak;
        const char* warning; // nullptr: none
    };
    const Case cases[] = {
        {"60/30; 61/30; 62/30; 64,5/30", "Pora dnia - Wykonano za małą liczbę pomiarów w wierszu 1. Rozstęp R= 4,5dB. "
                                         "Popraw dane!"},
        {"60,1/30; 61/30; 62/30; 64,1/30", nullptr}, // exactly 4,0 dB
        {"60/30; 62,1/30", "Pora dnia - Wykonano za małą liczbę pomiarów w wierszu 1. Rozstęp R= 2,1dB. Popraw dane!"},
        {"60/30; 62/30", nullptr},
        {"60/30; 61/30; 62/30; 63/30; 66,5/30", "Pora dnia - Wykonano za małą liczbę pomiarów w wierszu 1. Rozstęp R= "
                                                "6,5dB. Popraw dane!"},
        {"60/30; 61/30; 62/30; 63/30; 64/30; 67,2/30", "Pora dnia - Wykonano za małą liczbę pomiarów w wierszu 1. "
                                                       "Rozstęp R= 7,2dB. Popraw dane!"},
        {"60/30; 61/30; 62/30; 63/30; 64/30; 65/30; 75/30", nullptr}, // seven: no count rule
    };
    for (const Case& c : cases) {
        const EmissionOutcome out = compute({row("480", c.lak)});
        ASSERT_TRUE(out.ok()) << c.lak;
        if (!c.warning) {
            EXPECT_TRUE(out.warnings.isEmpty()) << c.lak;
            continue;
        }
        ASSERT_EQ(out.warnings.size(), 1) << c.lak;
        EXPECT_EQ(out.warnings.first().message, QString::fromUtf8(c.warning));
    }
    const EmissionOutcome night = compute({}, {row("60", "50/30; 53/30")});
    ASSERT_EQ(night.warnings.size(), 1);
    EXPECT_EQ(night.warnings.first().message,
              QStringLiteral("Pora nocy - Wykonano za małą liczbę pomiarów w wierszu 1. Rozstęp R= 3,0dB. Popraw dane!"));
}

TEST(EmissionReadings, SplitsEntriesAtTheirFirstSlash)
{
    struct Case {
        const char* text;
        QList<Reading> readings;
    };
    const QList<Case> cases = {
        {"60/30 62/30 61,5/30", {{"60", "30"}, {"62", "30"}, {"61,5", "30"}}},
        {"60/30; 45; /20", {{"60", "30"}, {"", "45"}, {"", "20"}}},
        {"6a0/3x0;;  ab", {{"60", "30"}}}, // letters dropped, an entry of letters only is none
        {"60/", {{"60", ""}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitReadings(QString::fromUtf8(c.text)), c.readings) << c.text;
}

TEST(EmissionReadings, JoiningLeavesOutRowsWithoutALevel)
{
    EXPECT_EQ(joinReadings({{"60", "30"}, {"", "30"}, {" ", ""}, {"61,5", ""}}), QStringLiteral("60/30; 61,5/"));
    EXPECT_EQ(joinReadings({{"", "30"}}), QString());
}

FieldValues pointRow(int key, const char* number)
{
    return {{QStringLiteral("NumerRec"), key}, {QStringLiteral("NumPunktuPom"), QString::fromUtf8(number)}};
}

FieldValues resultRow(int key, int point, const char* tp, const char* lak)
{
    return {{QStringLiteral("NumerRec"), key},
            {QStringLiteral("NrHalPPom"), point},
            {QStringLiteral("CzasTp"), QString::fromUtf8(tp)},
            {QStringLiteral("LAK"), QString::fromUtf8(lak)}};
}

TEST(EmissionCalculation, EveryPointGetsItsOwnRowsAndAPointWithoutRowsStaysEmpty)
{
    CalcRequest request;
    request.method.OblNiepRozsz = 1;
    request.rows[QLatin1String(kPoints)] = {pointRow(7, "1"), pointRow(8, "2"), pointRow(9, "3")};
    request.rows[QLatin1String(kDayRows)] = {resultRow(1, 8, "480", "50/30"), resultRow(2, 7, "480", "55/30")};
    request.rows[QLatin1String(kNightRows)] = {resultRow(3, 7, "60", "45/30")};
    const tvx::measure::CalcOutcome out = computeEmissionFields(request);
    ASSERT_TRUE(out.ok()) << out.error->message.toStdString();
    const QList<FieldValues>& points = out.rows.value(QLatin1String(kPoints));
    ASSERT_EQ(points.size(), 3);
    EXPECT_NEAR(points[0].value(QStringLiteral("LAeqD")).toDouble(), 55.0, 1e-9);
    EXPECT_NEAR(points[0].value(QStringLiteral("LAeqN")).toDouble(), 45.0, 1e-9);
    EXPECT_NEAR(points[1].value(QStringLiteral("LAeqD")).toDouble(), 50.0, 1e-9);
    EXPECT_TRUE(points[1].value(QStringLiteral("LAeqN")).isNull());
    EXPECT_TRUE(points[1].value(QStringLiteral("TN")).isNull());
    EXPECT_TRUE(points[2].value(QStringLiteral("LAeqD")).isNull());
    const QList<FieldValues>& day = out.rows.value(QLatin1String(kDayRows));
    EXPECT_NEAR(day[0].value(QStringLiteral("LAsr")).toDouble(), 50.0, 1e-9);
    EXPECT_NEAR(day[1].value(QStringLiteral("LAsr")).toDouble(), 55.0, 1e-9);

    const CalcRequest one = pointRequest(request, 7);
    EXPECT_EQ(one.rows.value(QLatin1String(kPoints)).size(), 1);
    EXPECT_EQ(one.rows.value(QLatin1String(kDayRows)).size(), 1);
    EXPECT_EQ(one.rows.value(QLatin1String(kNightRows)).size(), 1);
    const CalcRequest empty = pointRequest(request, 9);
    const tvx::measure::CalcOutcome refused = computeEmissionFields(empty);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error->message, QStringLiteral("Wprowadź wyniki z badań przed wykonaniem obliczeń."));
}

TEST(EmissionCalculation, AnErrorOfOnePointAmongSeveralNamesThePoint)
{
    CalcRequest request;
    request.rows[QLatin1String(kPoints)] = {pointRow(7, "1"), pointRow(8, "2A")};
    request.rows[QLatin1String(kDayRows)] = {resultRow(1, 7, "480", "50/30"), resultRow(2, 8, "0", "55/30")};
    const tvx::measure::CalcOutcome out = computeEmissionFields(request);
    ASSERT_FALSE(out.ok());
    EXPECT_TRUE(out.error->message.startsWith(QStringLiteral("Punkt pomiarowy 2A: Pora dnia - Czas pracy")));
}

} // namespace
