// Mapped figures added to a store: each figure of another store through a
// map, keeping its own attributes.
#include <algorithm>

#include "exchange/FigureMap.h"
#include "exchange/FigureMapCurves.h"
#include "geometry/EllipseArc.h"
#include "geometry/FigureTolerance.h"

namespace {

// The entry an adder appended, or null when it refused the figure.
template <class T>
T* Added(std::vector<T>& arr, int32_t before, int32_t count) {
    return count > before ? &arr[static_cast<size_t>(count) - 1] : nullptr;
}

// Each of the first `count` entries, as a copy: `to` may be the very store
// read from, growing (and moving its entries) as figures are added, and the
// figures added are not visited again.
template <class T, class F>
void Each(const std::vector<T>& arr, int32_t count, F f) {
    for (int32_t i = 0; i < count; ++i) {
        const T e = arr[static_cast<size_t>(i)];
        f(e);
    }
}

class Adder {
public:
    Adder(TJGdata& to, const TFigureMap& map) : to_(to), map_(map) {
        for (int32_t i = 0; i < to.EntLineN; ++i) curveBase_ = std::max(curveBase_, to.EntLine[static_cast<size_t>(i)].CrvNo);
    }

    int32_t added = 0;

    void Line(const TJwwEntLine& e) {
        double x1 = e.x1, y1 = e.y1, x2 = e.x2, y2 = e.y2;
        map_.Apply(x1, y1);
        map_.Apply(x2, y2);
        if (!AllFinite(x1, y1, x2, y2)) return;
        const int32_t n = to_.EntLineN;
        to_.A_Line(e.att, x1, y1, x2, y2);
        if (TJwwEntLine* a = Added(to_.EntLine, n, to_.EntLineN)) {
            a->CrvNo = e.CrvNo > 0 ? e.CrvNo + curveBase_ : 0;
            ++added;
        }
    }

    void Circle(const TJwwEntCircle& e) {
        if (!AllFinite(e.cx, e.cy, e.cr) || RadiusVanishes(e.cr)) return;
        const TMappedCurve m = MapCurve(map_, e.cx, e.cy, e.cr, 1.0, 0.0, 0.0, 360.0);
        if (FactorsOfOneSize(map_)) {
            const double r = e.cr * std::fabs(map_.sx);
            if (!AllFinite(m.cx, m.cy, r)) return;
            Count(to_.EntCircN, [&] { to_.A_Circle(e.att, m.cx, m.cy, r); });
        } else {
            AddArc(e.att, m);
        }
    }

    void Arc(const TJwwEntArc& e) {
        if (!AllFinite(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka) || RadiusVanishes(e.cr) || Vanishes(e.he)) return;
        AddArc(e.att, MapCurve(map_, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.ea));
    }

    void Point(const TJwwEntPnt& e) {
        double x = e.px, y = e.py;
        map_.Apply(x, y);
        if (!AllFinite(x, y)) return;
        Count(to_.EntPntN, [&] { to_.A_Ten(e.att, x, y); });
    }

    void Text(const TJwwEntText& e) {
        double x = e.x1, y = e.y1, dx = e.x2, dy = e.y2;
        map_.Apply(x, y);
        map_.Turn(dx, dy);
        if (!AllFinite(x, y, dx, dy)) return;
        const int32_t n = to_.EntTextN;
        to_.A_Text(e.att, e.no, x, y, dx, dy, e.st);
        if (TJwwEntText* a = Added(to_.EntText, n, to_.EntTextN)) {
            a->cc = e.cc;
            a->cn = e.cn;
            a->mw = e.mw;
            a->mh = e.mh;
            a->md = e.md;
            a->fo = e.fo;
            ++added;
        }
    }

    void Solid2(const TJwwEntSld2& e) {
        double x[2] = {e.x1, e.x2}, y[2] = {e.y1, e.y2};
        if (!Corners(x, y)) return;
        Colour(to_.EntSld2, to_.EntSld2N, e.Color, [&] { to_.A_Solid2(e.att, x[0], y[0], x[1], y[1]); });
    }

    void Solid3(const TJwwEntSld3& e) {
        double x[3] = {e.x1, e.x2, e.x3}, y[3] = {e.y1, e.y2, e.y3};
        if (!Corners(x, y)) return;
        Colour(to_.EntSld3, to_.EntSld3N, e.Color,
               [&] { to_.A_Solid3(e.att, x[0], y[0], x[1], y[1], x[2], y[2]); });
    }

