#include "tool/MarkForm.h"

#include <algorithm>
#include <cmath>

#include "geometry/MyFuncGeometry.h"

namespace {
constexpr double kDegree = 0.017453292519943295769236907684886;

// The corners in the order of the sides: bottom left, bottom right, top
// right, top left.
void Corners(const TMarkForm& f, double x, double y, double (&cx)[4], double (&cy)[4]) {
    constexpr int32_t kPositions[4] = {0, 2, 8, 6};
    for (int k = 0; k < 4; ++k) RefCorner(f.kt, kPositions[k], x, y, f.w, f.h, f.an, cx[k], cy[k]);
}

// The top right corner of the corners' box.
void TopRight(const double (&cx)[4], const double (&cy)[4], double& lx, double& ly) {
    lx = *std::max_element(cx, cx + 4);
    ly = *std::max_element(cy, cy + 4);
}

// The centre of the ellipse and the top right corner of its box.
void EllipseAt(const TMarkForm& f, double x, double y, double& cx, double& cy, double& lx, double& ly) {
    RefCorner(f.kt, 4, x, y, f.w, f.h, f.an, cx, cy);
    // The outline's reach along x and y: a = w/2 along the tilt, b = h/2
    // across it.
    const double a = f.w / 2, b = f.h / 2;
    const double c = std::cos(f.an * kDegree), s = std::sin(f.an * kDegree);
    lx = cx + std::hypot(a * c, b * s);
    ly = cy + std::hypot(a * s, b * c);
}
}  // namespace

void PutMarkForLabel(TJGdata& store, const TMarkForm& f, double x, double y, double& lx, double& ly) {
    if (f.mark == TMark::Circle) {
        double cx, cy;
        EllipseAt(f, x, y, cx, cy, lx, ly);
        if (f.w == f.h) store.S_Circle(cx, cy, f.w / 2);
        else store.S_Arc(cx, cy, f.w / 2, 0, 360, f.h / f.w, f.an);
        return;
    }
    double cx[4], cy[4];
    Corners(f, x, y, cx, cy);
    for (int k = 0; k < 4; ++k) store.S_Line(cx[k], cy[k], cx[(k + 1) % 4], cy[(k + 1) % 4]);
    TopRight(cx, cy, lx, ly);
}

void PutMark(TJGdata& store, const TMarkForm& f, double x, double y) {
    double lx, ly;
    PutMarkForLabel(store, f, x, y, lx, ly);
}

void LabelCorner(const TMarkForm& f, double x, double y, double& lx, double& ly) {
    if (f.mark == TMark::Circle) {
        double cx, cy;
        EllipseAt(f, x, y, cx, cy, lx, ly);
        return;
    }
    double cx[4], cy[4];
    Corners(f, x, y, cx, cy);
    TopRight(cx, cy, lx, ly);
}
