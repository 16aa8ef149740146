// The broad phase of the crossing search for even drawings (many short
// segments spread out, the usual case): a grid of cells of one size, each
// listing the boxes that touch it.
#pragma once

#include <cstdint>
#include <vector>

#include "crossings/SegmentBox.h"

class TSegmentGrid {
public:
    // False, and nothing kept, when no cell size makes the grid cheap: long
    // lines across the drawing, or dense clusters among sparse segments.
    // The items stay the caller's, unchanged while the grid is in use.
    bool Build(const std::vector<TSegItem>& items);
    // Appends every id greater than `after` whose box overlaps the box of
    // items[k], once, in no particular order.
    void Query(int32_t k, int32_t after, std::vector<int32_t>& out);

private:
    struct Cells {
        int32_t x0, y0, x1, y1;  // the cells a box touches, bounds included
    };
    Cells CellsOf(const TSegBox& b) const;

    // Memory is kept small: fresh pages are the dearest part of a run.
    const std::vector<TSegItem>* items_ = nullptr;
    double x0_ = 0, y0_ = 0, inv_ = 0;  // origin and 1 / cell size
    int32_t gx_ = 0, gy_ = 0;
    std::vector<int32_t> start_;    // by cell: its first entry; one more at the end
    std::vector<int32_t> entries_;  // items, cell by cell
    std::vector<int32_t> seen_;     // by item: the last query that took it
    int32_t query_ = 0;
};
