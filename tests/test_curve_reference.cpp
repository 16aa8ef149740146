// The fast curve search against the slow reference of its own: random
// drawings at several scales and distances from the origin, with contacts,
// near contacts and crossings near arcs' and segments' ends built a few
// tolerances inside or outside the edge. The same points within the
// tolerance, the same count, the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "ReferenceCurveCrossings.h"
#include "crossings/CurveSearch.h"

namespace {

using Rng = std::mt19937_64;
constexpr double kPi = 3.14159265358979323846;

double Uniform(Rng& r, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(r); }
int Pick(Rng& r, int n) { return std::uniform_int_distribution<int>(0, n - 1)(r); }
template <class T, size_t N>
T PickOf(Rng& r, const T (&v)[N]) {
    return v[Pick(r, static_cast<int>(N))];
}

// How far from the edge the built cases lie, in tolerances: inside (below
// 1) or outside; negative offsets cross over.
constexpr double kOffsets[] = {0.3, -0.3, 0.7, -0.7, 3, -3, 6};

struct Builder {
    Rng r;
    TDrawing d;
    double ox = 0, oy = 0, scale = 1;

    double Tol(double size) const { return 1e-10 * (1 + size); }

    void AddArc(double cx, double cy, double rad, double sa, double ea, double he, double ka) {
        TJwwEntArc a;
        a.cx = cx, a.cy = cy, a.cr = rad, a.sa = sa, a.ea = ea, a.he = he, a.ka = ka;
        d.arcs.push_back(a);
    }
    void AddCircle(double cx, double cy, double rad) {
        TJwwEntCircle c;
        c.cx = cx, c.cy = cy, c.cr = rad;
        d.circles.push_back(c);
    }
    void AddLine(double x1, double y1, double x2, double y2) {
        TJwwEntLine l;
        l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
        d.lines.push_back(l);
    }

    void RandomCurve() {
        const double cx = ox + scale * Uniform(r, -1, 1), cy = oy + scale * Uniform(r, -1, 1);
        const double rad = scale * Uniform(r, 0.3, 1.5);
        if (Pick(r, 4) == 0) return AddCircle(cx, cy, rad);
        const double sa = Uniform(r, -180, 360);
        const double ea = Pick(r, 4) == 0 ? sa : sa + Uniform(r, 20, 340);
        AddArc(cx, cy, rad, sa, ea, PickOf(r, {1.0, 1.0, 0.5, 0.2, 2.0, -0.6}),
               Pick(r, 3) == 0 ? 0.0 : Uniform(r, -180, 180));
    }

    void RandomLine() {
        AddLine(ox + scale * Uniform(r, -2, 2), oy + scale * Uniform(r, -2, 2), ox + scale * Uniform(r, -2, 2),
                oy + scale * Uniform(r, -2, 2));
    }

    // A place on the record's curve: the point, the unit normal (outwards)
    // and the unit tangent (along t), at parameter deg.
    struct Place {
        double x, y, nx, ny, tx, ty, speed;
    };
    static Place At(const TJwwEntArc& a, double deg) {
        const double t = deg * kPi / 180, k = a.ka * kPi / 180, c = std::cos(k), s = std::sin(k);
        const double lx = a.cr * std::cos(t), ly = a.cr * a.he * std::sin(t);
        const double vx = -a.cr * std::sin(t), vy = a.cr * a.he * std::cos(t);
        Place p;
        p.x = a.cx + c * lx - s * ly, p.y = a.cy + s * lx + c * ly;
        const double wx = c * vx - s * vy, wy = s * vx + c * vy;
        p.speed = std::hypot(wx, wy);
        p.tx = wx / p.speed, p.ty = wy / p.speed;
        // Counter-clockwise along t: outwards is to the right, mirrored
        // ellipses turn the other way.
        const double side = a.he < 0 ? -1 : 1;
        p.nx = side * p.ty, p.ny = -side * p.tx;
        return p;
    }

    static double SizeOf(const TJwwEntArc& a) {
        reference_curves::Curve c;
        if (!reference_curves::MakeCurve(a.cx, a.cy, a.cr, a.he, a.sa, a.ea, a.ka, c)) return 0;
        return static_cast<double>(c.size);
    }

    static TJwwEntArc Record(const TJwwEntCircle& c) {
        TJwwEntArc a;
        a.cx = c.cx, a.cy = c.cy, a.cr = c.cr, a.sa = 0, a.ea = 360, a.he = 1, a.ka = 0;
        return a;
    }

    // A curve already drawn, as an arc record.
    TJwwEntArc AnyCurve() {
        const size_t n = d.circles.size() + d.arcs.size();
        const size_t k = static_cast<size_t>(Pick(r, static_cast<int>(n)));
        return k < d.circles.size() ? Record(d.circles[k]) : d.arcs[k - d.circles.size()];
    }

    static double Sweep(const TJwwEntArc& a) {
        double s = a.ea - a.sa;
        if (!(s > 0)) s += 360;
        return std::min(s, 360.0);
    }

    // Near `b`, away from its ends: a tangent segment or a touching circle,
    // off by a few tolerances.
    void NearContact(const TJwwEntArc& b) {
        const Place p = At(b, b.sa + Sweep(b) * Uniform(r, 0.2, 0.8));
        const double k = PickOf(r, kOffsets), bSize = SizeOf(b);
        if (Pick(r, 2) == 0) {
            const double len = b.cr * Uniform(r, 0.2, 1);
            const double size = std::max({bSize, std::fabs(p.x) + len, std::fabs(p.y) + len});
            const double g = k * Tol(size), x = p.x + g * p.nx, y = p.y + g * p.ny;
            AddLine(x - len * p.tx, y - len * p.ty, x + len * p.tx, y + len * p.ty);
            return;
        }
        const double minor = b.cr * std::min(1.0, std::fabs(b.he)), major = b.cr * std::max(1.0, std::fabs(b.he));
        const bool inside = Pick(r, 2) == 0;
        const double rho = inside ? 0.5 * minor * minor / major : b.cr * Uniform(r, 0.2, 2);
        const double size = std::max({bSize, std::fabs(p.x) + 2 * rho, std::fabs(p.y) + 2 * rho});
        const double g = k * Tol(size), side = inside ? -1 : 1;
        AddCircle(p.x + side * (rho + g) * p.nx, p.y + side * (rho + g) * p.ny, rho);
    }

