// The figures through a point and their directions there: what a tool
// needs that places anything along the lines (the mark job turns each mark
// with them). Example: two segments crossing at (0, 0), one along the x
// axis and one at 30 degrees, give the directions {0, 30};
// FollowAngle({0, 30}, 100) is 210 (the candidates 0, 180, 30, 210; 210
// lies nearest to 100).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "crossings/CurveFigures.h"
#include "crossings/SegmentBoxTree.h"
#include "crossings/ThroughFigures.h"

// An index of the figures that take part (segments without attribute bit
// 4; with `curves` the circles and arcs of TakingCurves), built once and
// asked at many points.
class TFiguresThrough {
public:
    TFiguresThrough(const TJobFigures& figures, bool curves);

    // The directions, degrees in [0, 180), of the figures through (x, y):
    // a segment's own direction where (x, y) lies on it (its ends and
    // LineCross's 1e-8 beyond them included), a circle's, arc's or
    // ellipse's tangent where it passes within ThroughTolerance (an arc's
    // ends included). Where any curve passes through, only the curves'
    // tangents count. One entry a figure, in store order (segments, then
    // circles, then arcs); none where nothing passes.
    std::vector<double> Directions(double x, double y) const;
    // The same, appended to `out`.
    void AppendDirections(double x, double y, std::vector<double>& out) const;

private:
    void Candidates(double x, double y) const;

    const TThroughFigures figures_;
    std::vector<TSegItem> items_;  // the figures' boxes, by id
    // A grid of cells over the items' boxes, each listing the items whose
    // box touches it; the tree where long figures would fill too many.
    bool gridded_ = false;
    double x0_ = 0, y0_ = 0, inv_ = 0;
    int32_t gx_ = 0, gy_ = 0;
    std::vector<int32_t> start_, entries_;
    TSegmentBoxTree tree_;
    mutable std::vector<int32_t> found_;
};

// The directions at one point, without an index kept.
std::vector<double> DirectionsThrough(const TJobFigures& figures, bool curves, double x, double y);

// The angle a mark takes at a point with these directions, for the entry
// `entry` (degrees, any value): of the candidates d and d + 180 of every
// direction d, in [0, 360), the one nearest to the entry around the circle
// (the shorter way); of candidates equally near within 1e-9 degrees the
// smaller. The entry itself when there is no direction.
double FollowAngle(std::span<const double> directions, double entry);
