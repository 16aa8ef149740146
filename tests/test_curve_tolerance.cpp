// The tolerance of CurveCross.h at its edge: rows at half and at twice the
// pair tolerance, as a length in the drawing, for small and large radii and
// for flat ellipses. A point within it of a curve lies on the curve, a
// contact within it is one point, ends are extended by it; just outside,
// none of these hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ArcRecords.h"
#include "CurveDrawing.h"
#include "crossings/CurveSearch.h"
#include "geometry/CurveCross.h"
#include "job/MarkJob.h"

namespace {

// The pair tolerance for figures whose largest absolute coordinate is `size`.
double Tol(double size) { return kCurveTolerance * (1 + size); }

struct SegRow {
    std::string name;
    double x1, y1, x2, y2;
    Rec b;
    std::vector<Pt> want;
    double near;  // how close each point must come to the wanted one
};

struct CurveRow {
    std::string name;
    Rec a, b;
    std::vector<Pt> want;
    double near;
};

std::string Name(const char* what, double f) { return std::string(what) + " at " + std::to_string(f) + " tol"; }

// Lines parallel to the axes of the ellipse `b` (centre 0 0, no tilt, semi-
// axes r along x and r·he along y), touching it f times the tolerance
// outside (inside when f < 0): within the tolerance a tangent point,
// outside it none or two.
void BandRows(std::vector<SegRow>& rows, const char* what, double r, double he) {
    const double minor = r * he, span = 2 * std::max(r, minor), tol = Tol(span);
    for (const double f : {0.5, 2.0, -0.5, -2.0}) {
        const double y = minor + f * tol, x = r + f * tol;
        std::vector<Pt> side, tip;
        if (std::fabs(f) < 1) {
            side = {{0, y}};
            tip = {{x, 0}};
        } else if (f < 0) {
            const double sx = r * std::sqrt(1 - (y / minor) * (y / minor));
            const double ty = minor * std::sqrt(1 - (x / r) * (x / r));
            side = {{-sx, y}, {sx, y}};
            tip = {{x, -ty}, {x, ty}};
        }
        const Rec b{0, 0, r, 0, 360, he, 0};
        rows.push_back({Name(what, f) + ", above", -span, y, span, y, b, side, tol});
        rows.push_back({Name(what, f) + ", beside", x, -span, x, span, b, tip, tol});
    }
}

// A segment through the full curve of the arc `b` (centre 0 0, swept
// 0..90 degrees, no tilt) f times the tolerance before its start or after
// its end, along the tangent there: counts within the tolerance only.
void EndRows(std::vector<SegRow>& rows, const char* what, double r, double he) {
    const double minor = r * he, span = 2 * std::max(r, minor), tol = Tol(span);
    const Rec b{0, 0, r, 0, 90, he, 0};
    for (const double f : {0.5, 0.9, 2.0}) {
        const double d = f * tol;
        std::vector<Pt> start, end;
        if (f < 1) {
            start = {{r * std::sqrt(1 - (d / minor) * (d / minor)), -d}};
            end = {{-d, minor * std::sqrt(1 - (d / r) * (d / r))}};
        }
        rows.push_back({Name(what, f) + ", before the start", 0, -d, span, -d, b, start, tol});
        rows.push_back({Name(what, f) + ", after the end", -d, 0, -d, span, b, end, tol});
    }
}

void ExpectRows(const std::vector<SegRow>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const SegRow& c = rows[i];
        TCurvePoint p[2];
        const int n = SegmentArcCross(c.x1, c.y1, c.x2, c.y2, Arc(c.b), p);
        ASSERT_EQ(n, static_cast<int>(c.want.size())) << " case " << i << " " << c.name;
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(p[k].x, c.want[k].x, c.near) << " case " << i << " " << c.name << " point " << k;
            EXPECT_NEAR(p[k].y, c.want[k].y, c.near) << " case " << i << " " << c.name << " point " << k;
        }
    }
}

