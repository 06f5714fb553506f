#include "measure/noise/OctaveBandCalculator.h"

#include "platform/system/Formats.h"

#include <gtest/gtest.h>

using namespace tvx::measure::noise;

TEST(OctaveBandCalculator, OverallLevelsFromOctaveBands)
{
    const struct {
        const char* name;
        BandLevels bands;
        const char *LLIN, *LA, *LC, *DCA; // with the form's two decimals
    } cases[] = {
        // Ten equal bands: L LIN = 80 + 10 lg 10.
        {"flat 80 dB", {80, 80, 80, 80, 80, 80, 80, 80, 80, 80}, "90,00", "87,17", "88,90", "1,73"},
        // The example noise of ISO 4869-2, Annex B (63 Hz to 8 kHz; the outer
        // bands left empty): L A = 104,0 dB and L C = 103,0 dB as printed there.
        {"ISO 4869-2", {0, 75, 84, 86, 88, 97, 99, 97, 96, 0}, "103,67", "104,02", "103,09", "-0,93"},
        // Levels so low that every sum vanishes: all shown as 0.
        {"no energy",
         {-4000, -4000, -4000, -4000, -4000, -4000, -4000, -4000, -4000, -4000},
         "0,00",
         "0,00",
         "0,00",
         "0,00"},
    };
    for (const auto& c : cases) {
        const SpectrumResult r = computeSpectrum(c.bands);
        EXPECT_EQ(tvx::formats::fixed(r.LLIN, 2), QString::fromUtf8(c.LLIN)) << c.name;
        EXPECT_EQ(tvx::formats::fixed(r.LA, 2), QString::fromUtf8(c.LA)) << c.name;
        EXPECT_EQ(tvx::formats::fixed(r.LC, 2), QString::fromUtf8(c.LC)) << c.name;
        EXPECT_EQ(tvx::formats::fixed(r.DCA, 2), QString::fromUtf8(c.DCA)) << c.name;
        EXPECT_DOUBLE_EQ(r.DCA, r.LC - r.LA) << c.name;
    }
}
