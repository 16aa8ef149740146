#include "crossings/FiguresThrough.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "crossings/CrossingSearch.h"
#include "geometry/CurveCross.h"
#include "geometry/FigureTolerance.h"

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;
// LineCross takes a point up to 1e-8 beyond a segment's box as on it.
constexpr double kBeyondEnd = 1e-8;

// Degrees folded into [0, 180).
double Folded(double deg) {
    double d = std::fmod(deg, 180.0);
    if (d < 0) d += 180.0;
    return d < 180.0 ? d + 0.0 : 0.0;
}

double Largest(double a, double b, double c, double d) {
    return std::max({std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(d)});
}

// A box that holds every point ThroughTolerance lets through.
TSegBox Widened(double x0, double y0, double x1, double y1, bool curves) {
    const double m = kBeyondEnd + 2 * ThroughTolerance(Largest(x0, y0, x1, y1), curves);
    return {std::max(x0 - m, -DBL_MAX), std::max(y0 - m, -DBL_MAX), std::min(x1 + m, DBL_MAX),
            std::min(y1 + m, DBL_MAX)};
}

bool OnSegment(const TJwwEntLine& s, double x, double y, double tol) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double length = std::hypot(dx, dy);
    if (!(length > 1e-10)) return false;  // no direction
    const double reach = kBeyondEnd + tol;
    if (x < std::min(s.x1, s.x2) - reach || x > std::max(s.x1, s.x2) + reach) return false;
    if (y < std::min(s.y1, s.y2) - reach || y > std::max(s.y1, s.y2) + reach) return false;
    return std::fabs(dx * (y - s.y1) - dy * (x - s.x1)) / length <= tol;
}

// The tangent's direction where the curve passes within `tol` of (x, y).
bool OnCurve(const TEllipseArc& e, double x, double y, double tol, double& direction) {
    double u, v;
    ToUnitFrame(e, x - e.cx, y - e.cy, u, v);
    if (u == 0 && v == 0) return false;
    const double t = std::atan2(v, u);
    double px, py, pos;
    ArcPointAt(e, t, px, py);
    if (!(std::hypot(px - x, py - y) <= tol) || !ArcContains(e, t, tol, pos)) return false;
    // d/dt of the centre + tilt (r cos t, r he sin t).
    const double ax = -e.r * std::sin(t), ay = e.r * e.he * std::cos(t);
    direction = Folded(std::atan2(e.s * ax + e.c * ay, e.c * ax - e.s * ay) / kDeg);
    return true;
}

}  // namespace

double ThroughTolerance(double size, bool curves) {
    const double own = 1e-10 + size * 0x1p-40;
    return curves ? std::max(own, 4 * kCurveTolerance * (1 + size)) : own;
}

TFiguresThrough::TFiguresThrough(const TJobFigures& f, bool curves) : figures_(f) {
    if (curves) curves_ = TakingCurves(f);
    for (int32_t k = 0; k < f.lineN; ++k) {
        const TJwwEntLine& s = f.lines[k];
        if (!TakesPart(s) || !AllFinite(s.x1, s.y1, s.x2, s.y2)) continue;
        items_.push_back({Widened(std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2),
                                  std::max(s.y1, s.y2), curves),
                          k});
    }
    for (size_t c = 0; c < curves_.size(); ++c) {
        const TEllipseArc& e = curves_[c];
        items_.push_back({Widened(e.x0, e.y0, e.x1, e.y1, true), f.lineN + static_cast<int32_t>(c)});
    }
    if (items_.empty()) return;
    // About four cells a side per square root of the items; long figures
    // across the drawing may cost no more than 32 entries an item.
    TSegBox all = items_[0].box;
    for (const TSegItem& it : items_)
        all = {std::min(all.x0, it.box.x0), std::min(all.y0, it.box.y0), std::max(all.x1, it.box.x1),
               std::max(all.y1, it.box.y1)};
    const double side = std::max(all.x1 - all.x0, all.y1 - all.y0);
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
        tree_.Query(TSegBox{x, y, x, y}, -1, found_);
        std::sort(found_.begin(), found_.end());
        return;
    }
    const double cx = (x - x0_) * inv_, cy = (y - y0_) * inv_;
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
    const size_t from = out.size();
    tangents_.clear();
    const bool curves = !curves_.empty();
    for (const int32_t id : found_) {
        if (id < figures_.lineN) {
            if (!tangents_.empty()) continue;
            const TJwwEntLine& s = figures_.lines[id];
            const double tol = ThroughTolerance(std::max(Largest(s.x1, s.y1, s.x2, s.y2), Largest(x, y, 0, 0)), curves);
            if (OnSegment(s, x, y, tol)) out.push_back(Folded(std::atan2(s.y2 - s.y1, s.x2 - s.x1) / kDeg));
            continue;
        }
        const TEllipseArc& e = curves_[static_cast<size_t>(id - figures_.lineN)];
        double d;
        if (OnCurve(e, x, y, ThroughTolerance(std::max(ArcSize(e), Largest(x, y, 0, 0)), true), d)) tangents_.push_back(d);
    }
    // On a curve only the tangents count: a radial grid's marks all follow
    // the arcs.
    if (!tangents_.empty()) {
        out.resize(from);
        out.insert(out.end(), tangents_.begin(), tangents_.end());
    }
}

std::vector<double> DirectionsThrough(const TJobFigures& figures, bool curves, double x, double y) {
    return TFiguresThrough(figures, curves).Directions(x, y);
}

double FollowAngle(std::span<const double> directions, double entry) {
    if (directions.empty()) return entry;
    auto turn = [](double deg) {
        double c = std::fmod(deg, 360.0);
        if (c < 0) c += 360.0;
        return c < 360.0 ? c + 0.0 : 0.0;
    };
    // Both in [0, 360): the shorter way round without another remainder.
    const double e = std::isfinite(entry) ? turn(entry) : NAN;
    auto apart = [e](double c) {
        const double d = std::fabs(c - e);
        return std::min(d, 360 - d);
    };
    double nearest = INFINITY;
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
