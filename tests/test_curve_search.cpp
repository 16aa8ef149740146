// Circles and arcs in the mark job: which points get a rectangle and in
// which order, and the fast curve search against testing every pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "EveryCurvePair.h"
#include "crossings/CurveSearch.h"
#include "job/MarkJob.h"

namespace {

using Rng = std::mt19937_64;
using Points = std::vector<std::pair<double, double>>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// What a run of the job leaves for the checks. `lines` keeps the raw text, so two runs can be
// compared exactly, while `at` holds the numbers read back from that text.
struct Job {
    Points at;  // the rectangles' points, in order
    TJobCounts counts;
    std::vector<std::u16string> lines;  // every buffered line
};

// Reads the exchange lines and runs the job with 1 x 1 rectangles whose
// bottom left corner is the point.
Job RunJob(const std::vector<std::u16string>& input, TPoints points, bool curves) {
    // Every call starts from fresh data and a fresh job, so nothing carries over between cases.
    // The input lines are read in the order given, and the expected order of the points depends on
    // it.
    TJGdata g;
    for (const auto& l : input) g.ReadTempLine(l);
    TMarkJob job;
    job.sx = job.sy = 1;
    job.un1 = job.un2 = 1;
    job.points = points;
    job.curves = curves;
    std::vector<T1pField> pnt;
    int32_t pnn = 0;
    Job r;
    r.counts = BufferMarks(g, job, pnt, pnn, [](const std::u16string&) {});
    // Counts only the buffered lines with four fields, which are the rectangles' sides.
    int seg = 0;
    for (int32_t i = 0; i < g.t_MemN; ++i) {
        const std::u16string& l = g.t_Mem[static_cast<size_t>(i)];
        r.lines.push_back(l);
        // Starts with one empty field so that `f.back()` is valid from the first character. Each
        // space opens another field: "1 2 3 4" gives four, and two spaces in a row would give an
        // empty one between them.
        std::vector<std::u16string> f{u""};
        for (char16_t c : l) {
            if (c == u' ') f.emplace_back();
            else f.back() += c;
        }
        // The size test comes first, so `seg` moves on for four-field lines only. Sides 0, 4, 8
        // and so on open a rectangle, and their first two fields are its bottom left corner.
        // Another order or number of sides per rectangle would need a change here.
        if (f.size() == 4 && seg++ % 4 == 0) r.at.emplace_back(StrToF(f[0]), StrToF(f[1]));
    }
    return r;
}

// Turns a point counter-clockwise about the origin by 30 degrees, with the cosine √3/2 and the
// sine 1/2. The tilted ellipse's wanted points can so be written in its own axes: (10, 0) becomes
// (8.66, 5).
std::pair<double, double> Turned30(double x, double y) {
    const double c = std::sqrt(3.0) / 2, s = 0.5;
    return {c * x - s * y, s * x + c * y};
}

}  // namespace

