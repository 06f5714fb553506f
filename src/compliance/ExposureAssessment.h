#pragma once

#include "ShapiroWilk.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tvx::compliance {

/// One result of a similar exposure group: an exposure index (a shift's
/// time-weighted concentration, or a short-term one) of one worker.
struct ExposureResult {
    /// The concentration; for a result below the limit of quantification the
    /// value it is known to be below (the index computed with the limit).
    double value = 0;
    bool belowLoq = false;
    /// The agent and the limit value its source was judged against; empty or
    /// 0 when the result carries none (typed by hand: the group's own).
    QString agent;
    double limit = 0;
};

/// The group's results with its limit value.
struct AssessmentInput {
    double oel = 0;                            ///< the limit value (NDS or NDSCh), in the results' unit
    QString limitName = QStringLiteral("NDS"); ///< how the limit is named in texts ("NDS", "NDSCh")
    QString agent;                             ///< the group's agent
    std::vector<ExposureResult> results;
};

enum class TestKind {
    None,        ///< refused: no test was made
    Preliminary, ///< 3 to 5 results
    Statistical, ///< 6 results or more
};

enum class Verdict {
    Refused,
    Compliant,
    NonCompliant,
    Undecided, ///< the preliminary test cannot decide: at least 6 results are needed
};

/// Everything the assessment found; figures that the test did not compute stay 0.
struct AssessmentResult {
    TestKind test = TestKind::None;
    Verdict verdict = Verdict::Refused;
    QString refusal;     ///< why no test was made
    QString verdictText; ///< the verdict as a sentence
    QStringList warnings;
    int count = 0;
    int belowLoqCount = 0;

    /// Preliminary test: the fraction of the limit every result must be below
    /// (0,1, 0,15 or 0,2) and the highest result's multiple of the limit.
    double threshold = 0;
    double highestRatio = 0;

    /// The log-normal fit of the values used (always for 2 or more results),
    /// and for the statistical test UR, UT, the upper tolerance limit UTL
    /// 95 %/70 % and the point estimate of the exceedance fraction (0…1).
    double gm = 0;
    double gsd = 0;
    double ur = 0;
    double ut = 0;
    double utl = 0;
    double exceedance = 0;
    NormalityTest normality;
    /// How results below the limit of quantification entered the test, when any did.
    QString loqMethod;
    /// The values the test used, in the order of the input (results below the
    /// limit of quantification as substituted).
    std::vector<double> used;

    /// Months to the next periodic measurement (0: none is offered).
    int intervalMonths = 0;
};

/// The fraction of results below the limit of quantification above which the
/// statistical test refuses the data set.
inline constexpr double kMostBelowLoq = 0.5;
/// Above this GSD the group may not be homogeneous.
inline constexpr double kHighestHomogeneousGsd = 3.0;
/// Below this Shapiro–Wilk p-value the log-normal fit is called poor.
inline constexpr double kNormalityLevel = 0.05;

/// Assesses a similar exposure group against its limit: refuses an unusable
/// data set, makes the preliminary test for 3 to 5 results and the statistical
/// test for 6 or more, and offers the interval of the next measurement.
AssessmentResult assess(const AssessmentInput& input);

/// The months to the next periodic measurement for a group whose geometric
/// mean is `gmToOel` times its limit: 36 below 0,1, 24 below 0,25, 18 below
/// 0,5 and 12 from 0,5 up.
int reassessmentMonths(double gmToOel);

/// "Zgodność", "Brak zgodności", "Nierozstrzygnięty", "Odmowa oceny".
QString verdictName(Verdict verdict);
/// "wstępny", "statystyczny", "" for none.
QString testName(TestKind test);

} // namespace tvx::compliance
