/*
 * Fit sets the scale and offset from a box gathered by Add, and the other calls adjust them. The
 * scale is clamped above zero, which the division in ToDrawing relies on.
 */
#include "preview/PaneView.h"

#include <algorithm>
#include <cmath>

namespace {
// Scales beyond these lose the drawing in rounding; a zoom stops there.
constexpr double kScaleMin = 1e-12, kScaleMax = 1e12;
}  // namespace

void TPaneBox::Add(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    // The first point replaces the start values, which would otherwise count as coordinates.
    if (Empty()) {
        x0 = x1 = x;
        y0 = y1 = y;
        return;
    }
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
}

TPaneView::TPaneView(int w, int h) : w_(std::max(w, 1)), h_(std::max(h, 1)), ox_(w_ / 2.0), oy_(h_ / 2.0) {}

void TPaneView::Fit(const TPaneBox& box, int margin) {
    if (box.Empty()) return;
    const double free_w = std::max(w_ - 2.0 * margin, 1.0), free_h = std::max(h_ - 2.0 * margin, 1.0);
    const double bw = box.x1 - box.x0, bh = box.y1 - box.y0;
    double s = 1;
    // A side without extent offers kScaleMax, so the other decides: 200 x 50 units in 400 x 300
    // free pixels give min(2, 6) = 2.
    if (bw > 0 || bh > 0) s = std::min(bw > 0 ? free_w / bw : kScaleMax, bh > 0 ? free_h / bh : kScaleMax);
    scale_ = std::clamp(s, kScaleMin, kScaleMax);
    const double cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
    ox_ = w_ / 2.0 - cx * scale_;
    oy_ = h_ / 2.0 + cy * scale_;
}

void TPaneView::ZoomAbout(double px, double py, double factor) {
    if (!(factor > 0) || !std::isfinite(factor)) return;
    const double s = std::clamp(scale_ * factor, kScaleMin, kScaleMax);
    // Taken before scale_ changes, while the old mapping still holds.
    const TPanePt d = ToDrawing(px, py);
    scale_ = s;
    ox_ = px - d.x * s;
    oy_ = py + d.y * s;
}

void TPaneView::Pan(double dx, double dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return;
    ox_ += dx;
    oy_ += dy;
}

void TPaneView::Resize(int w, int h) {
    // Must come before w_ and h_ are overwritten.
    const TPanePt mid = ToDrawing(w_ / 2.0, h_ / 2.0);
    w_ = std::max(w, 1);
    h_ = std::max(h, 1);
    ox_ = w_ / 2.0 - mid.x * scale_;
    oy_ = h_ / 2.0 + mid.y * scale_;
}
