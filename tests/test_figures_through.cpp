// The directions of the figures through a point, on their own, and the
// rule that picks a mark's angle from them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "crossings/DirectionsAtPoints.h"
#include "crossings/FiguresThrough.h"
#include "exchange/JwwGaibu.h"

namespace {

std::unique_ptr<TJGdata> Read(const std::vector<std::u16string>& lines) {
    auto g = std::make_unique<TJGdata>();
    for (const std::u16string& l : lines) g->ReadTempLine(l);
    return g;
}

void ExpectDirections(const std::vector<double>& got, const std::vector<double>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-9) << what << " direction " << k;
}

TEST(FiguresThrough, SegmentsGiveTheirDirectionsCurvesTheirTangents) {
    struct Case {
        const char* what;
        std::vector<std::u16string> file;
        bool curves;
        double x, y;
        std::vector<double> want;
    };
    const Case cases[] = {
        {"two crossing", {u"-10 0 10 0", u"0 0 8.660254037844387 5"}, false, 0, 0, {0, 30}},
        {"a direction folded into [0, 180)", {u"10 10 0 0", u"0 0 -1 1"}, false, 0, 0, {45, 135}},
        {"an end on another's middle", {u"-10 0 10 0", u"0 0 0 10"}, false, 0, 0, {0, 90}},
        {"an end alone", {u"-10 0 10 0", u"0 0 0 10"}, false, 10, 0, {0}},
        {"within the merge tolerance", {u"-10 0 10 0", u"5e-11 -10 5e-11 10"}, false, 0, 0, {0, 90}},
        {"a near miss is no figure through", {u"-10 0 10 0"}, false, 0, 1e-6, {}},
        {"twice the merge tolerance away", {u"-10 0 10 0", u"2e-10 -10 2e-10 10"}, false, 0, 0, {0}},
        {"within the crossing's reach beyond an end", {u"-10 0 10 0"}, false, 10 + 5e-9, 0, {0}},
        {"twice that reach beyond an end", {u"-10 0 10 0"}, false, 10 + 2e-8, 0, {}},
        {"beyond an end is no figure through", {u"-10 0 10 0"}, false, 10.001, 0, {}},
        {"dimensions take no part", {u"-10 0 10 0", u"z3", u"0 -5 0 5"}, false, 0, 0, {0}},
        {"circles only with curves", {u"-10 0 10 0", u"ci 0 10 10"}, false, 0, 0, {0}},
        {"a circle's tangent, the segment left", {u"-10 0 10 0", u"0 -10 0 10", u"ci 10 0 10"}, true, 0, 0, {90}},
        {"a radial through circles", {u"0 0 30 30", u"ci 0 0 14.142135623730951"}, true, 10, 10, {135}},
        {"two curves through", {u"ci -10 0 10", u"ci 0 10 10"}, true, 0, 0, {90, 0}},
        {"an arc beyond its sweep", {u"-10 0 10 0", u"ci 0 10 10 0 180 1 0"}, true, 0, 0, {0}},
        {"an arc's end", {u"ci 0 0 10 0 90 1 0"}, true, 10, 0, {90}},
    };
    for (const Case& c : cases) {
        const auto g = Read(c.file);
        const TJobFigures f = JobFiguresOf(*g);
        ExpectDirections(DirectionsThrough(f, c.curves, c.x, c.y), c.want, c.what);
        // The index kept gives the same.
        ExpectDirections(TFiguresThrough(f, c.curves).Directions(c.x, c.y), c.want, c.what);
    }
}

// The tangent of a turned ellipse, against its implicit equation: the
// gradient of (u/a)^2 + (v/b)^2 is normal to the curve.
TEST(FiguresThrough, AnEllipsesTangent) {
    const double a = 20, b = 10, tilt = 30 * M_PI / 180;
    const auto g = Read({u"ci 0 0 20 0 360 0.5 30"});
    for (double t = 0.1; t < 6.2; t += 0.7) {
        const double u = a * std::cos(t), v = b * std::sin(t);
        const double x = u * std::cos(tilt) - v * std::sin(tilt), y = u * std::sin(tilt) + v * std::cos(tilt);
        const double gu = u / (a * a), gv = v / (b * b);
        const double nx = gu * std::cos(tilt) - gv * std::sin(tilt), ny = gu * std::sin(tilt) + gv * std::cos(tilt);
        double want = std::atan2(nx, -ny) * 180 / M_PI;  // the normal turned a quarter
        want = std::fmod(want + 360, 180);
        const std::vector<double> got = DirectionsThrough(JobFiguresOf(*g), true, x, y);
        ASSERT_EQ(got.size(), 1u) << t;
        EXPECT_NEAR(std::remainder(got[0] - want, 180), 0, 1e-9) << t;
    }
}

