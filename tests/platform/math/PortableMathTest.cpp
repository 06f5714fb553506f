/*
 * Checks the portable math functions against the system C library to within one or two units in
 * the last place, checks exact and special values, and pins the bits of a few results so they
 * cannot shift on another system or C library. A helper measures the distance between two doubles
 * in ulps, and a table-driven test pairs each portable function with its library counterpart and a
 * list of arguments.
 */
#include "platform/math/PortableMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

namespace {

// Distance between two doubles in units in the last place.
std::uint64_t ulpsBetween(double a, double b)
{
    // Turns a double's bits into an integer that grows with the double's value. Non-negative
    // doubles keep their bits, and negative ones are reflected below zero. So -0.0 maps to 0 like
    // +0.0, and neighbouring doubles differ by exactly one.
    auto ordered = [](double x) {
        const auto bits = std::bit_cast<std::int64_t>(x);
        return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
    };
    const std::int64_t da = ordered(a), db = ordered(b);
    // Subtracting the smaller from the larger keeps the difference non-negative before it becomes
    // unsigned; for example, 1.0 and the next double above it are 1 apart.
    return da > db ? std::uint64_t(da - db) : std::uint64_t(db - da);
}

// One row of the comparison table: a name for the failure message, the portable and library
// versions of one function, and the arguments both are given.
struct OneArgument
{
    const char* name;
    std::function<double(double)> portable;
    std::function<double(double)> library;
    std::vector<double> arguments;
};

TEST(PortableMathTest, AgreesWithTheCLibraryToTheLastBitOrTwo)
{
    // Positive arguments shared by log and log10, spanning about six hundred decades from 1e-300
    // to 1e300.
    const std::vector<double> positive = {1e-300, 1e-9, 0.001, 0.1, 0.5, 0.999, 1.0, 1.5, 2.0, 3.7, 10.0, 85.3, 1e6, 1e300};
    const std::vector<OneArgument> table = {
        {"exp", tvx::math::exp, [](double x) { return std::exp(x); }, {-700, -30.5, -1, -1e-9, 0, 1e-9, 0.5, 1, 2.5, 8.53, 100, 700}},
        {"log", tvx::math::log, [](double x) { return std::log(x); }, positive},
        {"log10", tvx::math::log10, [](double x) { return std::log10(x); }, positive},
        {"log1p", tvx::math::log1p, [](double x) { return std::log1p(x); }, {-0.999, -0.5, -1e-12, 0, 1e-12, 0.3, 1, 1e10}},
        {"erfc", tvx::math::erfc, [](double x) { return std::erfc(x); }, {-6, -2, -0.7, -1e-10, 0, 0.3, 0.84375, 1.1, 2.5, 3.7, 6, 10, 26}},
        {"asin", tvx::math::asin, [](double x) { return std::asin(x); }, {-1, -0.75, -0.5, -1e-8, 0, 0.1, 0.5, 0.866, 0.975, 1}},
        {"lgamma", tvx::math::lgamma, [](double x) { return std::lgamma(x); }, {0.1, 0.5, 1, 1.5, 2, 2.5, 3.7, 4.5, 10, 24.5, 171, 1e5}},
    };
    // Both functions are evaluated again for the failure message, so a failing case prints the two
    // results side by side.
    for (const auto& f : table)
        for (double x : f.arguments)
            EXPECT_LE(ulpsBetween(f.portable(x), f.library(x)), 2u)
                << f.name << "(" << x << ") = " << f.portable(x) << ", the C library gives " << f.library(x);
}

TEST(PortableMathTest, PowerAndHypotenuseAgreeWithTheCLibrary)
{
    const double bases[] = {1e-5, 0.02, 0.5, 1, 2.5, 10, 293.15, 1e8};
    const double exponents[] = {-3, -1, -0.5, 0.1, 0.16, 0.25, 0.5, 1, 2, 3, 4, 8.53};
    for (double b : bases)
        for (double e : exponents)
            EXPECT_LE(ulpsBetween(tvx::math::pow(b, e), std::pow(b, e)), 2u) << b << "^" << e;
    // hypot is held to one ulp, tighter than pow's two. Pairs such as 1e200 with 7e150 would
    // overflow a double if squared directly.
    for (double x : {0.0, 1e-200, 0.3, 3.0, 1e200})
        for (double y : {0.0, 0.4, 4.0, 7e150})
            EXPECT_LE(ulpsBetween(tvx::math::hypot(x, y), std::hypot(x, y)), 1u) << x << ", " << y;
}

TEST(PortableMathTest, ExactCasesAreExact)
{
    EXPECT_EQ(tvx::math::exp(0), 1.0);
    EXPECT_EQ(tvx::math::log(1), 0.0);
    EXPECT_EQ(tvx::math::log10(1000), 3.0);
    EXPECT_EQ(tvx::math::log10(1e-3), -3.0);
    EXPECT_EQ(tvx::math::pow(10, 3), 1000.0);
    EXPECT_EQ(tvx::math::pow(10, -2), 0.01);
    // pow(2, 0.5) must equal sqrt(2) exactly, and pow(1.1, 2) must equal the rounded product 1.1 *
    // 1.1.
    EXPECT_EQ(tvx::math::pow(2, 0.5), std::sqrt(2.0));
    EXPECT_EQ(tvx::math::pow(1.1, 2), 1.1 * 1.1);
    EXPECT_EQ(tvx::math::hypot(3, 4), 5.0);
    EXPECT_EQ(tvx::math::asin(1), std::numbers::pi / 2);
    EXPECT_EQ(tvx::math::erfc(0), 1.0);
    EXPECT_EQ(tvx::math::lgamma(1), 0.0);
    EXPECT_EQ(tvx::math::lgamma(2), 0.0);
}

TEST(PortableMathTest, SpecialValuesFollowTheCLibrary)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(tvx::math::exp(-inf), 0.0);
    EXPECT_EQ(tvx::math::exp(1000), inf);
    EXPECT_EQ(tvx::math::log(0), -inf);
    EXPECT_TRUE(std::isnan(tvx::math::log(-1)));
    EXPECT_TRUE(std::isnan(tvx::math::log10(-5)));
    // A negative base with a non-integer exponent gives NaN rather than a real cube root; 1.0 / 3
    // is not exactly a third in any case.
    EXPECT_TRUE(std::isnan(tvx::math::pow(-8, 1.0 / 3)));
    EXPECT_EQ(tvx::math::pow(0, 0), 1.0);
    EXPECT_EQ(tvx::math::erfc(-inf), 2.0);
    EXPECT_TRUE(std::isnan(tvx::math::asin(1.5)));
    EXPECT_EQ(tvx::math::lgamma(0), inf);
}

