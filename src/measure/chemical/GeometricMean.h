#pragma once

#include <QList>

#include <optional>

/// The statistics of a phase of exposure sampled several times, as the
/// stationary method of chemical agents takes them: the geometric mean of
/// the concentrations with its two-sided 95 % confidence limits from
/// Student's t. Pure functions.
namespace tvx::measure::chemical {

/// The two-sided 95 % Student factor for the mean of `n` samples (n - 1
/// degrees of freedom), as the method tabulates it: 12,706 for 2 samples
/// down to 2,0452 for 30; more than 30 samples keep 2,0452. 0 for fewer than
/// two samples, which have no interval.
double studentFactor(int n);

/// The statistics of `values` (each above zero) on the log10 scale.
struct GeometricMean {
    int n = 0;
    double meanLog = 0; ///< L: the mean of log10 x
    /// s: the standard deviation of the mean of the logs,
    /// sqrt(sum (log10 x - L)^2 / (n (n - 1))); 0 for a single value.
    double spread = 0;
    double Xg = 0; ///< 10^L
    /// The confidence limits 10^(L +- t s); empty for a single value, which
    /// has no interval (never the 1 = 10^0 of an empty interval).
    std::optional<double> GG;
    std::optional<double> DG;
    /// The relative standard uncertainty of Xg that the spread of the values
    /// gives: ln(10) s, the natural logarithm of the geometric spread factor
    /// 10^s. Dimensionless, so it adds to the method's relative terms; 0 for a
    /// single value or equal values.
    double relativeSpread = 0;
};

/// The geometric mean of `values` with its confidence limits. Empty for no
/// values or for a value that is not above zero (it has no logarithm).
std::optional<GeometricMean> geometricMean(const QList<double>& values);

} // namespace tvx::measure::chemical