void ExpectRows(const std::vector<CurveRow>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const CurveRow& c = rows[i];
        TCurvePoint p[4];
        const int n = ArcArcCross(Arc(c.a), Arc(c.b), p);
        ASSERT_EQ(n, static_cast<int>(c.want.size())) << " case " << i << " " << c.name;
        for (int k = 0; k < n; ++k) {
            EXPECT_NEAR(p[k].x, c.want[k].x, c.near) << " case " << i << " " << c.name << " point " << k;
            EXPECT_NEAR(p[k].y, c.want[k].y, c.near) << " case " << i << " " << c.name << " point " << k;
        }
    }
}

}  // namespace

// What vanishes is a semi-axis, r or r·he, not the flatness.
TEST(CurveTolerance, AFlatEllipseTakesPartWhileItsSemiAxesDoNotVanish) {
    struct Case {
        Rec a;
        bool made;
    };
    const Case cases[] = {
        {{0, 0, 1000, 0, 360, 1e-11, 0}, true},   // semi-axes 1000 and 1e-8
        {{0, 0, 1000, 0, 90, -1e-11, 30}, true},  // mirrored and tilted
        {{0, 0, 1e4, 0, 360, 1e-15, 0}, false},   // the other semi-axis is 1e-11
        {{0, 0, 1e-11, 0, 360, 1e12, 0}, false},  // the radius vanishes
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Rec& a = cases[i].a;
        TEllipseArc e;
        EXPECT_EQ(MakeEllipseArc(a.cx, a.cy, a.r, a.he, a.sa, a.ea, a.ka, e), cases[i].made) << " case " << i;
    }
    TCurvePoint p[2];
    ASSERT_EQ(SegmentArcCross(0, -1, 0, 1, Arc(cases[0].a), p), 2);
    EXPECT_NEAR(p[0].y, -1e-8, 1e-15);
    EXPECT_NEAR(p[1].y, 1e-8, 1e-15);
    EXPECT_EQ(p[0].x, 0);
    EXPECT_EQ(p[1].x, 0);
}

TEST(CurveTolerance, SegmentsAtTheEdgeOfTheBand) {
    std::vector<SegRow> rows{
        {"3e-9 above a circle of radius 5", -10, 5 + 3e-9, 10, 5 + 3e-9, {0, 0, 5, 0, 360, 1, 0}, {}, 0},
        {"5e-10 above a circle of radius 5", -10, 5 + 5e-10, 10, 5 + 5e-10, {0, 0, 5, 0, 360, 1, 0},
         {{0, 5 + 5e-10}}, 1e-15},
        {"8e-10 above the flat side of a 10 x 5 ellipse", -20, 5 + 8e-10, 20, 5 + 8e-10,
         {0, 0, 10, 0, 360, 0.5, 0}, {{0, 5 + 8e-10}}, 1e-12},
    };
    BandRows(rows, "a circle of radius 5", 5, 1);
    BandRows(rows, "a circle of radius 1e4", 1e4, 1);
    BandRows(rows, "a circle of radius 0.01", 0.01, 1);
    BandRows(rows, "a 10 x 5 ellipse", 10, 0.5);
    BandRows(rows, "a 100 x 1 ellipse", 100, 0.01);
    BandRows(rows, "a 1 x 30 ellipse", 1, 30);
    ExpectRows(rows);
}

TEST(CurveTolerance, SegmentsAtTheEdgeOfAnArcsEnds) {
    std::vector<SegRow> rows{
        {"50 units beyond the end of a quarter arc of radius 1e4", -150, 9899.875, 50, 10099.875,
         {0, 0, 10000, 0, 90, 1, 0}, {}, 0},
        {"2e-10 before the start of a quarter arc", -10, -2e-10, 10, -2e-10, {0, 0, 5, 0, 90, 1, 0},
         {{5, -2e-10}}, 1e-15},
        {"2e-10 after the end of a quarter arc", -2e-10, -10, -2e-10, 10, {0, 0, 5, 0, 90, 1, 0},
         {{-2e-10, 5}}, 1e-15},
    };
    EndRows(rows, "an arc of radius 5", 5, 1);
    EndRows(rows, "an arc of radius 1e4", 1e4, 1);
    EndRows(rows, "an arc of radius 0.01", 0.01, 1);
    EndRows(rows, "a 10 x 5 elliptic arc", 10, 0.5);  // slow at its start
    EndRows(rows, "a 100 x 1 elliptic arc", 100, 0.01);
    EndRows(rows, "a 1 x 3 elliptic arc", 1, 3);  // slow at its end
    ExpectRows(rows);
}

