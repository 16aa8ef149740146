// Coinciding points of the figure commands: strictly nearer than 1e-10 on
// both axes, so points exactly 1e-10 apart on one axis are distinct.
#pragma once

#include <cmath>

#include "geometry/Tolerance.h"

// The host reads no infinity and no NaN: a figure with one is dropped, like a
// degenerate one.
template <class... T>
bool AllFinite(T... v) {
    return (std::isfinite(v) && ...);
}

inline bool PointsCoincide(double x1, double y1, double x2, double y2) {
    return NearerThanTol10(x1, x2) && NearerThanTol10(y1, y2);
}
