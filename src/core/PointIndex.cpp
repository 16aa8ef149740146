// Cells of 2^-30 (about 9.3e-10) on each axis. Two points that are the same
// within 1e-10 lie at most 0.108 of a cell apart, so besides its own cell a
// point needs the neighbouring cell only on a side it lies close to.
#include "PointIndex.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kScale = 0x1p30;  // exact scaling: a power of two
constexpr double kReach = 0.125;   // more than 1e-10 x 2^30 with every rounding

// The cells of one axis that can hold a point the same as v.
struct AxisCells {
    double c[2];
    int n;
};

double CellOf(double v) { return std::floor(v * kScale) + 0.0; }  // +0.0: -0 and 0 share a cell

AxisCells CellsNear(double v) {
    const double t = v * kScale;
    const double c = std::floor(t) + 0.0;
    const double f = t - c;  // undefined for the cell of the very largest values: no neighbour
    AxisCells r{{c, c}, 1};
    if (f < kReach) r.c[1] = c - 1;
    else if (f > 1 - kReach) r.c[1] = c + 1;
    // Beyond 2^53 cells a neighbour is the cell itself; there only equal
    // values are the same anyway.
    if (r.c[1] != c) r.n = 2;
    return r;
}

uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

uint64_t Bits(double d) {
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

size_t Hash(double cx, double cy) { return static_cast<size_t>(Mix(Bits(cx) ^ Mix(Bits(cy)))); }

bool Finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

}  // namespace

void TPointIndex::Clear() {
    slots_ = {};
    next_ = {};
    used_ = 0;
}

size_t TPointIndex::SlotOf(double cx, double cy) const {
    const size_t mask = slots_.size() - 1;
    for (size_t s = Hash(cx, cy) & mask;; s = (s + 1) & mask) {
        const Slot& slot = slots_[s];
        if (slot.head < 0 || (slot.cx == cx && slot.cy == cy)) return s;
    }
}

void TPointIndex::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    for (const Slot& o : old)
        if (o.head >= 0) slots_[SlotOf(o.cx, o.cy)] = o;
}

bool TPointIndex::Contains(const std::vector<T1pField>& pnt, double x, double y) const {
    // Infinite and undefined coordinates fail the tolerance test with any
    // point, also with an equal one.
    if (!Finite(x, y) || slots_.empty()) return false;
    const AxisCells xs = CellsNear(x), ys = CellsNear(y);
    for (int a = 0; a < xs.n; ++a) {
        for (int b = 0; b < ys.n; ++b) {
            for (int32_t k = slots_[SlotOf(xs.c[a], ys.c[b])].head; k >= 0; k = next_[k])
                if (SamePoint(pnt[k].x, pnt[k].y, x, y)) return true;
        }
    }
    return false;
}

void TPointIndex::Add(const std::vector<T1pField>& pnt, int32_t k) {
    const T1pField& p = pnt[k];
    if (!Finite(p.x, p.y)) return;  // never the same as anything
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    const double cx = CellOf(p.x), cy = CellOf(p.y);
    Slot& slot = slots_[SlotOf(cx, cy)];
    if (slot.head < 0) {
        slot.cx = cx;
        slot.cy = cy;
        ++used_;
    }
    if (next_.size() <= static_cast<size_t>(k)) next_.resize(static_cast<size_t>(k) + 1, -1);
    next_[k] = slot.head;
    slot.head = k;
}
