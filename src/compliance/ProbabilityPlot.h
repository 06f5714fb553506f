#pragma once

#include "ExposureAssessment.h"

#include <vector>

namespace tvx::compliance {

/// One result on the log-probability plot: its value (as the test used it)
/// against the normal score of its rank.
struct PlotPoint {
    double value = 0;
    double score = 0; ///< Φ⁻¹((i − 3/8) / (n + 1/4)) for the i-th smallest (Blom)
    bool belowLoq = false;
};

/// What the plot shows: the ranked results, the fitted line ln x = ln GM +
/// z · ln GSD, the limit and the upper tolerance limit, and the ranges of
/// both axes (values on a log scale, scores from −3 to 3 or wider).
struct ProbabilityPlot {
    std::vector<PlotPoint> points;
    double gm = 0;
    double gsd = 0;
    double oel = 0;
    double utl = 0;
    double lowValue = 0;
    double highValue = 0;
    double lowScore = -3;
    double highScore = 3;
    bool fitted() const { return gm > 0 && gsd > 1; }
};

/// The plot of an assessment (empty points for a refused one without values).
ProbabilityPlot probabilityPlot(const AssessmentInput& input, const AssessmentResult& result);

/// The cumulative percentages marked on the score axis, with their scores.
std::vector<std::pair<double, double>> percentMarks();

} // namespace tvx::compliance