    // Coinciding corners may leave a triangle: it is the figure added then.
    void Solid4(const TJwwEntSld4& e) {
        double x[4] = {e.x1, e.x2, e.x3, e.x4}, y[4] = {e.y1, e.y2, e.y3, e.y4};
        if (!Corners(x, y)) return;
        const int32_t n3 = to_.EntSld3N;
        const int32_t n4 = to_.EntSld4N;
        to_.A_Solid4(e.att, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
        TJwwEntSld4* a4 = Added(to_.EntSld4, n4, to_.EntSld4N);
        TJwwEntSld3* a3 = Added(to_.EntSld3, n3, to_.EntSld3N);
        if (a4) a4->Color = e.Color;
        if (a3) {
            a3->att = e.att;
            a3->Color = e.Color;
        }
        if (a4 || a3) ++added;
    }

    template <class Solid, class Add>
    void Circular(const Solid& e, std::vector<Solid>& arr, int32_t& count, Add add) {
        if (!AllFinite(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da) || CircleVanishes(e.cr, e.he)) return;
        const TMappedCurve m = MapCurve(map_, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, SolidEndAngle(e.sa, e.da));
        if (!AllFinite(m.cx, m.cy, m.r, m.he, m.ka, m.sa, m.ea)) return;
        Colour(arr, count, e.Color, [&] { add(m, CurveRadiusFactor(map_, e.cr, m)); });
    }

private:
    TJGdata& to_;
    const TMapParts map_;
    int32_t curveBase_ = 0;

    template <class Add>
    void Count(const int32_t& count, Add add) {
        const int32_t n = count;
        add();
        if (count > n) ++added;
    }

    template <class T, class Add>
    void Colour(std::vector<T>& arr, const int32_t& count, int32_t color, Add add) {
        const int32_t n = count;
        add();
        if (T* a = Added(arr, n, count)) {
            a->Color = color;
            ++added;
        }
    }

    // The adders refuse no flat ellipse (they make it a circle): the image
    // of a circle flattened by a zero factor is refused here.
    void AddArc(const TJwwEntAttr& att, const TMappedCurve& m) {
        if (!AllFinite(m.cx, m.cy, m.r, m.sa, m.ea, m.he, m.ka) || Vanishes(m.he)) return;
        Count(to_.EntArcN, [&] { to_.A_Arc(att, m.cx, m.cy, m.r, m.sa, m.ea, m.he, m.ka); });
    }

    template <size_t N>
    bool Corners(double (&x)[N], double (&y)[N]) const {
        for (size_t k = 0; k < N; ++k) {
            map_.Apply(x[k], y[k]);
            if (!AllFinite(x[k], y[k])) return false;
        }
        return true;
    }
};

}  // namespace

int32_t A_MappedFigures(TJGdata& to, const TJGdata& figures, const TFigureMap& map) {
    Adder a(to, map);
    const TJGdata& g = figures;
    // The counts as they stand before anything is added (a circle may be
    // added as an arc).
    const int32_t lines = g.EntLineN, circles = g.EntCircN, arcs = g.EntArcN, points = g.EntPntN,
                  texts = g.EntTextN, sld2 = g.EntSld2N, sld3 = g.EntSld3N, sld4 = g.EntSld4N, sldC = g.EntSldCN,
                  sldE = g.EntSldEN, sldO = g.EntSldON, sldG = g.EntSldGN;
    Each(g.EntLine, lines, [&](const TJwwEntLine& e) { a.Line(e); });
    Each(g.EntCirc, circles, [&](const TJwwEntCircle& e) { a.Circle(e); });
    Each(g.EntArc, arcs, [&](const TJwwEntArc& e) { a.Arc(e); });
    Each(g.EntPnt, points, [&](const TJwwEntPnt& e) { a.Point(e); });
    Each(g.EntText, texts, [&](const TJwwEntText& e) { a.Text(e); });
    Each(g.EntSld2, sld2, [&](const TJwwEntSld2& e) { a.Solid2(e); });
    Each(g.EntSld3, sld3, [&](const TJwwEntSld3& e) { a.Solid3(e); });
    Each(g.EntSld4, sld4, [&](const TJwwEntSld4& e) { a.Solid4(e); });
    Each(g.EntSldC, sldC, [&](const TJwwEntSldC& e) {
        a.Circular(e, to.EntSldC, to.EntSldCN, [&](const TMappedCurve& m, double) {
            to.A_SolidC(e.att, m.cx, m.cy, m.r, m.he, m.ka, m.sa, e.da, e.fl);
        });
    });
    Each(g.EntSldE, sldE, [&](const TJwwEntSldC& e) {
        a.Circular(e, to.EntSldE, to.EntSldEN, [&](const TMappedCurve& m, double) {
            to.A_SolidD(e.att, m.cx, m.cy, m.r, m.he, m.ka, m.sa, e.da, e.fl);
        });
    });
    Each(g.EntSldO, sldO, [&](const TJwwEntSldD& e) {
        a.Circular(e, to.EntSldO, to.EntSldON, [&](const TMappedCurve& m, double f) {
            to.A_SolidO(e.att, m.cx, m.cy, m.r, m.he, m.ka, m.sa, e.da, e.ri * f);
        });
    });
    Each(g.EntSldG, sldG, [&](const TJwwEntSldD& e) {
        a.Circular(e, to.EntSldG, to.EntSldGN, [&](const TMappedCurve& m, double f) {
            to.A_SolidG(e.att, m.cx, m.cy, m.r, m.he, m.ka, m.sa, e.da, e.ri * f);
        });
    });
    return a.added;
}
