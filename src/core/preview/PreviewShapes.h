// The figures of the preview in drawing coordinates, as the figure
// commands hand them over (a TFigureSink): segments joined into polylines
// where one starts where the last ended, curves kept as curves (drawn at
// the pane's scale), points, solids by their outline, texts as labels (the
// first kLabelMax only). Then all of them in pane pixels for a view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/FigureSink.h"
#include "preview/PaneView.h"

// The labels shown at most; more would cover the picture.
inline constexpr size_t kLabelMax = 300;

// Polylines in pane pixels: counts[k] points each, one after the other in
// pts (GDI's PolyPolyline takes them so).
struct TPanePolylines {
    std::vector<TPanePt> pts;
    std::vector<uint32_t> counts;
};

struct TPaneLabel {
    TPanePt at;  // the text's base point (bottom left), pane pixels
    std::u16string text;
};

class TPreviewShapes : public TFigureSink {
public:
    struct Label {
        double x, y;
        std::u16string text;
    };
    struct Curve {
        double x, y, r, sa, ea, h, ka;  // as "ci" reads: degrees, flatness, tilt
    };

    void Clear();
    void ClearLabels() {
        labels_.clear();
        labelCount_ = 0;
    }
    // Every point of the shapes (a curve by its outline).
    void AddExtent(TPaneBox& box) const;
    // The outlines in pane pixels; a curve as a polygon whose pieces are
    // about `piece` pixels long (at least 8 a whole turn, at most 360).
    void ToPane(const TPaneView& view, TPanePolylines& out, double piece = 4) const;
    // The first kLabelMax labels in pane pixels.
    void LabelsToPane(const TPaneView& view, std::vector<TPaneLabel>& out) const;
    size_t LabelCount() const { return labelCount_; }
    const std::vector<Label>& Labels() const { return labels_; }
    const std::vector<Curve>& Curves() const { return curves_; }
    // The polylines of segments, points (a point as one) and solids in
    // drawing coordinates.
    const std::vector<double>& LineXY() const { return xy_; }
    const std::vector<uint32_t>& LineCounts() const { return counts_; }

    void Line(double x1, double y1, double x2, double y2) override;
    void Arc(double x, double y, double r, double sa, double ea, double h, double ka) override;
    void Point(double x, double y) override;
    void Text(int32_t no, double x, double y, double dx, double dy, const std::u16string& m) override;
    void Solid(const double* x, const double* y, int n) override;
    void CurvedSolid(char16_t kind, double x, double y, double r, double h, double ka, double sa, double da,
                     double ri) override;

private:
    void Start(double x, double y);
    void Next(double x, double y);

    std::vector<double> xy_;        // x, y of each point
    std::vector<uint32_t> counts_;  // points of each polyline
    std::vector<Curve> curves_;
    std::vector<Label> labels_;
    size_t labelCount_ = 0;
};

// The point of a curve at parameter t (degrees), as the host draws "ci":
// the centre plus (r cos t, r·h sin t) turned by ka.
TPanePt CurvePoint(const TPreviewShapes::Curve& c, double t);
