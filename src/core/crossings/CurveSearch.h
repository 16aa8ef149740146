// The points of the mark job that circles and arcs add: where a segment
// meets a curve, where two curves meet, and the ends of arcs.
#pragma once

#include <functional>

#include "crossings/CurveFigures.h"

// Calls put(px, py) for every point where the figures that take part meet,
// apart from segment with segment (SearchCrossings): first every segment
// against every curve, segments in store order and for each the curves in
// store order (circles, then arcs); then every pair of curves (i < j, in
// that order). Within a pair, in order along the first figure. Duplicates
// included; the caller drops them. A segment with attribute bit 4 or a
// coordinate that is not finite meets no curve; circles and arcs carry no
// curve number, so every contact counts.
void SearchCurveCrossings(const TJobFigures& f, const std::function<void(double px, double py)>& put);

// Calls put with the start point and then the end point of every arc that
// takes part, in store order; one swept 360 degrees or more has no ends.
void SearchArcEnds(const TJobFigures& f, const std::function<void(double px, double py)>& put);
