// Cells of 2^-28 (about 3.7e-9) on each axis, shifted by half a cell so that
// round coordinates lie mid-cell. Two points that are the same within 1e-10
// lie at most 0.027 of a cell apart, and where distinct doubles can be that
// close (below 2^19) the shift rounds by at most 2^-6 of a cell; so besides
// its own cell a point needs the neighbouring cell only on a side it lies
// within 1/16 of a cell of.
#include "crossings/PointIndex.h"
#include "geometry/MyFuncGeometry.h"

#include <cmath>
#include <cstring>

#include "helpers/LargeBlock.h"

namespace {

constexpr double kScale = 0x1p28;
constexpr double kReach = 0.0625;

// The cells of one axis that can hold a point the same as v.
struct AxisCells {
    double c[2];
    int n;
};

double Scaled(double v) { return v * kScale + 0.5; }
double CellOf(double v) { return std::floor(Scaled(v)) + 0.0; }  // +0.0: -0 and 0 share a cell

AxisCells CellsNear(double v) {
    const double t = Scaled(v);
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

uint32_t Hash(double cx, double cy) { return static_cast<uint32_t>(Mix(Bits(cx) ^ Mix(Bits(cy)))); }

bool Finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

}  // namespace

void TPointIndex::Clear() {
    slots_ = {};
    next_ = {};
    used_ = 0;
}

size_t TPointIndex::SlotOf(const std::vector<T1pField>& pnt, double cx, double cy, uint32_t hash) const {
    const size_t mask = slots_.size() - 1;
    for (size_t s = hash & mask;; s = (s + 1) & mask) {
        const Slot& slot = slots_[s];
        if (slot.head < 0) return s;
        if (slot.hash == hash) {
            const T1pField& p = pnt[static_cast<size_t>(slot.head)];
            if (CellOf(p.x) == cx && CellOf(p.y) == cy) return s;
        }
    }
}

void TPointIndex::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_ = {};
    ResizeAdvised(slots_, old.empty() ? 1024 : old.size() * 2);
    const size_t mask = slots_.size() - 1;
    for (const Slot& o : old) {
        if (o.head < 0) continue;
        size_t s = o.hash & mask;
        while (slots_[s].head >= 0) s = (s + 1) & mask;
        slots_[s] = o;
    }
}

bool TPointIndex::Contains(const std::vector<T1pField>& pnt, double x, double y) const {
    // Infinite and undefined coordinates fail the tolerance test with any
    // point, also with an equal one.
    if (!Finite(x, y) || slots_.empty()) return false;
    const AxisCells xs = CellsNear(x), ys = CellsNear(y);
    for (int a = 0; a < xs.n; ++a) {
        for (int b = 0; b < ys.n; ++b) {
            const double cx = xs.c[a], cy = ys.c[b];
            for (int32_t k = slots_[SlotOf(pnt, cx, cy, Hash(cx, cy))].head; k >= 0; k = next_[static_cast<size_t>(k)])
                if (SamePoint(pnt[static_cast<size_t>(k)].x, pnt[static_cast<size_t>(k)].y, x, y)) return true;
        }
    }
    return false;
}

void TPointIndex::Add(const std::vector<T1pField>& pnt, int32_t k) {
    const T1pField& p = pnt[static_cast<size_t>(k)];
    if (!Finite(p.x, p.y)) return;  // never the same as anything
    if (4 * (used_ + 1) > 3 * slots_.size()) Grow();
    const double cx = CellOf(p.x), cy = CellOf(p.y);
    const uint32_t hash = Hash(cx, cy);
    Slot& slot = slots_[SlotOf(pnt, cx, cy, hash)];
    if (slot.head < 0) {
        slot.hash = hash;
        ++used_;
    }
    if (next_.size() <= static_cast<size_t>(k)) ResizeAdvised(next_, static_cast<size_t>(k) + 1, -1);
    next_[static_cast<size_t>(k)] = slot.head;
    slot.head = k;
}
