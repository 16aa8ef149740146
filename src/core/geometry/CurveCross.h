// Where a segment meets a curve and where two curves meet (curves: circles,
// ellipses and their arcs, TEllipseArc). Closed forms for a segment against
// any curve and for two circles; for two curves of which one is no circle, a
// bracketing search along the first. Points come in order along the first
// figure.
#pragma once

#include "geometry/EllipseArc.h"

// The tolerance of a pair, relative: kCurveTolerance * (1 + the larger
// figure's size), the size being the largest absolute coordinate of its box.
// A point within it of a curve lies on the curve; a contact within it is one
// point; ends are extended by it.
constexpr double kCurveTolerance = 1e-10;

struct TCurvePoint {
    double x = 0, y = 0;
};

// The points, 0 to 2, where the segment (x1, y1)-(x2, y2) meets the swept
// part of `e`, in order from (x1, y1). Touching counts once; a point at the
// segment's end is that end exactly; a segment of no length meets the curve
// where it lies on it; a coordinate that is not finite meets nothing.
int SegmentArcCross(double x1, double y1, double x2, double y2, const TEllipseArc& e, TCurvePoint (&out)[2]);

// The points, 0 to 4, where the swept parts of `a` and `b` meet, in order
// along `a`. Touching counts once; two curves on the same ellipse (centre,
// semi-axes and tilt within the tolerance) have infinitely many common
// points and give none.
int ArcArcCross(const TEllipseArc& a, const TEllipseArc& b, TCurvePoint (&out)[4]);
