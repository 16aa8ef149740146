// Mapped figures added to a store: each figure of another store through a
// map, keeping its own attributes.
#include <algorithm>
#include <iterator>

#include "exchange/FigureImages.h"
#include "exchange/FigureKinds.h"
#include "exchange/FigureMap.h"
#include "geometry/FigureTolerance.h"

namespace {

// The entry an adder appended, or null when it refused the figure.
template <class T>
T* Added(std::vector<T>& arr, int32_t before, int32_t count) {
    // The pointer goes into the vector and holds until the next figure is added to that list, so
    // it must be used at once and not kept.
    return count > before ? &arr[static_cast<size_t>(count) - 1] : nullptr;
}

class Adder {
public:
    Adder(TJGdata& to, const TFigureMap& map) : to_(to), map_(map) {
        // The highest curve number is taken once, before anything is added. Were it to follow the
        // new segments, one curve would be torn into several numbers when a store is added to
        // itself.
        for (int32_t i = 0; i < to.EntLineN; ++i) curveBase_ = std::max(curveBase_, to.EntLine[static_cast<size_t>(i)].CrvNo);
    }

    int32_t added = 0;

    void Add(const TJwwEntLine& e, int32_t) {
        TJwwEntLine m = e;
        if (!Placed(m)) return;
        Stamped(to_.EntLine, to_.EntLineN, [&] { to_.A_Line(e.att, m.x1, m.y1, m.x2, m.y2); },
                [&](TJwwEntLine& a) { a.CrvNo = e.CrvNo > 0 ? e.CrvNo + curveBase_ : 0; });
    }

    void Add(const TJwwEntCircle& e, int32_t) {
        TMappedCurve m;
        bool circle = false;
        if (!CircleImage(map_, e, m, circle)) return;
        if (!circle) return AddArc(e.att, m);
        if (!AllFinite(m.cx, m.cy, m.r)) return;
        Count(to_.EntCircN, [&] { to_.A_Circle(e.att, m.cx, m.cy, m.r); });
    }

    void Add(const TJwwEntArc& e, int32_t) {
        TMappedCurve m;
        if (CurveImage(map_, e, m)) AddArc(e.att, m);
    }

    void Add(const TJwwEntPnt& e, int32_t) {
        TJwwEntPnt m = e;
        if (!Placed(m)) return;
        Count(to_.EntPntN, [&] { to_.A_Ten(e.att, m.px, m.py); });
    }

    void Add(const TJwwEntText& e, int32_t) {
        TJwwEntText m = e;
        map_.Turn(m.x2, m.y2);
        if (!Placed(m) || !AllFinite(m.x2, m.y2)) return;
        Stamped(to_.EntText, to_.EntTextN, [&] { to_.A_Text(e.att, e.no, m.x1, m.y1, m.x2, m.y2, e.st); },
                [&](TJwwEntText& a) {
                    a.cc = e.cc;
                    a.cn = e.cn;
                    a.mw = e.mw;
                    a.mh = e.mh;
                    a.md = e.md;
                    a.fo = e.fo;
                });
    }

    void Add(const TJwwEntSld2& e, int32_t) {
        TJwwEntSld2 m = e;
        if (!Placed(m)) return;
        Colour(to_.EntSld2, to_.EntSld2N, e.Color, [&] { to_.A_Solid2(e.att, m.x1, m.y1, m.x2, m.y2); });
    }

    void Add(const TJwwEntSld3& e, int32_t) {
        TJwwEntSld3 m = e;
        if (!Placed(m)) return;
        Colour(to_.EntSld3, to_.EntSld3N, e.Color, [&] { to_.A_Solid3(e.att, m.x1, m.y1, m.x2, m.y2, m.x3, m.y3); });
    }

    // Coinciding corners may leave a triangle: it is the figure added then.
    void Add(const TJwwEntSld4& e, int32_t) {
        TJwwEntSld4 m = e;
        if (!Placed(m)) return;
        const int32_t n3 = to_.EntSld3N;
        const int32_t n4 = to_.EntSld4N;
        to_.A_Solid4(e.att, m.x1, m.y1, m.x2, m.y2, m.x3, m.y3, m.x4, m.y4);
        TJwwEntSld4* a4 = Added(to_.EntSld4, n4, to_.EntSld4N);
        TJwwEntSld3* a3 = Added(to_.EntSld3, n3, to_.EntSld3N);
        if (a4) a4->Color = e.Color;
        if (a3) {
            a3->att = e.att;
            a3->Color = e.Color;
        }
        if (a4 || a3) ++added;
    }

