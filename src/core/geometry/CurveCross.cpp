// A segment against a curve is solved in the curve's unit frame, where the
// curve is the unit circle: from the foot H of the perpendicular from the
// centre, the points lie sqrt(1 - |H|^2) / |D| either side, with no
// cancellation of b^2 - 4ac. Two circles meet on the chord at m from the
// first centre. Any other pair goes to the bracketing search.
#include "geometry/CurveCross.h"

#include <algorithm>
#include <cmath>

#include "geometry/CurveCrossParts.h"
#include "geometry/FigureTolerance.h"

namespace {

double PairTolerance(double sizeA, double sizeB) { return kCurveTolerance * (1 + std::max(sizeA, sizeB)); }

// Boxes further apart than the points' reach: nothing to look for.
bool Apart(double ax0, double ay0, double ax1, double ay1, const TEllipseArc& b, double tol) {
    const double gap = 4 * tol;
    return ax0 - b.x1 > gap || b.x0 - ax1 > gap || ay0 - b.y1 > gap || b.y0 - ay1 > gap;
}

double MinorAxis(const TEllipseArc& e) { return e.r * std::min(1.0, std::fabs(e.he)); }

// Same centre, semi-axes and, unless both are circles, the same direction
// of the major axis (up to a half turn) within the tolerance.
bool SameEllipse(const TEllipseArc& a, const TEllipseArc& b, double tol) {
    if (std::fabs(a.cx - b.cx) > tol || std::fabs(a.cy - b.cy) > tol) return false;
    const double majA = ArcReach(a), majB = ArcReach(b), minA = MinorAxis(a), minB = MinorAxis(b);
    if (std::fabs(majA - majB) > tol || std::fabs(minA - minB) > tol) return false;
    const double spread = std::max(majA - minA, majB - minB);
    if (spread <= tol) return true;
    const double quarter = kTwoPi / 4;
    const double axisA = std::atan2(a.s, a.c) + (std::fabs(a.he) > 1 ? quarter : 0.0);
    const double axisB = std::atan2(b.s, b.c) + (std::fabs(b.he) > 1 ? quarter : 0.0);
    // Turning the major axis by d moves its end by about d times the spread.
    return std::fabs(std::remainder(axisA - axisB, kTwoPi / 2)) * spread <= tol;
}

// The parameter of a point of the curve.
double ParameterOf(const TEllipseArc& e, double x, double y) {
    double u, v;
    ToUnitFrame(e, x - e.cx, y - e.cy, u, v);
    return std::atan2(v, u);
}

int CircleCandidates(const TEllipseArc& a, const TEllipseArc& b, double tol, TCurveCandidate (&out)[4]) {
    const double dx = b.cx - a.cx, dy = b.cy - a.cy, d = std::hypot(dx, dy);
    if (!(d > 0) || !std::isfinite(d)) return 0;  // concentric: the same circle or none in common
    const double ux = dx / d, uy = dy / d, ra = a.r, rb = b.r;
    const double m = 0.5 * (d + (ra - rb) * (ra + rb) / d);
    const double fx = a.cx + m * ux, fy = a.cy + m * uy;
    int n = 0;
    auto add = [&](double x, double y) { out[n++] = {x, y, ParameterOf(a, x, y), ParameterOf(b, x, y)}; };
    // Touching when the gap between the circles, outside or inside, is
    // within the tolerance, as for any other pair. The point is the foot
    // where that lies within it of both; inside, the foot of near-equal
    // circles (their radical axis) can lie far from both, and the point is
    // then the first circle's on the line of centres.
    const bool outside = std::fabs(d - (ra + rb)) <= tol, inside = std::fabs(std::fabs(ra - rb) - d) <= tol;
    if (outside || inside) {
        if (std::fabs(ra - std::fabs(m)) <= tol && std::fabs(rb - std::fabs(d - m)) <= tol) {
            add(fx, fy);
        } else {
            const double k = outside || ra > rb ? ra : -ra;
            add(a.cx + k * ux, a.cy + k * uy);
        }
        return n;
    }
    const double h2 = (ra - m) * (ra + m);
    if (!(h2 > 0)) return 0;
    const double h = std::sqrt(h2);
    add(fx - h * uy, fy + h * ux);
    add(fx + h * uy, fy - h * ux);
    return n;
}

}  // namespace

int SegmentArcCross(double x1, double y1, double x2, double y2, const TEllipseArc& e, TCurvePoint (&out)[2]) {
    if (!AllFinite(x1, y1, x2, y2)) return 0;
    const double size = std::max({std::fabs(x1), std::fabs(y1), std::fabs(x2), std::fabs(y2)});
    const double tol = PairTolerance(size, ArcSize(e));
    if (Apart(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), e, tol)) return 0;
    const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    double ax, ay, ux, uy;
    ToUnitFrame(e, x1 - e.cx, y1 - e.cy, ax, ay);
    ToUnitFrame(e, dx, dy, ux, uy);
    const double a = ux * ux + uy * uy;
    const double s0 = a > 0 ? -(ax * ux + ay * uy) / a : 0.0;
    const double hx = ax + s0 * ux, hy = ay + s0 * uy, hn = std::hypot(hx, hy);
    double s[2];
    int k = 0;
    // The foot's distance from the curve: |(|H| - 1)| over the gradient of |q|.
    if (hn > 0.5 && std::fabs(hn - 1) * hn <= tol * UnitFrameGradient(e, hx, hy)) {
        s[k++] = s0;
    } else if (hn < 1 && a > 0) {
        const double half = std::sqrt((1 - hn) * (1 + hn) / a);
        s[k++] = s0 - half;
        s[k++] = s0 + half;
    }
    int n = 0;
    for (int i = 0; i < k; ++i) {
        if (s[i] * len < -tol || (s[i] - 1) * len > tol) continue;
        double pos;
        if (!ArcContains(e, std::atan2(ay + s[i] * uy, ax + s[i] * ux), tol, pos)) continue;
        TCurvePoint p{x1 + s[i] * dx, y1 + s[i] * dy};
        if (s[i] <= 0) p = {x1, y1};
        if (s[i] >= 1) p = {x2, y2};
        if (AllFinite(p.x, p.y)) out[n++] = p;
    }
    return n;
}

int ArcArcCross(const TEllipseArc& a, const TEllipseArc& b, TCurvePoint (&out)[4]) {
    const double tol = PairTolerance(ArcSize(a), ArcSize(b));
    if (Apart(a.x0, a.y0, a.x1, a.y1, b, tol) || SameEllipse(a, b, tol)) return 0;
    TCurveCandidate found[4];
    const bool circles = std::fabs(a.he) == 1 && std::fabs(b.he) == 1;
    const int k = circles ? CircleCandidates(a, b, tol, found) : EllipseCandidates(a, b, tol, found);
    struct Placed {
        TCurvePoint p;
        double pos;
    } kept[4];
    int n = 0;
    for (int i = 0; i < k; ++i) {
        double pa, pb;
        if (!AllFinite(found[i].x, found[i].y)) continue;
        if (!ArcContains(a, found[i].ta, tol, pa) || !ArcContains(b, found[i].tb, tol, pb)) continue;
        // Insertion in order along a.
        int j = n++;
        for (; j > 0 && kept[j - 1].pos > pa; --j) kept[j] = kept[j - 1];
        kept[j] = {{found[i].x, found[i].y}, pa};
    }
    for (int i = 0; i < n; ++i) out[i] = kept[i].p;
    return n;
}