// Results stored by this program must not move in their last digits when it is
// built on another system or with another C library. These are the bits the
// program computes for a few arguments; the first two are arguments where the
// C library of this Linux system rounds the other way.
TEST(PortableMathTest, StoredResultsKeepTheirBits)
{
    struct Case
    {
        const char* expression;
        double value;
        std::uint64_t bits;
    };
    // Each value is computed when the array is built, and its bit pattern is compared exactly, so
    // a change of even one ulp fails the case.
    const Case cases[] = {
        {"pow(10, 0.1 * 0.1816479)", tvx::math::pow(10.0, 0.1 * 0.1816479), 0x3ff0aef3d4d63214ull},
        {"exp(-4.914428)", tvx::math::exp(-4.914428), 0x3f7e107576900ca2ull},
        {"log10(0.0078441)", tvx::math::log10(0.0078441), 0xc000d7f9c69eb8b5ull},
        {"erfc(-1.91819573)", tvx::math::erfc(-1.91819573), 0x3fffe4aae0aa2e41ull},
        {"log(44.993407883566356)", tvx::math::log(44.993407883566356), 0x400e73bea77246e9ull},
        {"lgamma(4.5)", tvx::math::lgamma(4.5), 0x4003a140a3a623cbull},
        {"asin(0.9289406647)", tvx::math::asin(0.9289406647), 0x3ff3108d7ff502a0ull},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(c.value), c.bits) << c.expression;
}

} // namespace
