// Re-emission of stored circles and arcs.
#include "exchange/JwwGaibu.h"
#include "exchange/JwwReemitAttr.h"

using namespace jwwreemit;

// a1 and a2 replace layer group and layer, a3 to a5 colour, line type and width. An a1 of 16 keeps
// the stored group, whereas an a3 of 16 is sent as the colour.
void TJGdata::S_EntCircle(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                          int32_t a5) {
    if (!InRange(i, EntCircN)) return;
    const TJwwEntCircle& e = EntCirc[static_cast<size_t>(i)];
    SendLayer(*this, e.att, a1, a2);
    SendPen(*this, e.att, a3, a4, a5);
    S_Attr(e.att.Attr);
    S_Circle(e.cx, e.cy, e.cr);
}

// Overrides reach the attributes only; angles, flatness and tilt go out as stored.
void TJGdata::S_EntArc(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
    if (!InRange(i, EntArcN)) return;
    const TJwwEntArc& e = EntArc[static_cast<size_t>(i)];
    SendLayer(*this, e.att, a1, a2);
    SendPen(*this, e.att, a3, a4, a5);
    S_Attr(e.att.Attr);
    S_Arc(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka);
}
