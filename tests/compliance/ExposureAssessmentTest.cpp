// The assessment of a similar exposure group: hand-computed cases on both
// sides of every threshold, the UT factor against the standard's table,
// results below the limit of quantification, and the refusals.
#include "compliance/ExposureAssessment.h"
#include "compliance/Distributions.h"
#include "compliance/ShapiroWilk.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tvx::compliance;

namespace {

AssessmentInput group(double oel, std::initializer_list<double> values)
{
    AssessmentInput in;
    in.oel = oel;
    in.agent = QStringLiteral("Toluen");
    for (double v : values)
        in.results.push_back({v, false, {}, 0});
    return in;
}

AssessmentInput withBelowLoq(AssessmentInput in, std::initializer_list<int> indexes)
{
    for (int i : indexes)
        in.results[std::size_t(i)].belowLoq = true;
    return in;
}

} // namespace

struct PreliminaryCase {
    const char* name;
    double oel;
    std::vector<double> values;
    Verdict verdict;
};

class PreliminaryTest : public ::testing::TestWithParam<PreliminaryCase> {};

TEST_P(PreliminaryTest, DecidesByTheFractionOfTheLimitForItsNumberOfResults)
{
    const PreliminaryCase& c = GetParam();
    AssessmentInput in;
    in.oel = c.oel;
    for (double v : c.values)
        in.results.push_back({v, false, {}, 0});
    const AssessmentResult r = assess(in);
    EXPECT_EQ(r.test, TestKind::Preliminary);
    EXPECT_EQ(r.verdict, c.verdict) << r.verdictText.toStdString();
    if (c.verdict == Verdict::Undecided) {
        EXPECT_TRUE(r.verdictText.contains(QStringLiteral("co najmniej 6 wyników")))
            << r.verdictText.toStdString();
    }
    EXPECT_EQ(r.intervalMonths > 0, c.verdict == Verdict::Compliant);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, PreliminaryTest,
    ::testing::Values(
        // 3 results: all below 0,1 OEL.
        PreliminaryCase{"three_below", 1.0, {0.05, 0.02, 0.0999}, Verdict::Compliant},
        PreliminaryCase{"three_at", 1.0, {0.05, 0.02, 0.1}, Verdict::Undecided},
        PreliminaryCase{"three_above", 1.0, {0.05, 0.02, 0.1001}, Verdict::Undecided},
        // 0,1 × 3 is 0,30000000000000004 in binary: 0,3 lies on the threshold.
        PreliminaryCase{"three_at_decimal", 3.0, {0.05, 0.02, 0.3}, Verdict::Undecided},
        PreliminaryCase{"three_below_decimal", 3.0, {0.05, 0.02, 0.2999}, Verdict::Compliant},
        // 4 results: all below 0,15 OEL.
        PreliminaryCase{"four_below", 2.0, {0.1, 0.2, 0.05, 0.2998}, Verdict::Compliant},
        PreliminaryCase{"four_at", 2.0, {0.1, 0.2, 0.05, 0.3}, Verdict::Undecided},
        PreliminaryCase{"four_above", 2.0, {0.1, 0.2, 0.05, 0.3002}, Verdict::Undecided},
        // 5 results: all below 0,2 OEL.
        PreliminaryCase{"five_below", 0.5, {0.01, 0.02, 0.03, 0.04, 0.0999}, Verdict::Compliant},
        PreliminaryCase{"five_at", 0.5, {0.01, 0.02, 0.03, 0.04, 0.1}, Verdict::Undecided},
        PreliminaryCase{"five_above", 0.5, {0.01, 0.02, 0.03, 0.04, 0.1001}, Verdict::Undecided},
        // Any result above the limit: non-compliance; a result equal to it does not exceed it.
        PreliminaryCase{"equal_to_limit", 1.0, {0.01, 0.02, 1.0}, Verdict::Undecided},
        PreliminaryCase{"above_limit", 1.0, {0.01, 0.02, 1.0001}, Verdict::NonCompliant},
        PreliminaryCase{"five_one_above_limit", 0.5, {0.01, 0.02, 0.03, 0.04, 0.6}, Verdict::NonCompliant}),
    [](const ::testing::TestParamInfo<PreliminaryCase>& p) { return std::string(p.param.name); });

