#include "marks/MarkForm.h"

#include <algorithm>
#include <cmath>

#include "geometry/MyFuncGeometry.h"

namespace {
constexpr double kDegree = 0.017453292519943295769236907684886;

// A mark placed on a point: a rectangle's corners in the order of its
// sides (bottom left, bottom right, top right, top left), or an ellipse's
// centre in the first; and the top right corner of the mark's box.
struct TPlaced {
    double cx[4], cy[4];
    double lx, ly;
};

TPlaced Place(const TMarkForm& f, double x, double y) {
    TPlaced m{};
    if (f.mark == TMark::Circle) {
        RefCorner(f.kt, 4, x, y, f.w, f.h, f.an, m.cx[0], m.cy[0]);
        // The outline's reach along x and y: a = w/2 along the tilt, b = h/2
        // across it.
        const double a = f.w / 2, b = f.h / 2;
        const double c = std::cos(f.an * kDegree), s = std::sin(f.an * kDegree);
        m.lx = m.cx[0] + std::hypot(a * c, b * s);
        m.ly = m.cy[0] + std::hypot(a * s, b * c);
        return m;
    }
    constexpr int32_t kPositions[4] = {0, 2, 8, 6};
    for (int k = 0; k < 4; ++k) RefCorner(f.kt, kPositions[k], x, y, f.w, f.h, f.an, m.cx[k], m.cy[k]);
    m.lx = *std::max_element(m.cx, m.cx + 4);
    m.ly = *std::max_element(m.cy, m.cy + 4);
    return m;
}
}  // namespace

void PutMarkForLabel(TJGdata& store, const TMarkForm& f, double x, double y, double& lx, double& ly) {
    const TPlaced m = Place(f, x, y);
    lx = m.lx;
    ly = m.ly;
    if (f.mark == TMark::Symbol) {
        if (f.symbol && f.symbol->figures) S_MappedFigures(store, *f.symbol->figures, SymbolMapAt(f, x, y));
        return;
    }
    if (f.mark == TMark::Circle) {
        if (f.w == f.h) store.S_Circle(m.cx[0], m.cy[0], f.w / 2);
        else store.S_Arc(m.cx[0], m.cy[0], f.w / 2, 0, 360, f.h / f.w, f.an);
        return;
    }
    for (int k = 0; k < 4; ++k) store.S_Line(m.cx[k], m.cy[k], m.cx[(k + 1) % 4], m.cy[(k + 1) % 4]);
}

void PutMark(TJGdata& store, const TMarkForm& f, double x, double y) {
    double lx, ly;
    PutMarkForLabel(store, f, x, y, lx, ly);
}

void LabelCorner(const TMarkForm& f, double x, double y, double& lx, double& ly) {
    const TPlaced m = Place(f, x, y);
    lx = m.lx;
    ly = m.ly;
}

TFigureMap SymbolMapAt(const TMarkForm& f, double x, double y) {
    TFigureMap map;
    map.an = f.an;
    if (!f.symbol) return map;
    const TExtent& b = f.symbol->box;
    const double bw = b.x1 - b.x0, bh = b.y1 - b.y0;
    constexpr double kNoExtent = 1e-10;
    const bool wide = bw > kNoExtent, high = bh > kNoExtent;
    // A box of neither (never registered) keeps the symbol's size.
    map.sx = wide ? f.w / bw : high ? f.h / bh : 1;
    map.sy = high ? f.h / bh : map.sx;
    double cx, cy;
    RefCorner(f.kt, 4, x, y, f.w, f.h, f.an, cx, cy);
    // The box's centre m goes to (cx, cy): the move is that less R·S·m.
    double mx = (b.x0 + b.x1) / 2, my = (b.y0 + b.y1) / 2;
    MapPoint(map, mx, my);
    map.dx = cx - mx;
    map.dy = cy - my;
    return map;
}
