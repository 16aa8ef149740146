// Plane geometry: segment crossings with the asymmetric zero test, turned
// rectangles placed by their reference position, point equality.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "geometry/MyFuncGeometry.h"
#include "helpers/MyFunc.h"

namespace {

TEST(LineCross, Cases) {
    struct Case {
        double a[4], b[4];
        int want;
        double px, py;
    } cases[] = {
        {{0, 0, 10, 10}, {0, 10, 10, 0}, 1, 5, 5},
        {{0, 0, 10, 0}, {5, 0, 5, 10}, 1, 5, 0},  // T-junction
        {{0, 0, 10, 0}, {5, 1, 5, 10}, 2, 5, 0},
        {{5, 1, 5, 10}, {0, 0, 10, 0}, 2, 5, 0},
        {{0, 0, 10, 10}, {10, 10, 20, 0}, 1, 10, 10},  // shared end point
        {{0, 0, 10, 10}, {20, 0, 30, -10}, 2, 10, 10},  // lines cross beyond both segments
        {{0, 0, 10, 0}, {5, 0.5e-8, 6, 10}, 1, 5 - 0.5e-8 / 9.9999999995, 0},
        // A from (0,0) to (1e-8,10): -1e-8 counts as zero, A is vertical.
        {{0, 0, 1e-8, 10}, {-5, 5, 5, 5}, 1, 0, 5},
        // A from (1e-8,0) to (0,10): +1e-8 is not zero, the general case.
        {{1e-8, 0, 0, 10}, {-5, 5, 5, 5}, 1, 0.5e-8, 5},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        double px = 123, py = 456;
        int r = LineCross(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3], px, py);
        EXPECT_EQ(r, c.want) << " case " << i;
        EXPECT_NEAR(px, c.px, 1e-12) << " case " << i;
        EXPECT_NEAR(py, c.py, 1e-12) << " case " << i;
    }
}

TEST(LineCross, ParallelLeavesPointUntouched) {
    struct Case {
        double a[4], b[4];
    } cases[] = {
        {{0, 0, 0, 10}, {0, 5, 0, 20}},    // two verticals, overlapping
        {{0, 0, 0, 10}, {3, 0, 3, 10}},    // two verticals apart
        {{0, 0, 10, 0}, {5, 0, 20, 0}},    // collinear horizontals
        {{0, 0, 10, 10}, {0, 1, 10, 11}},  // slope 1
        {{0, 0, 1e-8, 10}, {5, 0, 5, 10}}, // -1e-8 wide counts as vertical
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        double px = 123, py = 456;
        EXPECT_EQ(LineCross(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3], px, py), 0)
            << " case " << i;
        EXPECT_EQ(px, 123) << " case " << i;
        EXPECT_EQ(py, 456) << " case " << i;
    }
}

TEST(LineCross, RangeToleranceAndAsymmetricZero) {
    double px, py;
    // The crossing point lies 0.5e-8 / 2e-8 beyond the end of A.
    EXPECT_EQ(LineCross(0, 0, 10, 0, 10 + 0.5e-8, -1, 10 + 0.5e-8, 1, px, py), 1);
    EXPECT_EQ(LineCross(0, 0, 10, 0, 10 + 2e-8, -1, 10 + 2e-8, 1, px, py), 2);
    EXPECT_EQ(LineCross(0, 0, 10, 0, -0.5e-8, -1, -0.5e-8, 1, px, py), 1);
    EXPECT_EQ(LineCross(0, 0, 10, 0, -2e-8, -1, -2e-8, 1, px, py), 2);
    // Slopes 1e-8 apart: mA - mB = +1e-8 is not zero, -1e-8 is.
    EXPECT_EQ(LineCross(0, 0, 1, 1e-8, -1, 1, 1, 1, px, py), 2);
    EXPECT_EQ(LineCross(0, 0, 1, 0, 0, 5, 1, 5 + 1e-8, px, py), 0);
    EXPECT_NE(LineCross(0, 0, 1, 1e-8, 0, 5, 1, 5, px, py), 0);
}

