// The curve search done slowly and on its own, as the measure of the fast
// one: every segment against every curve, then every pair of curves, in the
// search's order. Each pair is found from the records alone, in long
// double: the first figure is sampled densely, the second's signed distance
// (from its implicit function and gradient) and the implicit function's
// derivative along the first are bracketed where they change sign, and
// both are refined by bisection. Nothing here calls the pair functions.
//
// The meaning it measures: the pair tolerance is 1e-10 (1 + the larger
// figure's size); where the first figure runs within it of the second's
// full curve is one point (where the distance changes sign, or else where
// the implicit function has its extreme); a point counts when it lies within the tolerance of both figures'
// swept parts (past an end: of that end's point); a point on a segment
// within it of an end is that end; curves within it of each other all
// round give none.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "CurveDrawing.h"

struct TReferencePoint {
    double x = 0, y = 0;
    double tol = 0;    // the pair's tolerance
    double spread = 0;  // a contact without one place: how far along it another point would do
    int32_t pair = 0;  // which pair, counted over every pair in the search's order
    bool loose = false;  // near t = 0 of a whole first curve: first or last of its pair
};

namespace reference_curves {

using Real = long double;
constexpr Real kPi = 3.141592653589793238462643383279502884L;
constexpr int kTurnSamples = 512;  // along a curve, per turn
constexpr int kLineSamples = 256;  // along a line, across the second curve
constexpr int kHalvings = 64;      // from a step between samples to below long double's resolution

Real Tol(Real size) { return 1e-10L * (1 + size); }

// A curve of a record "ci cx cy r sa ea he ka": the point at t is the centre
// plus the rotation by ka of (a cos t, b sin t), a = r, b = r·he.
struct Curve {
    Real cx = 0, cy = 0, a = 1, b = 1, c = 1, s = 0;
    Real sa = 0, sweep = 2 * kPi;
    bool whole = true;
    Real reach = 1, size = 0;

