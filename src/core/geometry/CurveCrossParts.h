// The pieces the pair functions of CurveCross.h share: a candidate point on
// both full curves, and the bracketing search for two ellipses.
#pragma once

#include "geometry/CurveCross.h"

// A point of both full curves and its parameter on each.
struct TCurveCandidate {
    double x = 0, y = 0;
    double ta = 0, tb = 0;
};

// The points where the full curves `a` and `b` meet (neither a same ellipse
// of the other), found along `a`: up to 4, in no particular order.
int EllipseCandidates(const TEllipseArc& a, const TEllipseArc& b, double tol, TCurveCandidate (&out)[4]);
