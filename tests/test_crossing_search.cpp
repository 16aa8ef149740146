// The fast crossing search and the hashed point list against the plain job:
// the same crossings in the same order, the same output file byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "crossings/CrossingSearch.h"
#include "crossings/PointIndex.h"
#include "DialogFixture.h"
#include "geometry/MyFuncGeometry.h"
#include "ReferenceCrossings.h"
#include "job/RepaintThrottle.h"

namespace {

using Segs = std::vector<TJwwEntLine>;
using Rng = std::mt19937_64;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Fields not set here keep the defaults of TJwwEntLine. Segments outside a polyline get CrvNo 0,
// since Polylines counts up before its first use and so starts at 1.
TJwwEntLine Seg(double x1, double y1, double x2, double y2, int32_t crv = 0) {
    TJwwEntLine s;
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    s.CrvNo = crv;
    return s;
}

double Uniform(Rng& r, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(r); }
// Gives 0 to n - 1, so n has to be at least 1: a range from 0 to -1 breaks the distribution's
// precondition.
int Pick(Rng& r, int n) { return std::uniform_int_distribution<int>(0, n - 1)(r); }
// Taking the array by reference lets a braced list at the call supply both T and N. Its items must
// share one type, so write 0.0 and not 0 among doubles.
template <class T, size_t N>
T PickOf(Rng& r, const T (&v)[N]) {
    return v[Pick(r, static_cast<int>(N))];
}

// Offsets around the tolerances of LineCross: its zero band is
// -1.5e-8 < d < 0.5e-8, its range test reaches 1e-8 beyond a box.
const double kNearTol8[] = {0, 1e-8, -1e-8, 1.5e-8, -1.5e-8, 0.5e-8, -0.5e-8, 0.49999999e-8, -1.4999999e-8,
                            1.0000001e-8, -1.0000001e-8, 0.99999e-8, 2e-8, -2e-8, 3e-9};
// Offsets around the 1e-10 of a same point.
const double kNearTol10[] = {0, 1e-10, -1e-10, 0.9e-10, 1.1e-10, -1.1e-10, 0.5e-10, 2e-10, 1e-11};

// Lines across each other, some ending exactly on (or just off) another.
void Grid(Rng& r, Segs& out) {
    const int m = 3 + Pick(r, 12), k = 3 + Pick(r, 12);
    const double step = PickOf(r, {1.0, 10.0, 0.1, 7.3});
    for (int a = 0; a < m; ++a) {
        // Ends fall on whole steps, so they can land exactly on a line of the other direction.
        // With k = 3, from can be 2 steps and to 1 step, which gives a line running backwards, and
        // equal draws give one of almost no length.
        double y = a * step, from = Pick(r, 3) * step, to = (k - Pick(r, 3)) * step;
        out.push_back(Seg(from + PickOf(r, kNearTol8), y, to, y));
    }
    for (int b = 0; b < k; ++b) {
        double x = b * step, from = Pick(r, 3) * step, to = (m - Pick(r, 3)) * step;
        // The offset in x tilts the line by at most 2e-8 over its whole length, and the one in y
        // moves its end just short of or just past a horizontal line.
        out.push_back(Seg(x, from, x + PickOf(r, kNearTol8), to + PickOf(r, kNearTol8)));
    }
}

void Scattered(Rng& r, Segs& out) {
    const int n = 20 + Pick(r, 60);
    // Length 1 gives short segments strewn over a square 200 wide, while length 200 gives ones
    // that can span it, so both sparse and crowded drawings come up.
    const double len = PickOf(r, {1.0, 20.0, 200.0});
    for (int k = 0; k < n; ++k) {
        double x = Uniform(r, -100, 100), y = Uniform(r, -100, 100);
        out.push_back(Seg(x, y, x + Uniform(r, -len, len), y + Uniform(r, -len, len)));
    }
}

// Almost vertical segments and almost parallel pairs.
void NearDegenerate(Rng& r, Segs& out) {
    for (int k = 0; k < 12; ++k) {
        double x = Uniform(r, -5, 5), y = Uniform(r, -5, 5);
        out.push_back(Seg(x, y, x + PickOf(r, kNearTol8), y + Uniform(r, 1, 10)));
        double m = Uniform(r, -2, 2), c = Uniform(r, -1, 1);
        // With m2 = m + 1e-8 the second line runs 1e-7 below the first at x = -10 and 1e-7 above
        // it at x = 10, so they meet at x = 0. The extra offset on its start alone shifts that
        // meeting along the line.
        double m2 = m + PickOf(r, kNearTol8);
        out.push_back(Seg(-10, c - 10 * m, 10, c + 10 * m));
        out.push_back(Seg(-10, c - 10 * m2 + PickOf(r, kNearTol8), 10, c + 10 * m2));
        // Halfway along, at x, this line is half an offset from y, so it passes right by the start
        // of the almost vertical segment above.
        out.push_back(Seg(x - 3, y, x + 3, y + PickOf(r, kNearTol8)));
    }
}

// Crossings at a segment's end, just inside or just outside the tolerance.
void AtTheEnds(Rng& r, Segs& out) {
    for (int k = 0; k < 12; ++k) {
        double x = Uniform(r, -50, 50), y = Uniform(r, -50, 50), len = Uniform(r, 1, 20);
        out.push_back(Seg(x, y, x + len, y));
        double tx = x + Uniform(r, 0, len);
        // Starts on the first line or a hair to either side of it, then goes straight up or leans
        // by 3 or -2. The next two do the same for its right end and its left end.
        out.push_back(Seg(tx, y + PickOf(r, kNearTol8), tx + PickOf(r, {0.0, 3.0, -2.0}), y + len));
        out.push_back(Seg(x + len + PickOf(r, kNearTol8), y - 5, x + len + PickOf(r, kNearTol8), y + 5));
        out.push_back(Seg(x - 5, y - 5, x + PickOf(r, kNearTol8), y + PickOf(r, kNearTol8)));
    }
}

// Two ends just apart, the crossing just beyond both: the boxes are apart
// by up to twice the tolerance, and LineCross still accepts the pair.
void Corners(Rng& r, Segs& out) {
    const double gaps[] = {1e-8, 0.9999e-8, 0.999999e-8, 0.5e-8, 1.0001e-8};
    for (int k = 0; k < 12; ++k) {
        const double x = PickOf(r, {0.0, 1.0, -7.25, 100.5}), y = PickOf(r, {0.0, 2.0, -3.0});
        const double e1 = PickOf(r, gaps), e2 = PickOf(r, gaps), m = PickOf(r, {1.0, 0.5, -1.0, -0.25, 0.999});
        const double sx = Pick(r, 2) ? 1 : -1;  // A ends on the right or on the left
        out.push_back(Seg(x - sx * 5, y, x, y));
        const double bx = x + sx * (e1 + e2);
        // Traced back at slope m, B meets A's line at x + sx * e1: e1 beyond A's end and e2 before
        // B's start. With both at 0.9999e-8 the boxes are 1.9998e-8 apart, yet each overshoot
        // stays under 1e-8; with 1.0001e-8 it does not. As m is never steeper than 1, the
        // overshoot in y is no larger than in x.
        out.push_back(Seg(bx, y + m * sx * e2, bx + sx * 5, y + m * sx * (e2 + 5)));
    }
}

// Many lines through one point, and through points about 1e-10 beside it.
void Stars(Rng& r, Segs& out) {
    for (int s = 0; s < 3; ++s) {
        // 0x1p-30 is the cell width that NeighbouringCellsAndOddValues works with, so these
        // centres sit on cell borders and offsets of about 1e-10 scatter the crossings to both
        // sides.
        double cx = PickOf(r, {0.0, 1.0, -3.5, 1e-10, 0x1p-30, 3 * 0x1p-30}), cy = Uniform(r, -2, 2);
        for (int k = 0; k < 8; ++k) {
            double a = Uniform(r, 0, 3.14159), dx = std::cos(a) * 5, dy = std::sin(a) * 5;
            double ox = cx + PickOf(r, kNearTol10), oy = cy + PickOf(r, kNearTol10);
            out.push_back(Seg(ox - dx, oy - dy, ox + dx, oy + dy));
        }
        // The two axis-parallel lines go through the centre itself. With the eight slanted ones a
        // star has 45 pairs, whose crossings bunch up around one place.
        out.push_back(Seg(cx - 4, cy, cx + 4, cy));
        out.push_back(Seg(cx, cy - 4, cx, cy + 4));
    }
}

// Polylines: neighbours share a vertex; zigzags cross themselves.
void Polylines(Rng& r, Segs& out, int32_t& crv) {
    for (int p = 0; p < 4; ++p) {
        // The counter belongs to the caller, so polylines from several parts of one drawing do not
        // share a number.
        ++crv;
        double x = Uniform(r, -20, 20), y = Uniform(r, -20, 20);
        const bool integral = Pick(r, 2) == 0;
        // The limit is drawn afresh on each pass, which gives 6 to 13 segments. Drawing it once
        // before the loop would change the random sequence, and with it everything drawn later
        // from the same seed.
        for (int k = 0; k < 6 + Pick(r, 8); ++k) {
            double nx = x + Uniform(r, -15, 15), ny = y + Uniform(r, -15, 15);
            // Whole-number vertices make exact coincidences likelier. The very first vertex is not
            // rounded.
            if (integral) nx = std::round(nx), ny = std::round(ny);
            out.push_back(Seg(x, y, nx, ny, crv));
            x = nx, y = ny;
        }
    }
}

// Large and tiny magnitudes, where box margins and cells must still hold.
void Magnitudes(Rng& r, Segs& out) {
    // Products of two such coordinates overflow to infinity from 1e200 up and vanish to zero at
    // 1e-300. Even at 1e307 the coordinates themselves stay finite, being at most 2e307.
    const double scale = PickOf(r, {1e15, 1e200, 1e300, 1e-300, 1e9, 0x1p31, 1e307});
    const int n = 10 + Pick(r, 20);
    for (int k = 0; k < n; ++k) {
        double x = Uniform(r, -1, 1), y = Uniform(r, -1, 1);
        out.push_back(Seg(x * scale, y * scale, (x + Uniform(r, -1, 1)) * scale, (y + Uniform(r, -1, 1)) * scale));
    }
    // The extent of each of these three, DBL_MAX minus -DBL_MAX, is itself infinite although the
    // ends are finite. All three pass through the origin.
    out.push_back(Seg(-DBL_MAX, 0, DBL_MAX, 0));
    out.push_back(Seg(0, -DBL_MAX, 0, DBL_MAX));
    out.push_back(Seg(-DBL_MAX, -DBL_MAX, DBL_MAX, DBL_MAX));
}

// Infinite and undefined coordinates: such a segment can still give a
// crossing (an infinite range takes in every point).
void Unbounded(Rng& r, Segs& out) {
    const double odd[] = {kNaN, kInf, -kInf};
    for (int k = 0; k < 4; ++k) {
        double v[4] = {Uniform(r, -10, 10), Uniform(r, -10, 10), Uniform(r, -10, 10), Uniform(r, -10, 10)};
        // Replaces just one of the four coordinates, so the others still place the segment among
        // the rest.
        v[Pick(r, 4)] = PickOf(r, odd);
        out.push_back(Seg(v[0], v[1], v[2], v[3]));
    }
    out.push_back(Seg(0, 10, 0, kNaN));
    out.push_back(Seg(0, -kInf, 0, 10));
    out.push_back(Seg(-1, 5, 1, 5));
}

// One seed settles the whole drawing: two to four parts, where a kind may repeat, then the order
// and the attributes. Because one generator feeds them all in turn, an added or removed draw
// changes everything after it.
Segs Drawing(uint64_t seed) {
    Rng r(seed);
    Segs out;
    int32_t crv = 0;
    const int parts = 2 + Pick(r, 3);
    for (int p = 0; p < parts; ++p) {
        switch (Pick(r, 9)) {
            case 0: Grid(r, out); break;
            case 1: Scattered(r, out); break;
            case 2: NearDegenerate(r, out); break;
            case 3: AtTheEnds(r, out); break;
            case 4: Stars(r, out); break;
            case 5: Polylines(r, out, crv); break;
            case 6: Magnitudes(r, out); break;
            case 7: Corners(r, out); break;
            default: Unbounded(r, out); break;
        }
    }
    // Half of the drawings keep the order in which they were built, with neighbours next to each
    // other in the list. Shuffling matters because crossings have to come out in the order of the
    // segments' indices.
    if (Pick(r, 2) == 0) std::shuffle(out.begin(), out.end(), r);
    for (auto& s : out) {
        // Bit 4 marks a dimension, as in EdgeDrawings. The other bits go on separately, so a
        // segment can carry both, and the two searches have to treat them alike.
        if (Pick(r, 20) == 0) s.att.Attr |= 4;
        if (Pick(r, 20) == 0) s.att.Attr |= PickOf(r, {1, 2, 8, 16});
    }
    return out;
}

// Comparing bits is stricter than == on doubles: 0.0 and -0.0 differ, so even the sign of a zero
// has to agree.
uint64_t Bits(double d) {
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

struct Trace {
    std::vector<int32_t> progress;
    std::vector<std::pair<uint64_t, uint64_t>> points;  // bit patterns: NaN equals itself
};

Trace Fast(const Segs& s) {
    Trace t;
    SearchCrossings(
        s.data(), static_cast<int32_t>(s.size()), [&](int32_t i) { t.progress.push_back(i); },
        [&](double x, double y) { t.points.emplace_back(Bits(x), Bits(y)); });
    return t;
}

Trace Plain(const Segs& s) {
    Trace t;
    // The reference reports no progress, so the expected calls are made here: one for each segment
    // that has a later partner, 0 to n - 2. The cast to a signed size keeps an empty list from
    // wrapping round, and lists of none or one give no call.
    for (int32_t i = 0; i + 1 < static_cast<int32_t>(s.size()); ++i) t.progress.push_back(i);
    ReferenceCrossings(s.data(), static_cast<int32_t>(s.size()),
                       [&](double x, double y) { t.points.emplace_back(Bits(x), Bits(y)); });
    return t;
}

// Runs the job (fast or plain) on the segments and returns the file written.
std::string JobFile(const Segs& s, bool plain, uint64_t seed) {
    ScratchFolder dir;
    RecordingView view;
    TForm1 form(dir.ExePath(), view);
    form.ExeFolder = FromUtf8(dir.Path("").string());
    form.JG = std::make_unique<TJGdata>();
    form.JG->S_Init();
    form.JG->MojiCode = true;
    form.JG->EntLine = s;
    // The count is a field of its own and does not follow from filling EntLine, so the two have to
    // be set together.
    form.JG->EntLineN = static_cast<int32_t>(s.size());
    // Seeded afresh on each call, so the fast and the plain run for one seed get the same settings
    // and any difference in the files comes from the job.
    Rng r(seed);
    form.col = Pick(r, 9);
    form.kt = Pick(r, 10);
    form.sx = PickOf(r, {10.0, 0.5, 1e-9});
    form.sy = PickOf(r, {4.0, 2.5, 1e-9});
    form.an = PickOf(r, {0.0, 90.0, 33.3});
    form.un1 = form.un2 = 1;
    if (plain) {
        // ReferenceJob leaves the result in the form's data, so it is saved here under the name
        // read below; RunGaibuProc writes that file by itself.
        ReferenceJob(form);
        form.JG->SaveTempFile(form.ExeFolder + u"JWC_TEMP.TXT");
    } else {
        form.RunGaibuProc();
    }
    return dir.Read("JWC_TEMP.TXT");
}

}  // namespace

TEST(CrossingSearch, SameCrossingsInTheSameOrderAsEveryPair) {
    size_t crossings = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        const Segs s = Drawing(seed);
        const Trace fast = Fast(s), plain = Plain(s);
        ASSERT_EQ(fast.progress, plain.progress) << " case " << seed;
        // Has to stop the test when the sizes differ, because the loop below indexes both lists up
        // to the plain one's size.
        ASSERT_EQ(fast.points.size(), plain.points.size()) << " case " << seed;
        for (size_t k = 0; k < plain.points.size(); ++k)
            ASSERT_EQ(fast.points[k], plain.points[k]) << " case " << seed << " crossing " << k;
        crossings += plain.points.size();
    }
    EXPECT_GT(crossings, 10000u);  // the drawings do cross
}

