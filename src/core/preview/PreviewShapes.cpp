/*
 * Collects figures one call at a time as coordinate runs, curve records and labels, and converts
 * them to pane pixels for a given view. Straight figures go through Start and Next, which keep xy_
 * and counts_ in step: the counts add up to half the length of xy_. Curves stay as parameters
 * until ToPane, so that their number of pieces follows the scale. ToPane and LabelsToPane replace
 * whatever their output held before.
 */
#include "preview/PreviewShapes.h"

#include <algorithm>
#include <cmath>

#include "geometry/EllipseArc.h"

namespace {
constexpr double kDegree = 0.017453292519943295769236907684886;

// The sweep of "ci": from sa over ea − sa, plus 360 when not positive.
double Sweep(const TPreviewShapes::Curve& c) {
    double d = c.ea - c.sa;
    // From 350 to 10 the difference is -340, which becomes 20; equal angles become a whole turn.
    if (!(d > 0)) d += 360;
    return std::min(d, 360.0);
}
}  // namespace

TPanePt CurvePoint(const TPreviewShapes::Curve& c, double t) {
    // t is the ellipse's parameter, not the angle seen from the centre: r = 10, h = 0.5, t = 45
    // gives (7.07, 3.54) before the tilt, which lies at about 27 degrees.
    const double u = c.r * std::cos(t * kDegree), v = c.r * c.h * std::sin(t * kDegree);
    const double ck = std::cos(c.ka * kDegree), sk = std::sin(c.ka * kDegree);
    return {c.x + u * ck - v * sk, c.y + u * sk + v * ck};
}

void TPreviewShapes::Clear() {
    xy_.clear();
    counts_.clear();
    curves_.clear();
    labels_.clear();
    labelCount_ = 0;
}

void TPreviewShapes::Start(double x, double y) {
    xy_.push_back(x);
    xy_.push_back(y);
    counts_.push_back(1);
}

// Needs a polyline begun by Start, as back() of an empty counts_ is undefined.
void TPreviewShapes::Next(double x, double y) {
    xy_.push_back(x);
    xy_.push_back(y);
    ++counts_.back();
}

void TPreviewShapes::Line(double x1, double y1, double x2, double y2) {
    // A rectangle's sides come one after the other: one polyline of five.
    const bool joins = !counts_.empty() && counts_.back() > 1 && xy_[xy_.size() - 2] == x1 && xy_.back() == y1;
    // The count above 1 keeps a segment from being tied to a lone point at the same place. The
    // ends must match exactly; a nearly equal start begins a new polyline.
    if (!joins) Start(x1, y1);
    Next(x2, y2);
}

void TPreviewShapes::Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
    curves_.push_back({x, y, r, sa, ea, h, ka});
}

void TPreviewShapes::Point(double x, double y) { Start(x, y); }

void TPreviewShapes::Text(int32_t, double x, double y, double, double, const std::u16string& m) {
    ++labelCount_;
    // Texts past the limit are still counted, so LabelCount() can exceed Labels().size().
    if (labels_.size() < kLabelMax) labels_.push_back({x, y, m});
}

void TPreviewShapes::Solid(const double* x, const double* y, int n) {
    Start(x[0], y[0]);
    for (int k = 1; k < n; ++k) Next(x[k], y[k]);
    // Three corners give a closed run of four points; two corners stay a single segment.
    if (n > 2) Next(x[0], y[0]);
}

void TPreviewShapes::CurvedSolid(char16_t, double x, double y, double r, double h, double ka, double sa, double da,
                                 double ri) {
    const double ea = SolidEndAngle(sa, da);
    curves_.push_back({x, y, r, sa, ea, h, ka});
    if (ri > 0) curves_.push_back({x, y, ri, sa, ea, h, ka});
}

void TPreviewShapes::AddExtent(TPaneBox& box) const {
    for (size_t k = 0; k + 1 < xy_.size(); k += 2) box.Add(xy_[k], xy_[k + 1]);
    for (const Curve& c : curves_) {
        // The outline's reach: a = r along the tilt, b = r·h across it.
        const double ck = std::cos(c.ka * kDegree), sk = std::sin(c.ka * kDegree);
        const double a = c.r, b = c.r * std::fabs(c.h);
        // Half the width and height of the tilted ellipse's box: a = 10, b = 5 turned by 90
        // degrees gives ex = 5, ey = 10.
        const double ex = std::hypot(a * ck, b * sk), ey = std::hypot(a * sk, b * ck);
        if (Sweep(c) >= 360) {
            box.Add(c.x - ex, c.y - ey);
            box.Add(c.x + ex, c.y + ey);
            continue;
        }
        // A part of a turn is sampled at 65 points, both ends included. Steps stay under 5.7
        // degrees, so an extreme between two samples is missed by little more than a thousandth of
        // the half-width.
        for (int k = 0; k <= 64; ++k) {
            const TPanePt p = CurvePoint(c, c.sa + Sweep(c) * k / 64);
            box.Add(p.x, p.y);
        }
    }
}

void TPreviewShapes::ToPane(const TPaneView& view, TPanePolylines& out, double piece) const {
    out.pts.clear();
    out.counts.clear();
    out.pts.reserve(xy_.size() / 2 + curves_.size() * 9);
    out.counts.reserve(counts_.size() + curves_.size());
    size_t p = 0;
    for (const uint32_t n : counts_) {
        for (uint32_t k = 0; k < n; ++k, p += 2) out.pts.push_back(view.ToPane(xy_[p], xy_[p + 1]));
        // A point alone shows as a pixel's stroke.
        if (n == 1) out.pts.push_back({out.pts.back().x + 1, out.pts.back().y});
        // The count must include the extra point added for a lone one, or every later polyline
        // would start at the wrong place in pts.
        out.counts.push_back(n == 1 ? 2 : n);
    }
    const double s = view.Scale();
    for (const Curve& c : curves_) {
        const double sweep = Sweep(c);
        // Measured as a circle on the longer half-axis, so a flat ellipse gets rather too many
        // pieces than too few.
        const double length = 2 * 3.141592653589793 * c.r * std::max(1.0, std::fabs(c.h)) * s * sweep / 360;
        // The limits hold for a whole turn, so the arc's need is scaled up, clamped and scaled
        // back. A quarter circle of 100 pixels radius is 157 long: 158 pieces a turn, 40 for the
        // quarter.
        const double whole = std::clamp(std::ceil(length / piece * 360 / sweep), 8.0, 360.0);
        const int n = std::max(2, static_cast<int>(std::ceil(whole * sweep / 360)));
        for (int k = 0; k <= n; ++k) {
            const TPanePt d = CurvePoint(c, c.sa + sweep * k / n);
            out.pts.push_back(view.ToPane(d.x, d.y));
        }
        out.counts.push_back(static_cast<uint32_t>(n + 1));
    }
}

void TPreviewShapes::LabelsToPane(const TPaneView& view, std::vector<TPaneLabel>& out) const {
    out.clear();
    out.reserve(labels_.size());
    for (const Label& l : labels_) out.push_back({view.ToPane(l.x, l.y), l.text});
}
