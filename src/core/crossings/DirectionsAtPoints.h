// The directions of the figures through each of many points at once, as
// TFiguresThrough gives them one point at a time: for a job that knows its
// points before it turns anything (the mark job's points, found first).
// One pass over the figures asks an index of the points, so a drawing with
// few points among many figures costs one look at each figure.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "crossings/CurveFigures.h"
#include "helpers/MyFunc.h"

// The directions at points[k] are directions[start[k]] up to start[k + 1]
// (start has points.size() + 1 entries), each list exactly
// TFiguresThrough(figures, curves).Directions(points[k].x, points[k].y).
void DirectionsAtPoints(const TJobFigures& figures, bool curves, std::span<const T1pField> points,
                        std::vector<double>& directions, std::vector<int32_t>& start);