TEST(RotatePoint, UsesPiToFifteenDigits) {
    double ox, oy;
    RotatePoint(1, 0, 0, 0, 90, ox, oy);
    EXPECT_NE(ox, 0.0);
    EXPECT_NEAR(ox, 1.6e-15, 0.1e-15);
    EXPECT_EQ(oy, 1.0);
    RotatePoint(3, 2, 1, 1, 180, ox, oy);
    EXPECT_NEAR(ox, -1, 1e-14);
    EXPECT_NEAR(oy, 0, 1e-14);
    RotatePoint(5, 7, 2, 3, 0, ox, oy);
    EXPECT_EQ(ox, 5);
    EXPECT_EQ(oy, 7);
}

TEST(RefCorner, CentreReference) {
    const int corners[] = {0, 2, 8, 6, 1, 3, 5, 7, 4};
    const double want[][2] = {{-5, -2}, {5, -2}, {5, 2}, {-5, 2}, {0, -2}, {-5, 0}, {5, 0}, {0, 2}, {0, 0}};
    for (size_t i = 0; i < std::size(corners); ++i) {
        double ox, oy;
        RefCorner(4, corners[i], 0, 0, 10, 4, 0, ox, oy);
        EXPECT_EQ(ox, want[i][0]) << " case " << i;
        EXPECT_EQ(oy, want[i][1]) << " case " << i;
    }
}

TEST(RefCorner, ReferenceItselfAndUnknownPositions) {
    double ox, oy;
    const double x = 0.1 + 0.2, y = -7.3;
    RefCorner(0, 0, x, y, 10, 4, 33, ox, oy);
    EXPECT_EQ(std::bit_cast<uint64_t>(ox), std::bit_cast<uint64_t>(x));
    EXPECT_EQ(std::bit_cast<uint64_t>(oy), std::bit_cast<uint64_t>(y));
    // kt 9 is placed as position 0, through the general path.
    for (int c = 0; c < 9; ++c) {
        double gx, gy, wx, wy;
        RefCorner(9, c, x, y, 10, 4, 33, gx, gy);
        double tx, ty, rx, ry;
        RotatePoint(x, y, x, y, 33, tx, ty);
        RotatePoint((c % 3) * 5.0, (c / 3) * 2.0, 0, 0, 33, rx, ry);
        wx = rx + tx;
        wy = ry + ty;
        EXPECT_EQ(gx, wx) << " case " << c;
        EXPECT_EQ(gy, wy) << " case " << c;
    }
    RefCorner(4, 42, 0, 0, 10, 4, 0, ox, oy);  // an unknown corner is position 0
    EXPECT_EQ(ox, -5);
    EXPECT_EQ(oy, -2);
}

TEST(RefCorner, TurnedRectangleKeepsItsShape) {
    // Reference top right (8), turned 30 degrees: the corners stay w and h
    // apart and the reference corner lands on the given point.
    double p[4][2];
    const int order[] = {0, 2, 8, 6};
    for (int i = 0; i < 4; ++i) RefCorner(8, order[i], 100, 50, 10, 4, 30, p[i][0], p[i][1]);
    EXPECT_NEAR(PointDist(p[0][0], p[0][1], p[1][0], p[1][1]), 10, 1e-12);
    EXPECT_NEAR(PointDist(p[1][0], p[1][1], p[2][0], p[2][1]), 4, 1e-12);
    EXPECT_EQ(p[2][0], 100);
    EXPECT_EQ(p[2][1], 50);
    double c8x, c8y;
    RefCorner(7, 8, 100, 50, 10, 4, 30, c8x, c8y);  // from top middle to top right
    EXPECT_NEAR(c8x, 100 + 5 * std::cos(30 * 3.14159265358979 / 180), 1e-12);
    EXPECT_NEAR(c8y, 50 + 5 * std::sin(30 * 3.14159265358979 / 180), 1e-12);
}

TEST(SamePoint, Tolerance) {
    EXPECT_TRUE(SamePoint(0, 0, 0.9e-10, 0.9e-10));
    EXPECT_FALSE(SamePoint(0, 0, 1.1e-10, 0));
    EXPECT_FALSE(SamePoint(0, 0, 1e-10, 0)) << "exactly the double 1e-10 apart";
    EXPECT_FALSE(SamePoint(0, 0, 0, -1e-10));
    EXPECT_TRUE(SamePoint(5, 5, 5, 5));
    EXPECT_EQ(PointDist(0, 0, 3, 4), 5);
    EXPECT_EQ(PointDist(1, 1, 1, 1), 0);
}

}  // namespace
