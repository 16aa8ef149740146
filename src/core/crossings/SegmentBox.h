// The boxes of the crossing search's broad phase.
#pragma once

#include <cstdint>

#include "exchange/JwwRecords.h"

struct TSegBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A segment's box and its index among the stored segments.
struct TSegItem {
    TSegBox box;
    int32_t id = 0;
};

// The segment's box widened well beyond the crossing tolerance (1e-7 plus a
// relative margin for large coordinates), so that two segments whose crossing
// LineCross accepts always have overlapping boxes. False when a coordinate is
// not finite: such a segment has no box that could promise that.
bool WidenedBox(const TJwwEntLine& s, TSegBox& box);

// Closed boxes: touching counts.
inline bool Overlap(const TSegBox& a, const TSegBox& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}