TEST(CrossingSearch, OutputFileIsByteForByteThePlainJobs) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // The factor exceeds 400, so none of these drawings is among those of the test above. The
        // form's settings still come from the plain seed.
        const Segs s = Drawing(seed * 7919);
        const std::string fast = JobFile(s, false, seed), plain = JobFile(s, true, seed);
        // Without this, two empty results would count as equal.
        ASSERT_FALSE(plain.empty()) << " case " << seed;
        ASSERT_EQ(fast, plain) << " case " << seed;
    }
}

TEST(CrossingSearch, EdgeDrawings) {
    const Segs cases[] = {
        {},
        {Seg(0, 0, 1, 1)},
        // Only the first pair of an unbounded segment and a boxed one crosses.
        {Seg(0, 10, 0, kNaN), Seg(-1, 10, 1, 10), Seg(-1, 5, 1, 5)},
        {Seg(-1, 5, 1, 5), Seg(0, -kInf, 0, 10)},
        // Every segment is a dimension, or ends inside the crossing tolerance.
        {Seg(0, 0, 1, 1), Seg(0, 1, 1, 0)},
        {Seg(0, 0, 10, 0), Seg(5, 1e-8, 5, 10), Seg(5, -1.0000001e-8, 5, -10), Seg(10 + 1e-8, -1, 10 + 1e-8, 1)},
        {Seg(0, 0, 1e-8, 10), Seg(1e-8, 0, 0, 10), Seg(-1, 5, 1, 5), Seg(-1, 0, 1, 0)},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Segs s = cases[i];
        // Goes by position: entry 4 is the pair that would otherwise cross at (0.5, 0.5). A case
        // put in before it needs this number changed too.
        if (i == 4)
            for (auto& l : s) l.att.Attr = 4;
        const Trace fast = Fast(s), plain = Plain(s);
        EXPECT_EQ(fast.progress, plain.progress) << " case " << i;
        EXPECT_EQ(fast.points, plain.points) << " case " << i;
    }
}

