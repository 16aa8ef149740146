// The axis-aligned extent of a set of stored figures, curves by their true
// extent.
#pragma once

#include "exchange/JwwGaibu.h"

struct TExtent {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The axis-aligned extent of the figures other than texts (and other than
// dimensions, marks and blocks): segments, points and solids by their
// corners; circles, arcs, ellipses and circular solids by their true extent
// (an arc by its ends and the extreme points of its ellipse inside its
// sweep, not centre ± radius; a partial circular solid as the sector it
// spans from "sa" over "da", its centre too). Figures that the figure
// commands would drop as degenerate or not finite take no part. False, and
// `box` untouched, when no figure takes part.
// Example: the arc "ci 0 0 10 0 90 1 0" alone spans (0, 0) .. (10, 10).
bool FiguresExtent(const TJGdata& figures, TExtent& box);
