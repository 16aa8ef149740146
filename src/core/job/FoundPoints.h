// The points a job draws at, found once, with what they were found among
// and, for marks that follow the lines, the directions of the figures
// through each: the dialog finds them as it opens, the preview and the
// job after OK take them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/FigureExtent.h"
#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"
#include "job/JobPoints.h"
#include "marks/KnownMarks.h"

// What a job drew, and on what.
struct TJobCounts {
    int32_t marks = 0;       // distinct points drawn (one mark each, whatever the mark)
    int32_t crossings = 0;   // crossings found, a point met by several pairs counted for each
    int32_t ends = 0;        // end points looked at (two a segment or arc that takes part)
    int32_t segments = 0;    // segments that took part
    int32_t curves = 0;      // circles and arcs that took part (with `curves` only)
    int32_t firstNo = 0;     // with numbering: the first number given (the last is firstNo + marks - 1)
    int32_t known = 0;       // marks an earlier run drew, recognised among the figures
    int32_t tableRows = 0;   // rows of the coordinate table drawn (with drawTable)
    TExtent tableBox;        // its frames together (with tableRows)
    int32_t crossingPoints = 0;  // distinct crossing points, as a user counts them on the plan
};

// Where a search looks, and whether it gives directions.
struct TPointSearch {
    TPoints points = TPoints::Crossings;
    bool curves = false;  // circles and arcs take part beside the segments
    bool directed = false;  // the directions of the figures through each point too
};

struct TFoundPoints {
    std::vector<T1pField> points;  // distinct, in the order found; the recognised marks' points left out
    TJobCounts counts;             // all but firstNo; marks = the points' count
    // With `directed`: the directions (TFiguresThrough) at points[k] are
    // directions[directionStart[k]] up to directionStart[k + 1].
    bool directed = false;
    std::vector<double> directions;
    std::vector<int32_t> directionStart;

    // The angle of the mark at points[k] for the angle entry (FollowAngle).
    double AngleAt(size_t k, double entry) const;
};

// Whether two recognitions found the same figures and points (exactly):
// then the same points are found without them.
bool SameKnownMarks(const TKnownMarks& a, const TKnownMarks& b);

// The points of SearchJobPoints of the figures that take part (without
// those of `known`), each once, none near a point of `known`; with
// `search.directed` the directions there among the same figures. The
// progress texts go to `status`.
TFoundPoints FindJobPoints(const TJGdata& store, const TPointSearch& search, const TKnownMarks& known,
                           const std::function<void(const std::u16string&)>& status);

// The directions at points found without them (by FindJobPoints with the
// same store, points, curves and `known`), as a directed search gives them.
void AddDirections(const TJGdata& store, bool curves, const TKnownMarks& known, TFoundPoints& found);

// The figures of `store` without those of `known` (copies of the rest, in
// their order, when there are any); lives as long as the store is unchanged.
class TFiguresTakingPart {
public:
    TFiguresTakingPart(const TJGdata& store, const TKnownMarks& known);
    const TJobFigures& Figures() const { return figures_; }

private:
    TJobFigures figures_;
    std::vector<TJwwEntLine> lines_;
    std::vector<TJwwEntCircle> circles_;
    std::vector<TJwwEntArc> arcs_;
};
