/*
 * Decides exactly whether a figure passes through a point and in which direction. Ids below lineN
 * are segments, and those from lineN on index curves_. BoxOf gives a caller's index a box wide
 * enough for the tolerance that Append applies later, so the two must change together. Append
 * takes ids that BoxOf accepted, in ascending order, and does not ask TakesPart again.
 */
#include "crossings/ThroughFigures.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "crossings/CrossingSearch.h"
#include "geometry/CurveCross.h"
#include "geometry/FigureTolerance.h"

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;
// LineCross takes a point up to 1e-8 beyond a segment's box as on it.
constexpr double kBeyondEnd = 1e-8;

// Degrees folded into [0, 180).
double Folded(double deg) {
    double d = std::fabs(deg) < 180.0 ? deg : std::fmod(deg, 180.0);  // below a half turn the remainder is itself
    if (d < 0) d += 180.0;
    // Adding 180 to something like -1e-20 gives exactly 180, returned as 0 so that one line never
    // has two directions; + 0.0 turns -0 into 0.
    return d < 180.0 ? d + 0.0 : 0.0;
}

double Largest(double a, double b, double c, double d) {
    return std::max({std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(d)});
}

// A box that holds every point ThroughTolerance lets through.
TSegBox Widened(double x0, double y0, double x1, double y1, bool curves) {
    // The tolerance is doubled because Append sizes it by the point's coordinates as well, which
    // may slightly exceed the figure's own at the box's edge.
    const double m = kBeyondEnd + 2 * ThroughTolerance(Largest(x0, y0, x1, y1), curves);
    return {std::max(x0 - m, -DBL_MAX), std::max(y0 - m, -DBL_MAX), std::min(x1 + m, DBL_MAX),
            std::min(y1 + m, DBL_MAX)};
}

bool OnSegment(const TJwwEntLine& s, double x, double y, double tol) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double length = std::hypot(dx, dy);
    if (!(length > 1e-10)) return false;  // no direction
    const double reach = kBeyondEnd + tol;
    if (x < std::min(s.x1, s.x2) - reach || x > std::max(s.x1, s.x2) + reach) return false;
    if (y < std::min(s.y1, s.y2) - reach || y > std::max(s.y1, s.y2) + reach) return false;
    // The cross product over the length is the distance from the endless line; the box tests above
    // are what limit it to the segment. From (0, 0) to (10, 0), the point (4, 1e-11) gives 1e-10 /
    // 10 = 1e-11.
    return std::fabs(dx * (y - s.y1) - dy * (x - s.x1)) / length <= tol;
}

// The tangent's direction where the curve passes within `tol` of (x, y).
bool OnCurve(const TEllipseArc& e, double x, double y, double tol, double& direction) {
    double u, v;
    ToUnitFrame(e, x - e.cx, y - e.cy, u, v);
    // The centre has no angle to look along, so it counts as off the curve.
    if (u == 0 && v == 0) return false;
    const double t = std::atan2(v, u);
    double px, py, pos;
    ArcPointAt(e, t, px, py);
    if (!(std::hypot(px - x, py - y) <= tol) || !ArcContains(e, t, tol, pos)) return false;
    // d/dt of the centre + tilt (r cos t, r he sin t).
    const double ax = -e.r * std::sin(t), ay = e.r * e.he * std::cos(t);
    // The tilt (c, s) turns the derivative back into drawing axes. An untilted circle of radius 5
    // at t = 0 has ax = 0 and ay = 5, hence 90 degrees; folding makes the sense of travel
    // irrelevant.
    direction = Folded(std::atan2(e.s * ax + e.c * ay, e.c * ax - e.s * ay) / kDeg);
    return true;
}

}  // namespace

double ThroughTolerance(double size, bool curves) {
    const double own = 1e-10 + size * 0x1p-40;
    return curves ? std::max(own, 4 * kCurveTolerance * (1 + size)) : own;
}

TThroughFigures::TThroughFigures(const TJobFigures& f, bool curves) : figures_(f), withCurves_(curves) {
    if (curves) curves_ = TakingCurves(f);
}

bool TThroughFigures::BoxOf(int32_t id, TSegBox& box) const {
    if (id < figures_.lineN) {
        const TJwwEntLine& s = figures_.lines[id];
        if (!TakesPart(s) || !AllFinite(s.x1, s.y1, s.x2, s.y2)) return false;
        box = Widened(std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2),
                      withCurves_);
        return true;
    }
    const TEllipseArc& e = curves_[static_cast<size_t>(id - figures_.lineN)];
    box = Widened(e.x0, e.y0, e.x1, e.y1, true);
    return true;
}

void TThroughFigures::Append(std::span<const int32_t> ids, double x, double y, std::vector<double>& out) const {
    const size_t from = out.size();
    tangents_.clear();
    // Without curves in the store the segments keep the finer tolerance, even if curves were asked
    // for; their boxes are then merely wider than needed.
    const bool curves = !curves_.empty();
    for (const int32_t id : ids) {
        if (id < figures_.lineN) {
            if (!tangents_.empty()) continue;
            const TJwwEntLine& s = figures_.lines[id];
            const double tol = ThroughTolerance(std::max(Largest(s.x1, s.y1, s.x2, s.y2), Largest(x, y, 0, 0)), curves);
            if (OnSegment(s, x, y, tol)) out.push_back(Folded(std::atan2(s.y2 - s.y1, s.x2 - s.x1) / kDeg));
            continue;
        }
        const TEllipseArc& e = curves_[static_cast<size_t>(id - figures_.lineN)];
        double d;
        if (OnCurve(e, x, y, ThroughTolerance(std::max(ArcSize(e), Largest(x, y, 0, 0)), true), d)) tangents_.push_back(d);
    }
    // On a curve only the tangents count: a radial grid's marks all follow
    // the arcs.
    if (!tangents_.empty()) {
        // Drops just the segment directions this call appended; entries before `from` belong to
        // the caller.
        out.resize(from);
        out.insert(out.end(), tangents_.begin(), tangents_.end());
    }
}
