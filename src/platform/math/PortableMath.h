#pragma once

#include <cmath>

// Exponentials, logarithms, powers and the few special functions the
// calculations use, computed by the same code on Linux and Windows so that a
// result does not change in its last digits with the computer that made it.
// Square root needs no such care: every system rounds it correctly.

extern "C" {
double tvx_musl_exp(double);
double tvx_musl_log(double);
double tvx_musl_log10(double);
double tvx_musl_log1p(double);
double tvx_musl_pow(double, double);
double tvx_musl_hypot(double, double);
double tvx_musl_erfc(double);
double tvx_musl_asin(double);
double tvx_musl_lgamma_r(double, int *);
}

namespace tvx::math {

inline double exp(double x) { return tvx_musl_exp(x); }
inline double log(double x) { return tvx_musl_log(x); }
inline double log10(double x) { return tvx_musl_log10(x); }
inline double log1p(double x) { return tvx_musl_log1p(x); }
// A square is the product, rounded once: what the compiler makes of pow(x, 2) anyway.
inline double pow(double x, double y) { return y == 2.0 ? x * x : tvx_musl_pow(x, y); }
inline double hypot(double x, double y) { return tvx_musl_hypot(x, y); }
// The standard library computes the three-argument form inline from products and a square root.
inline double hypot(double x, double y, double z) { return std::hypot(x, y, z); }
inline double erfc(double x) { return tvx_musl_erfc(x); }
inline double asin(double x) { return tvx_musl_asin(x); }
inline double lgamma(double x)
{
    int sign = 0;
    return tvx_musl_lgamma_r(x, &sign);
}

} // namespace tvx::math
