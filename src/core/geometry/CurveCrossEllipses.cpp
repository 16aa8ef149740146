// Two ellipses: along the first curve's parameter t, the second's implicit
// function f(t) = |q(t)|^2 - 1 (q: the point in the second's unit frame) is
// a trigonometric polynomial of degree 2, with at most 4 roots and at most
// 4 extremes in a turn. It is sampled at 64 even steps; every sign change of
// f' between samples is refined into an extreme, so that between
// neighbouring breakpoints (samples and extremes) f is monotone. Values
// within the tolerance of the curve count as zero: a run of such
// breakpoints between values of opposite sign is one crossing, refined to
// full precision; between values of one sign it is a contact, placed at its
// smallest |f| (the extreme), or where the curves overlap within the band,
// at the extreme across. Roots and extremes are refined by Newton's
// method kept inside its bracket by bisection.
#include <array>
#include <cmath>

#include "geometry/CurveCrossParts.h"

namespace {

constexpr int kSamples = 64;
constexpr double kStep = kTwoPi / kSamples;

struct Vec {
    double x, y;
};

double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

// q(t) = e + u cos t + v sin t and its derivatives.
struct Implicit {
    Vec e, u, v;
    Vec Q(double c, double s) const { return {e.x + u.x * c + v.x * s, e.y + u.y * c + v.y * s}; }
    Vec Q1(double c, double s) const { return {v.x * c - u.x * s, v.y * c - u.y * s}; }
    Vec Q(double t) const { return Q(std::cos(t), std::sin(t)); }
    Vec Q1(double t) const { return Q1(std::cos(t), std::sin(t)); }
    double F(double t) const {
        const Vec q = Q(t);
        return Dot(q, q) - 1;
    }
    double F1(double t) const { return 2 * Dot(Q(t), Q1(t)); }
    double F2(double t) const {
        const Vec q = Q(t), q1 = Q1(t), q2{e.x - q.x, e.y - q.y};
        return 2 * (Dot(q1, q1) + Dot(q, q2));
    }
};

// A root of g in [lo, hi], where g(lo) has the sign of glo and g(hi) the
// other: Newton steps, bisection whenever a step leaves the bracket or
// shrinks it too slowly.
template <class G, class D>
double SafeRoot(const G& g, const D& dg, double lo, double hi, double glo) {
    double t = 0.5 * (lo + hi), last = hi - lo;
    for (int k = 0; k < 100; ++k) {
        const double gt = g(t);
        if (gt == 0 || !std::isfinite(gt)) return t;
        if ((gt < 0) == (glo < 0)) lo = t;
        else hi = t;
        double next = t - gt / dg(t);
        if (!(next > lo && next < hi) || std::fabs(next - t) > 0.5 * last) {
            next = 0.5 * (lo + hi);
            last = hi - lo;
        } else {
            last = std::fabs(next - t);
        }
        if (next == t || !(hi - lo > 0x1p-52 * (1 + std::fabs(t)))) return next;
        t = next;
    }
    return t;
}

// cos and sin of the samples, computed once.
struct Samples {
    std::array<double, kSamples> c, s;
    Samples() {
        for (int k = 0; k < kSamples; ++k) c[k] = std::cos(k * kStep), s[k] = std::sin(k * kStep);
    }
};

struct Breakpoint {
    double t = 0, f = 0;
    int sign = 0;       // 0 within the tolerance of the curve
    double depth = 0;   // |f| over the band that counts as zero
    bool extreme = false;
};

}  // namespace

int EllipseCandidates(const TEllipseArc& a, const TEllipseArc& b, double tol, TCurveCandidate (&out)[4]) {
    Implicit f;
    ToUnitFrame(b, a.cx - b.cx, a.cy - b.cy, f.e.x, f.e.y);
    ToUnitFrame(b, a.r * a.c, a.r * a.s, f.u.x, f.u.y);
    ToUnitFrame(b, -a.r * a.he * a.s, a.r * a.he * a.c, f.v.x, f.v.y);
    auto F = [&f](double t) { return f.F(t); };
    auto F1 = [&f](double t) { return f.F1(t); };
    auto F2 = [&f](double t) { return f.F2(t); };

    Breakpoint bp[2 * kSamples];
    int nb = 0;
    auto add = [&](double t, Vec q, bool extreme) {
        Breakpoint& p = bp[nb++];
        p.t = t;
        p.extreme = extreme;
        p.f = Dot(q, q) - 1;
        const double band = 2 * tol * UnitFrameGradient(b, q.x, q.y);
        p.depth = std::fabs(p.f) / band;
        p.sign = !(p.depth > 1) ? 0 : (p.f < 0 ? -1 : 1);  // an undefined value touches nothing
        if (!std::isfinite(p.f)) p.sign = 1;
    };
    static const Samples table;
    Vec q[kSamples];
    double d1[kSamples];
    for (int k = 0; k < kSamples; ++k) {
        q[k] = f.Q(table.c[k], table.s[k]);
        d1[k] = 2 * Dot(q[k], f.Q1(table.c[k], table.s[k]));
    }
    for (int k = 0; k < kSamples; ++k) {
        add(k * kStep, q[k], false);
        const double d0 = d1[k], dn = d1[(k + 1) % kSamples];
        if ((d0 < 0 && dn > 0) || (d0 > 0 && dn < 0)) {
            const double t = SafeRoot(F1, F2, k * kStep, (k + 1) * kStep, d0);
            add(t, f.Q(t), true);
        }
    }

    int first = -1;
    for (int k = 0; k < nb && first < 0; ++k)
        if (bp[k].sign != 0) first = k;
    if (first < 0) return 0;  // within the tolerance all round: one curve

    int n = 0;
    auto found = [&](double t) {
        if (n == 4) return;  // only rounding could make a fifth
        TCurveCandidate& c = out[n++];
        ArcPointAt(a, t, c.x, c.y);
        const Vec q = f.Q(t);
        c.ta = t;
        c.tb = std::atan2(q.y, q.x);
    };
    int prev = first;
    double prevT = bp[first].t;
    int best = -1, deep = -1;
    double bestT = 0, deepT = 0;
    for (int step = 1; step <= nb; ++step) {
        const int k = (first + step) % nb;
        const double t = bp[k].t + (first + step >= nb ? kTwoPi : 0.0);
        if (bp[k].sign == 0) {
            if (best < 0 || bp[k].depth < bp[best].depth) best = k, bestT = t;
            // An extreme beyond the curve, by more than rounding: the
            // curves overlap within the band.
            const bool across = bp[k].extreme && (bp[k].f < 0) != (bp[prev].f < 0) && bp[k].depth > 1e-3;
            if (across && (deep < 0 || bp[k].depth > bp[deep].depth)) deep = k, deepT = t;
            continue;
        }
        if (bp[k].sign != bp[prev].sign) found(SafeRoot(F, F1, prevT, t, bp[prev].f));
        // A contact lies where the curves come nearest, or overlap most
        // (there a sample near one of the crossings has the smaller |f|).
        else if (best >= 0) found(deep >= 0 ? deepT : bestT);
        best = deep = -1;
        prev = k;
        prevT = t;
    }
    return n;
}
