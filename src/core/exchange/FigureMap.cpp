// Mapped figures as commands: each figure of a store through a map, in the
// writer's current state.
#include "exchange/FigureMap.h"

#include <cmath>

#include "exchange/FigureImages.h"
#include "exchange/FigureKinds.h"
#include "geometry/FigureTolerance.h"
#include "helpers/MyFunc.h"

namespace {

// A record's places through the map.
template <class R>
R Placed(const R& e, const TMapParts& map) {
    // EachPlace hands out references into the copy, so Apply changes the coordinates in place and
    // every other field stays as stored.
    R m = e;
    EachPlace(m, [&map](double& x, double& y) { map.Apply(x, y); });
    return m;
}

// Follows the curve number from one segment to the next and writes a frame only where it changes:
// numbers 0, 3, 3, 5 give a bare line, a block of two lines, then a block of one. Segments of one
// curve must therefore be neighbours in the store, or the curve goes out in several blocks.
void Segments(TJGdata& out, const TJGdata& g, const TMapParts& map) {
    int32_t curve = 0;  // the curve whose "pl" block is open
    for (int32_t i = 0; i < g.EntLineN; ++i) {
        const TJwwEntLine& e = g.EntLine[static_cast<size_t>(i)];
        // A negative number counts as 0, no curve, so the comparisons below see one value for all
        // loose segments.
        const int32_t crv = e.CrvNo > 0 ? e.CrvNo : 0;
        if (crv != curve) {
            // Close before open: where curve 5 follows curve 3 directly, both happen at the same
            // segment.
            if (curve > 0) out.S_PLineEnd();
            if (crv > 0) out.S_PLineStart();
            curve = crv;
        }
        const TJwwEntLine m = Placed(e, map);
        out.S_Line(m.x1, m.y1, m.x2, m.y2);
    }
    // A curve that reaches the last segment has no later change of number to close its block.
    if (curve > 0) out.S_PLineEnd();
}

void Circles(TJGdata& out, const TJGdata& g, const TMapParts& map) {
    // Shared by both loops and left as it was when an image is refused, so it may be read only
    // after a true result.
    TMappedCurve m;
    for (int32_t i = 0; i < g.EntCircN; ++i) {
        bool circle = false;
        if (!CircleImage(map, g.EntCirc[static_cast<size_t>(i)], m, circle)) continue;
        if (circle)
            out.S_Circle(m.cx, m.cy, m.r);
        else
            out.S_Arc(m.cx, m.cy, m.r, m.sa, m.ea, m.he, m.ka);
    }
    for (int32_t i = 0; i < g.EntArcN; ++i)
        if (CurveImage(map, g.EntArc[static_cast<size_t>(i)], m)) out.S_Arc(m.cx, m.cy, m.r, m.sa, m.ea, m.he, m.ka);
}

void Points(TJGdata& out, const TJGdata& g, const TMapParts& map) {
    for (int32_t i = 0; i < g.EntPntN; ++i) {
        const TJwwEntPnt m = Placed(g.EntPnt[static_cast<size_t>(i)], map);
        out.S_Ten(m.px, m.py);
    }
}

// The text settings the caller left, put back once the texts are out.
struct TextState {
    // A set flag marks a setting the caller had not yet told the host; Restore chooses its branch
    // by it.
    bool flgMjs, flgMbs, flgFont;
    int32_t mjs, mjsC, mbs;
    double mjsW, mjsH, mjsD;
    std::u16string font;

    // Must be taken before the first S_Mjs, S_Mbs or S_Font of the run, which replace the values
    // copied here.
    explicit TextState(const TJGdata& g)
        : flgMjs(g.w_FlgMjs), flgMbs(g.w_FlgMbs), flgFont(g.w_FlgFont), mjs(g.w_Mjs), mjsC(g.w_MjsC),
          mbs(g.w_Mbs), mjsW(g.w_MjsW), mjsH(g.w_MjsH), mjsD(g.w_MjsD), font(g.w_Font) {}

