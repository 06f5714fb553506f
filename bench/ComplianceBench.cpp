// The assessment of a similar exposure group of 1 000 results, as "Oceń" of
// the group's form and `tervenix-cli compliance` run it: the log-normal fit,
// the Shapiro–Wilk check and UT for 1 000 results. The first assessment of a
// group size computes UT from the non-central t; later ones find it kept.
#include "compliance/Distributions.h"
#include "compliance/ExposureAssessment.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

tvx::compliance::AssessmentInput thousandResults()
{
    tvx::compliance::AssessmentInput in;
    in.oel = 10.0;
    in.agent = QStringLiteral("Toluen");
    // A fixed log-normal-looking series (GM near 1, GSD near 2), one result
    // in twenty below the limit of quantification.
    unsigned state = 12345u;
    for (int i = 0; i < 1000; ++i) {
        double sum = 0;
        for (int k = 0; k < 12; ++k) {
            state = state * 1103515245u + 12345u;
            sum += double((state >> 8) & 0xffffu) / 65536.0;
        }
        const double z = sum - 6.0;
        in.results.push_back({std::exp(0.7 * z), i % 20 == 0, {}, 0});
    }
    return in;
}

void BM_AssessThousandResults(benchmark::State& state)
{
    const tvx::compliance::AssessmentInput in = thousandResults();
    for (auto _ : state) {
        const tvx::compliance::AssessmentResult r = tvx::compliance::assess(in);
        benchmark::DoNotOptimize(r.utl);
    }
}
BENCHMARK(BM_AssessThousandResults)->Unit(benchmark::kMillisecond);

void BM_ToleranceFactorThousandResultsFirstTime(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tvx::compliance::computeToleranceFactor(1000, 0.95, 0.70));
}
BENCHMARK(BM_ToleranceFactorThousandResultsFirstTime)->Unit(benchmark::kMillisecond);

} // namespace