TEST(PreliminaryTest, AResultBelowTheLimitOfQuantificationCountsAsBelowItsBoundOnly)
{
    // < 0,05 with OEL 1: certainly below 0,1 OEL.
    AssessmentResult r = assess(withBelowLoq(group(1.0, {0.05, 0.02, 0.03}), {0}));
    EXPECT_EQ(r.verdict, Verdict::Compliant);
    // < 0,2: it may lie above 0,1 OEL, so the test cannot show compliance, and says why.
    r = assess(withBelowLoq(group(1.0, {0.2, 0.02, 0.03}), {0}));
    EXPECT_EQ(r.verdict, Verdict::Undecided);
    ASSERT_EQ(r.warnings.size(), 1);
    EXPECT_TRUE(r.warnings[0].contains(QStringLiteral("Granica oznaczalności")));
    // < 2 with OEL 1 is no evidence of an exceedance.
    r = assess(withBelowLoq(group(1.0, {2.0, 0.02, 0.03}), {0}));
    EXPECT_EQ(r.verdict, Verdict::Undecided);
}

TEST(PreliminaryTest, NamesTheNumberOfResultsAndTheFraction)
{
    EXPECT_EQ(assess(group(0.5, {0.01, 0.02, 0.03, 0.04, 0.05})).verdictText,
              QStringLiteral("Zgodność z NDS: wszystkie 5 wyników jest mniejsze od 0,2 NDS (test wstępny)."));
    EXPECT_EQ(assess(group(1.0, {0.01, 0.02, 0.03})).verdictText,
              QStringLiteral("Zgodność z NDS: wszystkie 3 wyniki są mniejsze od 0,1 NDS (test wstępny)."));
}

TEST(StatisticalTest, FitsTheLogNormalAndComparesUrWithUt)
{
    // By hand: ln of the six results sum to −8,70523; GM = e^(−1,450871) =
    // 0,234368068766, GSD = 1,57429930263; UR = (ln 1 − ln GM) / ln GSD =
    // 3,19706824746 > UT(6) = 2,187; UTL = GM·GSD^UT = 0,632234379768;
    // exceedance 1 − Φ(UR) = 0,000694160.
    const AssessmentResult r = assess(group(1.0, {0.12, 0.25, 0.31, 0.18, 0.45, 0.22}));
    ASSERT_EQ(r.test, TestKind::Statistical);
    EXPECT_EQ(r.verdict, Verdict::Compliant);
    EXPECT_NEAR(r.gm, 0.234368068766, 1e-11);
    EXPECT_NEAR(r.gsd, 1.57429930263, 1e-10);
    EXPECT_NEAR(r.ur, 3.19706824746, 1e-10);
    EXPECT_NEAR(r.ut, 2.18674496129, 1e-8);
    EXPECT_NEAR(r.utl, 0.632234379768, 1e-8);
    EXPECT_NEAR(r.exceedance, 0.000694160373878, 1e-12);
    // GM / OEL = 0,234: from 0,1 up to 0,25 the next measurement is due in 24 months.
    EXPECT_EQ(r.intervalMonths, 24);
    EXPECT_TRUE(r.warnings.isEmpty()) << r.warnings.join(u'|').toStdString();
}

TEST(StatisticalTest, AnUtlAboveTheLimitIsNonCompliance)
{
    // OEL 0,5: UR = (ln 0,5 + 1,450871) / 0,453816 = 1,66968 < UT; UTL 0,632 > 0,5.
    const AssessmentResult r = assess(group(0.5, {0.12, 0.25, 0.31, 0.18, 0.45, 0.22}));
    EXPECT_EQ(r.verdict, Verdict::NonCompliant);
    EXPECT_NEAR(r.ur, 1.66968, 1e-5);
    EXPECT_EQ(r.intervalMonths, 0);
}

TEST(StatisticalTest, UrEqualToUtIsNotCompliance)
{
    const AssessmentInput base = group(1.0, {0.12, 0.25, 0.31, 0.18, 0.45, 0.22});
    const double utl = assess(base).utl; // the OEL at which UR = UT
    struct Case {
        double factor;
        Verdict verdict;
    };
    for (const Case& c : {Case{1.0, Verdict::NonCompliant}, Case{1.0001, Verdict::Compliant},
                          Case{0.9999, Verdict::NonCompliant}}) {
        AssessmentInput in = base;
        in.oel = utl * c.factor;
        const AssessmentResult r = assess(in);
        EXPECT_EQ(r.verdict, c.verdict) << "OEL = UTL × " << c.factor << ", UR " << r.ur << " UT " << r.ut;
    }
}

