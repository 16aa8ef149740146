// Only the pairs whose widened boxes overlap are given to LineCross; a pair
// whose boxes are apart cannot give 1. A grid finds them where the segments
// are short and spread out, a tree wherever a grid would not pay. The pairs
// of one segment are taken in ascending order, so the points come in the
// order of testing every pair.
#include "crossings/CrossingSearch.h"

#include <algorithm>
#include <vector>

#include "crossings/SegmentBoxTree.h"
#include "crossings/SegmentGrid.h"
#include "geometry/MyFuncGeometry.h"
#include "helpers/MyFunc.h"

namespace {
// The shared vertex of two neighbouring polyline segments is no crossing.
bool AtAnEnd(const TJwwEntLine& a, const TJwwEntLine& b, double px, double py) {
    return SamePoint(px, py, a.x1, a.y1) || SamePoint(px, py, a.x2, a.y2) ||
           SamePoint(px, py, b.x1, b.y1) || SamePoint(px, py, b.x2, b.y2);
}
}  // namespace

void SearchCrossings(const TJwwEntLine* lines, int32_t n,
                     const std::function<void(int32_t i)>& progress,
                     const std::function<void(double px, double py)>& put) {
    if (n < 2) return;
    // A segment with an infinite or undefined coordinate has no box to
    // trust; it is tested against every later segment, as before.
    std::vector<TSegItem> items;
    items.reserve(static_cast<size_t>(n));
    std::vector<int32_t> unbounded;
    TSegBox box;
    for (int32_t k = 0; k < n; ++k) {
        if (!TakesPart(lines[k])) continue;
        if (WidenedBox(lines[k], box)) items.push_back({box, k});
        else unbounded.push_back(k);
    }
    TSegmentGrid grid;
    TSegmentBoxTree tree;
    const bool gridded = grid.Build(items);
    if (!gridded) tree.Build(items);

    std::vector<int32_t> partners;
    int32_t item = 0;  // items[item] is the next boxed segment
    for (int32_t i = 0; i + 1 < n; ++i) {
        progress(i);
        partners.clear();
        if (item < static_cast<int32_t>(items.size()) && items[item].id == i) {
            if (gridded) grid.Query(item, i, partners);
            else tree.Query(items[item].box, i, partners);
            ++item;
            partners.insert(partners.end(), std::upper_bound(unbounded.begin(), unbounded.end(), i),
                            unbounded.end());
            std::sort(partners.begin(), partners.end());
        } else if (std::binary_search(unbounded.begin(), unbounded.end(), i)) {
            for (int32_t j = i + 1; j < n; ++j)
                if (TakesPart(lines[j])) partners.push_back(j);
        } else {
            continue;  // a dimension
        }
        const TJwwEntLine& a = lines[i];
        for (int32_t j : partners) {
            const TJwwEntLine& b = lines[j];
            double px = 0.0, py = 0.0;
            if (LineCross(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, px, py) != 1) continue;
            if (a.CrvNo != b.CrvNo || a.CrvNo <= 0 || !AtAnEnd(a, b, px, py)) put(px, py);
        }
    }
}

void SearchEndPoints(const TJwwEntLine* lines, int32_t n, const std::function<void(double px, double py)>& put) {
    for (int32_t k = 0; k < n; ++k) {
        if (!TakesPart(lines[k])) continue;
        put(lines[k].x1, lines[k].y1);
        put(lines[k].x2, lines[k].y2);
    }
}
