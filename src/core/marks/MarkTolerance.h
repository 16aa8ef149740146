// When a figure of the selection is the figure the job would draw. The
// exchange file holds 15 significant digits, so a mark read back differs
// from the one computed by up to 5e-15 of its coordinates on each end it
// was derived from: beside the point tolerance 1e-10 a relative part covers
// that (2^-44, about 5.7e-14, twice two roundings with room to spare).
#pragma once

#include <algorithm>
#include <cmath>

constexpr double kMarkAbsolute = 1e-10;
constexpr double kMarkRelative = 0x1p-44;

// The tolerance at values of magnitude up to m.
inline double MarkTolerance(double m) { return kMarkAbsolute + m * kMarkRelative; }

// |a - b| within the tolerance of the larger; never for an undefined value.
inline bool MarkNear(double a, double b) {
    return std::fabs(a - b) <= MarkTolerance(std::max(std::fabs(a), std::fabs(b)));
}

inline bool MarkSamePoint(double x1, double y1, double x2, double y2) {
    return MarkNear(x1, x2) && MarkNear(y1, y2);
}
