#include "exchange/FigureMap.h"

#include <algorithm>
#include <cmath>

#include "exchange/FigureExtent.h"

void MapPoint(const TFigureMap& m, double& x, double& y) {
    const double a = m.an * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
    const double u = m.sx * x, v = m.sy * y;
    x = m.dx + c * u - s * v;
    y = m.dy + s * u + c * v;
}

int32_t S_MappedFigures(TJGdata& out, const TJGdata& g, const TFigureMap& m) {
    int32_t n = 0;
    for (int32_t i = 0; i < g.EntLineN; ++i) {
        const TJwwEntLine& e = g.EntLine[static_cast<size_t>(i)];
        double x1 = e.x1, y1 = e.y1, x2 = e.x2, y2 = e.y2;
        MapPoint(m, x1, y1);
        MapPoint(m, x2, y2);
        out.S_Line(x1, y1, x2, y2);
        ++n;
    }
    for (int32_t i = 0; i < g.EntCircN; ++i) {
        const TJwwEntCircle& e = g.EntCirc[static_cast<size_t>(i)];
        double x = e.cx, y = e.cy;
        MapPoint(m, x, y);
        if (m.sx == m.sy) out.S_Circle(x, y, e.cr * m.sx);
        else out.S_Arc(x, y, e.cr * m.sx, 0, 360, m.sy / m.sx, m.an);
        ++n;
    }
    for (int32_t i = 0; i < g.EntPntN; ++i) {
        const TJwwEntPnt& e = g.EntPnt[static_cast<size_t>(i)];
        double x = e.px, y = e.py;
        MapPoint(m, x, y);
        out.S_Ten(x, y);
        ++n;
    }
    for (int32_t i = 0; i < g.EntSld3N; ++i) {
        const TJwwEntSld3& e = g.EntSld3[static_cast<size_t>(i)];
        double p[6] = {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3};
        for (int k = 0; k < 3; ++k) MapPoint(m, p[2 * k], p[2 * k + 1]);
        out.S_Solid3(p[0], p[1], p[2], p[3], p[4], p[5]);
        ++n;
    }
    for (int32_t i = 0; i < g.EntSld4N; ++i) {
        const TJwwEntSld4& e = g.EntSld4[static_cast<size_t>(i)];
        double p[8] = {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4};
        for (int k = 0; k < 4; ++k) MapPoint(m, p[2 * k], p[2 * k + 1]);
        out.S_Solid4(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
        ++n;
    }
    return n;
}

int32_t A_MappedFigures(TJGdata&, const TJGdata&, const TFigureMap&) { return 0; }

bool FiguresExtent(const TJGdata& g, TExtent& b) {
    bool any = false;
    auto add = [&](double x, double y) {
        if (!any) b = {x, y, x, y};
        any = true;
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
    };
    for (int32_t i = 0; i < g.EntLineN; ++i) {
        const TJwwEntLine& e = g.EntLine[static_cast<size_t>(i)];
        add(e.x1, e.y1);
        add(e.x2, e.y2);
    }
    for (int32_t i = 0; i < g.EntCircN; ++i) {
        const TJwwEntCircle& e = g.EntCirc[static_cast<size_t>(i)];
        add(e.cx - e.cr, e.cy - e.cr);
        add(e.cx + e.cr, e.cy + e.cr);
    }
    for (int32_t i = 0; i < g.EntPntN; ++i) add(g.EntPnt[static_cast<size_t>(i)].px, g.EntPnt[static_cast<size_t>(i)].py);
    for (int32_t i = 0; i < g.EntSld3N; ++i) {
        const TJwwEntSld3& e = g.EntSld3[static_cast<size_t>(i)];
        add(e.x1, e.y1);
        add(e.x2, e.y2);
        add(e.x3, e.y3);
    }
    for (int32_t i = 0; i < g.EntSld4N; ++i) {
        const TJwwEntSld4& e = g.EntSld4[static_cast<size_t>(i)];
        add(e.x1, e.y1);
        add(e.x2, e.y2);
        add(e.x3, e.y3);
        add(e.x4, e.y4);
    }
    return any;
}