TEST(StatisticalTest, UtMatchesTheStandardsTableForSixToThirtyResults)
{
    // EN 689:2018, Annex F, Table F.1: UT for n results at 70 % confidence
    // (values for n = 6 to 10 are also quoted in the public R package
    // OHcomplianceStrategies, R/phaseTwo_EN6892018.R). Each is rounded to three
    // decimals, so the computed factor lies within half a unit of the last one.
    const double table[] = {2.187, 2.120, 2.072, 2.035, 2.005, 1.981, 1.961, 1.944, 1.929,
                            1.917, 1.905, 1.895, 1.886, 1.878, 1.870, 1.863, 1.857, 1.851,
                            1.846, 1.841, 1.836, 1.832, 1.828, 1.824, 1.820};
    for (int n = 6; n <= 30; ++n)
        EXPECT_NEAR(toleranceFactor(n), table[n - 6], 0.0005) << "n = " << n;
    // More results narrow the tolerance factor towards z(0,95) = 1,645.
    EXPECT_LT(toleranceFactor(1000), toleranceFactor(100));
    EXPECT_GT(toleranceFactor(1000), 1.6449);
}

TEST(Distributions, AgreeWithTheirKnownValues)
{
    EXPECT_NEAR(normalQuantile(0.95), 1.6448536269514722, 1e-13);
    EXPECT_NEAR(normalQuantile(0.025), -1.959963984540054, 1e-13);
    EXPECT_NEAR(normalCdf(1.959963984540054), 0.975, 1e-15);
    // With δ = 0 the non-central t is Student's t: t(0,95; 5) = 2,015048.
    EXPECT_NEAR(nonCentralTCdf(2.015048373, 5, 0.0), 0.95, 1e-7);
    EXPECT_TRUE(std::isnan(normalQuantile(0.0)));
}

TEST(LimitOfQuantification, HalfTheLimitReplacesResultsBelowIt)
{
    // < 0,1 and < 0,08 enter as 0,05 and 0,04: GM 0,14923930969, GSD 2,68231519564.
    const AssessmentResult r = assess(withBelowLoq(group(1.0, {0.1, 0.08, 0.31, 0.18, 0.45, 0.22}), {0, 1}));
    ASSERT_EQ(r.test, TestKind::Statistical);
    EXPECT_EQ(r.belowLoqCount, 2);
    EXPECT_NEAR(r.gm, 0.14923930969, 1e-10);
    EXPECT_NEAR(r.gsd, 2.68231519564, 1e-10);
    EXPECT_NEAR(r.ur, 1.92788297796, 1e-10);
    EXPECT_EQ(r.verdict, Verdict::NonCompliant);
    EXPECT_TRUE(r.loqMethod.contains(QStringLiteral("GO/2"))) << r.loqMethod.toStdString();
    EXPECT_DOUBLE_EQ(r.used[0], 0.05);
}

TEST(LimitOfQuantification, ADataSetDominatedByResultsBelowItIsRefused)
{
    // Three of six is half: still assessed. Four of seven is the majority: refused.
    AssessmentResult r = assess(withBelowLoq(group(1.0, {0.1, 0.1, 0.1, 0.18, 0.45, 0.22}), {0, 1, 2}));
    EXPECT_EQ(r.test, TestKind::Statistical);
    r = assess(withBelowLoq(group(1.0, {0.1, 0.1, 0.1, 0.1, 0.18, 0.45, 0.22}), {0, 1, 2, 3}));
    EXPECT_EQ(r.verdict, Verdict::Refused);
    EXPECT_TRUE(r.refusal.contains(QStringLiteral("przeważają (4 z 7)"))) << r.refusal.toStdString();
    EXPECT_EQ(r.intervalMonths, 0);
}

struct RefusalCase {
    const char* name;
    AssessmentInput input;
    const char* reason;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheirReason)
{
    const AssessmentResult r = assess(GetParam().input);
    EXPECT_EQ(r.verdict, Verdict::Refused);
    EXPECT_EQ(r.test, TestKind::None);
    EXPECT_TRUE(r.refusal.contains(QString::fromUtf8(GetParam().reason))) << r.refusal.toStdString();
    EXPECT_TRUE(r.verdictText.startsWith(QStringLiteral("Odmowa oceny: ")));
}

