// Where segments and curves meet, pair by pair: the points lie on both
// figures, come in order along the first, and a contact is one point.
// Distances are measured here from the record's own formula, not through
// TEllipseArc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "ArcRecords.h"
#include "geometry/CurveCross.h"

namespace {

using Rng = std::mt19937_64;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

double SweepDeg(const Rec& a) {
    double s = a.ea - a.sa;
    if (s <= 0) s += 360;
    return std::min(s, 360.0);
}

Pt PointOf(const Rec& a, double deg) {
    const double t = deg * kPi / 180, k = a.ka * kPi / 180;
    const double lx = a.r * std::cos(t), ly = a.r * a.he * std::sin(t);
    return {a.cx + std::cos(k) * lx - std::sin(k) * ly, a.cy + std::sin(k) * lx + std::cos(k) * ly};
}

double Dist(Pt p, Pt q) { return std::hypot(p.x - q.x, p.y - q.y); }

// Nearest place on the swept part: the best of many samples, then a
// ternary search around it. Returns the distance; `at` the offset in degrees.
double DistToArc(const Rec& a, Pt p, double* at = nullptr) {
    const double sweep = SweepDeg(a);
    // Positions along a whole curve count from t = 0, whatever its start.
    const double sa = sweep == 360 ? 0.0 : a.sa;
    const int n = 3600;
    int best = 0;
    for (int k = 1; k <= n; ++k)
        if (Dist(PointOf(a, sa + sweep * k / n), p) < Dist(PointOf(a, sa + sweep * best / n), p)) best = k;
    // A whole curve goes on past its start.
    const double floor = sweep == 360 ? -360 : 0.0, ceil = sweep == 360 ? 720 : sweep;
    double lo = std::max(floor, sweep * (best - 1) / n), hi = std::min(ceil, sweep * (best + 1) / n);
    for (int i = 0; i < 200; ++i) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (Dist(PointOf(a, sa + m1), p) < Dist(PointOf(a, sa + m2), p)) hi = m2;
        else lo = m1;
    }
    if (at) *at = lo < 0 ? lo + 360 : (lo >= 360 ? lo - 360 : lo);
    return Dist(PointOf(a, sa + lo), p);
}

double DistToSegment(Pt a, Pt b, Pt p, double* at = nullptr) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double s = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    if (at) *at = s;
    return Dist({a.x + s * dx, a.y + s * dy}, p);
}

double SizeOf(const Rec& a) {
    double m = 0;
    for (int k = 0; k <= 720; ++k) {
        const Pt p = PointOf(a, a.sa + SweepDeg(a) * k / 720);
        m = std::max({m, std::fabs(p.x), std::fabs(p.y)});
    }
    return m;
}

double Uniform(Rng& r, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(r); }

Rec RandomArc(Rng& r) {
    const double scale = std::pow(10.0, Uniform(r, -2, 3));
    const double off = std::pow(10.0, Uniform(r, -1, 6)) * (Uniform(r, 0, 1) < 0.5 ? -1 : 1);
    Rec a{off + Uniform(r, -scale, scale), Uniform(r, -scale, scale), scale * Uniform(r, 0.2, 2), 0, 0,
          (Uniform(r, 0, 1) < 0.3 ? 1.0 : Uniform(r, 0.05, 3)) * (Uniform(r, 0, 1) < 0.2 ? -1 : 1),
          Uniform(r, 0, 1) < 0.3 ? 0.0 : Uniform(r, -360, 360)};
    a.sa = Uniform(r, -180, 360);
    a.ea = Uniform(r, 0, 1) < 0.25 ? a.sa : a.sa + Uniform(r, -359, 359);
    return a;
}

// A curve that touches `b` at its parameter deg from outside (or from
// inside when it is the smaller circle): opposite normals at one point.
Rec Touching(const Rec& b, double deg, Rng& r, bool inside) {
    const double t = deg * kPi / 180, k = b.ka * kPi / 180;
    // Outward normal of b there: the gradient of its implicit function.
    double nx = std::cos(t) / b.r, ny = std::sin(t) / (b.r * b.he);
    const double wx = std::cos(k) * nx - std::sin(k) * ny, wy = std::sin(k) * nx + std::cos(k) * ny;
    const double wn = std::hypot(wx, wy);
    const Pt p = PointOf(b, deg);
    if (inside) {
        // A circle smaller than the least radius of curvature, inside.
        const double minor = b.r * std::min(1.0, std::fabs(b.he)), major = b.r * std::max(1.0, std::fabs(b.he));
        const double rho = 0.5 * minor * minor / major;
        return {p.x - rho * wx / wn, p.y - rho * wy / wn, rho, 0, 360, 1, 0};
    }
    Rec c{0, 0, b.r * Uniform(r, 0.3, 2), 0, 360, Uniform(r, 0.2, 2.5), Uniform(r, -180, 180)};
    // c's point whose outward normal is -w: (he cos s, sin s) along the
    // turned-back direction.
    const double kc = c.ka * kPi / 180;
    const double mx = -(std::cos(kc) * wx + std::sin(kc) * wy), my = -(-std::sin(kc) * wx + std::cos(kc) * wy);
    const double s = std::atan2(my, mx / c.he) * 180 / kPi;
    const Pt q = PointOf(c, s);
    c.cx = p.x - q.x;
    c.cy = p.y - q.y;
    return c;
}

