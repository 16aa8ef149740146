/*
 * Turns the store's circles and arcs into one list of curves, without dimension parts and those
 * MakeEllipseArc refuses.
 */
#include "crossings/CurveFigures.h"

TJobFigures JobFiguresOf(const TJGdata& store) {
    // Borrowed pointers: they hold only until the store's vectors reallocate or go away.
    return {store.EntLine.data(), store.EntLineN, store.EntCirc.data(), store.EntCircN,
            store.EntArc.data(),  store.EntArcN};
}

bool CurveOf(const TJwwEntCircle& c, TEllipseArc& out) {
    return !DimensionPart(c.att) && MakeEllipseArc(c.cx, c.cy, c.cr, 1.0, 0.0, 360.0, 0.0, out);
}

bool CurveOf(const TJwwEntArc& a, TEllipseArc& out) {
    return !DimensionPart(a.att) && MakeEllipseArc(a.cx, a.cy, a.cr, a.he, a.sa, a.ea, a.ka, out);
}

std::vector<TEllipseArc> TakingCurves(const TJobFigures& f) {
    std::vector<TEllipseArc> t;
    TEllipseArc e;
    for (int32_t k = 0; k < f.circleN; ++k) {
        if (!CurveOf(f.circles[k], e)) continue;
        t.push_back(e);
    }
    for (int32_t k = 0; k < f.arcN; ++k) {
        if (!CurveOf(f.arcs[k], e)) continue;
        // Places count taken curves only: after two circles, with arc 0 refused, arc 1 gets index
        // 2.
        t.push_back(e);
    }
    return t;
}