namespace {

AssessmentInput mixedAgent()
{
    AssessmentInput in = group(1.0, {0.1, 0.2, 0.3});
    in.results[1].agent = QStringLiteral("Ksylen");
    return in;
}

AssessmentInput sameAgentOtherCase()
{
    AssessmentInput in = group(1.0, {0.01, 0.02, 0.03});
    in.results[1].agent = QStringLiteral(" toluen ");
    return in;
}

AssessmentInput mixedLimit()
{
    AssessmentInput in = group(1.0, {0.1, 0.2, 0.3});
    in.results[2].limit = 2.0;
    return in;
}

AssessmentInput mixedAgentsWithoutGroupAgent()
{
    AssessmentInput in = group(1.0, {0.1, 0.2, 0.3});
    in.agent.clear();
    in.results[0].agent = QStringLiteral("Toluen");
    in.results[2].agent = QStringLiteral("Ksylen");
    return in;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    DataSets, Refusals,
    ::testing::Values(
        RefusalCase{"two_results", group(1.0, {0.1, 0.2}), "co najmniej 3 wyników (grupa ma 2)"},
        RefusalCase{"none", group(1.0, {}), "grupa ma 0"},
        RefusalCase{"zero_result", group(1.0, {0.1, 0.0, 0.3}), "Wynik nr 2 (0) nie jest liczbą dodatnią"},
        RefusalCase{"negative_result", group(1.0, {0.1, 0.2, 0.3, 0.1, 0.2, -0.4}),
                    "Wynik nr 6 (-0,4) nie jest liczbą dodatnią"},
        RefusalCase{"no_limit", group(0.0, {0.1, 0.2, 0.3}), "NDS musi być liczbą dodatnią"},
        RefusalCase{"mixed_agents", mixedAgent(), "innego czynnika (Ksylen)"},
        RefusalCase{"mixed_agents_no_group", mixedAgentsWithoutGroupAgent(), "różnych czynników"},
        RefusalCase{"mixed_limits", mixedLimit(), "innej wartości dopuszczalnej (2)"},
        RefusalCase{"all_equal", group(1.0, {0.2, 0.2, 0.2, 0.2, 0.2, 0.2}), "zerowy rozrzut"}),
    [](const ::testing::TestParamInfo<RefusalCase>& p) { return std::string(p.param.name); });

TEST(Refusals, TheSameAgentWrittenDifferentlyIsNotMixed)
{
    EXPECT_EQ(assess(sameAgentOtherCase()).verdict, Verdict::Compliant);
}

TEST(Warnings, AWideGsdAndAPoorLogNormalFitAreReported)
{
    // GSD 6,934 > 3 (by hand from the logs of the six results).
    AssessmentResult r = assess(group(10.0, {0.01, 0.5, 0.05, 1.5, 0.02, 0.2}));
    EXPECT_NEAR(r.gsd, 6.93421, 1e-5);
    ASSERT_FALSE(r.warnings.isEmpty());
    EXPECT_TRUE(r.warnings.last().contains(QStringLiteral("GSD = 6,93")))
        << r.warnings.join(u'|').toStdString();
    // Seven close results and one far above them: the logs are far from normal.
    r = assess(group(100.0, {1.0, 1.05, 1.1, 1.02, 1.08, 1.03, 1.06, 8.0}));
    ASSERT_TRUE(r.normality.computed);
    EXPECT_LT(r.normality.p, 0.05);
    EXPECT_TRUE(r.warnings.join(u'|').contains(QStringLiteral("Shapiro–Wilka")))
        << r.warnings.join(u'|').toStdString();
    // A log-normal-looking set raises no normality warning.
    r = assess(group(1.0, {0.12, 0.25, 0.31, 0.18, 0.45, 0.22}));
    EXPECT_GT(r.normality.p, 0.05);
}

TEST(ShapiroWilk, ReproducesThePublishedExample)
{
    // Shapiro, S.S., Wilk, M.B. 1965, Biometrika 52, 591–611, example of
    // eleven weights: W = 0,79, below the 1 % point (0,792) for n = 11.
    const NormalityTest t = shapiroWilk({148, 154, 158, 160, 161, 162, 166, 170, 182, 195, 236});
    ASSERT_TRUE(t.computed);
    EXPECT_NEAR(t.w, 0.79, 0.005);
    EXPECT_LT(t.p, 0.01);
    EXPECT_FALSE(shapiroWilk({1.0, 2.0}).computed);
    EXPECT_FALSE(shapiroWilk({3.0, 3.0, 3.0}).computed);
}

struct IntervalCase {
    double gmToOel;
    int months;
};

class Interval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(Interval, FollowsTheGeometricMeanAgainstTheLimit)
{
    EXPECT_EQ(reassessmentMonths(GetParam().gmToOel), GetParam().months);
}

INSTANTIATE_TEST_SUITE_P(Bands, Interval,
                         ::testing::Values(IntervalCase{0.01, 36}, IntervalCase{0.0999, 36},
                                           IntervalCase{0.1, 24}, IntervalCase{0.2499, 24},
                                           IntervalCase{0.25, 18}, IntervalCase{0.4999, 18},
                                           IntervalCase{0.5, 12}, IntervalCase{0.9, 12}));
