// An index beside the mark job's list of drawn points: it answers
// "was this point drawn already?" (SamePoint with any listed point) by
// looking at a few hash cells instead of the whole list.
#pragma once

#include <cstdint>
#include <vector>

#include "helpers/MyFunc.h"

class TPointIndex {
public:
    void Clear();
    // Whether a point indexed from `pnt` is the same point as (x, y). A point
    // with an infinite or undefined coordinate is never the same as any.
    bool Contains(const std::vector<T1pField>& pnt, double x, double y) const;
    // Indexes `pnt[k]`; the listed points stay where they are while the
    // index is in use.
    void Add(const std::vector<T1pField>& pnt, int32_t k);

private:
    // A cell's latest point; the cell itself is that point's. The hash
    // places the slot again when the table grows.
    struct Slot {
        int32_t head = -1;  // -1 for a free slot
        uint32_t hash = 0;
    };
    size_t SlotOf(const std::vector<T1pField>& pnt, double cx, double cy, uint32_t hash) const;
    void Grow();

    std::vector<Slot> slots_;
    std::vector<int32_t> next_;  // by point: the previous point of its cell
    size_t used_ = 0;
};
