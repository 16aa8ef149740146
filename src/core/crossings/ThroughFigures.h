// The figures a point may lie on, for the directions through it
// (FiguresThrough.h): those that take part, each with a box that holds
// every point through it, and the test of each at a point. The index asked
// point by point and the pass over all of a job's points at once share it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "crossings/CurveFigures.h"
#include "crossings/SegmentBox.h"

// How far from a figure a point may lie and still be on it, at coordinates
// of magnitude up to `size`: the merge tolerance of the job's points
// (1e-10) plus the rounding of a crossing computed there; with curves
// taking part, the curves' crossing tolerance (1e-10 relative).
double ThroughTolerance(double size, bool curves);

class TThroughFigures {
public:
    // Segments without attribute bit 4 and finite ends; with `curves` the
    // circles and arcs of TakingCurves.
    TThroughFigures(const TJobFigures& figures, bool curves);

    // The figures by id: the segments by index, the curves after them
    // (lineN + place in TakingCurves), ids 0 up to Count().
    int32_t Count() const { return figures_.lineN + static_cast<int32_t>(curves_.size()); }
    // The box of figure `id`, which holds every point through it; false for
    // a segment that takes no part or has an end that is no number.
    bool BoxOf(int32_t id, TSegBox& box) const;

    // Appends the directions at (x, y) of the figures `ids` (ascending,
    // among them all whose boxes hold the point): a segment's own direction
    // where (x, y) lies on it (its ends and LineCross's 1e-8 beyond them
    // included), a curve's tangent where it passes within ThroughTolerance
    // (an arc's ends included); where any curve passes through, only the
    // curves' tangents. Degrees in [0, 180), one entry a figure, in id order.
    void Append(std::span<const int32_t> ids, double x, double y, std::vector<double>& out) const;

private:
    const TJobFigures figures_;
    std::vector<TEllipseArc> curves_;
    bool withCurves_ = false;
    mutable std::vector<double> tangents_;
};
