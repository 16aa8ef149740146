// An index beside the rectangle job's list of drawn points: it answers
// "was this point drawn already?" (SamePoint with any listed point) by
// looking at a few hash cells instead of the whole list.
#pragma once

#include <cstdint>
#include <vector>

#include "MyFunc.h"

class TPointIndex {
public:
    void Clear();
    // Whether a point indexed from `pnt` is the same point as (x, y). A point
    // with an infinite or undefined coordinate is never the same as any.
    bool Contains(const std::vector<T1pField>& pnt, double x, double y) const;
    // Indexes `pnt[k]`, which stays where it is while the index is in use.
    void Add(const std::vector<T1pField>& pnt, int32_t k);

private:
    struct Slot {
        double cx = 0, cy = 0;  // the cell
        int32_t head = -1;      // its latest point, -1 for a free slot
    };
    // The cell's slot, or the free slot where it would go (the table is never full).
    size_t SlotOf(double cx, double cy) const;
    void Grow();

    std::vector<Slot> slots_;
    std::vector<int32_t> next_;  // the cell's previous point, by point
    size_t used_ = 0;
};
