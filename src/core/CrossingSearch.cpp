// Every pair of segments, tested one by one.
#include "CrossingSearch.h"

#include "MyFunc.h"

namespace {
constexpr int32_t kDimensionBit = 4;  // figures after "z3"

// The shared vertex of two neighbouring polyline segments is no crossing.
bool AtAnEnd(const TJwwEntLine& a, const TJwwEntLine& b, double px, double py) {
    return SamePoint(px, py, a.x1, a.y1) || SamePoint(px, py, a.x2, a.y2) ||
           SamePoint(px, py, b.x1, b.y1) || SamePoint(px, py, b.x2, b.y2);
}
}  // namespace

void SearchCrossings(const TJwwEntLine* lines, int32_t n,
                     const std::function<void(int32_t i)>& progress,
                     const std::function<void(double px, double py)>& put) {
    for (int32_t i = 0; i + 1 < n; ++i) {
        progress(i);
        const TJwwEntLine& a = lines[i];
        if (a.att.Attr & kDimensionBit) continue;
        for (int32_t j = i + 1; j < n; ++j) {
            const TJwwEntLine& b = lines[j];
            if (b.att.Attr & kDimensionBit) continue;
            double px = 0.0, py = 0.0;
            if (LineCross(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, px, py) != 1) continue;
            if (a.CrvNo != b.CrvNo || a.CrvNo <= 0 || !AtAnEnd(a, b, px, py)) put(px, py);
        }
    }
}
