#include "ProbabilityPlot.h"

#include "Distributions.h"
#include "platform/math/PortableMath.h"

#include <algorithm>
#include <cmath>

namespace tvx::compliance {

ProbabilityPlot probabilityPlot(const AssessmentInput& input, const AssessmentResult& result)
{
    ProbabilityPlot plot;
    plot.oel = input.oel > 0 && std::isfinite(input.oel) ? input.oel : 0;
    plot.utl = result.utl;
    plot.gm = result.gm;
    plot.gsd = result.gsd;
    std::vector<PlotPoint> points;
    const std::size_t n = result.used.size() == input.results.size() ? result.used.size() : 0;
    for (std::size_t i = 0; i < n; ++i)
        if (result.used[i] > 0 && std::isfinite(result.used[i]))
            points.push_back({result.used[i], 0, input.results[i].belowLoq});
    std::stable_sort(points.begin(), points.end(),
                     [](const PlotPoint& a, const PlotPoint& b) { return a.value < b.value; });
    const double count = double(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i].score = normalQuantile((double(i) + 1 - 0.375) / (count + 0.25));
    plot.points = points;
    double low = plot.oel > 0 ? plot.oel : 1;
    double high = low;
    for (const PlotPoint& p : points) {
        low = std::min(low, p.value);
        high = std::max(high, p.value);
        plot.lowScore = std::min(plot.lowScore, std::floor(p.score));
        plot.highScore = std::max(plot.highScore, std::ceil(p.score));
    }
    if (plot.utl > 0 && std::isfinite(plot.utl))
        high = std::max(high, plot.utl);
    // Whole decades around everything drawn, so the axis marks are 10^k.
    plot.lowValue = tvx::math::pow(10.0, std::floor(tvx::math::log10(low)));
    plot.highValue = tvx::math::pow(10.0, std::ceil(tvx::math::log10(high)));
    if (plot.highValue <= plot.lowValue)
        plot.highValue = plot.lowValue * 10;
    return plot;
}

std::vector<std::pair<double, double>> percentMarks()
{
    std::vector<std::pair<double, double>> marks;
    for (double p : {1.0, 5.0, 10.0, 25.0, 50.0, 75.0, 90.0, 95.0, 99.0})
        marks.emplace_back(p, normalQuantile(p / 100.0));
    return marks;
}

} // namespace tvx::compliance
