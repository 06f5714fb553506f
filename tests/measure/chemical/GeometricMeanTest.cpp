#include "measure/chemical/GeometricMean.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tvx::measure::chemical;

namespace {

// The density of Student's t with `df` degrees of freedom.
double studentDensity(double x, int df)
{
    const double v = df;
    const double logC = std::lgamma((v + 1) / 2) - std::lgamma(v / 2) - 0.5 * std::log(v * M_PI);
    return std::exp(logC - (v + 1) / 2 * std::log1p(x * x / v));
}

// P(0 < T < t) by Simpson's rule.
double studentMass(double t, int df)
{
    const int steps = 20000;
    const double h = t / steps;
    double sum = studentDensity(0, df) + studentDensity(t, df);
    for (int i = 1; i < steps; ++i)
        sum += (i % 2 ? 4 : 2) * studentDensity(i * h, df);
    return sum * h / 3;
}

} // namespace

// The two-sided 95 % quantiles t(0,975; n - 1) as statistical tables print
// them to three decimals (NIST/SEMATECH e-Handbook, table of the t
// distribution's critical values).
TEST(GeometricMeanTest, StudentFactorsAreThePublishedQuantiles)
{
    const struct {
        int n;
        double t;
    } published[] = {{2, 12.706}, {3, 4.303},  {4, 3.182},  {5, 2.776},  {6, 2.571},  {7, 2.447},  {8, 2.365},
                     {9, 2.306},  {10, 2.262}, {11, 2.228}, {12, 2.201}, {13, 2.179}, {14, 2.160}, {15, 2.145},
                     {16, 2.131}, {17, 2.120}, {18, 2.110}, {19, 2.101}, {20, 2.093}, {21, 2.086}, {22, 2.080},
                     {23, 2.074}, {24, 2.069}, {25, 2.064}, {26, 2.060}, {27, 2.056}, {28, 2.052}, {29, 2.048},
                     {30, 2.045}};
    for (const auto& p : published)
        EXPECT_NEAR(studentFactor(p.n), p.t, 0.0006) << "n = " << p.n;
}

// Independently of any table: each factor leaves 2,5 % of Student's
// distribution above it (the probability between 0 and t is 0,475).
TEST(GeometricMeanTest, EachStudentFactorLeavesTwoAndAHalfPercentAbove)
{
    for (int n = 2; n <= 30; ++n)
        EXPECT_NEAR(studentMass(studentFactor(n), n - 1), 0.475, 3e-5) << "n = " << n;
}

TEST(GeometricMeanTest, StudentFactorOutsideTheTable)
{
    EXPECT_EQ(studentFactor(0), 0.0);
    EXPECT_EQ(studentFactor(1), 0.0);
    EXPECT_EQ(studentFactor(31), 2.0452);
    EXPECT_EQ(studentFactor(200), 2.0452);
}

// The stationary method as CIOP's guide to PN-Z-04008-7:2002 describes it
// (m.ciop.pl, "Pomiary stacjonarne"): the mean of the logarithms of the
// concentrations gives the geometric mean, and its limits are the mean log
// plus and minus Student's t for 0,95 and n - 1 degrees of freedom times the
// spread of the mean log. Hand-computed: {2, 8} has mean log log10 4 and spread exactly log10 2, so
// the limits are 4 times and divided by 2^t(1 df) and the relative uncertainty
// of the mean is ln(10) log10 2 = ln 2; {1, 10, 100} has mean log 1 and spread
// sqrt(2 / 6).
TEST(GeometricMeanTest, MeanAndConfidenceLimitsOfHandComputedSets)
{
    const double t2 = 12.706;
    const double t3 = 4.3027;
    const double s3 = std::sqrt(1.0 / 3.0);
    const struct {
        QList<double> values;
        double Xg, GG, DG, relativeSpread;
    } cases[] = {
        {{2, 8}, 4, 4 * std::pow(2.0, t2), 4 / std::pow(2.0, t2), std::log(2.0)},
        {{8, 2}, 4, 4 * std::pow(2.0, t2), 4 / std::pow(2.0, t2), std::log(2.0)},
        {{1, 10, 100}, 10, std::pow(10.0, 1 + t3 * s3), std::pow(10.0, 1 - t3 * s3), std::log(10.0) * s3},
        {{3, 3, 3}, 3, 3, 3, 0}, // equal values: an interval of no width and no spread
        // Masses of 0,0006 and 0,00061 mg in equal volumes: log10(61/60) / 2 is
        // the spread, ln(61/60) / 2 = 0,0082647 the relative uncertainty.
        {{0.05, 0.05 * 61 / 60},
         0.05 * std::sqrt(61.0 / 60),
         0.05 * std::sqrt(61.0 / 60) * std::pow(61.0 / 60, t2 / 2),
         0.05 * std::sqrt(61.0 / 60) / std::pow(61.0 / 60, t2 / 2),
         0.0082646510},
    };
    for (const auto& c : cases) {
        const std::optional<GeometricMean> g = geometricMean(c.values);
        ASSERT_TRUE(g);
        EXPECT_NEAR(g->Xg, c.Xg, 1e-12 * c.Xg);
        ASSERT_TRUE(g->GG && g->DG);
        EXPECT_NEAR(*g->GG, c.GG, 1e-9 * c.GG);
        EXPECT_NEAR(*g->DG, c.DG, 1e-9 * c.DG);
        EXPECT_NEAR(g->relativeSpread, c.relativeSpread, 1e-8);
    }
}

// A single value has no interval: its limits are empty, never 10^0 = 1.
TEST(GeometricMeanTest, SingleValueHasNoInterval)
{
    const std::optional<GeometricMean> g = geometricMean({5});
    ASSERT_TRUE(g);
    EXPECT_DOUBLE_EQ(g->Xg, 5);
    EXPECT_FALSE(g->GG);
    EXPECT_FALSE(g->DG);
    EXPECT_EQ(g->relativeSpread, 0);
    EXPECT_EQ(g->spread, 0);
}

TEST(GeometricMeanTest, NoValuesOrAValueWithoutLogarithmGiveNoMean)
{
    EXPECT_FALSE(geometricMean({}));
    EXPECT_FALSE(geometricMean({2, 0}));
    EXPECT_FALSE(geometricMean({-1, 4}));
    EXPECT_FALSE(geometricMean({std::nan("")}));
}
