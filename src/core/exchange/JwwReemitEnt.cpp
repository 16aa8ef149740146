// Re-emission of one stored figure: layer group, layer, the kind's own
// attribute commands, the attribute bits, then the figure command. The
// change tracking of the writer decides which of them produce lines.
// An index outside its array writes nothing.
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

void TJGdata::S_EntCircle(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                          int32_t a5) {
    if (!InRange(i, EntCircN)) return;
    const TJwwEntCircle& e = EntCirc[static_cast<size_t>(i)];
    SendLayer(*this, e.att, a1, a2);
    SendPen(*this, e.att, a3, a4, a5);
    S_Attr(e.att.Attr);
    S_Circle(e.cx, e.cy, e.cr);
}

void TJGdata::S_EntArc(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
    if (!InRange(i, EntArcN)) return;
    const TJwwEntArc& e = EntArc[static_cast<size_t>(i)];
    SendLayer(*this, e.att, a1, a2);
    SendPen(*this, e.att, a3, a4, a5);
    S_Attr(e.att.Attr);
    S_Arc(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka);
}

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
    S_Wid(Or(a5, e.att.Wid));
    S_Attr(e.att.Attr);
    S_Mark(e.px, e.py, e.bai, e.ang, e.cod);
}

void TJGdata::S_EntText(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    if (!InRange(i, EntTextN)) return;
    const TJwwEntText& e = EntText[static_cast<size_t>(i)];
    SendLayer(*this, e.att, a1, a2);
    SendTextKind(*this, e, a3);
    S_Mbs(Or(a4, e.cc));
    S_Font(e.fo);
    S_Attr(e.att.Attr);
    S_Text(e.no, e.x1, e.y1, e.x2, e.y2, e.st);
}

void TJGdata::S_EntDim(int32_t i, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                       int32_t a6, int32_t a7) {
    if (!InRange(i, EntDimN)) return;
    // Layers and bits are the dimension's own; pen from its line, text
    // settings from its text.
    const TJwwEntDim& e = EntDim[static_cast<size_t>(i)];
    SendLayer(*this, e.att, a1, a2);
    SendPen(*this, e.lin.att, a3, a4, a5);
    SendTextKind(*this, e.txt, a6);
    S_Mbs(Or(a7, e.txt.cc));
    S_Font(e.txt.fo);
    S_Attr(e.att.Attr);
    S_Dim(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x1, e.txt.y1, e.txt.x2, e.txt.y2,
          e.txt.st);
}