    // Across the full curve of the arc `b` a few tolerances beyond one of
    // its ends (or before it): a segment or a circle along the normal there.
    void NearEnd(const TJwwEntArc& b) {
        const bool atEnd = Pick(r, 2) == 0;
        const double endDeg = atEnd ? b.sa + Sweep(b) : b.sa, k = PickOf(r, kOffsets);
        const Place e = At(b, endDeg);
        const double reach = b.cr * Uniform(r, 0.1, 1), bSize = SizeOf(b);
        const double size = std::max({bSize, std::fabs(e.x) + 2 * reach, std::fabs(e.y) + 2 * reach});
        // Beyond the end by k tolerances along the curve.
        const double along = (atEnd ? 1 : -1) * k * Tol(size) / e.speed * 180 / kPi;
        const Place p = At(b, endDeg + along);
        if (Pick(r, 2) == 0) {
            AddLine(p.x - reach * p.nx, p.y - reach * p.ny, p.x + reach * p.nx, p.y + reach * p.ny);
        } else {
            const double side = Pick(r, 2) == 0 ? -1 : 1;
            AddCircle(p.x + side * reach * p.tx, p.y + side * reach * p.ty, reach);
        }
    }

    // A segment along the normal of `b`, ending a few tolerances short of
    // it or past it.
    void EndNear(const TJwwEntArc& b) {
        const Place p = At(b, b.sa + Sweep(b) * Uniform(r, 0.1, 0.9));
        const double len = b.cr * Uniform(r, 0.1, 1), bSize = SizeOf(b);
        const double size = std::max({bSize, std::fabs(p.x) + len, std::fabs(p.y) + len});
        const double g = PickOf(r, kOffsets) * Tol(size), side = Pick(r, 2) == 0 ? -1 : 1;
        const double x = p.x + side * g * p.nx, y = p.y + side * g * p.ny;
        if (Pick(r, 2) == 0) AddLine(x + side * len * p.nx, y + side * len * p.ny, x, y);
        else AddLine(x, y, x + side * len * p.nx, y + side * len * p.ny);
    }
};

TDrawing Random(uint64_t seed) {
    Builder b{Rng(seed), {}};
    const double origins[][2] = {{0, 0}, {0, 0}, {1e5, -3e4}, {-2e6, 1e6}};
    const int o = Pick(b.r, 4);
    b.ox = origins[o][0], b.oy = origins[o][1];
    b.scale = PickOf(b.r, {0.05, 1.0, 50.0, 3000.0});
    for (int k = 0; k < 3 + Pick(b.r, 3); ++k) b.RandomCurve();
    for (int k = 0; k < 2 + Pick(b.r, 3); ++k) b.RandomLine();
    for (int k = 0; k < 4 + Pick(b.r, 4); ++k) {
        const TJwwEntArc c = b.AnyCurve();
        switch (Pick(b.r, 3)) {
            case 0: b.NearContact(c); break;
            case 1:
                if (Builder::Sweep(c) < 360) b.NearEnd(c);
                else b.NearContact(c);
                break;
            default: b.EndNear(c); break;
        }
    }
    return b.d;
}

struct Found {
    double x, y;
};

bool Near(const Found& f, const TReferencePoint& p) {
    return std::hypot(f.x - p.x, f.y - p.y) <= p.tol + p.spread;
}

// The fast points of one pair against the reference's: in order, or for a
// pair with a point near t = 0 of a whole first curve, in any order.
bool SamePair(const Found* fast, const TReferencePoint* ref, size_t n) {
    bool inOrder = true, loose = false;
    for (size_t k = 0; k < n; ++k) inOrder = inOrder && Near(fast[k], ref[k]), loose = loose || ref[k].loose;
    if (inOrder || !loose) return inOrder;
    for (size_t k = 0; k < n; ++k)
        if (std::none_of(ref, ref + n, [&](const TReferencePoint& p) { return Near(fast[k], p); })) return false;
    return true;
}

}  // namespace

TEST(CurveReference, TheFastSearchFindsWhatTheSlowOneFinds) {
    size_t points = 0, drawings = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        const TDrawing d = Random(seed);
        std::vector<Found> fast;
        SearchCurveCrossings(d.Figures(), [&](double x, double y) { fast.push_back({x, y}); });
        const std::vector<TReferencePoint> ref = ReferenceCurveCrossings(d.Figures());
        ASSERT_EQ(fast.size(), ref.size()) << " case " << seed;
        for (size_t k = 0; k < ref.size();) {
            size_t n = 1;
            while (k + n < ref.size() && ref[k + n].pair == ref[k].pair) ++n;
            ASSERT_TRUE(SamePair(&fast[k], &ref[k], n))
                << " case " << seed << " pair " << ref[k].pair << " point " << k << ": fast " << fast[k].x << " "
                << fast[k].y << ", reference " << ref[k].x << " " << ref[k].y;
            k += n;
        }
        points += ref.size();
        ++drawings;
    }
    EXPECT_EQ(drawings, 400u);
    EXPECT_GT(points, 4000u);  // the drawings do meet
}