// A point within the tolerance of a segment's end is that end, bit for
// bit, so that the job draws one mark for both.
TEST(CurveTolerance, APointNearASegmentsEndIsThatEnd) {
    const Rec circle{0, 0, 5, 0, 360, 1, 0};
    struct Case {
        double x1, y1, x2, y2;
        int n;
        Pt want;
    };
    const Case cases[] = {
        {0, 5 + 4e-10, 0, 10, 1, {0, 5 + 4e-10}},
        {0, 0, 0, 5 - 4e-10, 1, {0, 5 - 4e-10}},
        {0, 10, 0, 5 + 4e-10, 1, {0, 5 + 4e-10}},
        {5 - 4e-10, 0, 0, 0, 1, {5 - 4e-10, 0}},
        {0, 5 + 3e-9, 0, 10, 0, {}},
        {0, 0, 0, 5 - 3e-9, 0, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        TCurvePoint p[2];
        ASSERT_EQ(SegmentArcCross(c.x1, c.y1, c.x2, c.y2, Arc(circle), p), c.n) << " case " << i;
        if (c.n == 1) {
            EXPECT_TRUE(p[0].x == c.want.x && p[0].y == c.want.y) << " case " << i;
        }
    }
    // Through the job: the segment's two ends and the crossing are two marks.
    TJGdata g;
    for (const char16_t* l : {u"ci 0 0 5", u"0 5.0000000004 0 10"}) g.ReadTempLine(l);
    TMarkJob job;
    job.sx = job.sy = 1;
    job.un1 = job.un2 = 1;
    job.points = TPoints::Both;
    job.curves = true;
    std::vector<T1pField> pnt;
    int32_t pnn = 0;
    const TJobCounts counts = BufferMarks(g, job, pnt, pnn, [](const std::u16string&) {});
    EXPECT_EQ(counts.crossings, 1);
    EXPECT_EQ(counts.marks, 2);
}

TEST(CurveTolerance, CurvesAtTheEdgeOfTheBand) {
    std::vector<CurveRow> rows{
        {"10 x 5 ellipses, flat sides 1e-9 apart", {0, 0, 10, 0, 360, 0.5, 0}, {0, 10 + 1e-9, 10, 0, 360, 0.5, 0},
         {{0, 5}}, 1e-12},
        {"10 x 5 ellipses, flat sides 3e-9 apart", {0, 0, 10, 0, 360, 0.5, 0}, {0, 10 + 3e-9, 10, 0, 360, 0.5, 0},
         {}, 0},
        {"10 x 5 ellipses, flat sides 1e-9 across", {0, 0, 10, 0, 360, 0.5, 0},
         {0, 10 - 1e-9, 10, 0, 360, 0.5, 0}, {{0, 5}}, 1e-9},
    };
    // Circles of radius r side by side (and a 100 x 1 ellipse on a circle's
    // top), f times the tolerance apart; across when f < 0.
    for (const double r : {5.0, 1e4, 0.01}) {
        const double tol = Tol(3 * r);
        for (const double f : {0.5, 2.0, -0.5, -2.0}) {
            const double d = 2 * r + f * tol, x = d / 2, y = std::sqrt(std::max(0.0, r * r - x * x));
            std::vector<Pt> want;
            if (std::fabs(f) < 1) want = {{r, 0}};
            else if (f < 0) want = {{x, y}, {x, -y}};
            rows.push_back({Name("circles", f) + " r " + std::to_string(r), {0, 0, r, 0, 360, 1, 0},
                            {d, 0, r, 0, 360, 1, 0}, want, tol});
        }
    }
    // A circle of radius 4.5 inside one of radius 5, f times the tolerance
    // from touching it at (5, 0).
    for (const double f : {0.5, 2.0, -0.5, -2.0}) {
        const double tol = Tol(5), d = 0.5 - f * tol;
        const double x = (d * d + 4.75) / (2 * d), y = std::sqrt(std::max(0.0, 25 - x * x));
        std::vector<Pt> want;
        if (std::fabs(f) < 1) want = {{5, 0}};
        else if (f < 0) want = {{x, y}, {x, -y}};
        rows.push_back({Name("a circle inside another", f), {0, 0, 5, 0, 360, 1, 0}, {d, 0, 4.5, 0, 360, 1, 0},
                        want, tol});
    }
    for (const double f : {0.5, 2.0, -0.5}) {
        const double tol = Tol(100), cy = 1 + 5 + f * tol;
        rows.push_back({Name("a 100 x 1 ellipse on a circle", f), {0, 0, 100, 0, 360, 0.01, 0},
                        {0, cy, 5, 0, 360, 1, 0}, std::fabs(f) < 1 ? std::vector<Pt>{{0, 1}} : std::vector<Pt>{},
                        tol});
    }
    // A circle crossing the full curve of an arc f times the tolerance
    // beyond an end, across the tangent there.
    for (const double f : {0.5, 2.0}) {
        const double tol = Tol(200), d = f * tol;
        std::vector<Pt> want;
        if (f < 1) want = {{-d, 5}};
        rows.push_back({Name("a circle beyond the end of a quarter arc", f), {0, 0, 5, 0, 90, 1, 0},
                        {-d - 100, 5, 100, 0, 360, 1, 0}, want, tol});
        if (f < 1) want = {{10, -d}};
        rows.push_back({Name("a circle before the start of a 10 x 5 elliptic arc", f), {0, 0, 10, 0, 90, 0.5, 0},
                        {10, -d - 100, 100, 0, 360, 1, 0}, want, 2 * tol});
    }
    // Small curves far out, where the band is wide against them: overlapping
    // by half the tolerance, the contact lies where they overlap most (on
    // the circle at angle th), not where they cross.
    {
        const double ox = 2e6, oy = 1e6, r = 0.02, th = 1.3, tol = Tol(ox + 0.2);
        const double ux = std::cos(th), uy = std::sin(th), g = -0.5 * tol;
        const double tilt = (th - kPi / 2) * 180 / kPi;
        rows.push_back({"a small circle far out overlapping a small ellipse", {ox, oy, r, 0, 360, 1, 0},
                        {ox + (r + 2 * r + g) * ux, oy + (r + 2 * r + g) * uy, 4 * r, 0, 360, 0.5, tilt},
                        {{ox + r * ux, oy + r * uy}},
                        0.1 * tol});
    }
    ExpectRows(rows);
}

// The broad phase keeps a pair whose point lies within the tolerance of
// both figures: here beyond the end of a large arc far from the origin,
// with small partners whose boxes are apart from its box.
TEST(CurveTolerance, TheBroadPhaseKeepsNearContacts) {
    const double cx = 1e6, cy = 1e6, r = 1e4, top = cy + r, tol = Tol(top + 2), d = 0.9 * tol;
    TJwwEntArc big;
    big.cx = cx, big.cy = cy, big.cr = r, big.sa = 0, big.ea = 90, big.he = 1;
    auto search = [](const TDrawing& drawing) {
        std::vector<Pt> got;
        SearchCurveCrossings(drawing.Figures(), [&](double x, double y) { got.push_back({x, y}); });
        return got;
    };
    // A small circle above the full curve, d beyond its end and d off it.
    TDrawing withCircle;
    withCircle.arcs.push_back(big);
    TJwwEntCircle small;
    small.cx = cx - d, small.cy = top + 1 + d, small.cr = 1;
    withCircle.circles.push_back(small);
    std::vector<Pt> got = search(withCircle);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NEAR(got[0].x, cx - d, tol);
    EXPECT_NEAR(got[0].y, top, tol);
    // A short segment ending d above it: that end.
    TDrawing withStub;
    withStub.arcs.push_back(big);
    TJwwEntLine stub;
    stub.x1 = cx - d, stub.y1 = top + d + 1, stub.x2 = cx - d, stub.y2 = top + d;
    withStub.lines.push_back(stub);
    got = search(withStub);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].x == stub.x2 && got[0].y == stub.y2);
}