    void At(Real t, Real& x, Real& y) const {
        const Real lx = a * std::cos(t), ly = b * std::sin(t);
        x = cx + c * lx - s * ly, y = cy + s * lx + c * ly;
    }
    // The point at t and the velocity there.
    void Walk(Real t, Real& x, Real& y, Real& vx, Real& vy) const { WalkAt(std::cos(t), std::sin(t), x, y, vx, vy); }
    void WalkAt(Real ct, Real st, Real& x, Real& y, Real& vx, Real& vy) const {
        x = cx + c * a * ct - s * b * st, y = cy + s * a * ct + c * b * st;
        vx = -c * a * st - s * b * ct, vy = -s * a * st + c * b * ct;
    }
    // The same at lo + k (hi - lo) / n for k = 0..n, turning by the step's
    // rotation rather than calling cos and sin each time.
    template <class Use>
    void WalkSamples(Real lo, Real hi, int n, Use use) const {
        const Real step = (hi - lo) / n, cs = std::cos(step), ss = std::sin(step);
        Real ct = std::cos(lo), st = std::sin(lo);
        for (int k = 0; k <= n; ++k) {
            Real x, y, vx, vy;
            WalkAt(ct, st, x, y, vx, vy);
            use(k, x, y, vx, vy);
            const Real next = ct * cs - st * ss;
            st = st * cs + ct * ss, ct = next;
        }
    }
    void Unit(Real dx, Real dy, Real& u, Real& v) const { u = (c * dx + s * dy) / a, v = (c * dy - s * dx) / b; }
    // At (x, y): the implicit function |q|^2 - 1, the signed distance from
    // the curve, (|q| - 1) over the gradient of |q| (exact for a circle,
    // to second order otherwise), and the implicit function's rate of
    // change along (dx, dy).
    void Implicit(Real x, Real y, Real dx, Real dy, Real& f, Real& dist, Real& slope) const {
        Real u, v, du, dv;
        Unit(x - cx, y - cy, u, v);
        Unit(dx, dy, du, dv);
        f = u * u + v * v - 1;
        const Real q = std::sqrt(u * u + v * v), grad = std::sqrt((u / a) * (u / a) + (v / b) * (v / b));
        dist = grad > 0 ? (q - 1) * q / grad : -std::min(a, std::fabs(b));
        slope = 2 * (u * du + v * dv);
    }
    Real Param(Real x, Real y) const {
        Real u, v;
        Unit(x - cx, y - cy, u, v);
        return std::atan2(v, u);
    }
    // The place of parameter t from the start, or -1 when its point lies
    // further than tol from the swept part.
    Real Place(Real t, Real tol) const {
        Real p = std::fmod(t - sa, 2 * kPi);
        if (p < 0) p += 2 * kPi;
        if (whole || p <= sweep) return p;
        Real x, y, ex, ey;
        At(t, x, y);
        At(sa + sweep, ex, ey);
        if (std::hypot(x - ex, y - ey) <= tol) return sweep;
        At(sa, ex, ey);
        if (std::hypot(x - ex, y - ey) <= tol) return 0;
        return -1;
    }
};

inline bool MakeCurve(double cx, double cy, double r, double he, double saDeg, double eaDeg, double kaDeg,
                      Curve& out) {
    for (double v : {cx, cy, r, he, saDeg, eaDeg, kaDeg})
        if (!std::isfinite(v)) return false;
    const Real b = static_cast<Real>(r) * he;
    if (!(r > 1e-10L) || !(std::fabs(b) > 1e-10L)) return false;
    double sweep = eaDeg - saDeg;
    if (!(sweep > 0)) sweep += 360;
    if (!(sweep > 0) || !std::isfinite(sweep)) return false;
    Curve e;
    e.cx = cx, e.cy = cy, e.a = r, e.b = b;
    e.c = std::cos(kaDeg * kPi / 180), e.s = std::sin(kaDeg * kPi / 180);
    if (kaDeg == 0) e.c = 1, e.s = 0;
    e.whole = sweep >= 360;
    e.sa = e.whole ? 0 : saDeg * kPi / 180;
    e.sweep = e.whole ? 2 * kPi : sweep * kPi / 180;
    e.reach = std::max(e.a, std::fabs(e.b));
    if (!std::isfinite(static_cast<double>(std::fabs(e.cx) + e.reach)) ||
        !std::isfinite(static_cast<double>(std::fabs(e.cy) + e.reach)))
        return false;
    // The swept part's box: its ends and the extremes of x and y it passes
    // (x - cx = A cos t + B sin t is largest at atan2(B, A)).
    const Real tx = std::atan2(-e.s * e.b, e.c * e.a), ty = std::atan2(e.c * e.b, e.s * e.a);
    for (Real t : {e.sa, e.sa + e.sweep, tx, tx + kPi, ty, ty + kPi}) {
        Real p = std::fmod(t - e.sa, 2 * kPi);
        if (p < 0) p += 2 * kPi;
        if (p > e.sweep && t != e.sa + e.sweep) continue;
        Real x, y;
        e.At(t, x, y);
        e.size = std::max({e.size, std::fabs(x), std::fabs(y)});
    }
    out = e;
    return true;
}

// The first figure of a pair, walked by a parameter.
struct Line {
    Real x1, y1, dx, dy;
    void At(Real t, Real& x, Real& y) const { x = x1 + t * dx, y = y1 + t * dy; }
    void Walk(Real t, Real& x, Real& y, Real& vx, Real& vy) const { x = x1 + t * dx, y = y1 + t * dy, vx = dx, vy = dy; }
    template <class Use>
    void WalkSamples(Real lo, Real hi, int n, Use use) const {
        for (int k = 0; k <= n; ++k) {
            Real x, y, vx, vy;
            Walk(lo + (hi - lo) * k / n, x, y, vx, vy);
            use(k, x, y, vx, vy);
        }
    }
};

struct Breakpoint {
    Real t, f, dist;
    bool extreme;  // of f along the path
};

// A point where the path meets a curve, at parameter t. A contact along
// which the path bends to and fro within the tolerance (several extremes)
// has no one place: any of its extremes, from lo to hi, would do.
struct Hit {
    Real t, lo, hi;
};

// Where the path meets b's full curve over [lo, hi] (n samples), in order.
// Empty when the path stays within the tolerance of b all the way.
template <class Path>
std::vector<Hit> Meet(const Path& path, Real lo, Real hi, int n, const Curve& b, Real tol) {
    auto eval = [&](Real t, Real& f, Real& dist, Real& slope) {
        Real x, y, vx, vy;
        path.Walk(t, x, y, vx, vy);
        b.Implicit(x, y, vx, vy, f, dist, slope);
    };
    std::vector<Breakpoint> bp;
    Real prevT = lo, prevSlope = 0;
    path.WalkSamples(lo, hi, n, [&](int k, Real x, Real y, Real vx, Real vy) {
        const Real t = lo + (hi - lo) * k / n;
        Real f, dist, slope;
        b.Implicit(x, y, vx, vy, f, dist, slope);
        if (k > 0 && ((prevSlope < 0 && slope > 0) || (prevSlope > 0 && slope < 0))) {
            // An extreme of f between the samples.
            Real l = prevT, h = t;
            for (int i = 0; i < kHalvings; ++i) {
                const Real m = 0.5L * (l + h);
                Real fm, dm, sm;
                eval(m, fm, dm, sm);
                ((sm < 0) == (prevSlope < 0) ? l : h) = m;
            }
            Real fe, de, se;
            eval(0.5L * (l + h), fe, de, se);
            bp.push_back({0.5L * (l + h), fe, de, true});
        }
        bp.push_back({t, f, dist, false});
        prevT = t, prevSlope = slope;
    });
    std::vector<Hit> found;
    auto inBand = [&](const Breakpoint& p) { return std::fabs(p.dist) <= tol; };
    int prev = -1;
    int best = -1;
    Real firstExtreme = 0, lastExtreme = 0;
    int extremes = 0;
    for (int k = 0; k < static_cast<int>(bp.size()); ++k) {
        const Breakpoint& here = bp[static_cast<size_t>(k)];
        if (inBand(here)) {
            // A contact is where the path comes nearest: its extreme.
            auto rank = [&](int i) {
                const Breakpoint& p = bp[static_cast<size_t>(i)];
                return std::make_pair(!p.extreme, std::fabs(p.dist));
            };
            if (best < 0 || rank(k) < rank(best)) best = k;
            if (here.extreme) (extremes++ == 0 ? firstExtreme : lastExtreme) = here.t;
            continue;
        }
        if (prev >= 0) {
            const Breakpoint& before = bp[static_cast<size_t>(prev)];
            if ((here.f < 0) != (before.f < 0)) {
                Real l = before.t, h = here.t;
                for (int i = 0; i < kHalvings; ++i) {
                    const Real m = 0.5L * (l + h);
                    Real fm, dm, sm;
                    eval(m, fm, dm, sm);
                    ((fm < 0) == (before.f < 0) ? l : h) = m;
                }
                found.push_back({0.5L * (l + h), 0.5L * (l + h), 0.5L * (l + h)});
            } else if (best >= 0) {
                const Real t = bp[static_cast<size_t>(best)].t;
                found.push_back(extremes > 1 ? Hit{t, firstExtreme, lastExtreme} : Hit{t, t, t});
            }
        }
        best = -1;
        extremes = 0;
        prev = k;
    }
    return found;
}

// One ellipse, described twice: centres, semi-axes and (unless round) the
// direction of the major axis within the tolerance, the direction as the
// distance it moves the major axis' end; or every point of a within the
// tolerance of b.
inline bool SameEllipse(const Curve& a, const Curve& b, Real tol) {
    auto major = [](const Curve& e) { return std::max(e.a, std::fabs(e.b)); };
    auto minor = [](const Curve& e) { return std::min(e.a, std::fabs(e.b)); };
    auto axis = [](const Curve& e) { return std::atan2(e.s, e.c) + (std::fabs(e.b) > e.a ? kPi / 2 : 0); };
    if (std::fabs(a.cx - b.cx) <= tol && std::fabs(a.cy - b.cy) <= tol && std::fabs(major(a) - major(b)) <= tol &&
        std::fabs(minor(a) - minor(b)) <= tol) {
        const Real spread = std::max(major(a) - minor(a), major(b) - minor(b));
        if (spread <= tol) return true;
        Real turn = std::fmod(std::fabs(axis(a) - axis(b)), kPi);
        turn = std::min(turn, kPi - turn);
        if (turn * spread <= tol) return true;
    }
    for (int k = 0; k < kTurnSamples; ++k) {
        Real x, y, f, dist, slope;
        a.At(2 * kPi * k / kTurnSamples, x, y);
        b.Implicit(x, y, 0, 0, f, dist, slope);
        if (!(std::fabs(dist) <= tol)) return false;
    }
    return true;
}

struct Placed {
    Real pos;
    TReferencePoint p;
};

inline void Emit(std::vector<Placed>& got, std::vector<TReferencePoint>& out) {
    std::stable_sort(got.begin(), got.end(), [](const Placed& l, const Placed& r) { return l.pos < r.pos; });
    for (const Placed& g : got) out.push_back(g.p);
}

inline void SegmentPair(const TJwwEntLine& l, const Curve& b, int32_t pair, std::vector<TReferencePoint>& out) {
    const Real x1 = l.x1, y1 = l.y1, dx = static_cast<Real>(l.x2) - x1, dy = static_cast<Real>(l.y2) - y1;
    const Real size = std::max({std::fabs(x1), std::fabs(y1), std::fabs(static_cast<Real>(l.x2)),
                                std::fabs(static_cast<Real>(l.y2))});
    const Real tol = Tol(std::max(size, b.size)), len = std::hypot(dx, dy);
    std::vector<Placed> got;
    auto keep = [&](Real s, Real x, Real y, Real spread) {
        if (b.Place(b.Param(x, y), tol) < 0) return;
        if (s <= 0) x = x1, y = y1;
        if (s >= 1) x = l.x2, y = l.y2;
        got.push_back({s, {static_cast<double>(x), static_cast<double>(y), static_cast<double>(tol),
                           static_cast<double>(spread), pair, false}});
    };
    if (len == 0) {
        Real f, dist, slope;
        b.Implicit(x1, y1, 0, 0, f, dist, slope);
        if (std::fabs(dist) <= tol) keep(0, x1, y1, 0);
        Emit(got, out);
        return;
    }
    // The part of the line within reach of b's centre.
    const Real sc = ((b.cx - x1) * dx + (b.cy - y1) * dy) / (len * len);
    const Real h = std::hypot(x1 + sc * dx - b.cx, y1 + sc * dy - b.cy), reach = 1.1L * b.reach + 4 * tol;
    if (h > reach) return;
    const Real half = std::sqrt((reach - h) * (reach + h)) / len;
    const Line line{x1, y1, dx, dy};
    for (const Hit& hit : Meet(line, sc - half, sc + half, kLineSamples, b, tol)) {
        const Real s = hit.t;
        if (s * len < -tol || (s - 1) * len > tol) continue;
        Real x, y;
        line.At(s, x, y);
        keep(s, x, y, std::max(s - hit.lo, hit.hi - s) * len);
    }
    Emit(got, out);
}

inline void CurvePair(const Curve& a, const Curve& b, int32_t pair, std::vector<TReferencePoint>& out) {
    const Real tol = Tol(std::max(a.size, b.size));
    if (std::hypot(a.cx - b.cx, a.cy - b.cy) > a.reach + b.reach + 4 * tol) return;
    if (SameEllipse(a, b, tol)) return;
    // Walk a full turn from its point furthest from b, so that no place
    // near b is cut in two.
    Real start = 0, far = -1;
    for (int k = 0; k < 64; ++k) {
        Real x, y, f, dist, slope;
        a.At(2 * kPi * k / 64, x, y);
        b.Implicit(x, y, 0, 0, f, dist, slope);
        if (std::fabs(dist) > far) far = std::fabs(dist), start = 2 * kPi * k / 64;
    }
    std::vector<Placed> got;
    Real x0, y0;
    a.At(0, x0, y0);
    for (const Hit& hit : Meet(a, start, start + 2 * kPi, kTurnSamples, b, tol)) {
        const Real pos = a.Place(hit.t, tol);
        Real x, y, lx, ly, hx, hy;
        a.At(hit.t, x, y);
        if (pos < 0 || b.Place(b.Param(x, y), tol) < 0) continue;
        a.At(hit.lo, lx, ly);
        a.At(hit.hi, hx, hy);
        const Real spread = std::max(std::hypot(x - lx, y - ly), std::hypot(x - hx, y - hy));
        const bool loose = a.whole && std::hypot(x - x0, y - y0) <= 10 * tol;
        got.push_back({pos, {static_cast<double>(x), static_cast<double>(y), static_cast<double>(tol),
                             static_cast<double>(spread), pair, loose}});
    }
    Emit(got, out);
}

}  // namespace reference_curves

