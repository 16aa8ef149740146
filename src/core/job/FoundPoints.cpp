#include "job/FoundPoints.h"

#include <algorithm>
#include <span>

#include "crossings/CrossingSearch.h"
#include "crossings/DirectionsAtPoints.h"
#include "crossings/FiguresThrough.h"
#include "crossings/PointIndex.h"
#include "helpers/LargeBlock.h"
#include "marks/MarkPointCells.h"

namespace {

// The list of drawn points: a point is taken once, whatever finds it again.
class TDrawnPoints {
public:
    TDrawnPoints(std::vector<T1pField>& pnt, int32_t& pnn) : pnt_(pnt), pnn_(pnn) { Clear(); }

    // Whether (x, y) is new; a new point is listed.
    bool Take(double x, double y) {
        if (index_.Contains(pnt_, x, y)) return false;
        ++pnn_;
        if (pnn_ % 100 == 1) ResizeAdvised(pnt_, static_cast<size_t>(pnn_) + 99);
        pnt_[pnn_ - 1] = T1pField{x, y, 0};
        index_.Add(pnt_, pnn_ - 1);
        return true;
    }

    void Clear() {
        pnt_.clear();
        pnn_ = 0;
        index_.Clear();
    }

private:
    std::vector<T1pField>& pnt_;
    int32_t& pnn_;
    TPointIndex index_;  // beside pnt: finds a drawn point without scanning the list
};

template <class T>
void Keep(const std::vector<bool>& marks, const T*& array, int32_t& n, std::vector<T>& copy) {
    if (std::find(marks.begin(), marks.end(), true) == marks.end()) return;
    for (int32_t k = 0; k < n; ++k)
        if (static_cast<size_t>(k) >= marks.size() || !marks[static_cast<size_t>(k)]) copy.push_back(array[k]);
    array = copy.data();
    n = static_cast<int32_t>(copy.size());
}

void Direct(const TJobFigures& figures, bool curves, TFoundPoints& found) {
    found.directed = true;
    DirectionsAtPoints(figures, curves, found.points, found.directions, found.directionStart);
}

}  // namespace

void AddDirections(const TJGdata& store, bool curves, const TKnownMarks& known, TFoundPoints& found) {
    const TFiguresTakingPart taking(store, known);
    Direct(taking.Figures(), curves, found);
}

// The pairs and ends of the others come in the same order; only the
// progress counts fewer segments.
TFiguresTakingPart::TFiguresTakingPart(const TJGdata& store, const TKnownMarks& known)
    : figures_(JobFiguresOf(store)) {
    Keep(known.lines, figures_.lines, figures_.lineN, lines_);
    Keep(known.circles, figures_.circles, figures_.circleN, circles_);
    Keep(known.arcs, figures_.arcs, figures_.arcN, arcs_);
}

double TFoundPoints::AngleAt(size_t k, double entry) const {
    if (!directed || k + 1 >= directionStart.size()) return entry;
    return FollowAngle(std::span<const double>(directions.data() + directionStart[k],
                                               directions.data() + directionStart[k + 1]),
                       entry);
}

bool SameKnownMarks(const TKnownMarks& a, const TKnownMarks& b) {
    return a.lines == b.lines && a.circles == b.circles && a.arcs == b.arcs && a.angles == b.angles &&
           std::equal(a.points.begin(), a.points.end(), b.points.begin(), b.points.end(),
                      [](const T1pField& p, const T1pField& q) { return p.x == q.x && p.y == q.y; });
}

TFoundPoints FindJobPoints(const TJGdata& store, const TPointSearch& search, const TKnownMarks& known,
                           const std::function<void(const std::u16string&)>& status) {
    TFoundPoints found;
    std::vector<T1pField> pnt, nearKnown;
    int32_t pnn = 0, nearKnownN = 0;
    TDrawnPoints drawn(pnt, pnn);
    // The crossings at a recognised mark's point count on the plan too.
    TDrawnPoints knownCrossings(nearKnown, nearKnownN);
    // A point found again near a recognised mark's (within the digits of a
    // figure read back from the file) is drawn.
    const TMarkPointSet knownPoints(known.points);
    const TFiguresTakingPart taking(store, known);
    const TJobFigures& figures = taking.Figures();
    TJobCounts& counts = found.counts;
    counts.known = static_cast<int32_t>(known.points.size());
    for (int32_t i = 0; i < figures.lineN; ++i) counts.segments += TakesPart(figures.lines[i]) ? 1 : 0;
    if (search.curves) counts.curves = static_cast<int32_t>(TakingCurves(figures).size());
    SearchJobPoints(
        figures, search.points, search.curves, status,
        [&](double px, double py) {
            ++counts.crossings;
            // The crossings come before any end point: a new point is a new crossing point.
            if (knownPoints.Contains(px, py)) {
                counts.crossingPoints += knownCrossings.Take(px, py) ? 1 : 0;
            } else if (drawn.Take(px, py)) {
                ++counts.crossingPoints;
                ++counts.marks;
            }
        },
        [&](double px, double py) {
            ++counts.ends;
            if (!knownPoints.Contains(px, py) && drawn.Take(px, py)) ++counts.marks;
        });
    found.points.reserve(static_cast<size_t>(pnn));
    AdviseCapacity(found.points);
    found.points.assign(pnt.begin(), pnt.begin() + pnn);
    drawn.Clear();
    if (search.directed) Direct(figures, search.curves, found);
    return found;
}
