// Cold environments: the wind chill temperature against the wind chill
// table published with ISO 11079:2007 (annex D) and by Environment Canada
// (air temperature and wind speed at 10 m in km/h, rounded to whole
// degrees), the allowed exposure times at the limits of their classes, and
// the required clothing insulation IREQ as the root of the heat balance.
#include "measure/microclimate/ColdEnvironmentCalculator.h"

#include "measure/microclimate/ThermalComfort.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tvx::measure;
using namespace tvx::measure::microclimate;

namespace {

QString n(double v)
{
    return QString::number(v, 'g', 12).replace(QLatin1Char('.'), QLatin1Char(','));
}

TypedQuantity abdomenOnly(const QString& v)
{
    return TypedQuantity{{QString(), v, QString()}};
}

ColdActivity activity(double minutes, double M, double tg, double ta, double rh, double va)
{
    return {minutes, M, abdomenOnly(n(tg)), abdomenOnly(n(ta)), abdomenOnly(n(rh)), abdomenOnly(n(va))};
}

ColdInput homogeneous(QList<ColdActivity> rows)
{
    ColdInput in;
    in.homogeneous = true;
    in.permeability = 50;
    in.rows = std::move(rows);
    return in;
}

} // namespace

TEST(ColdEnvironmentCalculator, WindChillAgreesWithThePublishedTable)
{
    const struct {
        double ta, kmh;
        int published;
    } cases[] = {
        {-10, 20, -18}, {-20, 30, -33}, {-5, 10, -9}, {0, 40, -7}, {-15, 60, -30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::lround(windChill(c.ta, c.kmh / 5.4)), c.published) << c.ta << " " << c.kmh;
    EXPECT_NEAR(windChill(-10, 0), 13.12 - 6.215, 1e-12); // still air
}

TEST(ColdEnvironmentCalculator, AllowedExposureAtTheLimitsOfItsClasses)
{
    const struct {
        double twc;
        const char* expected;
    } cases[] = {
        {-23.9, "Ekspozycja ciągła"},
        {-24, "530,0"},
        {-30, "230,0"},
        {-33.99, "30,5"},
        {-34, "30,0"},
        {-50, "17,2"},
        {-58.9, "10,1"},
        {-59, "Ekspozycja zabroniona"},
        {-70, "Ekspozycja zabroniona"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(allowedExposure(c.twc), QString::fromUtf8(c.expected)) << c.twc;
    EXPECT_TRUE(isExposureMinutes(QStringLiteral("30,0")));
    EXPECT_FALSE(isExposureMinutes(QStringLiteral("Ekspozycja zabroniona")));
    EXPECT_FALSE(isExposureMinutes(QStringLiteral("Ekspozycja ciągła")));
}

TEST(ColdEnvironmentCalculator, RequiredInsulationBalancesTheBodysHeat)
{
    const struct {
        double M, ta, rh, va;
    } cases[] = {{90, -10, 80, 0.5}, {130, -20, 70, 2}, {70, 0, 85, 0.2}, {200, -30, 60, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.M << " " << c.ta << " " << c.va);
        for (const bool neutral : {false, true}) {
            const auto level = requiredInsulation(c.M, c.ta, c.ta, c.rh, c.va, neutral);
            ASSERT_TRUE(level.has_value());
            const auto balance = coldBalance(level->ireq, c.M, c.ta, c.ta, c.rh, c.va, neutral);
            ASSERT_TRUE(balance.has_value());
            EXPECT_LT(std::fabs(*balance), 0.01);
            EXPECT_NEAR(level->fcl, 1 + 1.197 * level->ireq, 1e-12);
        }
        // Neutral comfort asks for more clothing than the minimal balance.
        EXPECT_GT(requiredInsulation(c.M, c.ta, c.ta, c.rh, c.va, true)->ireq,
                  requiredInsulation(c.M, c.ta, c.ta, c.rh, c.va, false)->ireq);
    }
    // Colder air, stronger wind, less work: more insulation.
    const double base = requiredInsulation(100, -10, -10, 70, 1, false)->ireq;
    EXPECT_GT(requiredInsulation(100, -20, -20, 70, 1, false)->ireq, base);
    EXPECT_GT(requiredInsulation(100, -10, -10, 70, 4, false)->ireq, base);
    EXPECT_GT(requiredInsulation(80, -10, -10, 70, 1, false)->ireq, base);
}

// The IREQ program published with ISO 11079:2007 (Holmér and Nilsson, as
// distributed by Lund University) gives, for these conditions (tr = ta,
// walking speed from M, unrounded), the values below. That program subtracts
// a mechanical work of 1 W/m2 whatever is entered, while the heat balance
// computed here has no external work term; the difference this makes stays
// within 0,07 clo, below the 0,1 clo the program prints.
TEST(ColdEnvironmentCalculator, AgreesWithTheIreqProgramOfIso11079)
{
    const struct {
        double M, ta, p, va, rh;
        double ireqMin, iclMin, ireqNeutral, iclNeutral; // clo
    } cases[] = {
        {116, -15, 8, 0.4, 85, 2.554, 2.729, 2.886, 3.087},
        {90, -10, 8, 0.5, 50, 3.081, 3.270, 3.434, 3.645},
        {150, -25, 20, 3, 80, 2.462, 3.402, 2.775, 3.847},
        {70, 0, 50, 0.4, 60, 3.045, 3.252, 3.416, 3.647},
        {200, -40, 8, 5, 70, 2.367, 3.616, 2.660, 4.086},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "M " << c.M << " ta " << c.ta << " va " << c.va);
        ColdInput in = homogeneous({activity(60, c.M, c.ta, c.ta, c.rh, c.va)});
        in.permeability = c.p;
        const ColdOutcome out = computeColdEnvironment(in);
        ASSERT_TRUE(out.ok()) << out.error->message.toStdString();
        const ColdActivityResult& r = out.result->rows[0];
        EXPECT_NEAR(r.IREQm, c.ireqMin, 0.07);
        EXPECT_NEAR(r.IREQn, c.ireqNeutral, 0.07);
        EXPECT_NEAR(r.Iclm, c.iclMin, 0.07);
        EXPECT_NEAR(r.Icln, c.iclNeutral, 0.07);
    }
}

TEST(ColdEnvironmentCalculator, ActivityResultsAndTheirUncertainties)
{
    ColdInput in = homogeneous({activity(120, 115, -12, -12, 75, 2), activity(30, 90, -5, -5, 80, 0)});
    in.method.NiepewnoscBwJedn = 0.3;
    in.method.NiepewnoscAwJedn = 0.05;
    in.method.NiepewnoscRozszeLAMAX = 5;
    in.method.NiepewnoscRozszeLCPIK = 0.05;
    in.method.OblNiepRozsz = 2;
    const ColdOutcome out = computeColdEnvironment(in);
    ASSERT_TRUE(out.ok()) << out.error->message.toStdString();
    EXPECT_EQ(out.result->Te, 150.0);
    const ColdActivityResult& windy = out.result->rows[0];
    const auto level = requiredInsulation(115, -12, -12, 75, 2, false);
    EXPECT_NEAR(windy.IREQm, level->ireq / 0.155, 1e-12);
    EXPECT_NEAR(windy.IREQm2J, level->ireq, 1e-12);
    EXPECT_NEAR(windy.UIREQm, 2 * (0.05 * windy.IREQm + 0.05), 1e-12);
    EXPECT_NEAR(windy.UIREQm2J, windy.UIREQm * 0.155, 1e-12);
    EXPECT_NEAR(windy.Twc, windChill(-12, 2), 1e-12);
    const double V = 10.8;
    EXPECT_NEAR(windy.UTwc,
                2 * std::hypot((0.6215 + 0.3965 * std::pow(V, 0.16)) * 0.3,
                               (0.06344 * -12 - 1.8192) * 5.4 * 0.05 / std::pow(V, 0.84)),
                1e-12);
    EXPECT_NEAR(windy.Var, relativeAirVelocity(2, 115), 1e-12);
    EXPECT_GT(windy.Iclm, 0);
    EXPECT_GT(windy.Icln, windy.Iclm);
    // Still air: the plain wind chill, its uncertainty from the air temperature alone.
    const ColdActivityResult& still = out.result->rows[1];
    EXPECT_NEAR(still.Twc, 13.12 + 0.6215 * -5, 1e-12);
    EXPECT_NEAR(still.UTwc, 2 * 0.6215 * 0.3, 1e-12);
    EXPECT_EQ(still.Tr, -5.0);
    EXPECT_EQ(still.Tdop, QStringLiteral("Ekspozycja ciągła"));
}

TEST(ColdEnvironmentCalculator, OwnUncertaintyOfTheWindChillUsesItsMagnitude)
{
    ColdInput in = homogeneous({activity(60, 100, -25, -25, 70, 5)});
    in.method.NiepWlasnaLab = true;
    in.method.NiepWlasnaProc = 4;
    in.method.NiepWlasnaJedn = 0.5;
    const ColdOutcome out = computeColdEnvironment(in);
    ASSERT_TRUE(out.ok());
    const double twc = out.result->rows[0].Twc;
    ASSERT_LT(twc, -30);
    EXPECT_NEAR(out.result->rows[0].UTwc, 0.04 * -twc + 0.5, 1e-12);
    EXPECT_GT(out.result->rows[0].UTwc, 0.5);
}

TEST(ColdEnvironmentCalculator, MetabolicRateIsLimitedInTheBalanceOnly)
{
    const ColdOutcome low = computeColdEnvironment(homogeneous({activity(60, 40, -10, -10, 70, 1)}));
    const ColdOutcome floor = computeColdEnvironment(homogeneous({activity(60, 58, -10, -10, 70, 1)}));
    ASSERT_TRUE(low.ok());
    ASSERT_TRUE(floor.ok());
    EXPECT_NEAR(low.result->rows[0].IREQm, floor.result->rows[0].IREQm, 1e-12);
    EXPECT_NEAR(low.result->rows[0].Var, 1.0, 1e-12);
    // Air below 0,4 m/s is 0,4 m/s in the balance.
    const ColdOutcome still = computeColdEnvironment(homogeneous({activity(60, 100, -10, -10, 70, 0)}));
    const ColdOutcome slow = computeColdEnvironment(homogeneous({activity(60, 100, -10, -10, 70, 0.4)}));
    ASSERT_TRUE(still.ok());
    ASSERT_TRUE(slow.ok());
    EXPECT_NEAR(still.result->rows[0].IREQm, slow.result->rows[0].IREQm, 1e-12);
}

TEST(ColdEnvironmentCalculator, RefusesIncompleteData)
{
    ColdInput noPermeability = homogeneous({activity(60, 100, -10, -10, 70, 1)});
    noPermeability.permeability = 0;
    EXPECT_EQ(computeColdEnvironment(noPermeability).error->field, QStringLiteral("PrzenikalnoscPary"));
    noPermeability.permeability.reset();
    EXPECT_EQ(computeColdEnvironment(noPermeability).error->field, QStringLiteral("PrzenikalnoscPary"));
    ColdInput noRate = homogeneous({activity(60, 100, -10, -10, 70, 1)});
    noRate.rows[0].metabolicRate.reset();
    const ColdOutcome out = computeColdEnvironment(noRate);
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->column, coldcol::Metabolizm);
    ColdInput heterogeneous = homogeneous({activity(60, 100, -10, -10, 70, 1)});
    heterogeneous.homogeneous = false;
    const ColdOutcome h = computeColdEnvironment(heterogeneous);
    ASSERT_FALSE(h.ok());
    EXPECT_EQ(h.error->field, QStringLiteral("TgG"));
    EXPECT_EQ(h.error->column, 4);
    ColdInput negative = homogeneous({activity(60, 100, -10, -10, 70, -1)});
    EXPECT_EQ(computeColdEnvironment(negative).error->field, QStringLiteral("VaB"));
}
