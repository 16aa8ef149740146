// The adders' tolerance tests, named as the adders use them.
#pragma once

#include "geometry/Tolerance.h"

namespace jwwtol {

// |v| <= 1e-10
inline bool Vanishes(double v) { return VanishesTol10(v); }
// r <= 1e-10 (negative radii vanish too)
inline bool RadiusVanishes(double r) { return AtMostTol10(r); }
// P ~ Q: both axes strictly closer than 1e-10
inline bool SamePt(double x1, double y1, double x2, double y2) {
    return NearerThanTol10(x1, x2) && NearerThanTol10(y1, y2);
}
// ri >= r - 1e-10: no room for the inner radius
inline bool InnerTooLarge(double ri, double r) { return !BelowLessTol10(ri, r); }

}  // namespace jwwtol
