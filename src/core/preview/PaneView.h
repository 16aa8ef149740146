// Where the drawing lies in the preview pane: a scale and an offset from
// drawing coordinates (y up) to pane pixels (y down), fitted to a box,
// zoomed about a pixel and panned, as in CAD programs.
#pragma once

struct TPaneBox {
    double x0 = 1, y0 = 1, x1 = 0, y1 = 0;  // drawing coordinates; empty (as made) when x0 > x1
    bool Empty() const { return !(x0 <= x1 && y0 <= y1); }
    void Add(double x, double y);
};

struct TPanePt {
    double x, y;
};

class TPaneView {
public:
    // A pane of w x h pixels showing the drawing's origin in the middle at
    // one pixel a unit.
    TPaneView(int w = 1, int h = 1);
    int Width() const { return w_; }
    int Height() const { return h_; }
    double Scale() const { return scale_; }  // pixels a drawing unit

    // The whole box, centred, with `margin` pixels free on the tighter side;
    // a box of no extent (one point) at one pixel a unit.
    void Fit(const TPaneBox& box, int margin);
    // Scales by `factor` (above 1 enlarges) keeping the drawing point under
    // pixel (px, py) where it is.
    void ZoomAbout(double px, double py, double factor);
    // Moves the picture by (dx, dy) pixels.
    void Pan(double dx, double dy);
    // A new pane size: the drawing point in the middle stays in the middle.
    void Resize(int w, int h);

    TPanePt ToPane(double x, double y) const { return {ox_ + x * scale_, oy_ - y * scale_}; }
    TPanePt ToDrawing(double px, double py) const { return {(px - ox_) / scale_, (oy_ - py) / scale_}; }

    bool operator==(const TPaneView&) const = default;

private:
    int w_, h_;
    double scale_ = 1, ox_ = 0, oy_ = 0;  // pane = (ox + x·scale, oy − y·scale)
};
