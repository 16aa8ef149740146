/*
 * Finds the filed points near a given one by hashing square cells into a table whose slots head
 * linked lists, all kept in one vector of entries. Add files a point under its own cell alone; the
 * search makes up for that by asking one or two cells on each axis, so up to four lists. Cell size
 * and reach are fixed at construction from the largest coordinate, while the table doubles when it
 * fills. TMarkPointSet keeps the points themselves beside the cells, for the exact test.
 */
#include "marks/MarkPointCells.h"

#include <algorithm>

namespace {

// Spreads neighbouring cell numbers over the whole word, since SlotOf starts from the low bits
// alone.
uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// How close to its cell's border, in cells, a value must lie for the
// neighbour to be asked too: the tolerance is a quarter of a cell, the rest
// covers the rounding of v / cell.
constexpr double kEdge = 0.3;

}  // namespace

TMarkPointCells::TMarkPointCells(double largest, size_t count) {
    const double m = std::isfinite(largest) ? std::fabs(largest) : 0.0;
    // A power of two: v / cell is then exact but for the range.
    cell_ = std::exp2(std::ceil(std::log2(4 * MarkTolerance(m))));
    // A cell is at least 4 * m * 2^-44 wide, so m / cell_ stays within 2^42 and the casts of cell
    // numbers to int64_t fit.
    limit_ = m / cell_ + 2;
    // Stays a power of two, as SlotOf masks instead of dividing. For 2000 points, 3 * 2048 is
    // below 8000, so n becomes 4096.
    size_t n = 1024;
    while (3 * n < 4 * count) n *= 2;
    slots_.resize(n);
    entries_.reserve(count);
}

// With t = 7.1 the cells are 7 and 6, with 7.9 they are 7 and 8, with 7.5 just 7.
int TMarkPointCells::Cells(double v, int64_t (&out)[2]) const {
    const double t = v / cell_;
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(std::fabs(t) <= limit_)) return 0;
    const double c = std::floor(t), f = t - c;
    out[0] = static_cast<int64_t>(c);
    if (f < kEdge) {
        out[1] = out[0] - 1;
        return 2;
    }
    if (f > 1 - kEdge) {
        out[1] = out[0] + 1;
        return 2;
    }
    return 1;
}

uint64_t TMarkPointCells::HashOf(int64_t cx, int64_t cy) {
    return Mix(static_cast<uint64_t>(cx) ^ Mix(static_cast<uint64_t>(cy)));
}

size_t TMarkPointCells::SlotOf(uint64_t hash) const {
    const size_t mask = slots_.size() - 1;
    // Linear probing ends because Add keeps at least a quarter of the slots free.
    size_t s = static_cast<size_t>(hash) & mask;
    while (slots_[s].head >= 0 && slots_[s].hash != hash) s = (s + 1) & mask;
    return s;
}

int32_t TMarkPointCells::Head(int64_t cx, int64_t cy) const { return slots_[SlotOf(HashOf(cx, cy))].head; }

void TMarkPointCells::Add(double x, double y, int32_t id) {
    const double tx = x / cell_, ty = y / cell_;
    if (!(std::fabs(tx) <= limit_ && std::fabs(ty) <= limit_)) return;
    if (4 * (used_ + 1) > 3 * slots_.size()) {
        // More cells than announced: a larger table.
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.size() * 2, Slot{});
        // Entries refer to each other by index and stay put; a slot carries its hash, so it can be
        // placed again without its coordinates.
        for (const Slot& o : old)
            if (o.head >= 0) slots_[SlotOf(o.hash)] = o;
    }
    const uint64_t h = HashOf(static_cast<int64_t>(std::floor(tx)), static_cast<int64_t>(std::floor(ty)));
    Slot& slot = slots_[SlotOf(h)];
    if (slot.head < 0) ++used_;
    slot.hash = h;
    // The new entry goes to the front of its cell's list, linked to the former head.
    entries_.push_back(Entry{id, slot.head});
    slot.head = static_cast<int32_t>(entries_.size() - 1);
}

TMarkPointSet::TMarkPointSet(const std::vector<T1pField>& points) : TMarkPointSet(Largest(points), points.size()) {
    for (const T1pField& p : points) Add(p.x, p.y);
}

void TMarkPointSet::Add(double x, double y) {
    // The id is the index the point is about to get in points_, so this comes before the
    // push_back. A point the cells refuse still takes its index, which keeps the two in step.
    cells_.Add(x, y, static_cast<int32_t>(points_.size()));
    points_.push_back(T1pField{x, y, 0});
}

bool TMarkPointSet::Contains(double x, double y) const {
    bool found = false;
    cells_.ForNear(x, y, [&](int32_t k) {
        const T1pField& p = points_[static_cast<size_t>(k)];
        found = found || MarkSamePoint(p.x, p.y, x, y);
    });
    return found;
}

double TMarkPointSet::Largest(const std::vector<T1pField>& points) {
    double m = 0;
    for (const T1pField& p : points)
        if (std::isfinite(p.x) && std::isfinite(p.y)) m = std::max({m, std::fabs(p.x), std::fabs(p.y)});
    return m;
}
