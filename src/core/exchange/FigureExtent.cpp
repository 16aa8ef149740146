// The extent of stored figures: corners for the straight ones, the swept
// part's box for the curves.
#include "exchange/FigureExtent.h"

#include <algorithm>

#include "geometry/EllipseArc.h"
#include "geometry/FigureTolerance.h"

namespace {

class Box {
public:
    bool any = false;
    TExtent e;

    void Add(double x, double y) {
        if (!AllFinite(x, y)) return;
        if (!any) {
            e = {x, y, x, y};
            any = true;
            return;
        }
        e.x0 = std::min(e.x0, x), e.y0 = std::min(e.y0, y);
        e.x1 = std::max(e.x1, x), e.y1 = std::max(e.y1, y);
    }

    // A curve of the arc record's fields; with `centre`, a sector: the
    // centre too unless the curve is whole.
    void Curve(double cx, double cy, double r, double he, double ka, double sa, double ea, bool centre) {
        TEllipseArc a;
        if (!MakeEllipseArc(cx, cy, r, he, sa, ea, ka, a)) return;
        Add(a.x0, a.y0);
        Add(a.x1, a.y1);
        if (centre && !a.whole) Add(cx, cy);
    }

    template <class Solid>
    void Circular(const Solid& s) {
        if (CircleVanishes(s.cr, s.he)) return;
        Curve(s.cx, s.cy, s.cr, s.he, s.ka, s.sa, SolidEndAngle(s.sa, s.da), true);
    }
};

}  // namespace

bool FiguresExtent(const TJGdata& g, TExtent& box) {
    Box b;
    for (int32_t i = 0; i < g.EntLineN; ++i) {
        const TJwwEntLine& e = g.EntLine[static_cast<size_t>(i)];
        if (!AllFinite(e.x1, e.y1, e.x2, e.y2) || PointsCoincide(e.x1, e.y1, e.x2, e.y2)) continue;
        b.Add(e.x1, e.y1);
        b.Add(e.x2, e.y2);
    }
    for (int32_t i = 0; i < g.EntCircN; ++i) {
        const TJwwEntCircle& e = g.EntCirc[static_cast<size_t>(i)];
        b.Curve(e.cx, e.cy, e.cr, 1.0, 0.0, 0.0, 360.0, false);
    }
    for (int32_t i = 0; i < g.EntArcN; ++i) {
        const TJwwEntArc& e = g.EntArc[static_cast<size_t>(i)];
        b.Curve(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.ea, false);
    }
    for (int32_t i = 0; i < g.EntPntN; ++i) b.Add(g.EntPnt[static_cast<size_t>(i)].px, g.EntPnt[static_cast<size_t>(i)].py);
    for (int32_t i = 0; i < g.EntSld2N; ++i) {
        const TJwwEntSld2& e = g.EntSld2[static_cast<size_t>(i)];
        if (!AllFinite(e.x1, e.y1, e.x2, e.y2) || PointsCoincide(e.x1, e.y1, e.x2, e.y2)) continue;
        b.Add(e.x1, e.y1);
        b.Add(e.x2, e.y2);
    }
    for (int32_t i = 0; i < g.EntSld3N; ++i) {
        const TJwwEntSld3& e = g.EntSld3[static_cast<size_t>(i)];
        if (!AllFinite(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3)) continue;
        b.Add(e.x1, e.y1);
        b.Add(e.x2, e.y2);
        b.Add(e.x3, e.y3);
    }
    for (int32_t i = 0; i < g.EntSld4N; ++i) {
        const TJwwEntSld4& e = g.EntSld4[static_cast<size_t>(i)];
        if (!AllFinite(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4)) continue;
        b.Add(e.x1, e.y1);
        b.Add(e.x2, e.y2);
        b.Add(e.x3, e.y3);
        b.Add(e.x4, e.y4);
    }
    for (int32_t i = 0; i < g.EntSldCN; ++i) b.Circular(g.EntSldC[static_cast<size_t>(i)]);
    for (int32_t i = 0; i < g.EntSldEN; ++i) b.Circular(g.EntSldE[static_cast<size_t>(i)]);
    for (int32_t i = 0; i < g.EntSldON; ++i) b.Circular(g.EntSldO[static_cast<size_t>(i)]);
    for (int32_t i = 0; i < g.EntSldGN; ++i) b.Circular(g.EntSldG[static_cast<size_t>(i)]);
    if (!b.any) return false;
    box = b.e;
    return true;
}
