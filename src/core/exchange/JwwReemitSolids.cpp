// Re-emission of stored solids. Only two-point and kind-13 solids carry a
// width command.
#include "exchange/JwwGaibu.h"
#include "exchange/JwwReemitAttr.h"

using namespace jwwreemit;

// Here a3 selects the colour and a4 is the colour value used when a3 is 10, not a line type. The
// walkers therefore pass their eighth override as a4.
void TJGdata::S_EntSolid2(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                          int32_t a5) {
    if (!InRange(i, EntSld2N)) return;
    const TJwwEntSld2& e = EntSld2[static_cast<size_t>(i)];
    SendLayer(*this, e.att, a1, a2);
    SendSolidColour(*this, e.att, e.Color, a3, a4);
    // A stored width of 2 is sent as 2 when a5 is -1, and as 5 when a5 is 5.
    S_Wid(Or(a5, e.att.Wid));
    S_Attr(e.att.Attr);
    S_Solid2(e.x1, e.y1, e.x2, e.y2);
}

// There is no a5 because this kind sends no width, so the writer's pending width is left as the
// previous figure set it.
void TJGdata::S_EntSolid3(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    if (!InRange(i, EntSld3N)) return;
    const TJwwEntSld3& e = EntSld3[static_cast<size_t>(i)];
    SendLayer(*this, e.att, a1, a2);
    SendSolidColour(*this, e.att, e.Color, a3, a4);
    S_Attr(e.att.Attr);
    S_Solid3(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
}

void TJGdata::S_EntSolid4(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    if (!InRange(i, EntSld4N)) return;
    const TJwwEntSld4& e = EntSld4[static_cast<size_t>(i)];
    SendLayer(*this, e.att, a1, a2);
    // a4 counts only when a3 is 10; with a3 -1 and a stored Col of 10, the record's own Color is
    // sent instead.
    SendSolidColour(*this, e.att, e.Color, a3, a4);
    S_Attr(e.att.Attr);
    S_Solid4(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4);
}

// The index counts within EntSldC alone, although EntSldE holds the same record type.
void TJGdata::S_EntSolidC(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    if (!InRange(i, EntSldCN)) return;
    const TJwwEntSldC& e = EntSldC[static_cast<size_t>(i)];
    SendLayer(*this, e.att, a1, a2);
    SendSolidColour(*this, e.att, e.Color, a3, a4);
    S_Attr(e.att.Attr);
    S_SolidC(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
}

// Serves kind 13: the walkers send kKindSolidE here, and the figures come from EntSldE, not from
// an array matching the method's last letter.
void TJGdata::S_EntSolidD(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                          int32_t a5) {
    if (!InRange(i, EntSldEN)) return;
    const TJwwEntSldC& e = EntSldE[static_cast<size_t>(i)];
    SendLayer(*this, e.att, a1, a2);
    SendSolidColour(*this, e.att, e.Color, a3, a4);
    S_Wid(Or(a5, e.att.Wid));
    S_Attr(e.att.Attr);
    S_SolidD(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
}

// Kinds 14 and 15 share a record type whose last field is the radius ri, where kinds 12 and 13
// pass the integer fl.
void TJGdata::S_EntSolidO(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    if (!InRange(i, EntSldON)) return;
    const TJwwEntSldD& e = EntSldO[static_cast<size_t>(i)];
    SendLayer(*this, e.att, a1, a2);
    SendSolidColour(*this, e.att, e.Color, a3, a4);
    S_Attr(e.att.Attr);
    S_SolidO(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
}

void TJGdata::S_EntSolidG(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    // Checked against this kind's own count, since an index valid in EntSldO may lie outside
    // EntSldG.
    if (!InRange(i, EntSldGN)) return;
    const TJwwEntSldD& e = EntSldG[static_cast<size_t>(i)];
    SendLayer(*this, e.att, a1, a2);
    SendSolidColour(*this, e.att, e.Color, a3, a4);
    S_Attr(e.att.Attr);
    S_SolidG(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
}
