// Circles and arcs.
#include "exchange/JwwCommandText.h"
#include "exchange/JwwGaibu.h"
#include "geometry/FigureTolerance.h"

// Sends circles and arcs to the sink if one is set, otherwise as "ci" lines, after dropping
// non-finite or vanishing ones.
void TJGdata::S_Circle(double x, double y, double r) {
    if (!AllFinite(x, y, r) || AtMostTol10(r)) return;
    // A full circle reaches the sink as an arc from 0 to 360.
    if (t_Sink) return t_Sink->Arc(x, y, r, 0, 360, 1, 0);
    SendMem(Fields(u"ci", x, y, r));
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
    if (!AllFinite(x, y, r, sa, ea, h, ka) || AtMostTol10(r) || VanishesTol10(h)) return;
    if (t_Sink) return t_Sink->Arc(x, y, r, sa, ea, h, ka);
    SendMem(Fields(u"ci", x, y, r, sa, ea, h, ka));
}