    // What the caller had told the host is told again where it changed;
    // what it had not told yet goes back to the host's current settings
    // (the base point, which has none, is forced on its next command).
    void Restore(TJGdata& g) const {
        if (flgMjs)
            g.S_Mjs(-1, 0, 0, 0, 0, 0);
        else
            g.S_Mjs(mjs, mjsW, mjsH, mjsD, mjsC, 0);
        if (flgMbs)
            g.w_FlgMbs = true;
        else
            g.S_Mbs(mbs);
        g.S_Font(flgFont ? std::u16string() : font);
    }
};

void Texts(TJGdata& out, const TJGdata& g, const TMapParts& map) {
    if (g.EntTextN <= 0) return;
    const TextState caller(out);
    bool written = false;
    for (int32_t i = 0; i < g.EntTextN; ++i) {
        const TJwwEntText& e = g.EntText[static_cast<size_t>(i)];
        // The second point of a text record is a direction, not a place: it is turned but never
        // moved or scaled.
        double x = e.x1, y = e.y1, dx = e.x2, dy = e.y2;
        map.Apply(x, y);
        map.Turn(dx, dy);
        // Tested before any setting is written, so a text that is dropped leaves no stray setting
        // commands behind.
        if (!AllFinite(x, y, dx, dy) || DirectionVanishes(dx, dy) || DelSpace(e.st).empty()) continue;
        // Kinds 1 to 10 go by their number alone; any other goes out as kind 0 with the record's
        // own sizes. The colour is the writer's, not the record's.
        if (e.cn >= 1 && e.cn <= 10)
            out.S_Mjs(e.cn, 0, 0, 0, 0, 0);
        else
            out.S_Mjs(0, e.mw, e.mh, e.md, out.w_FlgCol ? out.CurCol : out.w_Col, 0);
        // Kind, base point and font must all come before S_Text, as they apply to the text that
        // follows.
        out.S_Mbs(e.cc);
        out.S_Font(e.fo);
        out.S_Text(e.no, x, y, dx, dy, e.st);
        written = true;
    }
    // When every text was dropped the caller's settings are untouched, and restoring them would
    // only add commands.
    if (written) caller.Restore(out);
}

// Each corner is mapped on its own and no image is tested here; degenerate ones are left to the
// solid commands to drop.
void CornerSolids(TJGdata& out, const TJGdata& g, const TMapParts& map) {
    for (int32_t i = 0; i < g.EntSld2N; ++i) {
        const TJwwEntSld2 m = Placed(g.EntSld2[static_cast<size_t>(i)], map);
        out.S_Solid2(m.x1, m.y1, m.x2, m.y2);
    }
    for (int32_t i = 0; i < g.EntSld3N; ++i) {
        const TJwwEntSld3 m = Placed(g.EntSld3[static_cast<size_t>(i)], map);
        out.S_Solid3(m.x1, m.y1, m.x2, m.y2, m.x3, m.y3);
    }
    for (int32_t i = 0; i < g.EntSld4N; ++i) {
        const TJwwEntSld4 m = Placed(g.EntSld4[static_cast<size_t>(i)], map);
        out.S_Solid4(m.x1, m.y1, m.x2, m.y2, m.x3, m.y3, m.x4, m.y4);
    }
}

// The image's start in m.sa; the image spans the original's "da" from it.
void CircularSolids(TJGdata& out, const TJGdata& g, const TMapParts& map) {
    TMappedCurve m;
    for (int32_t i = 0; i < g.EntSldCN; ++i) {
        const TJwwEntSldC& e = g.EntSldC[static_cast<size_t>(i)];
        if (CurveImage(map, e, m)) out.S_SolidC(m.cx, m.cy, m.r, m.he, m.ka, m.sa, e.da, e.fl);
    }
    for (int32_t i = 0; i < g.EntSldEN; ++i) {
        // These records share the type of "sc" and differ only in the array and the command.
        const TJwwEntSldC& e = g.EntSldE[static_cast<size_t>(i)];
        if (CurveImage(map, e, m)) out.S_SolidD(m.cx, m.cy, m.r, m.he, m.ka, m.sa, e.da, e.fl);
    }
    for (int32_t i = 0; i < g.EntSldON; ++i) {
        const TJwwEntSldD& e = g.EntSldO[static_cast<size_t>(i)];
        // CurveImage does not look at the inner radius, so the ring is tested separately, on the
        // record's own sizes. The inner radius then takes the outer one's factor: 10 and 4 under a
        // uniform factor of 2 become 20 and 8.
        if (CurveImage(map, e, m) && !RingVanishes(e.cr, e.he, e.ri))
            out.S_SolidO(m.cx, m.cy, m.r, m.he, m.ka, m.sa, e.da, e.ri * CurveRadiusFactor(map, e.cr, m));
    }
    for (int32_t i = 0; i < g.EntSldGN; ++i) {
        const TJwwEntSldD& e = g.EntSldG[static_cast<size_t>(i)];
        if (CurveImage(map, e, m) && !RingVanishes(e.cr, e.he, e.ri))
            out.S_SolidG(m.cx, m.cy, m.r, m.he, m.ka, m.sa, e.da, e.ri * CurveRadiusFactor(map, e.cr, m));
    }
}

}  // namespace

int32_t S_MappedFigures(TJGdata& out, const TJGdata& figures, const TFigureMap& map) {
    // The result is the growth of this count, so it includes curve frames and text settings and
    // can exceed the number of figures.
    const int32_t before = out.t_MemN;
    const TMapParts parts(map);
    Segments(out, figures, parts);
    Circles(out, figures, parts);
    Points(out, figures, parts);
    Texts(out, figures, parts);
    CornerSolids(out, figures, parts);
    CircularSolids(out, figures, parts);
    return out.t_MemN - before;
}