// Every point within 1e-9 (1 + the larger size) of both figures, in order
// along the first.
void ExpectOnBothInOrder(const Rec& a, const Rec& b, const TCurvePoint* p, int n, const char* what, int c) {
    const double tol = 1e-9 * (1 + std::max(SizeOf(a), SizeOf(b)));
    double last = -1;
    for (int k = 0; k < n; ++k) {
        double at;
        EXPECT_LE(DistToArc(a, {p[k].x, p[k].y}, &at), tol) << what << " case " << c << " point " << k;
        EXPECT_LE(DistToArc(b, {p[k].x, p[k].y}), tol) << what << " case " << c << " point " << k;
        EXPECT_GE(at, last - 1e-6) << what << " case " << c << " point " << k;
        last = at;
    }
}

}  // namespace

TEST(CurveCross, WhichRecordsMakeACurve) {
    struct Case {
        Rec a;
        bool made;
        bool whole;
    };
    const Case cases[] = {
        {{0, 0, 5, 0, 90, 1, 0}, true, false},
        {{0, 0, 5, 30, 30, 0.5, 10}, true, true},    // equal angles: a whole ellipse
        {{0, 0, 5, 0, 720, 1, 0}, true, true},       // more than a turn
        {{0, 0, 5, 300, 30, 1, 0}, true, false},     // through 0 degrees
        {{0, 0, 5, 0, -400, 1, 0}, false, false},    // still not positive
        {{0, 0, 5, 0, 90, -1, 0}, true, false},      // mirrored
        {{0, 0, 0, 0, 90, 1, 0}, false, false},
        {{0, 0, 0.99e-10, 0, 90, 1, 0}, false, false},  // the radius vanishes
        {{0, 0, 1e-10, 0, 90, 1, 0}, true, false},      // the double 1e-10 lies above the limit
        {{0, 0, -5, 0, 90, 1, 0}, false, false},
        {{0, 0, 5, 0, 90, 0, 0}, false, false},      // flat
        {{0, 0, 5, 0, 90, 1e-11, 0}, false, false},
        {{kNaN, 0, 5, 0, 90, 1, 0}, false, false},
        {{0, 0, 5, 0, 90, 1, kInf}, false, false},
        {{0, 0, 5, kInf, 90, 1, 0}, false, false},
        {{1e308, 0, 1e308, 0, 360, 1, 0}, false, false},  // the box overflows
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Rec& a = cases[i].a;
        TEllipseArc e;
        ASSERT_EQ(MakeEllipseArc(a.cx, a.cy, a.r, a.he, a.sa, a.ea, a.ka, e), cases[i].made) << " case " << i;
        if (cases[i].made) {
            EXPECT_EQ(e.whole, cases[i].whole) << " case " << i;
        }
    }
}

