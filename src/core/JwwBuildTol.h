// Tolerance tests of the adders. 1e-10 is held with a 64-bit mantissa, a
// little below the double nearest to 1e-10: a radius of exactly 1e-10 (as a
// double) does not vanish.
// PLACEHOLDER until the shared tolerance header lands.
#pragma once

#include <cmath>

namespace jwwtol {

inline constexpr long double kTol = 1e-10L;

// |v| <= 1e-10
inline bool Vanishes(double v) { return std::fabs(static_cast<long double>(v)) <= kTol; }
// r <= 1e-10 (negative radii vanish too)
inline bool RadiusVanishes(double r) { return static_cast<long double>(r) <= kTol; }
// |b - a| < 1e-10
inline bool Near(double a, double b) {
    return std::fabs(static_cast<long double>(b) - static_cast<long double>(a)) < kTol;
}
// P ~ Q: both axes strictly closer than 1e-10
inline bool SamePt(double x1, double y1, double x2, double y2) {
    return Near(x1, x2) && Near(y1, y2);
}
// ri >= r - 1e-10
inline bool InnerTooLarge(double ri, double r) {
    return static_cast<long double>(ri) >= static_cast<long double>(r) - kTol;
}

}  // namespace jwwtol