// All points at once give exactly what the index gives point by point:
// points on the figures' ends, crossings and cell borders, inside and
// outside every box, one that is no number, on a dense and a sparse
// drawing and on curves; and the same with one point far from the rest
// (the points crowd into one cell of a grid over them all).
TEST(DirectionsAtPoints, EachPointAsTheIndexGivesIt) {
    std::vector<std::u16string> grid, curves = {u"ci 0 0 10", u"ci 0 0 20 0 90 1 0", u"ci 5 5 8 0 360 0.5 30"};
    for (int k = 0; k <= 10; ++k) {
        const std::u16string a = IToStr(k), b = IToStr(10 * k);
        grid.push_back(a + u" -1 " + a + u" 11");  // vertical, then horizontal
        grid.push_back(u"-1 " + a + u" 11 " + a);
        curves.push_back(u"0 0 " + b + u" " + IToStr(100 - 10 * k));
    }
    grid.push_back(u"-1 -1 11 11");
    grid.push_back(u"1e300 0 -1e300 0");  // across everything
    grid.push_back(u"z3");
    grid.push_back(u"0 0 5 5");  // a dimension
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [file, withCurves] : {std::pair{grid, false}, std::pair{curves, true}, std::pair{curves, false}}) {
        const auto g = Read(file);
        const TJobFigures f = JobFiguresOf(*g);
        std::vector<T1pField> points;
        for (int i = -2; i <= 24; ++i)
            for (int j = -2; j <= 24; ++j) points.push_back({i * 0.5, j * 0.5, 0});
        for (int i = 0; i < g->EntLineN; ++i) {
            const TJwwEntLine& s = g->EntLine[static_cast<size_t>(i)];
            if (std::fabs(s.x1) > 1e6) continue;  // the far point comes later
            points.push_back({s.x1, s.y1, 0});
            points.push_back({s.x2, s.y2, 0});
        }
        points.push_back({10, 0, 0});
        points.push_back({nan, 0, 0});
        points.push_back({7.0710678118654755, 7.0710678118654755, 0});
        for (const bool far : {false, true}) {
            if (far) points.push_back({5e299, 0, 0});
            std::vector<double> directions;
            std::vector<int32_t> start;
            DirectionsAtPoints(f, withCurves, points, directions, start);
            ASSERT_EQ(start.size(), points.size() + 1);
            const TFiguresThrough index(f, withCurves);
            size_t some = 0;
            for (size_t k = 0; k < points.size(); ++k) {
                const std::vector<double> want = index.Directions(points[k].x, points[k].y);
                const std::vector<double> got(directions.begin() + start[k], directions.begin() + start[k + 1]);
                EXPECT_EQ(got, want) << "point " << k << " (" << points[k].x << ", " << points[k].y << ")";
                some += want.empty() ? 0 : 1;
            }
            EXPECT_GT(some, 20u);  // not a test of empty lists
        }
    }
    // No points, no figures.
    std::vector<double> directions{1};
    std::vector<int32_t> start;
    DirectionsAtPoints(TJobFigures{}, true, {}, directions, start);
    EXPECT_TRUE(directions.empty());
    EXPECT_EQ(start, std::vector<int32_t>{0});
}

TEST(FollowAngle, TheCandidateNearestToTheEntryTheSmallerOfATie) {
    struct Case {
        std::vector<double> directions;
        double entry, want;
    };
    const Case cases[] = {
        {{7, 97}, 0, 7},
        {{7, 97}, 90, 97},
        {{7, 97}, -123.4, 277},  // 236.6: 277 is 40.4 away, 187 is 49.6
        {{0, 90}, 45, 0},       // 0 and 90 equally near
        {{0, 90}, 225, 180},    // 180 and 270
        {{0, 90}, -45, 0},      // 270 and 360 = 0: the smaller in [0, 360)
        {{7, 97.000000000000014}, 52, 7},  // a tie within 1e-9
        {{6.99999999, 97}, 52, 97},  // 1e-8 apart: no tie
        {{6.9999999995, 97}, 52, 6.9999999995},  // 5e-10 apart: a tie, the smaller
        {{6.999999998, 97}, 52, 97},             // 2e-9 apart: no tie
        {{10, 70, 130}, 12, 10},
        {{10, 70, 130}, 65, 70},
        {{10, 70, 130}, 135, 130},
        {{10, 70, 130}, 200, 190},
        {{10, 70, 130}, 1000, 250},  // 1000 is 280
        {{33.3, 123.3}, 359, 33.3},  // the shorter way, across 0
        {{}, 12.5, 12.5},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FollowAngle(c.directions, c.entry), c.want, 1e-12) << c.entry << " " << c.directions.size();
    // An entry that is no number still gives a candidate.
    EXPECT_EQ(FollowAngle(std::vector<double>{30}, NAN), 30);
}

}  // namespace
