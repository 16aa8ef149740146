// The broad phase of the crossing search: a tree of segment boxes that finds
// the few segments a segment may cross without testing every pair.
#pragma once

#include <cstdint>
#include <vector>

#include "JwwRecords.h"

struct TSegBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The segment's box widened well beyond the crossing tolerance (1e-7 plus a
// relative margin for large coordinates), so that two segments whose crossing
// LineCross accepts always have overlapping boxes. False when a coordinate is
// not finite: such a segment has no box that could promise that.
bool WidenedBox(const TJwwEntLine& s, TSegBox& box);

inline bool Overlap(const TSegBox& a, const TSegBox& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

class TSegmentBoxTree {
public:
    struct Item {
        TSegBox box;
        int32_t id = 0;
    };

    // Builds the tree over the given boxes (finite, as WidenedBox gives them).
    void Build(std::vector<Item> items);
    // Appends every id greater than `after` whose box overlaps `q`, in no
    // particular order.
    void Query(const TSegBox& q, int32_t after, std::vector<int32_t>& out) const;

private:
    struct Node {
        TSegBox box;
        int32_t maxId = 0;  // largest id below: whole subtrees of earlier ids are passed over
        int32_t first = 0;  // leaf: its items; inner: its second child (the first follows it)
        int32_t count = 0;  // 0 for an inner node
    };
    int32_t BuildNode(int32_t first, int32_t last, int depth);

    std::vector<Item> items_;
    std::vector<Node> nodes_;
};
