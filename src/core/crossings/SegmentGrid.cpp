// A box lands in every cell it touches; two overlapping boxes share a cell
// because the cell of a coordinate never decreases as the coordinate grows.
#include "crossings/SegmentGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The grid is taken only while a box touches few cells and a cell holds few
// boxes: then a query costs a few steps, less than a descent of the tree.
constexpr int64_t kEntriesPerBox = 4;
constexpr int64_t kWorkPerBox = 16;
constexpr size_t kSample = 1024;  // boxes looked at for the typical size

// Clamped to the grid; truncation is the floor for the positive rest.
int32_t Cell(double v, double origin, double inv, int32_t cells) {
    const double c = (v - origin) * inv;
    if (!(c > 0)) return 0;
    return c >= cells - 1 ? cells - 1 : static_cast<int32_t>(c);
}

}  // namespace

TSegmentGrid::Cells TSegmentGrid::CellsOf(const TSegBox& b) const {
    return {Cell(b.x0, x0_, inv_, gx_), Cell(b.y0, y0_, inv_, gy_), Cell(b.x1, x0_, inv_, gx_),
            Cell(b.y1, y0_, inv_, gy_)};
}

bool TSegmentGrid::Build(const std::vector<TSegItem>& items) {
    items_ = nullptr;
    start_.clear();
    entries_.clear();
    seen_.clear();
    const auto m = static_cast<int64_t>(items.size());
    if (m == 0) return false;

    TSegBox all = items[0].box;
    for (const TSegItem& it : items) {
        all.x0 = std::min(all.x0, it.box.x0);
        all.y0 = std::min(all.y0, it.box.y0);
        all.x1 = std::max(all.x1, it.box.x1);
        all.y1 = std::max(all.y1, it.box.y1);
    }
    const double w = all.x1 - all.x0, h = all.y1 - all.y0;
    if (!std::isfinite(w) || !std::isfinite(h)) return false;
    // Cells of twice the median box (of a sample), but never more than
    // about 4m cells in all.
    std::vector<double> extent;
    const size_t step = items.size() / kSample + 1;
    for (size_t k = 0; k < items.size(); k += step)
        extent.push_back(std::max(items[k].box.x1 - items[k].box.x0, items[k].box.y1 - items[k].box.y0));
    std::nth_element(extent.begin(), extent.begin() + extent.size() / 2, extent.end());
    const double size = std::max({2 * extent[extent.size() / 2], std::sqrt(w / (2.0 * m)) * std::sqrt(h),
                                  w / (2.0 * m) + h / (2.0 * m)});  // no overflow on the way
    if (!(size > 0) || !std::isfinite(size)) return false;
    x0_ = all.x0;
    y0_ = all.y0;
    inv_ = 1 / size;
    gx_ = static_cast<int32_t>(std::min(std::floor(w * inv_) + 1, 2.0 * m + 2));
    gy_ = static_cast<int32_t>(std::min(std::floor(h * inv_) + 1, 2.0 * m + 2));

    // Count before filling: too many entries or too crowded cells give up.
    const auto cells = static_cast<size_t>(int64_t{gx_} * gy_);
    if (cells > 8 * static_cast<size_t>(m) + 16) return false;  // the cell size bounds them; rounding aside
    start_.assign(cells + 1, 0);
    auto each = [this](const Cells& c, auto f) {
        for (int32_t cy = c.y0; cy <= c.y1; ++cy)
            for (int32_t cx = c.x0; cx <= c.x1; ++cx) f(static_cast<size_t>(int64_t{cy} * gx_ + cx));
    };
    int64_t total = 0;
    for (const TSegItem& it : items) {
        const Cells c = CellsOf(it.box);
        total += int64_t{c.x1 - c.x0 + 1} * (c.y1 - c.y0 + 1);
        if (total > kEntriesPerBox * m || total > INT32_MAX) {
            start_.clear();
            return false;
        }
        each(c, [&](size_t cell) { ++start_[cell]; });
    }
    int64_t work = 0;
    for (size_t c = 0; c < cells; ++c) work += int64_t{start_[c]} * start_[c];
    if (work > kWorkPerBox * m) {
        start_.clear();
        return false;
    }
    // Each cell's end, then filled from the back: the ends become the starts.
    for (size_t c = 1; c <= cells; ++c) start_[c] += start_[c - 1];
    entries_.resize(static_cast<size_t>(total));
    for (auto k = static_cast<int32_t>(items.size()) - 1; k >= 0; --k)
        each(CellsOf(items[static_cast<size_t>(k)].box),
             [&](size_t cell) { entries_[static_cast<size_t>(--start_[cell])] = k; });
    items_ = &items;
    seen_.assign(items.size(), -1);
    query_ = 0;
    return true;
}

void TSegmentGrid::Query(int32_t k, int32_t after, std::vector<int32_t>& out) {
    const std::vector<TSegItem>& items = *items_;
    const TSegBox& q = items[static_cast<size_t>(k)].box;
    const Cells c = CellsOf(q);
    // A box in one cell alone meets every other box there once.
    const bool single = c.x0 == c.x1 && c.y0 == c.y1;
    ++query_;
    for (int32_t cy = c.y0; cy <= c.y1; ++cy) {
        for (int32_t cx = c.x0; cx <= c.x1; ++cx) {
            const auto cell = static_cast<size_t>(int64_t{cy} * gx_ + cx);
            for (int32_t e = start_[cell]; e < start_[cell + 1]; ++e) {
                const auto other = static_cast<size_t>(entries_[static_cast<size_t>(e)]);
                const TSegItem& it = items[other];
                if (it.id <= after || !Overlap(it.box, q)) continue;
                if (!single) {
                    int32_t& seen = seen_[other];
                    if (seen == query_) continue;
                    seen = query_;
                }
                out.push_back(it.id);
            }
        }
    }
}
