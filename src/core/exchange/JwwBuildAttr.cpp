// Pending-attribute setters: they change what the next added figures carry
// and write nothing; the writer's force flags are left alone.
#include "exchange/JwwGaibu.h"
#include "exchange/JwwValueRules.h"
#include "helpers/MyFunc.h"

void TJGdata::A_LGrp(int32_t lgrp) { w_LGrp = lgrp; }

void TJGdata::A_Lay(int32_t lay) { w_Lay = lay; }

void TJGdata::A_Col(int32_t col, int32_t mode) {
    if (mode == 1) col = GetColorItems(col);
    w_Col = col;
    aCol = GetColorDisp(col);
}

void TJGdata::A_Ltp(int32_t ltp, int32_t mode) {
    if (mode == 1) ltp = GetLtypeItems(ltp);
    w_Ltp = ltp;
}

void TJGdata::A_PCol(int32_t col, int32_t mode) {
    if (mode == 1) col = GetColorItems(col);
    w_PtCol = col;
    aCol = GetColorDisp(col);
}

void TJGdata::A_Wid(int32_t wid) {
    w_Wid = LineWidthValue(*this, wid);
}

void TJGdata::A_Mbs(int32_t mbs) { w_Mbs = TextBaseValue(mbs); }

void TJGdata::A_Attr(int32_t att) {
    int32_t bits = att & (1 | 2 | 4 | 16);
    if ((att & 8) != 0 && (att & 16) == 0) bits |= 8;  // "z4" gives way to "z5"
    w_Attr = bits;
}

void TJGdata::A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode) {
    if (mode == 1) col = GetColorItems(col);
    TextKindFallback(*this, mjs, mw, mh, md, col);
    // Sizes are kept for kinds 1..10 too, although texts of those kinds
    // take theirs from Mojisyu.
    w_MjsW = mw;
    w_MjsH = mh;
    w_MjsD = md;
    w_MjsC = col;
    w_Mjs = mjs;
    aCol = GetColorDisp(col);
}

void TJGdata::A_Font(const std::u16string& fnt) {
    w_Font = (fnt.empty() || fnt == u"<>") ? CurFont : fnt;
}

void TJGdata::A_SCol(int32_t col) {
    col = SolidColourValue(col);
    w_SlCol = col;
    // The display table knows host colour numbers only, so a packed value
    // mostly shows as 0 here; A_SColRGB gives the packed value itself.
    aSCol = GetColorDisp(col);
}

void TJGdata::A_SColRGB(int32_t r, int32_t g, int32_t b) {
    w_SlCol = MakeRGB(RgbComponent(r), RgbComponent(g), RgbComponent(b));
    aSCol = w_SlCol;
}