// Each insertion into the indexed list decides as the scan of the list.
TEST(PointIndex, DecidesAsTheLinearScan) {
    // From 1e9 up the offsets below are lost in rounding, so points with these bases repeat
    // exactly. Around the smaller ones an offset decides whether two points are the same.
    const double bases[] = {0.0,           -0.0,     0x1p-30,      -0x1p-30,     3 * 0x1p-30, 1.0,
                            -1.0,          123.456,  -98765.4321,  0x1p30,       -0x1p31,     1e9,
                            1e15,          -1e15,    1e300,        -1e300,       DBL_MAX,     -DBL_MAX,
                            5e-324,        1e-310,   0x1p-30 * 1e6, 7.5 * 0x1p-30};
    // The nextafter values are the doubles right beside 1e-10. In cell widths, 0.107 * 0x1p-30 is
    // about 0.997e-10, just under the tolerance, and 0.125 * 0x1p-30 is about 1.16e-10, just over
    // it.
    const double offsets[] = {0.0,
                              1e-10,
                              -1e-10,
                              std::nextafter(1e-10, 0.0),
                              std::nextafter(1e-10, 1.0),
                              -std::nextafter(1e-10, 0.0),
                              0.5e-10,
                              -0.5e-10,
                              1.07e-10,
                              0.125 * 0x1p-30,
                              -0.125 * 0x1p-30,
                              0.107 * 0x1p-30,
                              2e-10,
                              1e-9,
                              5e-324};
    const double odd[] = {kNaN, kInf, -kInf};
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Rng r(seed);
        std::vector<T1pField> scan, listed;
        TPointIndex index;
        for (int k = 0; k < 1500; ++k) {
            double x = PickOf(r, bases) + PickOf(r, offsets) + (Pick(r, 3) == 0 ? PickOf(r, offsets) : 0);
            // One point in four lies on the diagonal, which makes repeated points much likelier
            // than two independent draws would.
            double y = Pick(r, 4) == 0 ? x : PickOf(r, bases) + PickOf(r, offsets);
            if (Pick(r, 60) == 0) (Pick(r, 2) ? x : y) = PickOf(r, odd);
            const bool isNew = ReferenceAddPoint(scan, x, y);
            // Asked before the point goes in, or it would find itself. The reference's answer
            // alone decides what is added to listed.
            ASSERT_EQ(index.Contains(listed, x, y), !isNew) << " case " << seed << " point " << k;
            if (isNew) {
                listed.push_back(T1pField{x, y, 0});
                // The index is given a position in the list, so the point has to be pushed first.
                index.Add(listed, static_cast<int32_t>(listed.size()) - 1);
            }
        }
    }
}

