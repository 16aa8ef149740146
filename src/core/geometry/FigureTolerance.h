// The tolerance vocabulary of the figure commands and the adders: when two
// points are one, when a size vanishes, and which numbers the host can read.
// (The mark job's SamePoint includes the limit; PointsCoincide does not.)
#pragma once

#include <cmath>

#include "geometry/Tolerance.h"

// Strictly nearer than 1e-10 on both axes: points exactly 1e-10 apart on
// one axis are distinct.
inline bool PointsCoincide(double x1, double y1, double x2, double y2) {
    return NearerThanTol10(x1, x2) && NearerThanTol10(y1, y2);
}

// A radius of at most 1e-10, negative ones included.
inline bool RadiusVanishes(double r) { return AtMostTol10(r); }

// |v| <= 1e-10: a vanishing height, factor or direction component.
inline bool Vanishes(double v) { return VanishesTol10(v); }

// A text direction (dx, dy) of no length.
inline bool DirectionVanishes(double dx, double dy) { return Vanishes(dx) && Vanishes(dy); }

// A circular solid of no radius or no height.
inline bool CircleVanishes(double r, double h) { return RadiusVanishes(r) || Vanishes(h); }

// A ring whose inner radius vanishes or leaves no room inside the outer one
// (ri >= r - 1e-10).
inline bool RingVanishes(double r, double h, double ri) {
    return CircleVanishes(r, h) || RadiusVanishes(ri) || !BelowLessTol10(ri, r);
}

// The host reads no infinity and no NaN: a figure with one is dropped, like
// a degenerate one.
template <class... T>
bool AllFinite(T... v) {
    return (std::isfinite(v) && ...);
}

// What a four-point solid keeps once coinciding corners are merged: all four
// corners, the three corners `keep` (indexes 0..3, in order) as a triangle,
// or nothing when opposite corners coincide. The first test that holds
// decides.
struct QuadReduction {
    int corners = 4;  // 4, 3 or 0
    int keep[3] = {0, 1, 2};
};

inline QuadReduction ReduceQuad(const double (&x)[4], const double (&y)[4]) {
    auto same = [&](int a, int b) { return PointsCoincide(x[a], y[a], x[b], y[b]); };
    if (same(0, 1)) return {3, {0, 2, 3}};
    if (same(0, 2)) return {0, {}};
    if (same(0, 3)) return {3, {0, 1, 2}};
    if (same(1, 2)) return {3, {0, 1, 3}};
    if (same(1, 3)) return {0, {}};
    if (same(2, 3)) return {3, {0, 1, 2}};
    return {};
}
