// Curves as the tests write them: an arc record's seven numbers, a point,
// and the curve the record reads as.
#pragma once

#include <gtest/gtest.h>

#include "geometry/EllipseArc.h"

inline constexpr double kPi = 3.14159265358979323846;

// An arc record: "ci cx cy r sa ea he ka".
struct Rec {
    double cx, cy, r, sa, ea, he, ka;
};

struct Pt {
    double x, y;
};

inline TEllipseArc Arc(const Rec& a) {
    TEllipseArc e;
    EXPECT_TRUE(MakeEllipseArc(a.cx, a.cy, a.r, a.he, a.sa, a.ea, a.ka, e));
    return e;
}
