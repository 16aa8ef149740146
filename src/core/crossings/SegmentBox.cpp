#include "crossings/SegmentBox.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// LineCross accepts a point up to 1e-8 (held with a 64-bit mantissa) beyond
// a segment's box; the absolute part covers that tenfold, the relative part
// every rounding of large coordinates.
double Margin(double v) { return 1e-7 + std::fabs(v) * 0x1p-40; }

// A crossing LineCross accepts is a finite double, so the largest double
// bounds every box that would overflow.
double Lower(double v) { return std::max(v - Margin(v), -DBL_MAX); }
double Upper(double v) { return std::min(v + Margin(v), DBL_MAX); }

}  // namespace

bool WidenedBox(const TJwwEntLine& s, TSegBox& box) {
    if (!std::isfinite(s.x1) || !std::isfinite(s.y1) || !std::isfinite(s.x2) || !std::isfinite(s.y2))
        return false;
    box.x0 = Lower(std::min(s.x1, s.x2));
    box.x1 = Upper(std::max(s.x1, s.x2));
    box.y0 = Lower(std::min(s.y1, s.y2));
    box.y1 = Upper(std::max(s.y1, s.y2));
    return true;
}
