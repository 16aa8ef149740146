// FiguresExtent: the box of a set of figures, curves by their true extent,
// against boxes worked by hand and against dense samples of the curves
// computed from their records by the reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "ReferenceFigureMap.h"
#include "exchange/FigureExtent.h"
#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"

namespace {

TJGdata& Read(TJGdata& g, const std::vector<std::u16string>& lines) {
    for (const std::u16string& l : lines) g.ReadTempLine(l);
    return g;
}

}  // namespace

// Boxes worked by hand: an arc spans its ends and the extremes inside its
// sweep, not centre ± radius; an arc across 0 degrees takes the extreme at
// 0; a tilted ellipse its true width; a partial circular solid is a sector
// (its centre too); texts, dimensions, marks and blocks take no part, nor do
// degenerate figures.
TEST(FiguresExtent, BoxesByHand) {
    struct Case {
        const char* name;
        std::vector<std::u16string> lines;
        bool any;
        TExtent box;
    } cases[] = {
        {"quarter arc", {u"ci 0 0 10 0 90 1 0"}, true, {0, 0, 10, 10}},
        {"arc across 0", {u"ci 0 0 10 315 45 1 0"}, true, {10 * std::sqrt(0.5), -10 * std::sqrt(0.5), 10, 10 * std::sqrt(0.5)}},
        {"half ellipse", {u"ci 1 2 4 0 180 0.5 0"}, true, {-3, 2, 5, 4}},
        {"ellipse turned a quarter", {u"ci 0 0 4 0 360 0.5 90"}, true, {-2, -4, 2, 4}},
        {"circle", {u"ci 5 5 2"}, true, {3, 3, 7, 7}},
        {"segment and point", {u"0 0 3 1", u"pt -2 7"}, true, {-2, 0, 3, 7}},
        {"sector solid", {u"sc 10 0 2 1 0 30 30 0"}, true, {10, 0, 10 + std::sqrt(3.0), std::sqrt(3.0)}},
        {"whole ring solid", {u"so 0 0 3 1 0 0 360 1"}, true, {-3, -3, 3, 3}},
        {"four-point solid", {u"sl 1 1 4 1 4 5 1 5"}, true, {1, 1, 4, 5}},
        {"texts and the rest take no part",
         {u"0 0 1 1", u"ch 100 100 1 0 \"far", u"pt 50 50 1 0 3", u"BL 70 70 blk", u"msg", u"-40 -40 -30 -40",
          u"cs -35 -39 1 0 \"10"},
         true,
         {0, 0, 1, 1}},
        {"degenerate figures take no part",
         {u"ci 0 0 1e-11", u"1 1 1 1", u"ci 0 0 5 0 90 0 0", u"sc 3 3 1 0 0 0 360 0", u"2 2 3 3"},
         true,
         {2, 2, 3, 3}},
        {"only a text", {u"ch 0 0 1 0 \"x"}, false, {}},
        {"nothing", {}, false, {}},
    };
    for (const Case& c : cases) {
        TJGdata g;
        TExtent box{-99, -99, -99, -99};
        EXPECT_EQ(FiguresExtent(Read(g, c.lines), box), c.any) << c.name;
        const TExtent want = c.any ? c.box : TExtent{-99, -99, -99, -99};
        EXPECT_NEAR(box.x0, want.x0, 1e-12) << c.name;
        EXPECT_NEAR(box.y0, want.y0, 1e-12) << c.name;
        EXPECT_NEAR(box.x1, want.x1, 1e-12) << c.name;
        EXPECT_NEAR(box.y1, want.y1, 1e-12) << c.name;
        // A box as made is the empty one at the origin, and stays so when no
        // figure takes part: a caller that ignores the answer sees no size.
        TExtent made;
        FiguresExtent(g, made);
        if (!c.any) {
            EXPECT_EQ(made.x0, 0) << c.name;
            EXPECT_EQ(made.y0, 0) << c.name;
            EXPECT_EQ(made.x1, 0) << c.name;
            EXPECT_EQ(made.y1, 0) << c.name;
        }
    }
}

// Random arcs and ellipses (tilts, flatness of either sign, sweeps across 0
// and whole ones): the box holds every one of a dense sample of each
// curve's points and is no larger than the sample by more than the gap
// between samples.
TEST(FiguresExtent, CurvesAgainstADenseSample) {
    std::mt19937 rng(716);
    std::uniform_real_distribution<double> u(0, 1);
    for (int n = 0; n < 300; ++n) {
        refmap::Curve c;
        c.cx = 200 * u(rng) - 100;
        c.cy = 200 * u(rng) - 100;
        c.r = 0.5 + 50 * u(rng);
        c.he = (u(rng) < 0.2 ? -1 : 1) * (0.05 + 1.5 * u(rng));
        c.ka = 720 * u(rng) - 360;
        c.sa = 720 * u(rng) - 360;
        c.ea = n % 7 == 0 ? c.sa + 360 : c.sa + 359 * u(rng) + 0.5;
        if (c.ea > 360) c.ea -= 360;  // a sweep across 0 written as a smaller end
        const std::u16string rec = u"ci " + FToStr(c.cx) + u" " + FToStr(c.cy) + u" " + FToStr(c.r) + u" " +
                                   FToStr(c.sa) + u" " + FToStr(c.ea) + u" " + FToStr(c.he) + u" " + FToStr(c.ka);
        TJGdata g;
        g.ReadTempLine(rec);
        const TJwwEntArc& a = g.EntArc[0];
        c = {a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka};
        TExtent box;
        ASSERT_TRUE(FiguresExtent(g, box)) << ToUtf8(rec);
        constexpr int kSamples = 20000;
        double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (int k = 0; k <= kSamples; ++k) {
            const refmap::Pt p = c.At(c.sa + c.Sweep() * k / kSamples);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        const double tight = 1e-9 * (1 + 200);
        const double gap = c.r * std::max(1.0, std::fabs(c.he)) * (1 - std::cos(refmap::kPi * 2 / kSamples)) + tight;
        EXPECT_LE(box.x0, x0 + tight) << ToUtf8(rec);
        EXPECT_LE(box.y0, y0 + tight) << ToUtf8(rec);
        EXPECT_GE(box.x1, x1 - tight) << ToUtf8(rec);
        EXPECT_GE(box.y1, y1 - tight) << ToUtf8(rec);
        EXPECT_GE(box.x0, x0 - gap) << ToUtf8(rec);
        EXPECT_GE(box.y0, y0 - gap) << ToUtf8(rec);
        EXPECT_LE(box.x1, x1 + gap) << ToUtf8(rec);
        EXPECT_LE(box.y1, y1 + gap) << ToUtf8(rec);
    }
}
