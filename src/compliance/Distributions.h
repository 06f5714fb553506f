#pragma once

/// The few distribution functions the exposure assessment needs, computed in
/// double precision without any statistics library.
namespace tvx::compliance {

/// Standard normal cumulative distribution Φ(x).
double normalCdf(double x);

/// Standard normal quantile Φ⁻¹(p) for 0 < p < 1 (NaN outside).
double normalQuantile(double p);

/// Cumulative distribution of Student's non-central t with `degrees` degrees
/// of freedom and non-centrality `delta`, at `t` (degrees >= 1).
double nonCentralTCdf(double t, int degrees, double delta);

/// The factor UT of the one-sided upper tolerance limit of a normal sample of
/// `n` results (n >= 2) that covers the proportion `coverage` of the
/// population with the confidence `confidence`: the limit is mean + UT·s.
/// UT = t'(confidence; n − 1, z(coverage)·√n) / √n, the quantile of the
/// non-central t distribution (Owen 1963; NIST/SEMATECH e-Handbook of
/// Statistical Methods, 7.2.6.3 "Tolerance intervals for a normal
/// distribution"). The factors of 95 %/70 % are kept once computed.
double toleranceFactor(int n, double coverage = 0.95, double confidence = 0.70);

/// The same factor computed afresh, without the kept values.
double computeToleranceFactor(int n, double coverage, double confidence);

} // namespace tvx::compliance