// The swept part's box holds every point of it and is no larger.
TEST(CurveCross, BoxOfTheSweptPart) {
    Rng r(5);
    for (int c = 0; c < 300; ++c) {
        const Rec a = RandomArc(r);
        const TEllipseArc e = Arc(a);
        double x0 = kInf, y0 = kInf, x1 = -kInf, y1 = -kInf;
        for (int k = 0; k <= 20000; ++k) {
            const Pt p = PointOf(a, a.sa + SweepDeg(a) * k / 20000);
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        const double slack = 1e-12 * (1 + SizeOf(a)), near = 1e-6 * a.r * std::max(1.0, std::fabs(a.he));
        EXPECT_LE(e.x0, x0 + slack) << " case " << c;
        EXPECT_GE(e.x1, x1 - slack) << " case " << c;
        EXPECT_LE(e.y0, y0 + slack) << " case " << c;
        EXPECT_GE(e.y1, y1 - slack) << " case " << c;
        EXPECT_GE(e.x0, x0 - near) << " case " << c;
        EXPECT_LE(e.x1, x1 + near) << " case " << c;
        EXPECT_GE(e.y0, y0 - near) << " case " << c;
        EXPECT_LE(e.y1, y1 + near) << " case " << c;
    }
}

TEST(CurveCross, PairsAndTheirMeaning) {
    struct SegCase {
        const char* name;
        double x1, y1, x2, y2;
        Rec b;
        std::vector<Pt> want;
    };
    const Rec circle{0, 0, 5, 0, 360, 1, 0};
    const SegCase segs[] = {
        {"through, in order from the start", 10, 0, -10, 0, circle, {{5, 0}, {-5, 0}}},
        {"tangent", -10, 5, 10, 5, circle, {{0, 5}}},
        {"tangent from a tilted line", 0, 5 * std::sqrt(2.0), 5 * std::sqrt(2.0), 0, circle,
         {{2.5 * std::sqrt(2.0), 2.5 * std::sqrt(2.0)}}},
        {"missing", -10, 6, 10, 6, circle, {}},
        {"ending inside", 0, 0, 1, 0, circle, {}},
        {"ending on it: its end point", 0, 0, 3, 4, circle, {{3, 4}}},
        {"of no length, on it", 3, 4, 3, 4, circle, {{3, 4}}},
        {"of no length, off it", 3, 4.1, 3, 4.1, circle, {}},
        {"not finite", kNaN, 0, 10, 0, circle, {}},
        {"the swept part misses", -10, -1, 10, -1, {0, 0, 5, 0, 180, 1, 0}, {}},
        {"through an arc's end", -10, 0, 10, 0, {0, 0, 5, 0, 180, 1, 0}, {{-5, 0}, {5, 0}}},
        {"mirrored flatness", 0, 10, 0, -10, {0, 0, 10, 0, 90, -0.5, 0}, {{0, -5}}},
    };
    for (size_t i = 0; i < std::size(segs); ++i) {
        const SegCase& c = segs[i];
        TCurvePoint p[2];
        const int n = SegmentArcCross(c.x1, c.y1, c.x2, c.y2, Arc(c.b), p);
        ASSERT_EQ(n, static_cast<int>(c.want.size())) << " case " << i << " " << c.name;
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(p[k].x, c.want[k].x, 1e-12) << " case " << i << " " << c.name;
            EXPECT_NEAR(p[k].y, c.want[k].y, 1e-12) << " case " << i << " " << c.name;
        }
    }
    TCurvePoint end[2];
    ASSERT_EQ(SegmentArcCross(0, 0, 0.6, 0.8, Arc({0, 0, 1, 0, 360, 1, 0}), end), 1);
    EXPECT_TRUE(end[0].x == 0.6 && end[0].y == 0.8);  // the end itself, bit for bit

    struct CurveCase {
        const char* name;
        Rec a, b;
        std::vector<Pt> want;
    };
    const double s17 = std::sqrt(17.0), s32 = std::sqrt(32.0);
    const CurveCase curves[] = {
        {"two circles crossing", circle, {8, 0, 5, 0, 360, 1, 0}, {{4, 3}, {4, -3}}},
        {"touching", circle, {10, 0, 5, 0, 360, 1, 0}, {{5, 0}}},
        {"touching inside", circle, {2, 0, 3, 0, 360, 1, 0}, {{5, 0}}},
        {"concentric", circle, {0, 0, 3, 0, 360, 1, 0}, {}},
        {"one circle", circle, {0, 0, 5, 40, 100, 1, 25}, {}},
        {"one ellipse, described otherwise", {0, 0, 10, 0, 360, 0.5, 30}, {0, 0, 5, 10, 300, 2, 120}, {}},
        {"one ellipse, mirrored", {0, 0, 10, 0, 360, 0.5, 30}, {0, 0, 10, 0, 90, -0.5, 210}, {}},
        {"arcs of one circle end to end", {0, 0, 5, 0, 90, 1, 0}, {0, 0, 5, 90, 180, 1, 0}, {}},
        {"an arc ending on another", {0, 0, 5, 0, 90, 1, 0}, {-5, 5, 5, 0, 90, 1, 0}, {{0, 5}}},
        {"ellipse and circle, four points along the circle",
         {0, 0, 7, 0, 360, 1, 0},
         {0, 0, 10, 0, 360, 0.5, 0},
         {{s32, s17}, {-s32, s17}, {-s32, -s17}, {s32, -s17}}},
        {"ellipse inside a circle touching at its ends", {0, 0, 10, 0, 360, 1, 0}, {0, 0, 10, 0, 360, 0.4, 0},
         {{10, 0}, {-10, 0}}},
        {"circle inside an ellipse touching its flat sides", {0, 0, 4, 0, 360, 1, 0}, {0, 0, 10, 0, 360, 0.4, 0},
         {{0, 4}, {0, -4}}},
        // Off the centre by less than the band: the one contact a little
        // beyond the ellipse, the other a little inside it; each is found.
        {"circle inside an ellipse touching twice within the band", {0, 3.3e-10, 5, 0, 360, 1, 0},
         {0, 0, 10, 0, 360, 0.5, 0}, {{0, 5}, {0, -5}}},
        {"ellipse about a circle touching twice within the band", {0, 0, 10, 0, 360, 0.5, 0},
         {0, 3.3e-10, 5, 0, 360, 1, 0}, {{0, 5}, {0, -5}}},
        // The band is the pair's tolerance, 1.1e-9 here: pushed out by
        // less, the contacts stay; by more, the top one is two crossings and
        // the bottom one, as far inside, no point.
        {"circle inside an ellipse, 0.8e-9 off", {0, 0.8e-9, 5, 0, 360, 1, 0}, {0, 0, 10, 0, 360, 0.5, 0},
         {{0, 5}, {0, -5}}},
        {"circle inside an ellipse, 1.6e-9 off", {0, 1.6e-9, 5, 0, 360, 1, 0}, {0, 0, 10, 0, 360, 0.5, 0},
         {{1.4605935471054653e-4, 4.999999999466667}, {-1.4605935471054653e-4, 4.999999999466667}}},
        {"ellipses crossed", {0, 0, 10, 0, 360, 0.5, 0}, {0, 0, 10, 0, 360, 0.5, 90},
         {{std::sqrt(20.0), std::sqrt(20.0)}, {-std::sqrt(20.0), std::sqrt(20.0)},
          {-std::sqrt(20.0), -std::sqrt(20.0)}, {std::sqrt(20.0), -std::sqrt(20.0)}}},
    };
    for (size_t i = 0; i < std::size(curves); ++i) {
        const CurveCase& c = curves[i];
        TCurvePoint p[4];
        const int n = ArcArcCross(Arc(c.a), Arc(c.b), p);
        ASSERT_EQ(n, static_cast<int>(c.want.size())) << " case " << i << " " << c.name;
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(p[k].x, c.want[k].x, 1e-9) << " case " << i << " " << c.name << " point " << k;
            EXPECT_NEAR(p[k].y, c.want[k].y, 1e-9) << " case " << i << " " << c.name << " point " << k;
        }
    }
}

