// A hash of points in square cells, beside the known-mark search: which
// figures have an end (or a centre) near a corner the job would draw,
// without comparing every pair. The cells are four tolerances wide, so a
// point near another lies in its cell or in a neighbour on the side the
// other lies close to.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "helpers/MyFunc.h"
#include "marks/MarkTolerance.h"

class TMarkPointCells {
public:
    // `largest`: no coordinate added or asked for is larger in magnitude
    // (others are not found); `count`: about how many points will be added.
    TMarkPointCells(double largest, size_t count);

    // Files `id` under (x, y); a point not finite is never near anything.
    void Add(double x, double y, int32_t id);

    // Calls f(id) for every id filed near (x, y), and for some a little
    // farther: the caller makes the exact test. An id filed twice in the
    // same cell comes twice.
    template <class F>
    void ForNear(double x, double y, F&& f) const {
        int64_t xs[2], ys[2];
        const int nx = Cells(x, xs), ny = Cells(y, ys);
        for (int a = 0; a < nx; ++a)
            for (int b = 0; b < ny; ++b)
                for (int32_t k = Head(xs[a], ys[b]); k >= 0; k = entries_[static_cast<size_t>(k)].next)
                    f(entries_[static_cast<size_t>(k)].id);
    }

private:
    // A cell by its hash: cells whose hashes agree share a list, which
    // costs a few more candidates, never a miss.
    struct Slot {
        uint64_t hash = 0;
        int32_t head = -1;  // -1: a free slot
    };
    struct Entry {
        int32_t id;
        int32_t next;  // the previous entry of the same cell, -1 for none
    };

    // The cell of v and the neighbour v lies close to, if any; 0 when v is
    // out of reach.
    int Cells(double v, int64_t (&out)[2]) const;
    static uint64_t HashOf(int64_t cx, int64_t cy);
    size_t SlotOf(uint64_t hash) const;
    int32_t Head(int64_t cx, int64_t cy) const;

    double cell_;
    double limit_;  // the largest magnitude in cells
    std::vector<Slot> slots_;
    std::vector<Entry> entries_;
    size_t used_ = 0;  // slots in use
};

// Points, and whether one of them is the same point as (x, y) within the
// tolerance of figures read back from the file (MarkSamePoint).
class TMarkPointSet {
public:
    // Room for about `count` points of magnitude up to `largest` (others
    // are never found).
    TMarkPointSet(double largest, size_t count) : cells_(largest, count) { points_.reserve(count); }
    // The set of `points`.
    explicit TMarkPointSet(const std::vector<T1pField>& points);

    void Add(double x, double y);
    bool Contains(double x, double y) const;
    const std::vector<T1pField>& Points() const { return points_; }

    // The largest finite coordinate's magnitude among `points`.
    static double Largest(const std::vector<T1pField>& points);

private:
    std::vector<T1pField> points_;
    TMarkPointCells cells_;
};
