// PMV and PPD of moderate environments: the whole computation from the
// readings, checked against ISO 7730:2005 annex D (table D.1) through
// conditions that give the table's air and radiant temperature and relative
// air velocity, and against hand-computed cases.
#include "measure/microclimate/ModerateEnvironmentCalculator.h"

#include "measure/microclimate/ThermalComfort.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tvx::measure;
using namespace tvx::measure::microclimate;

namespace {

TypedQuantity at(const QString& head, const QString& abdomen, const QString& ankles)
{
    return TypedQuantity{{head, abdomen, ankles}};
}

TypedQuantity abdomenOnly(const QString& abdomen)
{
    return at(QString(), abdomen, QString());
}

QString n(double v)
{
    return QString::number(v, 'g', 12).replace(QLatin1Char('.'), QLatin1Char(','));
}

ModerateActivity activity(double minutes, double tg, double ta, double rh, double va)
{
    return {minutes, abdomenOnly(n(tg)), abdomenOnly(n(ta)), abdomenOnly(n(rh)), abdomenOnly(n(va))};
}

ModerateInput homogeneous(QList<ModerateActivity> rows, double M = 69.78, double clo = 0.5)
{
    ModerateInput in;
    in.homogeneous = true;
    in.metabolicRate = M;
    in.clothing = clo;
    in.rows = std::move(rows);
    return in;
}

} // namespace

