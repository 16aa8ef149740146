// Circles and arcs.
#include "exchange/JwwCommandText.h"
#include "exchange/JwwGaibu.h"
#include "geometry/FigureTolerance.h"

void TJGdata::S_Circle(double x, double y, double r) {
    if (!AllFinite(x, y, r) || AtMostTol10(r)) return;
    SendMem(Fields(u"ci", x, y, r));
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
    if (!AllFinite(x, y, r, sa, ea, h, ka) || AtMostTol10(r) || VanishesTol10(h)) return;
    SendMem(Fields(u"ci", x, y, r, sa, ea, h, ka));
}
