#include "measure/kit/CoverageFactor.h"

#include "platform/system/Formats.h"

#include <gtest/gtest.h>

using namespace tvx::measure;

TEST(CoverageFactorTest, EachUncertaintyModeHasItsFactorAndSign)
{
    const struct {
        int mode;
        double k;
        const char* sign;
    } cases[] = {
        {1, 1.0, "(±"},  {2, 2.0, "(±"},
        {3, 1.65, "(+"}, {0, 1.0, "(±"}, // a method without a mode reports the standard uncertainty
        {7, 1.0, "(±"},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(coverageFactor(c.mode), c.k) << c.mode;
        EXPECT_EQ(uncertaintySign(c.mode), QString::fromUtf8(c.sign)) << c.mode;
    }
}

TEST(CoverageFactorTest, DecimalPlacesGiveTheDisplayPatternThatRoundsForDisplayOnly)
{
    const struct {
        int places;
        const char* pattern;
        const char* shown; // 87,40363 through the pattern
    } cases[] = {
        {0, "0", "87"},
        {1, "0.0", "87,4"},
        {2, "0.00", "87,40"},
        {-1, "0", "87"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decimalsPattern(c.places), QString::fromUtf8(c.pattern)) << c.places;
        EXPECT_EQ(tvx::formats::number(87.40363, decimalsPattern(c.places)), QString::fromUtf8(c.shown))
            << c.places;
    }
}
