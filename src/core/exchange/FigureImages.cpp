/*
 * Turns a stored circle, arc or circular solid into its image by passing its centre, radius,
 * flatness, tilt and angles to MapCurve, after testing the record itself for finite values and a
 * size that does not vanish.
 */
#include "exchange/FigureImages.h"

#include <cmath>

#include "geometry/EllipseArc.h"
#include "geometry/FigureTolerance.h"

namespace {

template <class Solid>
bool SolidImage(const TMapParts& map, const Solid& e, TMappedCurve& m) {
    if (!AllFinite(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da) || CircleVanishes(e.cr, e.he)) return false;
    m = MapCurve(map, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, SolidEndAngle(e.sa, e.da));
    return true;
}

}  // namespace

bool CircleImage(const TMapParts& map, const TJwwEntCircle& e, TMappedCurve& m, bool& circle) {
    if (!AllFinite(e.cx, e.cy, e.cr) || RadiusVanishes(e.cr)) return false;
    m = MapCurve(map, e.cx, e.cy, e.cr, 1.0, 0.0, 0.0, 360.0);
    circle = FactorsOfOneSize(map);
    // The radius comes straight from the record; a mirror's negative factor must not make it
    // negative: radius 5 under factors -2 and 2 gives 10.
    if (circle) m.r = e.cr * std::fabs(map.sx);
    return true;
}

bool CurveImage(const TMapParts& map, const TJwwEntArc& e, TMappedCurve& m) {
    if (!AllFinite(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka) || RadiusVanishes(e.cr) || Vanishes(e.he)) return false;
    m = MapCurve(map, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.ea);
    return true;
}

bool CurveImage(const TMapParts& map, const TJwwEntSldC& e, TMappedCurve& m) { return SolidImage(map, e, m); }
bool CurveImage(const TMapParts& map, const TJwwEntSldD& e, TMappedCurve& m) { return SolidImage(map, e, m); }
