#pragma once

#include <vector>

namespace tvx::compliance {

/// The Shapiro–Wilk test of normality.
struct NormalityTest {
    bool computed = false; ///< false for fewer than 3 values or values that do not differ
    double w = 0;          ///< the statistic W (1 for a perfect fit)
    double p = 0;          ///< its p-value: small values speak against normality
};

/// W with Royston's approximation of the coefficients and his normalising
/// transformation for the p-value (Royston, P. 1995, "Remark AS R94: A remark
/// on algorithm AS 181: The W-test for normality", Applied Statistics 44(4),
/// 547–551), for 3 to 5000 values.
NormalityTest shapiroWilk(std::vector<double> values);

} // namespace tvx::compliance
