// Where the job's points come from: the crossings of the figures that take
// part, their end points, or both, in the order the marks are drawn in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "crossings/CurveFigures.h"

// Which points get a mark; the launcher chooses, not the dialog.
enum class TPoints : int32_t {
    Crossings,  // where two segments cross
    Ends,       // the start and end point of every segment
    Both,       // the crossings first, then the end points not drawn yet
};

// Calls `crossing` for every crossing of the segments in the order of the
// pairs, then (with `curves`) for every point where a curve meets a segment
// or another curve; then `end` for the end points of the segments and
// (with `curves`) of the arcs, in store order: as `points` says.
// Duplicates included; the caller drops them. The progress texts of the
// segment pairs go to `status`, at most as often as a screen shows them,
// the last always.
void SearchJobPoints(const TJobFigures& figures, TPoints points, bool curves,
                     const std::function<void(const std::u16string&)>& status,
                     const std::function<void(double px, double py)>& crossing,
                     const std::function<void(double px, double py)>& end);