// Random segments and curves: every point lies on both figures, in order
// along the first.
TEST(CurveCross, PointsLieOnBothFiguresInOrder) {
    Rng r(11);
    int points = 0;
    for (int c = 0; c < 1500; ++c) {
        const Rec a = RandomArc(r);
        Rec b = RandomArc(r);
        if (c % 4) b.cx = a.cx + Uniform(r, -2, 2) * a.r, b.cy = a.cy + Uniform(r, -2, 2) * a.r;
        TCurvePoint p[4];
        const int n = ArcArcCross(Arc(a), Arc(b), p);
        ExpectOnBothInOrder(a, b, p, n, "curves", c);
        points += n;

        const Pt s{a.cx + Uniform(r, -2, 2) * a.r, a.cy + Uniform(r, -2, 2) * a.r};
        const Pt e{a.cx + Uniform(r, -2, 2) * a.r, a.cy + Uniform(r, -2, 2) * a.r};
        TCurvePoint q[2];
        const int m = SegmentArcCross(s.x, s.y, e.x, e.y, Arc(a), q);
        const double tol = 1e-9 * (1 + std::max({SizeOf(a), std::fabs(s.x), std::fabs(s.y), std::fabs(e.x),
                                                 std::fabs(e.y)}));
        double last = -1;
        for (int k = 0; k < m; ++k) {
            double at;
            EXPECT_LE(DistToSegment(s, e, {q[k].x, q[k].y}, &at), tol) << " segment case " << c;
            EXPECT_LE(DistToArc(a, {q[k].x, q[k].y}), tol) << " segment case " << c;
            EXPECT_GE(at, last) << " segment case " << c;
            last = at;
        }
        points += m;
    }
    EXPECT_GT(points, 500);  // the pairs do meet
}

