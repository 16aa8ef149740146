// Plane geometry on double coordinates. Values are computed in double on
// every compiler; only the tolerance decisions are taken at 64-bit-mantissa
// precision (Tolerance.h), so every build draws the same crossings.
#include <algorithm>
#include <cmath>

#include "geometry/MyFuncGeometry.h"
#include "geometry/Tolerance.h"
#include "helpers/MyFunc.h"

namespace {

// Degrees to radians with pi written to 15 digits: 90 degrees fall short of
// pi / 2 by about 1.6e-15. Kept so that output stays the same as ever.
constexpr double kDegToRad = 3.14159265358979 / 180;

struct Offset {
    double dx, dy;
};

// Position i of a w x h rectangle, measured from its bottom left corner;
// other numbers count as position 0.
Offset Position(int32_t i, double w, double h) {
    if (i < 0 || i > 8) return {0, 0};
    const int col = i % 3, row = i / 3;
    double dx = col == 0 ? 0 : (col == 1 ? w / 2 : w);
    double dy = row == 0 ? 0 : (row == 1 ? h / 2 : h);
    return {dx, dy};
}

}  // namespace

int LineCross(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2, double by2,
              double& px, double& py) {
    const bool aVertical = ZeroTol8(ax1, ax2);
    const bool bVertical = ZeroTol8(bx1, bx2);
    double x, y;
    if (aVertical && bVertical) return 0;
    if (aVertical) {
        double mB = (by2 - by1) / (bx2 - bx1);
        x = ax1;
        y = (ax1 - bx1) * mB + by1;
    } else if (bVertical) {
        double mA = (ay2 - ay1) / (ax2 - ax1);
        x = bx1;
        y = (bx1 - ax1) * mA + ay1;
    } else {
        double mA = (ay2 - ay1) / (ax2 - ax1);
        double cA = ay1 - mA * ax1;
        double mB = (by2 - by1) / (bx2 - bx1);
        double cB = by1 - mB * bx1;
        if (ZeroTol8(mA, mB)) return 0;
        x = (cB - cA) / (mA - mB);
        y = mA * x + cA;
    }
    px = x;
    py = y;
    const bool onBoth = InRangeTol8(x, std::min(ax1, ax2), std::max(ax1, ax2)) &&
                        InRangeTol8(y, std::min(ay1, ay2), std::max(ay1, ay2)) &&
                        InRangeTol8(x, std::min(bx1, bx2), std::max(bx1, bx2)) &&
                        InRangeTol8(y, std::min(by1, by2), std::max(by1, by2));
    return onBoth ? 1 : 2;
}

void RotatePoint(double px, double py, double cx, double cy, double angle, double& ox, double& oy) {
    const double a = angle * kDegToRad;
    // Unturned rectangles are the usual case: cos 0 and sin ±0 exactly,
    // without the library calls.
    const double c = a == 0 ? 1.0 : std::cos(a), s = a == 0 ? a : std::sin(a);
    const double dx = px - cx, dy = py - cy;
    ox = cx + c * dx - s * dy;
    oy = cy + s * dx + c * dy;
}

void RefOffset(int32_t kt, double x, double y, double w, double h, double angle, double& ox, double& oy) {
    Offset o = Position(kt, w, h);
    RotatePoint(x - o.dx, y - o.dy, x, y, angle, ox, oy);
}

// Corner first, then the turned offset added: not one turn of the
// difference, which rounds differently.
void RefCorner(int32_t kt, int32_t c, double x, double y, double w, double h, double angle, double& ox,
               double& oy) {
    if (c == kt) {
        ox = x;
        oy = y;
        return;
    }
    double tx, ty, rx, ry;
    RefOffset(kt, x, y, w, h, angle, tx, ty);
    Offset o = Position(c, w, h);
    RotatePoint(o.dx, o.dy, 0, 0, angle, rx, ry);
    ox = rx + tx;
    oy = ry + ty;
}

bool SamePoint(double x1, double y1, double x2, double y2) { return WithinTol10(x1, x2) && WithinTol10(y1, y2); }

double PointDist(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}
