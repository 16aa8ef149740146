#include "geometry/EllipseArc.h"

#include <algorithm>
#include <cmath>

#include "geometry/FigureTolerance.h"

namespace {

// The picture's degrees: pi to full double precision.
constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Place of t after the start, in [0, 2 pi).
double Offset(const TEllipseArc& e, double t) {
    double p = std::fmod(t - e.sa, kTwoPi);
    if (p < 0) p += kTwoPi;
    return p < kTwoPi ? p : 0.0;
}

// The box of the swept part: its ends and every extreme of x or y the
// sweep passes (x - cx = ax cos t + bx sin t peaks at atan2(bx, ax)).
void Box(TEllipseArc& e) {
    const double ax = e.r * e.c, bx = -e.r * e.he * e.s;
    const double ay = e.r * e.s, by = e.r * e.he * e.c;
    const double hx = std::hypot(ax, bx), hy = std::hypot(ay, by);
    if (e.whole) {
        e.x0 = e.cx - hx, e.x1 = e.cx + hx, e.y0 = e.cy - hy, e.y1 = e.cy + hy;
        return;
    }
    double x, y;
    ArcPointAt(e, e.sa, x, y);
    e.x0 = e.x1 = x, e.y0 = e.y1 = y;
    ArcPointAt(e, e.sa + e.sweep, x, y);
    e.x0 = std::min(e.x0, x), e.x1 = std::max(e.x1, x), e.y0 = std::min(e.y0, y), e.y1 = std::max(e.y1, y);
    const double tx = std::atan2(bx, ax), ty = std::atan2(by, ay);
    if (Offset(e, tx) <= e.sweep) e.x1 = e.cx + hx;
    if (Offset(e, tx + kTwoPi / 2) <= e.sweep) e.x0 = e.cx - hx;
    if (Offset(e, ty) <= e.sweep) e.y1 = e.cy + hy;
    if (Offset(e, ty + kTwoPi / 2) <= e.sweep) e.y0 = e.cy - hy;
}

}  // namespace

bool MakeEllipseArc(double cx, double cy, double r, double he, double saDeg, double eaDeg, double kaDeg,
                    TEllipseArc& out) {
    if (!AllFinite(cx, cy, r, he, saDeg, eaDeg, kaDeg)) return false;
    if (RadiusVanishes(r) || Vanishes(r * he)) return false;
    double sweep = eaDeg - saDeg;
    if (!(sweep > 0)) sweep += 360.0;
    if (!(sweep > 0) || !std::isfinite(sweep)) return false;
    TEllipseArc e;
    e.cx = cx, e.cy = cy, e.r = r, e.he = he;
    // No tilt is the usual case: cos 0 and sin 0 exactly.
    e.c = kaDeg == 0 ? 1.0 : std::cos(kaDeg * kDeg);
    e.s = kaDeg == 0 ? 0.0 : std::sin(kaDeg * kDeg);
    e.whole = sweep >= 360.0;
    // A whole ellipse is walked from t = 0, whatever its record's start.
    e.sa = e.whole ? 0.0 : std::remainder(saDeg * kDeg, kTwoPi);
    e.sweep = e.whole ? kTwoPi : sweep * kDeg;
    Box(e);
    if (!AllFinite(e.x0, e.y0, e.x1, e.y1, r * he, ArcReach(e))) return false;
    out = e;
    return true;
}

void ArcPointAt(const TEllipseArc& e, double t, double& x, double& y) {
    const double lx = e.r * std::cos(t), ly = e.r * e.he * std::sin(t);
    x = e.cx + (e.c * lx - e.s * ly);
    y = e.cy + (e.s * lx + e.c * ly);
}

double ArcReach(const TEllipseArc& e) { return e.r * std::max(1.0, std::fabs(e.he)); }

double ArcSize(const TEllipseArc& e) {
    return std::max({std::fabs(e.x0), std::fabs(e.x1), std::fabs(e.y0), std::fabs(e.y1)});
}

bool ArcContains(const TEllipseArc& e, double t, double tol, double& pos) {
    if (!std::isfinite(t)) return false;
    const double p = Offset(e, t);
    if (e.whole) {
        pos = p;
        return true;
    }
    if (p <= e.sweep) {
        pos = p;
        return true;
    }
    // Beyond an end: within tol of it as a length, however slowly the curve
    // moves there. A chord over an angle d is at least minor * 2 sin(d / 2),
    // more than minor * d / 2 up to a half turn: far ones need no point.
    const double minor = e.r * std::min(1.0, std::fabs(e.he)), limit = 2 * tol / minor;
    const double afterEnd = p - e.sweep, beforeStart = kTwoPi - p;
    if (!(afterEnd <= limit) && !(beforeStart <= limit)) return false;
    double x, y;
    ArcPointAt(e, t, x, y);
    auto near = [&](double end, double d) {
        if (!(d <= limit)) return false;
        double ex, ey;
        ArcPointAt(e, end, ex, ey);
        return std::hypot(x - ex, y - ey) <= tol;
    };
    if (near(e.sa + e.sweep, afterEnd)) {
        pos = e.sweep;
        return true;
    }
    if (near(e.sa, beforeStart)) {
        pos = 0.0;
        return true;
    }
    return false;
}

void ToUnitFrame(const TEllipseArc& e, double dx, double dy, double& u, double& v) {
    u = (e.c * dx + e.s * dy) / e.r;
    v = (e.c * dy - e.s * dx) / (e.r * e.he);
}

double UnitFrameGradient(const TEllipseArc& e, double u, double v) {
    const double gx = u / e.r, gy = v / (e.r * e.he), g2 = gx * gx + gy * gy;
    // hypot only where the squares could leave the range: it is slow.
    return g2 > 0x1p-900 && g2 < 0x1p900 ? std::sqrt(g2) : std::hypot(gx, gy);
}
