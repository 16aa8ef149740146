// Re-emission of stored segments, alone or as members of a curve.
#include "exchange/JwwGaibu.h"
#include "exchange/JwwReemitAttr.h"

using namespace jwwreemit;

void TJGdata::S_EntLine(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
    if (!InRange(i, EntLineN)) return;
    const TJwwEntLine& e = EntLine[static_cast<size_t>(i)];
    SendLayer(*this, e.att, a1, a2);
    SendPen(*this, e.att, a3, a4, a5);
    S_Attr(e.att.Attr);
    S_Line(e.x1, e.y1, e.x2, e.y2);
}

void TJGdata::S_EntLine(int32_t i, int32_t j, int32_t& cn, int32_t a1, int32_t a2, int32_t a3,
                        int32_t a4, int32_t a5) {
    if (!InRange(i, EntLineN)) return;
    const TJwwEntLine& e = EntLine[static_cast<size_t>(i)];
    SendLayer(*this, e.att, a1, a2);
    SendPen(*this, e.att, a3, a4, a5);
    // The first member's attribute changes come before "pl", later members'
    // inside the block.
    if (e.CrvNo > 0 && e.CrvNo != cn) {
        S_PLineStart();
        cn = e.CrvNo;
    }
    S_Attr(e.att.Attr);
    S_Line(e.x1, e.y1, e.x2, e.y2);

    const int64_t next = static_cast<int64_t>(j) + 1;
    if (cn > 0 && next >= 0 && next < EntN) {
        const TJwwEntNo& n = EntNo[static_cast<size_t>(next)];
        if (n.yn == kKindLine && InRange(n.no, EntLineN) &&
            EntLine[static_cast<size_t>(n.no)].CrvNo == cn)
            return;  // the next entry continues this curve: keep the block open
    }
    if (cn > 0) S_PLineEnd();
    cn = 0;
}
