/*
 * Finds the directions through a point by narrowing the figures to those whose boxes hold it and
 * leaving the exact test to TThroughFigures. The constructor collects the boxes once and lists
 * them in a grid, or in a tree where the grid would need too many entries. A question then gathers
 * figure ids in ascending order in found_, scratch space that the const queries of one object
 * share and overwrite, and hands them to Append. FollowAngle uses no index, just a finished list
 * of directions.
 */
#include "crossings/FiguresThrough.h"

#include <algorithm>
#include <cmath>

TFiguresThrough::TFiguresThrough(const TJobFigures& f, bool curves) : figures_(f, curves) {
    TSegBox box;
    // A figure without a box gets no item and so is never a candidate; a place in items_ and a
    // figure id can therefore differ.
    for (int32_t id = 0; id < figures_.Count(); ++id)
        if (figures_.BoxOf(id, box)) items_.push_back({box, id});
    if (items_.empty()) return;
    // About four cells a side per square root of the items; long figures
    // across the drawing may cost no more than 32 entries an item.
    TSegBox all = items_[0].box;
    for (const TSegItem& it : items_)
        all = {std::min(all.x0, it.box.x0), std::min(all.y0, it.box.y0), std::max(all.x1, it.box.x1),
               std::max(all.y1, it.box.y1)};
    const double side = std::max(all.x1 - all.x0, all.y1 - all.y0);
    // 100 items give g = 40; a drawing 200 by 50 then has inv_ = 0.2 and square cells, 40 across
    // and 11 up.
    const int32_t g = std::min<int32_t>(2048, 4 * static_cast<int32_t>(std::ceil(std::sqrt(items_.size()))));
    if (std::isfinite(side) && side > 0) {
        x0_ = all.x0, y0_ = all.y0, inv_ = g / side;
        gx_ = std::max(1, std::min(g, static_cast<int32_t>((all.x1 - all.x0) * inv_) + 1));
        gy_ = std::max(1, std::min(g, static_cast<int32_t>((all.y1 - all.y0) * inv_) + 1));
        auto cell = [&](double v, double v0, int32_t n) {
            return std::clamp(static_cast<int32_t>((v - v0) * inv_), 0, n - 1);
        };
        double total = 0;
        for (const TSegItem& it : items_)
            total += double(cell(it.box.x1, x0_, gx_) - cell(it.box.x0, x0_, gx_) + 1) *
                     (cell(it.box.y1, y0_, gy_) - cell(it.box.y0, y0_, gy_) + 1);
        gridded_ = total <= 32.0 * static_cast<double>(items_.size()) + 4096;
        if (gridded_) {
            // Counted, then filled: each cell lists the items (by place in items_).
            start_.assign(static_cast<size_t>(gx_) * gy_ + 1, 0);
            auto each = [&](const TSegBox& b, auto&& f) {
                for (int32_t cy = cell(b.y0, y0_, gy_); cy <= cell(b.y1, y0_, gy_); ++cy)
                    for (int32_t cx = cell(b.x0, x0_, gx_); cx <= cell(b.x1, x0_, gx_); ++cx)
                        f(static_cast<size_t>(cy) * static_cast<size_t>(gx_) + static_cast<size_t>(cx));
            };
            // Counting one place to the right lets the running sum yield the starts: cells with 2,
            // 0 and 3 entries give start_ = 0, 2, 2, 5.
            for (const TSegItem& it : items_) each(it.box, [&](size_t c) { ++start_[c + 1]; });
            for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
            entries_.resize(static_cast<size_t>(start_.back()));
            std::vector<int32_t> fill(start_.begin(), start_.end() - 1);
            for (size_t k = 0; k < items_.size(); ++k)
                each(items_[k].box, [&](size_t c) { entries_[static_cast<size_t>(fill[c]++)] = static_cast<int32_t>(k); });
        }
    }
    if (!gridded_) tree_.Build(items_);
}

void TFiguresThrough::Candidates(double x, double y) const {
    found_.clear();
    if (!gridded_) {
        // Ids begin at 0, so -1 shuts none out. The tree answers in no fixed order, and Append
        // needs segments before curves, hence the sort.
        tree_.Query(TSegBox{x, y, x, y}, -1, found_);
        std::sort(found_.begin(), found_.end());
        return;
    }
    const double cx = (x - x0_) * inv_, cy = (y - y0_) * inv_;
    // Written so that NaN fails too. The slack of one cell admits a point on the far edge, which
    // is then clamped into the last cell; anything farther out leaves before the casts to int32_t.
    if (!(cx >= 0 && cy >= 0 && cx < gx_ + 1.0 && cy < gy_ + 1.0)) return;
    const size_t c = static_cast<size_t>(std::min<int32_t>(static_cast<int32_t>(cy), gy_ - 1)) * gx_ +
                     static_cast<size_t>(std::min<int32_t>(static_cast<int32_t>(cx), gx_ - 1));
    for (int32_t k = start_[c]; k < start_[c + 1]; ++k) {
        const TSegItem& it = items_[static_cast<size_t>(entries_[static_cast<size_t>(k)])];
        if (x >= it.box.x0 && x <= it.box.x1 && y >= it.box.y0 && y <= it.box.y1) found_.push_back(it.id);
    }
    std::sort(found_.begin(), found_.end());
}

std::vector<double> TFiguresThrough::Directions(double x, double y) const {
    std::vector<double> out;
    AppendDirections(x, y, out);
    return out;
}

void TFiguresThrough::AppendDirections(double x, double y, std::vector<double>& out) const {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    Candidates(x, y);
    figures_.Append(found_, x, y, out);
}

std::vector<double> DirectionsThrough(const TJobFigures& figures, bool curves, double x, double y) {
    return TFiguresThrough(figures, curves).Directions(x, y);
}

// Two passes, because a tie is measured against the overall nearest distance, not the best so far.
// With the single direction 0 and entry 90, both 0 and 180 lie 90 away, and 0 is returned.
double FollowAngle(std::span<const double> directions, double entry) {
    if (directions.empty()) return entry;
    auto turn = [](double deg) {
        if (deg >= 0 && deg < 360) return deg + 0.0;  // a direction and its half turn: no remainder to take
        double c = std::fmod(deg, 360.0);
        if (c < 0) c += 360.0;
        // A tiny negative angle plus 360 can round to 360 itself, which has to become 0 to stay in
        // range.
        return c < 360.0 ? c + 0.0 : 0.0;
    };
    // Both in [0, 360): the shorter way round without another remainder.
    const double e = std::isfinite(entry) ? turn(entry) : NAN;
    auto apart = [e](double c) {
        const double d = std::fabs(c - e);
        return std::min(d, 360 - d);
    };
    double nearest = INFINITY;
    // For an entry that is NaN or infinite each distance is NaN and compares false, so nearest
    // stays infinite and the second pass picks nothing.
    for (const double d : directions) nearest = std::min({nearest, apart(turn(d)), apart(turn(d + 180))});
    double best = INFINITY;
    for (const double d : directions)
        for (const double c : {turn(d), turn(d + 180)})
            if (apart(c) <= nearest + 1e-9 && c < best) best = c;
    // An entry that is no number is near nothing: the smallest candidate.
    if (!std::isfinite(best))
        for (const double d : directions) best = std::min({best, turn(d), turn(d + 180)});
    return best;
}
