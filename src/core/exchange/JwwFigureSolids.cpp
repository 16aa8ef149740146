// Solids: two-, three- and four-point solids and the circular solids.
#include <utility>

#include "exchange/JwwCommandText.h"
#include "exchange/JwwGaibu.h"
#include "geometry/FigureTolerance.h"

// Checks solids and passes them to the sink when one is set, otherwise to the command buffer as
// text lines. The checks come first on both routes, so a sink receives no figure that the buffer
// would refuse. Quadrilaterals with coinciding corners go through S_Solid3, which repeats the
// checks and chooses the route itself.
void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
    if (!AllFinite(x1, y1, x2, y2) || PointsCoincide(x1, y1, x2, y2)) return;
    if (t_Sink) {
        // The sink takes separate x and y arrays with a corner count; these arrays live only until
        // the call returns.
        const double x[2] = {x1, x2}, y[2] = {y1, y2};
        return t_Sink->Solid(x, y, 2);
    }
    SendMem(Fields(u"sl", x1, y1, x2, y2));
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
    if (!AllFinite(x1, y1, x2, y2, x3, y3) || PointsCoincide(x1, y1, x2, y2) || PointsCoincide(x2, y2, x3, y3) ||
        PointsCoincide(x3, y3, x1, y1))
        return;
    if (t_Sink) {
        const double x[3] = {x1, x2, x3}, y[3] = {y1, y2, y3};
        return t_Sink->Solid(x, y, 3);
    }
    SendMem(Fields(u"sl", x1, y1, x2, y2, x3, y3));
}

// Coinciding corners reduce the quadrilateral to the triangle of the other
// three; coinciding opposite corners leave no area at all.
void TJGdata::S_Solid4(double x1, double y1, double x2, double y2,
                       double x3, double y3, double x4, double y4) {
    // Tested before the reduction, so ReduceQuad compares finite coordinates only.
    if (!AllFinite(x1, y1, x2, y2, x3, y3, x4, y4)) return;
    const double x[4] = {x1, x2, x3, x4}, y[4] = {y1, y2, y3, y4};
    const QuadReduction r = ReduceQuad(x, y);
    if (r.corners == 3) {
        // Indices of the corners that remain: 0, 2, 3 would pass on the first, third and fourth
        // points.
        const int* k = r.keep;
        S_Solid3(x[k[0]], y[k[0]], x[k[1]], y[k[1]], x[k[2]], y[k[2]]);
    } else if (r.corners == 4) {
        // A corner count other than 3 or 4 falls through both branches and sends nothing.
        if (t_Sink) return t_Sink->Solid(x, y, 4);
        SendMem(Fields(u"sl", x1, y1, x2, y2, x3, y3, x4, y4));
    }
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       int32_t cod) {
    if (!AllFinite(x, y, r, h, ka, sa, da) || CircleVanishes(r, h)) return;
    if (cod != -1 && cod != 0 && cod != 5 && cod != 100) return;
    // The code is checked but not handed on: a sink cannot tell 0 from 100. The closing 0 fills
    // the place where the ring solids pass ri.
    if (t_Sink) return t_Sink->CurvedSolid(u'c', x, y, r, h, ka, sa, da, 0);
    std::u16string line = Fields(u"sc", x, y, r, h, ka, sa, da);
    AppendInt(line, cod);
    SendMem(std::move(line));
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       int32_t cod) {
    if (!AllFinite(x, y, r, h, ka, sa, da) || CircleVanishes(r, h)) return;
    if (cod != 0 && cod != 100) return;
    // The sink's letter follows the command keyword "se", not the method name.
    if (t_Sink) return t_Sink->CurvedSolid(u'e', x, y, r, h, ka, sa, da, 0);
    std::u16string line = Fields(u"se", x, y, r, h, ka, sa, da);
    AppendInt(line, cod);
    SendMem(std::move(line));
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
    if (!AllFinite(x, y, r, h, ka, sa, da, ri) || RingVanishes(r, h, ri)) return;
    // Here the last argument is the real inner radius, already known to be above 1e-10 and below
    // r.
    if (t_Sink) return t_Sink->CurvedSolid(u'o', x, y, r, h, ka, sa, da, ri);
    SendMem(Fields(u"so", x, y, r, h, ka, sa, da, ri));
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
    if (!AllFinite(x, y, r, h, ka, sa, da, ri) || RingVanishes(r, h, ri)) return;
    if (t_Sink) return t_Sink->CurvedSolid(u'g', x, y, r, h, ka, sa, da, ri);
    SendMem(Fields(u"sg", x, y, r, h, ka, sa, da, ri));
}