TEST(CurveSearch, WhichPointsAndInWhichOrder) {
    struct Case {
        const char* name;
        std::vector<std::u16string> input;
        Points want;
    };
    // Where the circle of radius 7 meets the 10 x 5 ellipse in the ellipse's own axes: x² + y² =
    // 49 and x² + 4y² = 100 give 3y² = 51, so y² = 17 and x² = 32.
    const double s17 = std::sqrt(17.0), s32 = std::sqrt(32.0);
    // The wanted points are listed in drawing order, not as a set. In the row on the kinds of
    // pairs the segments' own crossing comes first, then each segment with the curves, then curve
    // with curve. The circle's points (-5, 0) and (5, 0) precede the arc's (3, 0) although the arc
    // was read first.
    const Case cases[] = {
        {"a line through a circle", {u"ci 0 0 5", u"-10 0 10 0"}, {{-5, 0}, {5, 0}}},
        {"a tangent", {u"ci 0 0 5", u"-10 5 10 5"}, {{0, 5}}},
        {"a line missing", {u"ci 0 0 5", u"-10 6 10 6"}, {}},
        {"a line ending on an arc", {u"ci 0 0 5 0 180 1 0", u"0 0 0 5"}, {{0, 5}}},
        {"two circles crossing", {u"ci 0 0 5", u"ci 8 0 5"}, {{4, 3}, {4, -3}}},
        {"two circles touching", {u"ci 0 0 5", u"ci 10 0 5"}, {{5, 0}}},
        {"concentric circles", {u"ci 0 0 5", u"ci 0 0 3"}, {}},
        {"an arc whose swept part misses the line", {u"ci 0 0 5 0 180 1 0", u"-10 -1 10 -1"}, {}},
        {"an ellipse tilted 30 degrees against a line along its axis",
         {u"ci 0 0 10 0 360 0.5 30", u"-17.3205080756888 -10 17.3205080756888 10"},
         {Turned30(-10, 0), Turned30(10, 0)}},
        {"a circle touching a tilted ellipse inside at its flat sides",
         {u"ci 0 0 10 0 360 0.5 30", u"ci 0 0 5"},
         {Turned30(0, 5), Turned30(0, -5)}},
        {"a circle crossing a tilted ellipse",
         {u"ci 0 0 10 0 360 0.5 30", u"ci 0 0 7"},
         {Turned30(s32, s17), Turned30(-s32, s17), Turned30(-s32, -s17), Turned30(s32, -s17)}},
        {"two arcs of one circle overlapping", {u"ci 0 0 5 0 120 1 0", u"ci 0 0 5 60 180 1 0"}, {}},
        {"an arc ending on another arc", {u"ci 0 0 5 0 90 1 0", u"ci -5 5 5 0 90 1 0"}, {{0, 5}}},
        {"a circle with attribute bit 4", {u"z3", u"ci 0 0 5", u"-10 0 10 0"}, {}},
        {"the order of the kinds of pairs",
         {u"-10 0 10 0", u"0 -10 0 10", u"ci 8 0 5 90 270 1 0", u"ci 0 0 5"},
         {{0, 0}, {-5, 0}, {5, 0}, {3, 0}, {0, -5}, {0, 5}, {4, 3}, {4, -3}}},
        {"a point found by several pairs is drawn once",
         {u"-10 0 10 0", u"0 -10 0 10", u"ci 5 0 5"},
         {{0, 0}, {10, 0}}},
        {"a whole ellipse is walked from t = 0, whatever its record's start",
         {u"ci 0 0 10 180 180 1 0", u"ci 10 0 10 0 360 1 0"},
         {{5, 8.660254037844386}, {5, -8.660254037844386}}},
        {"circles and arcs carry no curve number",
         {u"pl", u"-5 0 0 0", u"0 0 5 0", u"#", u"ci 0 5 5 180 360 1 0"},
         {{0, 0}}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Points got = RunJob(c.input, TPoints::Crossings, true).at;
        // Stops the test on a wrong count, since the loop below indexes `c.want` by the number of
        // points got.
        ASSERT_EQ(got.size(), c.want.size()) << " case " << i << " " << c.name;
        for (size_t k = 0; k < got.size(); ++k) {
            // Compared with a margin because the coordinates have been through text and some
            // wanted values are rounded decimals.
            EXPECT_NEAR(got[k].first, c.want[k].first, 1e-9) << " case " << i << " " << c.name << " point " << k;
            EXPECT_NEAR(got[k].second, c.want[k].second, 1e-9) << " case " << i << " " << c.name << " point " << k;
        }
    }
}

TEST(CurveSearch, EndPointsAndCounts) {
    // Two segments and three curves are counted: the arc round (8, 0), the circle and the whole
    // ellipse at (20, 20). The two arcs after `z3` add neither a curve nor an end.
    const std::vector<std::u16string> input{u"-10 0 10 0", u"0 -10 0 10", u"ci 8 0 5 90 270 1 0", u"ci 0 0 5",
                                            u"ci 20 20 3 0 0 0.5 0", u"z3", u"ci 30 30 3 0 90 1 0",
                                            u"ci 40 40 0 0 90 1 0"};
    const Points crossings{{0, 0}, {-5, 0}, {5, 0}, {3, 0}, {0, -5}, {0, 5}, {4, 3}, {4, -3}};
    // Segments' ends, then the arc's start and end; a whole ellipse, a
    // dimension and a degenerate arc have none.
    const Points ends{{-10, 0}, {10, 0}, {0, -10}, {0, 10}, {8, 5}, {8, -5}};
    // With both kinds asked for, all the crossings come before any of the ends. No end coincides
    // with a crossing here, so the marks are simply 8 + 6 = 14.
    Points both = crossings;
    both.insert(both.end(), ends.begin(), ends.end());
    struct Case {
        TPoints points;
        // A reference to one of the lists above, which must outlive the table of cases.
        const Points& want;
        TJobCounts counts;
    };
    const Case cases[] = {
        {TPoints::Crossings, crossings, {8, 8, 0, 2, 3, 0, 0, 0, {}}},
        {TPoints::Ends, ends, {6, 0, 6, 2, 3, 0, 0, 0, {}}},
        {TPoints::Both, both, {14, 8, 6, 2, 3, 0, 0, 0, {}}},
    };
    for (const Case& c : cases) {
        const Job r = RunJob(input, c.points, true);
        const int p = static_cast<int>(c.points);
        ASSERT_EQ(r.at.size(), c.want.size()) << " points " << p;
        for (size_t k = 0; k < r.at.size(); ++k) {
            EXPECT_NEAR(r.at[k].first, c.want[k].first, 1e-9) << " points " << p << " point " << k;
            EXPECT_NEAR(r.at[k].second, c.want[k].second, 1e-9) << " points " << p << " point " << k;
        }
        // Only these five counts are compared; the remaining members in the table's rows just fill
        // the aggregate.
        EXPECT_EQ(r.counts.marks, c.counts.marks) << " points " << p;
        EXPECT_EQ(r.counts.crossings, c.counts.crossings) << " points " << p;
        EXPECT_EQ(r.counts.ends, c.counts.ends) << " points " << p;
        EXPECT_EQ(r.counts.segments, c.counts.segments) << " points " << p;
        EXPECT_EQ(r.counts.curves, c.counts.curves) << " points " << p;
    }
}

// Without `curves` the job does not look at circles and arcs at all.
TEST(CurveSearch, WithoutCurvesTheOutputIsTheSegmentsAlone) {
    const std::vector<std::u16string> lines{u"-10 0 10 0", u"0 -10 0 10", u"5 -10 5 10"};
    std::vector<std::u16string> mixed = lines;
    // The curves go between the first and second segments, so skipping them has to leave the order
    // of the segments, and with it every buffered line, unchanged.
    mixed.insert(mixed.begin() + 1, {u"ci 0 0 5", u"ci 8 0 5 90 270 1 0"});
    for (TPoints points : {TPoints::Crossings, TPoints::Ends, TPoints::Both}) {
        const Job plain = RunJob(lines, points, false), with = RunJob(mixed, points, false);
        EXPECT_EQ(with.lines, plain.lines) << " points " << static_cast<int>(points);
        // Zero although two curves were read: the count covers curves that took part.
        EXPECT_EQ(with.counts.curves, 0);
        EXPECT_EQ(with.counts.crossings, plain.counts.crossings);
        EXPECT_EQ(with.counts.ends, plain.counts.ends);
    }
}

namespace {

using Drawing = TDrawing;

// All random values of a drawing come from one generator, so adding, removing or moving a draw
// changes everything drawn after it for that seed. The standard leaves the distributions'
// algorithms and the order of evaluating arguments to the implementation, so a case number names
// the same drawing only under the same toolchain.
double Uniform(Rng& r, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(r); }
// An index from 0 to n - 1; the distribution includes both bounds, so n must be at least 1.
int Pick(Rng& r, int n) { return std::uniform_int_distribution<int>(0, n - 1)(r); }
// Takes an array or a braced list. The list's elements must share one type for T to be deduced,
// hence 0.0 rather than 0 among doubles.
template <class T, size_t N>
T PickOf(Rng& r, const T (&v)[N]) {
    return v[Pick(r, static_cast<int>(N))];
}

void Line(Drawing& d, double x1, double y1, double x2, double y2) {
    TJwwEntLine l;
    l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
    d.lines.push_back(l);
}

void Circle(Drawing& d, double cx, double cy, double r) {
    TJwwEntCircle c;
    c.cx = cx, c.cy = cy, c.cr = r;
    d.circles.push_back(c);
}

// Angles are in degrees: `sa` and `ea` bound the sweep, `ka` tilts the axes. `he` scales the
// second semi-axis to r·he, and a negative one mirrors the curve.
void ArcOf(Drawing& d, double cx, double cy, double r, double sa, double ea, double he, double ka) {
    TJwwEntArc a;
    a.cx = cx, a.cy = cy, a.cr = r, a.sa = sa, a.ea = ea, a.he = he, a.ka = ka;
    d.arcs.push_back(a);
}

// Short segments and small curves spread out: the grid's case.
void Scattered(Rng& r, Drawing& d) {
    const double span = PickOf(r, {50.0, 200.0, 1000.0});
    // The bound is drawn anew at each test, which gives between 40 and 119 segments, and 20 to 59
    // curves in the loop below.
    for (int k = 0; k < 40 + Pick(r, 80); ++k) {
        const double x = Uniform(r, -span, span), y = Uniform(r, -span, span);
        Line(d, x, y, x + Uniform(r, -20, 20), y + Uniform(r, -20, 20));
    }
    for (int k = 0; k < 20 + Pick(r, 40); ++k) {
        const double x = Uniform(r, -span, span), y = Uniform(r, -span, span), rad = Uniform(r, 1, 15);
        if (Pick(r, 3) == 0) Circle(d, x, y, rad);
        else
            ArcOf(d, x, y, rad, Uniform(r, 0, 360), Uniform(r, 0, 360), PickOf(r, {1.0, 0.5, -0.7, 2.0, 1.3}),
                  PickOf(r, {0.0, 30.0, -45.0, 123.4}));
    }
}

// Long lines across everything, and curves of very different sizes: the
// tree's case.
void Uneven(Rng& r, Drawing& d) {
    for (int k = 0; k < 6; ++k) Line(d, -1000, Uniform(r, -100, 100), 1000, Uniform(r, -100, 100));
    // Equal start and end angles make each of these a whole ellipse. The radii run from 0.01 to
    // 800, so no single cell size would suit them all.
    for (int k = 0; k < 30; ++k)
        ArcOf(d, Uniform(r, -50, 50), Uniform(r, -50, 50), PickOf(r, {0.01, 1.0, 100.0, 800.0}), 0, 0,
              Uniform(r, 0.2, 1.5), Uniform(r, 0, 180));
}

// Curves on integer places that touch, share a circle, end on each other
// and on segments.
void Touching(Rng& r, Drawing& d) {
    for (int k = 0; k < 12; ++k) {
        // Small whole numbers are exact in a double, so the contacts built below are not blurred
        // by rounding of the input.
        const double x = Pick(r, 20), y = Pick(r, 20), rad = 1 + Pick(r, 5);
        Circle(d, x, y, rad);
        Circle(d, x + 2 * rad, y, rad);                        // touching
        // Equal picks give a whole circle, others an arc. Either way it lies on the first circle,
        // and curves sharing a circle yield no points.
        ArcOf(d, x, y, rad, 90 * Pick(r, 4), 90 * Pick(r, 4), 1, 0);  // on the same circle
        Line(d, x - rad, y + rad, x + rad, y + rad);             // tangent
        Line(d, x, y, x, y + rad);                               // ending on it
        // Its centre is 2·rad above the first circle's, so at 270 degrees it ends at (x, y + rad),
        // the top of that circle, where the tangent touches and the segment above ends too.
        ArcOf(d, x, y + 2 * rad, rad, 180, 270, 1, 0);           // ending on it
        // Semi-axes 2·rad and rad: the flat sides touch the first circle from outside, at its top
        // and bottom untilted, at its left and right when tilted by 90 degrees.
        ArcOf(d, x, y, 2 * rad, 0, 360, 0.5, 90 * Pick(r, 2));   // touching inside or out
    }
}

// Degenerate and unbounded figures, and magnitudes where boxes must hold.
void Odd(Rng& r, Drawing& d) {
    const double odd[] = {kNaN, kInf, -kInf, 0.0, 1e-11, -3.0};
    for (int k = 0; k < 6; ++k) {
        double v[7] = {Uniform(r, -10, 10), Uniform(r, -10, 10), Uniform(r, 1, 10), 0, 270, 0.5, 10};
        // Spoils one of the seven values and leaves the others ordinary. The circle uses only the
        // first three, so it stays ordinary when a later one is hit.
        v[Pick(r, 7)] = PickOf(r, odd);
        ArcOf(d, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
        Circle(d, v[0], v[1], v[2]);
        Line(d, v[0], v[1], PickOf(r, odd), 3);
    }
    // Extremes for intermediate results: the square of 1e300 overflows to infinity and that of
    // 1e-300 underflows to zero, though the coordinates themselves are finite.
    const double scale = PickOf(r, {1e15, 1e150, 1e300, 1e-300, 1e9});
    for (int k = 0; k < 8; ++k) {
        const double x = Uniform(r, -1, 1) * scale, y = Uniform(r, -1, 1) * scale;
        Circle(d, x, y, Uniform(r, 0.1, 1) * scale);
        Line(d, x, y, x + Uniform(r, -1, 1) * scale, y + Uniform(r, -1, 1) * scale);
    }
    // Both ends are finite but their difference overflows to infinity, so a length or box width
    // taken from it is unbounded.
    Line(d, -DBL_MAX, 0, DBL_MAX, 0);
    Circle(d, 0, 0, DBL_MAX / 4);
}

// Mixes one to three parts, possibly of the same kind; Touching has two chances in five. The same
// seed always rebuilds the same drawing within one build.
Drawing Random(uint64_t seed) {
    Rng r(seed);
    Drawing d;
    for (int p = 0; p < 1 + Pick(r, 3); ++p) {
        switch (Pick(r, 5)) {
            case 0: Scattered(r, d); break;
            case 1: Uneven(r, d); break;
            case 2: Odd(r, d); break;
            default: Touching(r, d); break;
        }
    }
    // In half of the drawings the order of the records no longer follows how they were built, so
    // neighbours in the lists need not be neighbours in the plane.
    if (Pick(r, 2) == 0) {
        std::shuffle(d.lines.begin(), d.lines.end(), r);
        std::shuffle(d.arcs.begin(), d.arcs.end(), r);
    }
    // About one figure in twenty gets attribute bit 4, which keeps it out of the search, so both
    // searches must skip the same ones. Circles may get bit 1 or 8 instead.
    for (auto& l : d.lines)
        if (Pick(r, 20) == 0) l.att.Attr |= 4;
    for (auto& a : d.arcs)
        if (Pick(r, 20) == 0) a.att.Attr |= 4;
    for (auto& c : d.circles)
        if (Pick(r, 20) == 0) c.att.Attr |= PickOf(r, {4, 1, 8});
    return d;
}

using Trace = std::vector<std::pair<uint64_t, uint64_t>>;  // bit patterns

// Comparing bit patterns is stricter than ==: 0 and -0 differ, while a NaN equals another with the
// same bits. Copying the bytes is the well-defined way to read them.
uint64_t Bits(double v) {
    uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

}  // namespace

TEST(CurveSearch, SamePointsInTheSameOrderAsEveryPair) {
    size_t points = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        const Drawing d = Random(seed);
        Trace fast, plain;
        // Both searches get the same figures, and each trace keeps the points in the order they
        // were reported, so a right set in another order fails as well.
        SearchCurveCrossings(d.Figures(), [&](double x, double y) { fast.emplace_back(Bits(x), Bits(y)); });
        EveryCurvePair(d.Figures(), [&](double x, double y) { plain.emplace_back(Bits(x), Bits(y)); });
        ASSERT_EQ(fast.size(), plain.size()) << " case " << seed;
        for (size_t k = 0; k < plain.size(); ++k) ASSERT_EQ(fast[k], plain[k]) << " case " << seed << " point " << k;
        points += plain.size();
    }
    // Guards against an empty success: two searches that find nothing would agree in every case.
    EXPECT_GT(points, 10000u);  // the drawings do meet
}