// Every point where a segment meets a curve or two curves meet, pair by
// pair in the search's order (segments in store order, each against the
// curves: circles, then arcs; then every pair of curves i < j), in order
// along the first figure of each pair.
inline std::vector<TReferencePoint> ReferenceCurveCrossings(const TJobFigures& f) {
    using namespace reference_curves;
    std::vector<Curve> curves;
    Curve e;
    for (int32_t k = 0; k < f.circleN; ++k) {
        const TJwwEntCircle& c = f.circles[k];
        if ((c.att.Attr & 4) == 0 && MakeCurve(c.cx, c.cy, c.cr, 1, 0, 360, 0, e)) curves.push_back(e);
    }
    for (int32_t k = 0; k < f.arcN; ++k) {
        const TJwwEntArc& a = f.arcs[k];
        if ((a.att.Attr & 4) == 0 && MakeCurve(a.cx, a.cy, a.cr, a.he, a.sa, a.ea, a.ka, e)) curves.push_back(e);
    }
    std::vector<TReferencePoint> out;
    int32_t pair = 0;
    for (int32_t i = 0; i < f.lineN; ++i) {
        const TJwwEntLine& l = f.lines[i];
        if (l.att.Attr & 4) continue;
        const bool finite = std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2);
        for (const Curve& c : curves) {
            if (finite) SegmentPair(l, c, pair, out);
            ++pair;
        }
    }
    for (size_t i = 0; i < curves.size(); ++i)
        for (size_t j = i + 1; j < curves.size(); ++j) CurvePair(curves[i], curves[j], pair++, out);
    return out;
}