    // "sc" or "se".
    void Add(const TJwwEntSldC& e, int32_t kind) {
        const bool c = kind == kKindSolidC;
        Circular(e, c ? to_.EntSldC : to_.EntSldE, c ? to_.EntSldCN : to_.EntSldEN, [&](const TMappedCurve& m, double) {
            if (c)
                to_.A_SolidC(e.att, m.cx, m.cy, m.r, m.he, m.ka, m.sa, e.da, e.fl);
            else
                to_.A_SolidD(e.att, m.cx, m.cy, m.r, m.he, m.ka, m.sa, e.da, e.fl);
        });
    }

    // "so" or "sg": the inner radius scaled with the outer one.
    void Add(const TJwwEntSldD& e, int32_t kind) {
        const bool o = kind == kKindSolidO;
        Circular(e, o ? to_.EntSldO : to_.EntSldG, o ? to_.EntSldON : to_.EntSldGN, [&](const TMappedCurve& m, double f) {
            if (o)
                to_.A_SolidO(e.att, m.cx, m.cy, m.r, m.he, m.ka, m.sa, e.da, e.ri * f);
            else
                to_.A_SolidG(e.att, m.cx, m.cy, m.r, m.he, m.ka, m.sa, e.da, e.ri * f);
        });
    }

    template <class R>
    void Add(const R&, int32_t) {}  // marks, dimensions, block insertions: no part of a symbol

private:
    TJGdata& to_;
    const TMapParts map_;
    int32_t curveBase_ = 0;

    // Adds through `add`; the entry it appended, if any, is finished by `finish`.
    template <class T, class Add, class Finish>
    void Stamped(std::vector<T>& arr, const int32_t& count, Add add, Finish finish) {
        const int32_t n = count;
        add();
        if (T* a = Added(arr, n, count)) {
            finish(*a);
            ++added;
        }
    }

    // `count` is a reference to the store's own counter, so it can be read again after `add` has
    // run. Passed by value it would not change and no figure would be counted.
    template <class Add>
    void Count(const int32_t& count, Add add) {
        const int32_t n = count;
        add();
        if (count > n) ++added;
    }

    template <class T, class Add>
    void Colour(std::vector<T>& arr, const int32_t& count, int32_t color, Add add) {
        Stamped(arr, count, add, [color](T& a) { a.Color = color; });
    }

    template <class Solid, class Add>
    void Circular(const Solid& e, std::vector<Solid>& arr, int32_t& count, Add add) {
        TMappedCurve m;
        if (!CurveImage(map_, e, m) || !AllFinite(m.cx, m.cy, m.r, m.he, m.ka, m.sa, m.ea)) return;
        Colour(arr, count, e.Color, [&] { add(m, CurveRadiusFactor(map_, e.cr, m)); });
    }

    // The adders refuse no flat ellipse (they make it a circle): the image
    // of a circle flattened by a zero factor is refused here.
    void AddArc(const TJwwEntAttr& att, const TMappedCurve& m) {
        if (!AllFinite(m.cx, m.cy, m.r, m.sa, m.ea, m.he, m.ka) || Vanishes(m.he)) return;
        Count(to_.EntArcN, [&] { to_.A_Arc(att, m.cx, m.cy, m.r, m.sa, m.ea, m.he, m.ka); });
    }

    // The record's places through the map; false at the first that is not finite.
    template <class R>
    bool Placed(R& e) const {
        bool finite = true;
        EachPlace(e, [&](double& x, double& y) {
            if (!finite) return;
            map_.Apply(x, y);
            finite = AllFinite(x, y);
        });
        return finite;
    }
};

// The kinds mapped, in the order they are added.
constexpr int32_t kKinds[] = {kKindLine,   kKindCircle, kKindArc,    kKindPoint,  kKindText,  kKindSolid2,
                              kKindSolid3, kKindSolid4, kKindSolidC, kKindSolidE, kKindSolidO, kKindSolidG};

}  // namespace

int32_t A_MappedFigures(TJGdata& to, const TJGdata& figures, const TFigureMap& map) {
    Adder a(to, map);
    const TJGdata& g = figures;
    // The counts as they stand before anything is added (a circle may be
    // added as an arc): `to` may be the very store read from, growing (and
    // moving its entries) as figures are added, and the figures added are
    // not visited again. Each entry is read as a copy for the same reason.
    int32_t counts[std::size(kKinds)] = {};
    for (size_t k = 0; k < std::size(kKinds); ++k) WithKind(kKinds[k], [&](auto, auto count) { counts[k] = g.*count; });
    for (size_t k = 0; k < std::size(kKinds); ++k)
        WithKind(kKinds[k], [&](auto array, auto) {
            for (int32_t i = 0; i < counts[k]; ++i) {
                const auto e = (g.*array)[static_cast<size_t>(i)];
                a.Add(e, kKinds[k]);
            }
        });
    return a.added;
}
