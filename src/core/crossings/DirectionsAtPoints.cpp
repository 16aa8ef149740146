#include "crossings/DirectionsAtPoints.h"

#include <algorithm>
#include <cmath>

#include "crossings/SegmentBoxTree.h"
#include "crossings/ThroughFigures.h"

namespace {

// A grid of cells over the finite points, about one point a cell, each cell
// listing its points; not Even where the points crowd into few cells (a
// drawing and one point far from it), and then a tree takes its place.
class TPointCells {
public:
    explicit TPointCells(std::span<const T1pField> points) : points_(points) {
        bool any = false;
        for (const T1pField& p : points) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
            box_ = any ? TSegBox{std::min(box_.x0, p.x), std::min(box_.y0, p.y), std::max(box_.x1, p.x),
                                 std::max(box_.y1, p.y)}
                       : TSegBox{p.x, p.y, p.x, p.y};
            any = true;
        }
        if (!any) return;
        even_ = true;
        const double side = std::max(box_.x1 - box_.x0, box_.y1 - box_.y0);
        const int32_t g = std::min<int32_t>(2048, static_cast<int32_t>(std::ceil(std::sqrt(points.size()))));
        // One cell where the points are one or too far apart to divide.
        gx_ = gy_ = 1;
        if (std::isfinite(side) && side > 0) {
            inv_ = g / side;
            gx_ = std::max(1, std::min(g, static_cast<int32_t>((box_.x1 - box_.x0) * inv_) + 1));
            gy_ = std::max(1, std::min(g, static_cast<int32_t>((box_.y1 - box_.y0) * inv_) + 1));
        }
        // Counted, then filled.
        start_.assign(static_cast<size_t>(gx_) * static_cast<size_t>(gy_) + 1, 0);
        for (const T1pField& p : points)
            if (std::isfinite(p.x) && std::isfinite(p.y)) ++start_[CellOf(p.x, p.y) + 1];
        // About as many points share a point's cell as in an even scatter.
        double shared = 0;
        for (const int32_t n : start_) shared += double(n) * n;
        even_ = shared <= 16.0 * static_cast<double>(points.size()) + 1024;
        if (!even_) return;
        for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
        order_.resize(static_cast<size_t>(start_.back()));
        std::vector<int32_t> fill(start_.begin(), start_.end() - 1);
        for (size_t k = 0; k < points.size(); ++k)
            if (std::isfinite(points[k].x) && std::isfinite(points[k].y))
                order_[static_cast<size_t>(fill[CellOf(points[k].x, points[k].y)]++)] = static_cast<int32_t>(k);
    }

    bool Even() const { return even_; }

    // Calls f(k) for every point k inside the closed box `b` (when Even).
    template <class F>
    void ForIn(const TSegBox& b, F&& f) const {
        if (!even_ || b.x1 < box_.x0 || b.x0 > box_.x1 || b.y1 < box_.y0 || b.y0 > box_.y1) return;
        const int32_t cx0 = Cell(b.x0, box_.x0, gx_), cx1 = Cell(b.x1, box_.x0, gx_);
        for (int32_t cy = Cell(b.y0, box_.y0, gy_); cy <= Cell(b.y1, box_.y0, gy_); ++cy) {
            const size_t row = static_cast<size_t>(cy) * static_cast<size_t>(gx_);
            for (int32_t k = start_[row + static_cast<size_t>(cx0)]; k < start_[row + static_cast<size_t>(cx1) + 1]; ++k) {
                const T1pField& p = points_[static_cast<size_t>(order_[static_cast<size_t>(k)])];
                if (p.x >= b.x0 && p.x <= b.x1 && p.y >= b.y0 && p.y <= b.y1) f(static_cast<size_t>(order_[static_cast<size_t>(k)]));
            }
        }
    }

private:
    // Never decreasing in v, so a box's cells hold the cells of its points.
    int32_t Cell(double v, double v0, int32_t n) const {
        const double c = (v - v0) * inv_;
        if (!(c > 0)) return 0;
        return c < n ? static_cast<int32_t>(c) : n - 1;
    }
    size_t CellOf(double x, double y) const {
        return static_cast<size_t>(Cell(y, box_.y0, gy_)) * static_cast<size_t>(gx_) +
               static_cast<size_t>(Cell(x, box_.x0, gx_));
    }

    std::span<const T1pField> points_;
    TSegBox box_;
    double inv_ = 0;
    int32_t gx_ = 0, gy_ = 0;
    bool even_ = false;
    std::vector<int32_t> start_;  // by cell, row by row: its first place in order_; one more at the end
    std::vector<int32_t> order_;  // the points, cell by cell
};

}  // namespace

void DirectionsAtPoints(const TJobFigures& figures, bool curves, std::span<const T1pField> points,
                        std::vector<double>& directions, std::vector<int32_t>& start) {
    directions.clear();
    start.assign(points.size() + 1, 0);
    const TThroughFigures through(figures, curves);
    const TPointCells cells(points);
    TSegmentBoxTree tree;
    if (!cells.Even()) {
        std::vector<TSegItem> at;
        for (size_t k = 0; k < points.size(); ++k)
            if (std::isfinite(points[k].x) && std::isfinite(points[k].y))
                at.push_back({{points[k].x, points[k].y, points[k].x, points[k].y}, static_cast<int32_t>(k)});
        tree.Build(at);
    }
    // The points in each figure's box, figure by figure; then by point, the
    // figures in id order.
    struct TPair {
        int32_t point, id;
    };
    std::vector<TPair> pairs;
    std::vector<int32_t> inside;
    TSegBox box;
    for (int32_t id = 0; id < through.Count(); ++id) {
        if (!through.BoxOf(id, box)) continue;
        if (cells.Even()) {
            cells.ForIn(box, [&](size_t k) { pairs.push_back({static_cast<int32_t>(k), id}); });
            continue;
        }
        inside.clear();
        tree.Query(box, -1, inside);
        for (const int32_t k : inside) pairs.push_back({k, id});
    }
    std::vector<int32_t> first(points.size() + 1, 0);
    for (const TPair& p : pairs) ++first[static_cast<size_t>(p.point) + 1];
    for (size_t k = 1; k < first.size(); ++k) first[k] += first[k - 1];
    std::vector<int32_t> ids(pairs.size());
    std::vector<int32_t> fill(first.begin(), first.end() - 1);
    for (const TPair& p : pairs) ids[static_cast<size_t>(fill[static_cast<size_t>(p.point)]++)] = p.id;
    directions.reserve(ids.size());  // a figure gives at most one
    for (size_t k = 0; k < points.size(); ++k) {
        through.Append(std::span<const int32_t>(ids.data() + first[k], ids.data() + first[k + 1]), points[k].x,
                       points[k].y, directions);
        start[k + 1] = static_cast<int32_t>(directions.size());
    }
}
