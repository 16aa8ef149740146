// Degenerate-figure tests of the figure commands. 1e-10 is held with a
// 64-bit mantissa, a little below the double nearest to 1e-10: exactly
// 1e-10 (as a double) is outside the tolerance.
// PLACEHOLDER until the shared tolerance header lands.
#pragma once

#include <cmath>

namespace figtol {

inline constexpr long double kTol = 1e-10L;

// Both axes strictly closer than 1e-10.
inline bool Coincide(double x1, double y1, double x2, double y2) {
    return std::fabs(static_cast<long double>(x2) - x1) < kTol &&
           std::fabs(static_cast<long double>(y2) - y1) < kTol;
}
// |v| <= 1e-10
inline bool Vanishes(double v) { return std::fabs(static_cast<long double>(v)) <= kTol; }
// r <= 1e-10; negative radii vanish too.
inline bool RadiusVanishes(double r) { return static_cast<long double>(r) <= kTol; }

}  // namespace figtol
