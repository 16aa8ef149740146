// Internal to the figure map: the image of a stored curve record, for the
// commands (FigureMap.cpp) and the adders (FigureMapAdd.cpp) alike. Each is
// false, `m` untouched, for a record that the figure commands would drop as
// it stands (not finite, or of no size); the image itself may still be
// degenerate or not finite: the caller's command or test decides.
#pragma once

#include "exchange/FigureMapCurves.h"

// A circle: `circle` when the map keeps it one (factors of one size), then
// m.r is its radius, the record's times the factor; else `m` the ellipse.
bool CircleImage(const TMapParts& map, const TJwwEntCircle& e, TMappedCurve& m, bool& circle);

bool CurveImage(const TMapParts& map, const TJwwEntArc& e, TMappedCurve& m);

// A circular solid's curve, from "sa" over the sweep "da" (SolidEndAngle).
bool CurveImage(const TMapParts& map, const TJwwEntSldC& e, TMappedCurve& m);
bool CurveImage(const TMapParts& map, const TJwwEntSldD& e, TMappedCurve& m);
