// The broad phase of the crossing search for uneven drawings: a tree of
// segment boxes, balanced whatever the drawing, so that long lines across
// the whole drawing and dense hatching cost no more than their overlaps.
#pragma once

#include <cstdint>
#include <vector>

#include "crossings/SegmentBox.h"

class TSegmentBoxTree {
public:
    // Builds the tree over the given boxes (finite, as WidenedBox gives them).
    void Build(const std::vector<TSegItem>& items);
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
    struct Key {
        double cx, cy;  // the box's centre
        int32_t item;
    };
    void Split(std::vector<Key>& keys, int32_t first, int32_t last, int depth);

    std::vector<TSegItem> items_;
    std::vector<Node> nodes_;
};
