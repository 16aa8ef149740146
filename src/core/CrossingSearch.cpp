// Only the pairs whose widened boxes overlap are given to LineCross; a pair
// whose boxes are apart cannot give 1. The pairs of one segment are taken in
// ascending order, so the points come in the order of testing every pair.
#include "CrossingSearch.h"

#include <algorithm>
#include <vector>

#include "MyFunc.h"
#include "SegmentBoxTree.h"

namespace {
constexpr int32_t kDimensionBit = 4;  // figures after "z3"

enum class Part : uint8_t { none, boxed, unbounded };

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
    std::vector<Part> part(static_cast<size_t>(n), Part::none);
    std::vector<TSegBox> boxes(static_cast<size_t>(n));
    std::vector<TSegmentBoxTree::Item> items;
    std::vector<int32_t> unbounded;
    for (int32_t k = 0; k < n; ++k) {
        if (lines[k].att.Attr & kDimensionBit) continue;
        if (WidenedBox(lines[k], boxes[k])) {
            part[k] = Part::boxed;
            items.push_back({boxes[k], k});
        } else {
            part[k] = Part::unbounded;
            unbounded.push_back(k);
        }
    }
    TSegmentBoxTree tree;
    tree.Build(std::move(items));

    std::vector<int32_t> partners;
    for (int32_t i = 0; i + 1 < n; ++i) {
        progress(i);
        if (part[i] == Part::none) continue;
        partners.clear();
        if (part[i] == Part::unbounded) {
            for (int32_t j = i + 1; j < n; ++j)
                if (part[j] != Part::none) partners.push_back(j);
        } else {
            tree.Query(boxes[i], i, partners);
            partners.insert(partners.end(), std::upper_bound(unbounded.begin(), unbounded.end(), i),
                            unbounded.end());
            std::sort(partners.begin(), partners.end());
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