TEST(ModerateEnvironmentCalculator, ReadingsGiveThePublishedPmvOfIso7730)
{
    // 1,2 met adds 0,0052 (69,78 - 58) m/s to the air velocity: va is chosen so that var is the table's.
    const double added = 0.0052 * (69.78 - 58);
    const struct {
        double t, var, rh, clo, pmv, ppd;
    } cases[] = {
        {22.0, 0.10, 60, 0.5, -0.75, 17},
        {27.0, 0.30, 60, 0.5, 0.44, 9},
        {19.0, 0.10, 40, 1.0, -0.60, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        const ModerateOutcome out = computeModerateEnvironment(
            homogeneous({activity(60, c.t, c.t, c.rh, c.var - added)}, 69.78, c.clo));
        ASSERT_TRUE(out.ok()) << out.error->message.toStdString();
        const ModerateActivityResult& r = out.result->rows[0];
        EXPECT_NEAR(r.Var, c.var, 1e-9);
        EXPECT_NEAR(r.Tr, c.t, 1e-9); // tg = ta: tr = tg whatever the air velocity
        EXPECT_NEAR(r.PMV, c.pmv, 0.015);
        EXPECT_NEAR(r.PPD, c.ppd, 0.6);
        // One activity: the position's conditions are the activity's.
        EXPECT_NEAR(out.result->position.PMV, r.PMV, 1e-12);
    }
}

TEST(ModerateEnvironmentCalculator, StillAirAndTheOperativeTemperature)
{
    const ModerateOutcome out = computeModerateEnvironment(homogeneous({activity(60, 26, 22, 50, 0)}));
    ASSERT_TRUE(out.ok());
    const ModerateActivityResult& r = out.result->rows[0];
    EXPECT_EQ(r.Tr, 26.0);
    EXPECT_EQ(r.To, 26.0);
    EXPECT_NEAR(r.Var, 0.0052 * (69.78 - 58), 1e-12);
    EXPECT_FALSE(r.DR.has_value()); // va ≤ 0,05 m/s: no draught
    EXPECT_FALSE(r.PDa.has_value());
    EXPECT_FALSE(r.PDr.has_value());
}

TEST(ModerateEnvironmentCalculator, UncertaintyOfPmvAndPpd)
{
    ModerateInput in = homogeneous({activity(60, 22, 22, 60, 0.1)});
    in.method.NiepewnoscAwProc = 10;
    in.method.NiepewnoscAwJedn = 0.1;
    in.method.OblNiepRozsz = 2;
    ModerateOutcome out = computeModerateEnvironment(in);
    ASSERT_TRUE(out.ok());
    const ModerateActivityResult& r = out.result->rows[0];
    const double u = std::hypot(0.1 * r.PMV, 0.1);
    EXPECT_NEAR(r.UPMV, 2 * u, 1e-12);
    EXPECT_NEAR(r.UPPD, 2 * dissatisfiedUncertainty(r.PMV, u), 1e-12);

    // The metabolic rate's component: s x sqrt((P M / 100)^2 + J^2) adds to it.
    in.method.NiepewnoscBwJedn = 5;
    out = computeModerateEnvironment(in);
    ASSERT_TRUE(out.ok());
    EXPECT_GT(out.result->rows[0].UPMV, 2 * u);

    // The laboratory's own uncertainty of a homogeneous row; a negative PMV keeps it above the fixed part.
    in.method.NiepWlasnaLab = true;
    in.method.NiepWlasnaProc = 10;
    in.method.NiepWlasnaJedn = 0.05;
    out = computeModerateEnvironment(in);
    ASSERT_TRUE(out.ok());
    const double pmv = out.result->rows[0].PMV;
    ASSERT_LT(pmv, 0);
    EXPECT_NEAR(out.result->rows[0].UPMV, 2 * (-pmv * 0.1 + 0.05), 1e-12);
    EXPECT_GT(out.result->rows[0].UPPD, 0);
}

// A method with the laboratory's own uncertainty and no budget: the position's
// U(PMV) is k (|PMV| p / 100 + a) like its rows', never the 0 of an empty budget.
TEST(ModerateEnvironmentCalculator, OwnUncertaintyGivesThePositionItsUncertainty)
{
    ModerateInput in = homogeneous({activity(30, 22, 20, 50, 0.1), activity(90, 22, 24, 50, 0.1)});
    in.method = MethodSettings{};
    in.method.OblNiepRozsz = 2;
    in.method.NiepWlasnaLab = true;
    in.method.NiepWlasnaProc = 10;
    in.method.NiepWlasnaJedn = 0.05;
    const ModerateOutcome out = computeModerateEnvironment(in);
    ASSERT_TRUE(out.ok()) << out.error->message.toStdString();
    const ModerateState& p = out.result->position;
    const double u = std::fabs(p.PMV) * 0.1 + 0.05;
    EXPECT_NEAR(p.UPMV, 2 * u, 1e-12);
    EXPECT_NEAR(p.UPPD, 2 * dissatisfiedUncertainty(p.PMV, u), 1e-12);
    EXPECT_GT(p.UPPD, 0);
    for (const ModerateActivityResult& r : out.result->rows)
        EXPECT_NEAR(r.UPMV, 2 * (std::fabs(r.PMV) * 0.1 + 0.05), 1e-12);
}

TEST(ModerateEnvironmentCalculator, PositionUsesTheDurationWeightedConditions)
{
    const ModerateOutcome two = computeModerateEnvironment(
        homogeneous({activity(30, 22, 20, 50, 0.1), activity(90, 22, 24, 50, 0.1)}));
    const ModerateOutcome one = computeModerateEnvironment(homogeneous({activity(60, 22, 23, 50, 0.1)}));
    ASSERT_TRUE(two.ok());
    ASSERT_TRUE(one.ok());
    EXPECT_NEAR(two.result->position.Ta, 23.0, 1e-12);
    EXPECT_NEAR(two.result->position.PMV, one.result->position.PMV, 1e-12);
    EXPECT_EQ(two.result->Te, 120.0);
    ASSERT_EQ(two.notes.size(), 1);
    EXPECT_TRUE(two.notes[0].contains(QStringLiteral("odniesienia = 120min."))) << two.notes[0].toStdString();
    EXPECT_TRUE(one.notes.isEmpty());
}

TEST(ModerateEnvironmentCalculator, HeterogeneousRowsAverageTheHeightsEquallyAndJudgeLocalDiscomfort)
{
    ModerateInput in =
        homogeneous({{60, at(QStringLiteral("24"), QStringLiteral("23"), QStringLiteral("22")),
                      at(QStringLiteral("23"), QStringLiteral("22"), QStringLiteral("19")),
                      at(QStringLiteral("50"), QStringLiteral("50"), QStringLiteral("50")),
                      at(QStringLiteral("0,2"), QStringLiteral("0,15"), QStringLiteral("0,1"))}});
    in.homogeneous = false;
    in.method.NiepWlasnaLab = true; // not used for heterogeneous rows
    in.method.NiepWlasnaJedn = 9;
    const ModerateOutcome out = computeModerateEnvironment(in);
    ASSERT_TRUE(out.ok()) << out.error->message.toStdString();
    const ModerateActivityResult& r = out.result->rows[0];
    EXPECT_NEAR(r.Ta, 64.0 / 3, 1e-12);
    EXPECT_NEAR(r.Tg, 23.0, 1e-12);
    EXPECT_NEAR(r.Va, 0.15, 1e-12);
    ASSERT_TRUE(r.PDa.has_value());
    EXPECT_NEAR(*r.PDa, verticalDifferenceDissatisfied(4), 1e-12);
    ASSERT_TRUE(r.DR.has_value());
    EXPECT_NEAR(*r.DR, draughtRate(64.0 / 3, 0.15), 1e-12);
    double tr[3];
    const double tgs[3] = {24, 23, 22}, tas[3] = {23, 22, 19}, vas[3] = {0.2, 0.15, 0.1};
    for (int h = 0; h < 3; ++h)
        tr[h] = *meanRadiantTemperature(tgs[h], tas[h], vas[h]);
    const double spread = *std::max_element(tr, tr + 3) - *std::min_element(tr, tr + 3);
    ASSERT_TRUE(r.PDr.has_value());
    EXPECT_NEAR(*r.PDr, radiantAsymmetryDissatisfied(spread), 1e-12);
    EXPECT_LT(r.UPMV, 9.0); // the budget, not the own uncertainty
}

TEST(ModerateEnvironmentCalculator, RefusesIncompleteData)
{
    const auto heterogeneous = [](ModerateActivity a) {
        ModerateInput in = homogeneous({a});
        in.homogeneous = false;
        return in;
    };
    const TypedQuantity full = at(QStringLiteral("22"), QStringLiteral("22"), QStringLiteral("22"));
    const TypedQuantity rh = at(QStringLiteral("50"), QStringLiteral("50"), QStringLiteral("50"));
    const TypedQuantity va = at(QStringLiteral("0,1"), QStringLiteral("0,1"), QStringLiteral("0,1"));
    const struct {
        ModerateInput in;
        const char* field;
        int column;
    } cases[] = {
        {heterogeneous({60, full, full, rh, at(QStringLiteral("0,1"), QStringLiteral("0,1"), QString())}),
         "VaK", 14},
        {heterogeneous({60, full, at(QString(), QStringLiteral("22"), QStringLiteral("22")), rh, va}), "TaG",
         6},
        {homogeneous({activity(60, 22, 22, 50, -0.1)}), "VaB", 13},
        {homogeneous({activity(60, 22, 22, -5, 0.1)}), "RHB", 10},
        {homogeneous({activity(0, 22, 22, 50, 0.1)}), "CzasEksp", 2}, // durations adding up to 0
    };
    for (const auto& c : cases) {
        const ModerateOutcome out = computeModerateEnvironment(c.in);
        ASSERT_FALSE(out.ok()) << c.field;
        EXPECT_EQ(out.error->field, QLatin1String(c.field));
        EXPECT_EQ(out.error->column, c.column) << c.field;
    }
    ModerateInput noClothing = homogeneous({activity(60, 22, 22, 50, 0.1)});
    noClothing.clothing.reset();
    EXPECT_EQ(computeModerateEnvironment(noClothing).error->field, QStringLiteral("Icl"));
    ModerateInput noRate = homogeneous({activity(60, 22, 22, 50, 0.1)});
    noRate.metabolicRate.reset();
    EXPECT_EQ(computeModerateEnvironment(noRate).error->field, QStringLiteral("Metabolizm"));
}
