// The extent of stored figures: corners for the straight ones, the swept
// part's box for the curves.
#include "exchange/FigureExtent.h"

#include <algorithm>

#include "exchange/FigureKinds.h"
#include "geometry/EllipseArc.h"
#include "geometry/FigureTolerance.h"

namespace {

class Box {
public:
    bool any = false;
    TExtent e;

    void Add(double x, double y) {
        if (!AllFinite(x, y)) return;
        // The first point sets all four bounds; growing from the zeros of a fresh TExtent would
        // draw the origin into the extent.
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
        // The tilt `ka` comes last for MakeEllipseArc but before the angles in this method's own
        // parameters; swapping them would compile unnoticed.
        TEllipseArc a;
        if (!MakeEllipseArc(cx, cy, r, he, sa, ea, ka, a)) return;
        Add(a.x0, a.y0);
        Add(a.x1, a.y1);
        // A sector of radius 10 about (0, 0) from 30 to 60 degrees has an arc spanning about (5,
        // 5) to (8.66, 8.66); the centre stretches that to (0, 0).
        if (centre && !a.whole) Add(cx, cy);
    }

    template <class Solid>
    void Circular(const Solid& s) {
        if (CircleVanishes(s.cr, s.he)) return;
        Curve(s.cx, s.cy, s.cr, s.he, s.ka, s.sa, SolidEndAngle(s.sa, s.da), true);
    }

    // The straight figures by their corners, all finite or none.
    template <class R>
    void Corners(const R& e) {
        bool finite = true;
        EachPlace(e, [&finite](double x, double y) { finite = finite && AllFinite(x, y); });
        if (finite) EachPlace(e, [this](double x, double y) { Add(x, y); });
    }

    void Figure(const TJwwEntLine& e) {
        if (!PointsCoincide(e.x1, e.y1, e.x2, e.y2)) Corners(e);
    }
    void Figure(const TJwwEntSld2& e) {
        if (!PointsCoincide(e.x1, e.y1, e.x2, e.y2)) Corners(e);
    }
    void Figure(const TJwwEntSld3& e) { Corners(e); }
    void Figure(const TJwwEntSld4& e) { Corners(e); }
    void Figure(const TJwwEntCircle& e) { Curve(e.cx, e.cy, e.cr, 1.0, 0.0, 0.0, 360.0, false); }
    void Figure(const TJwwEntArc& e) { Curve(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.ea, false); }
    void Figure(const TJwwEntPnt& e) { Add(e.px, e.py); }
    void Figure(const TJwwEntSldC& e) { Circular(e); }
    void Figure(const TJwwEntSldD& e) { Circular(e); }
    template <class R>
    void Figure(const R&) {}  // texts, marks, dimensions, block insertions
};

// The kinds that take part.
constexpr int32_t kKinds[] = {kKindLine,   kKindCircle, kKindArc,    kKindPoint,  kKindSolid2, kKindSolid3,
                              kKindSolid4, kKindSolidC, kKindSolidE, kKindSolidO, kKindSolidG};

}  // namespace

bool FiguresExtent(const TJGdata& g, TExtent& box) {
    Box b;
    EachStored(g, kKinds, [&b](int32_t, const auto& e, int32_t) { b.Figure(e); });
    if (!b.any) return false;
    box = b.e;
    return true;
}
