// Re-emission of stored texts and dimensions.
#include "exchange/JwwGaibu.h"
#include "exchange/JwwReemitAttr.h"

using namespace jwwreemit;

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
