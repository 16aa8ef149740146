// Re-emission of stored points and marks.
#include "exchange/JwwGaibu.h"
#include "exchange/JwwReemitAttr.h"

using namespace jwwreemit;

// Points send no line type, so there is no a4. The a3 override replaces the point colour, which
// has its own command, S_PCol.
void TJGdata::S_EntTen(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a5) {
    if (!InRange(i, EntPntN)) return;
    const TJwwEntPnt& e = EntPnt[static_cast<size_t>(i)];
    SendLayer(*this, e.att, a1, a2);
    S_PCol(Or(a3, e.att.Col), 0);
    S_Wid(Or(a5, e.att.Wid));
    S_Attr(e.att.Attr);
    S_Ten(e.px, e.py);
}

void TJGdata::S_EntMark(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a5) {
    if (!InRange(i, EntMarkN)) return;
    const TJwwEntMark& e = EntMark[static_cast<size_t>(i)];
    SendLayer(*this, e.att, a1, a2);
    S_PCol(Or(a3, e.att.Col), 0);
    // Only -1 keeps the stored width: with a5 0 and a stored 3, width 0 is sent.
    S_Wid(Or(a5, e.att.Wid));
    S_Attr(e.att.Attr);
    S_Mark(e.px, e.py, e.bai, e.ang, e.cod);
}