TEST(PointIndex, NeighbouringCellsAndOddValues) {
    struct Case {
        double x1, y1, x2, y2;
        bool same;
    };
    // About 9.3e-10, over nine times the tolerance, so two points that count as the same lie in
    // one cell or in adjoining ones. The first case is 0.9e-10 apart with a border in between.
    const double cell = 0x1p-30;
    const Case cases[] = {
        {cell - 0.5e-10, 0, cell + 0.4e-10, 0, true},  // across a cell border
        {-cell + 0.5e-10, 0, -cell - 0.4e-10, 0, true},
        {0, -0.6e-10, 0, 0.3e-10, true},
        {0, 0, 1e-10, 0, false},  // the double 1e-10 is outside the tolerance
        {0, 0, std::nextafter(1e-10, 0.0), 0, true},
        {1e300, -1e300, 1e300, -1e300, true},
        {DBL_MAX, 0, DBL_MAX, 0, true},
        {DBL_MAX, 0, std::nextafter(DBL_MAX, 0.0), 0, false},
        {-0.0, 0, 0.0, -0.0, true},
        {kNaN, 0, kNaN, 0, false},
        {kInf, 0, kInf, 0, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        std::vector<T1pField> listed{T1pField{c.x1, c.y1, 0}};
        TPointIndex index;
        index.Add(listed, 0);
        EXPECT_EQ(index.Contains(listed, c.x2, c.y2), c.same) << " case " << i;
        // Checks the bare comparison against the same table, which shows whether a failure lies in
        // the tolerance or in the lookup. Infinity minus itself is NaN, so an infinite point does
        // not match even itself.
        EXPECT_EQ(SamePoint(c.x1, c.y1, c.x2, c.y2), c.same) << " case " << i;
    }
}

namespace {
int64_t g_now = 0;
int64_t g_step = 0;
// Moves on before it answers, so the first look already gives g_step. With a step of 0 the clock
// stands still.
int64_t FakeClock() { return g_now += g_step; }
}  // namespace

// The label shows the first text at once, then one per 1/60 s of the clock,
// and always the last one before the file is written.
TEST(JobProgress, RepaintsAtMostSixtyTimesASecondAndAlwaysTheLast) {
    // In nanoseconds, cut down to 16666666.
    constexpr int64_t frame = 1'000'000'000 / 60;
    struct Case {
        int64_t step;  // clock advance per look at it
        int32_t n;
        std::vector<int> shown;  // the i + 1 of the texts painted
    };
    // For n segments the texts run from 1 to n - 1. In the third case a step is 4166667: three
    // make 12500001, less than a frame, and four make 16666668, so 1, 5 and 9 are due and 11
    // follows as the last. Without the + 1, four steps would fall 2 short. With n = 2 the first
    // text is also the last and is painted once.
    const Case cases[] = {
        {0, 12, {1, 11}},
        {frame, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {frame / 4 + 1, 12, {1, 5, 9, 11}},
        {0, 2, {1}},
        {0, 1, {}},
    };
    SetRepaintClock(FakeClock);
    for (size_t c = 0; c < std::size(cases); ++c) {
        g_now = 0;
        g_step = cases[c].step;
        ScratchFolder dir;
        RecordingView view;
        TForm1 form(dir.ExePath(), view);
        form.ExeFolder = FromUtf8(dir.Path("").string());
        form.JG = std::make_unique<TJGdata>();
        // Parallel lines one unit apart, so there are no crossings and the texts depend on the
        // count and the clock alone.
        for (int32_t k = 0; k < cases[c].n; ++k) form.JG->EntLine.push_back(Seg(0, k, 10, k));
        form.JG->EntLineN = cases[c].n;
        form.RunGaibuProc();
        std::vector<std::u16string> want{u"線分データ参照中です"};
        for (int i : cases[c].shown)
            want.push_back(u"線分データ交点計算中(" + IToStr(i) + u"／" + IToStr(cases[c].n) + u")");
        want.push_back(u"ファイル生成中です");
        EXPECT_EQ(view.statuses, want) << " case " << c;
        EXPECT_EQ(form.LabelM, u"ファイル生成中です") << " case " << c;
    }
    // The clock set above would stay in force for later tests. The loop uses EXPECT because a
    // failed ASSERT returns at once and would skip this line.
    SetRepaintClock(nullptr);
}