// Contacts built at a random place give one point there; pushed in by far
// more than the tolerance, two.
TEST(CurveCross, ContactIsOnePointAndANearContactTwo) {
    Rng r(23);
    for (int c = 0; c < 400; ++c) {
        Rec b = RandomArc(r);
        b.sa = 0, b.ea = 360;
        b.cx = Uniform(r, -2, 2) * b.r, b.cy = Uniform(r, -2, 2) * b.r;
        const double deg = Uniform(r, 0, 360);
        const Pt p = PointOf(b, deg);
        const double tol = 1e-9 * (1 + SizeOf(b));
        for (const bool inside : {false, true}) {
            Rec a = Touching(b, deg, r, inside);
            TCurvePoint q[4];
            int n = ArcArcCross(Arc(a), Arc(b), q);
            ASSERT_EQ(n, 1) << " case " << c << (inside ? " inside" : " outside");
            EXPECT_LE(Dist({q[0].x, q[0].y}, p), 1e3 * tol) << " case " << c;
            n = ArcArcCross(Arc(b), Arc(a), q);
            ASSERT_EQ(n, 1) << " case " << c << " the other way round";
            // Moved across the contact by 1e-6 of the radius: two points.
            const double push = -1e-6 * b.r;
            const double dx = a.cx - p.x, dy = a.cy - p.y, d = std::hypot(dx, dy);
            a.cx += push * dx / d, a.cy += push * dy / d;
            EXPECT_EQ(ArcArcCross(Arc(a), Arc(b), q), 2) << " case " << c << (inside ? " inside" : " outside");
        }
        // The tangent line, and the same moved inwards.
        const Pt p2 = PointOf(b, deg + 1e-3), p1 = PointOf(b, deg - 1e-3);
        const double tx = (p2.x - p1.x), ty = (p2.y - p1.y), tn = std::hypot(tx, ty);
        const double len = b.r * Uniform(r, 0.1, 3);
        const Pt s{p.x - len * tx / tn, p.y - len * ty / tn}, e{p.x + len * tx / tn, p.y + len * ty / tn};
        TCurvePoint q[2];
        ASSERT_EQ(SegmentArcCross(s.x, s.y, e.x, e.y, Arc(b), q), 1) << " case " << c << " tangent";
        EXPECT_LE(Dist({q[0].x, q[0].y}, p), 1e3 * tol) << " case " << c;
    }
}

// Counted independently: sign changes of the second curve's implicit
// function along the first, where no sample comes near a contact or an end.
TEST(CurveCross, NoCrossingIsLostOrDoubled) {
    auto implicit = [](const Rec& b, Pt p) {
        const double k = b.ka * kPi / 180, dx = p.x - b.cx, dy = p.y - b.cy;
        const double u = (std::cos(k) * dx + std::sin(k) * dy) / b.r;
        const double v = (std::cos(k) * dy - std::sin(k) * dx) / (b.r * b.he);
        return u * u + v * v - 1;
    };
    Rng r(31);
    int checked = 0, points = 0;
    for (int c = 0; c < 1500; ++c) {
        const Rec a = RandomArc(r);
        Rec b = RandomArc(r);
        b.cx = a.cx + Uniform(r, -1.5, 1.5) * a.r, b.cy = a.cy + Uniform(r, -1.5, 1.5) * a.r;
        b.r = a.r * Uniform(r, 0.3, 1.5);
        const int n = 4000;
        const double sweep = SweepDeg(a);
        int want = 0;
        bool clear = true;
        double last = implicit(b, PointOf(a, a.sa));
        for (int k = 1; k <= n && clear; ++k) {
            const double f = implicit(b, PointOf(a, a.sa + sweep * k / n));
            clear = std::fabs(f) > 1e-4;
            if (clear && (f < 0) != (last < 0)) {
                double lo = sweep * (k - 1) / n, hi = sweep * k / n;
                for (int i = 0; i < 60; ++i) {
                    const double mid = 0.5 * (lo + hi);
                    ((implicit(b, PointOf(a, a.sa + mid)) < 0) == (last < 0) ? lo : hi) = mid;
                }
                const double d = DistToArc(b, PointOf(a, a.sa + lo));
                const double near = 1e-2 * b.r * std::min(1.0, std::fabs(b.he));
                clear = (k > 1 && k < n) || sweep == 360;
                if (d < near / 10) ++want;
                else if (d < near) clear = false;  // near an end of b
            }
            last = f;
        }
        if (!clear) continue;
        TCurvePoint q[4];
        EXPECT_EQ(ArcArcCross(Arc(a), Arc(b), q), want) << " case " << c;
        ++checked;
        points += want;
    }
    EXPECT_GT(checked, 1000);
    EXPECT_GT(points, 500);
}
