// One broad phase over the segments and the curves together: a segment asks
// for the curves after all segments, a curve for the curves after itself,
// so the pairs come in the order of testing every pair.
#include "crossings/CurveSearch.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "crossings/CrossingSearch.h"
#include "crossings/SegmentBoxTree.h"
#include "crossings/SegmentGrid.h"
#include "geometry/CurveCross.h"
#include "geometry/FigureTolerance.h"

namespace {

// A pair's points lie within its tolerance (from the larger figure) of both
// figures, so their boxes are at most twice that apart; each box widened by
// four times its own covers it with room for rounding.
TSegBox Widened(double x0, double y0, double x1, double y1) {
    const double size = std::max({std::fabs(x0), std::fabs(y0), std::fabs(x1), std::fabs(y1)});
    const double m = 4 * kCurveTolerance * (1 + size);
    return {std::max(x0 - m, -DBL_MAX), std::max(y0 - m, -DBL_MAX), std::min(x1 + m, DBL_MAX),
            std::min(y1 + m, DBL_MAX)};
}

}  // namespace

void SearchCurveCrossings(const TJobFigures& f, const std::function<void(double px, double py)>& put) {
    const std::vector<TEllipseArc> curves = TakingCurves(f);
    if (curves.empty()) return;
    const int32_t n = f.lineN;
    std::vector<TSegItem> items;
    items.reserve(static_cast<size_t>(n) + curves.size());
    for (int32_t k = 0; k < n; ++k) {
        const TJwwEntLine& l = f.lines[k];
        if (!TakesPart(l) || !AllFinite(l.x1, l.y1, l.x2, l.y2)) continue;
        items.push_back({Widened(std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2),
                                 std::max(l.y1, l.y2)),
                         k});
    }
    for (size_t c = 0; c < curves.size(); ++c) {
        const TEllipseArc& e = curves[c];
        items.push_back({Widened(e.x0, e.y0, e.x1, e.y1), n + static_cast<int32_t>(c)});
    }
    TSegmentGrid grid;
    TSegmentBoxTree tree;
    const bool gridded = grid.Build(items);
    if (!gridded) tree.Build(items);

    std::vector<int32_t> partners;
    TCurvePoint two[2];
    TCurvePoint four[4];
    for (size_t it = 0; it < items.size(); ++it) {
        const int32_t id = items[it].id;
        partners.clear();
        const int32_t after = id < n ? n - 1 : id;
        if (gridded) grid.Query(static_cast<int32_t>(it), after, partners);
        else tree.Query(items[it].box, after, partners);
        std::sort(partners.begin(), partners.end());
        for (int32_t j : partners) {
            const TEllipseArc& b = curves[static_cast<size_t>(j - n)];
            if (id < n) {
                const TJwwEntLine& l = f.lines[id];
                const int k = SegmentArcCross(l.x1, l.y1, l.x2, l.y2, b, two);
                for (int i = 0; i < k; ++i) put(two[i].x, two[i].y);
            } else {
                const int k = ArcArcCross(curves[static_cast<size_t>(id - n)], b, four);
                for (int i = 0; i < k; ++i) put(four[i].x, four[i].y);
            }
        }
    }
}

void SearchArcEnds(const TJobFigures& f, const std::function<void(double px, double py)>& put) {
    TEllipseArc e;
    for (int32_t k = 0; k < f.arcN; ++k) {
        if (!CurveOf(f.arcs[k], e) || e.whole) continue;
        double x, y;
        ArcPointAt(e, e.sa, x, y);
        put(x, y);
        ArcPointAt(e, e.sa + e.sweep, x, y);
        put(x, y);
    }
}
