// Drawing-state commands. Each one normalises its argument and writes only
// when its force flag is set or the value differs from the one last written,
// so a run of figures with the same attributes sends each state line once.
#include <utility>

#include "exchange/JwwCommandText.h"
#include "exchange/JwwGaibu.h"
#include "exchange/JwwValueRules.h"
#include "helpers/MyFunc.h"

void TJGdata::S_LGrp(int32_t lgrp) {
    if (!w_FlgLGrp && lgrp == w_LGrp) return;
    SendMem(u"lg" + LayerHex(lgrp));
    w_LGrp = lgrp;
    w_FlgLGrp = false;
    w_FlgLay = true;  // the host forgets the layer when the group changes
}

void TJGdata::S_Lay(int32_t lay) {
    if (!w_FlgLay && lay == w_Lay) return;
    SendMem(u"ly" + LayerHex(lay));
    w_Lay = lay;
    w_FlgLay = false;
}

void TJGdata::S_Col(int32_t col, int32_t mode) {
    const int32_t c = mode == 1 ? GetColorItems(col) : col;
    if (!w_FlgCol && c == w_Col) return;
    SendMem(u"lc" + IToStr(c));
    w_Col = c;
    w_FlgCol = false;
    w_FlgSCol = false;
}

void TJGdata::S_Ltp(int32_t ltp, int32_t mode) {
    const int32_t t = mode == 1 ? GetLtypeItems(ltp) : ltp;
    if (!w_FlgLtp && t == w_Ltp) return;
    SendMem(u"lt" + IToStr(t));
    w_Ltp = t;
    w_FlgLtp = false;
}

void TJGdata::S_Wid(int32_t wid) {
    if (!WidF) return;  // the host has no width records: it would not understand "lw"
    const int32_t w = LineWidthValue(*this, wid);
    if (!w_FlgWid && w == w_Wid) return;
    SendMem(u"lw" + IToStr(w));
    w_Wid = w;
    w_FlgWid = false;
}

void TJGdata::S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode) {
    if (mode == 1) col = GetColorItems(col);
    int32_t kind = mjs;
    TextKindFallback(*this, kind, mw, mh, md, col);
    const bool changed = w_FlgMjs || kind != w_Mjs ||
                         (kind == 0 && (mw != w_MjsW || mh != w_MjsH || md != w_MjsD || col != w_MjsC));
    if (!changed) return;
    if (kind == 0) {
        std::u16string line = u"cn0";
        AppendReal(line, mw);
        AppendReal(line, mh);
        AppendReal(line, md);
        AppendInt(line, col);
        SendMem(std::move(line));
        w_MjsW = mw;
        w_MjsH = mh;
        w_MjsD = md;
        w_MjsC = col;
    } else {
        SendMem(u"cn" + IToStr(kind));
    }
    w_Mjs = kind;
    w_FlgMjs = false;
}

void TJGdata::S_Mbs(int32_t mbs) {
    const int32_t b = TextBaseValue(mbs);
    if (!w_FlgMbs && b == w_Mbs) return;
    SendMem(u"cc" + IToStr(b));
    w_Mbs = b;
    w_FlgMbs = false;
}

void TJGdata::S_Font(const std::u16string& fnt) {
    const std::u16string font = CommandText((fnt.empty() || fnt == u"<>") ? CurFont : fnt);
    if (!w_FlgFont && font == w_Font) return;
    SendMem(u"cn\"$" + font);
    w_Font = font;
    w_FlgFont = false;
}

void TJGdata::S_PCol(int32_t col, int32_t mode) {
    const int32_t c = mode == 1 ? GetColorItems(col) : col;
    if (!w_FlgPCol && c == w_PtCol) return;
    SendMem(u"pn" + IToStr(c));
    w_PtCol = c;
    w_FlgPCol = false;
}

// The solid colour rides on line colour 10, so it is sent again whenever
// the line colour was last something else.
void TJGdata::S_SCol(int32_t col) {
    const int32_t v = SolidColourValue(col);
    if (!w_FlgCol && w_Col == 10 && !w_FlgSCol && v == w_SlCol) return;
    SendMem(u"lc10 " + IToStr(v));
    w_SlCol = v;
    w_FlgSCol = false;
    w_Col = 10;
    w_FlgCol = false;
}

void TJGdata::S_SColRGB(int32_t r, int32_t g, int32_t b) {
    S_SCol(MakeRGB(RgbComponent(r), RgbComponent(g), RgbComponent(b)));
}

// Attributes are not tracked: every call writes its lines. z4 and z5
// exclude each other; z5 wins.
void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
    if (at1) SendMem(u"z1");
    if (at2) SendMem(u"z2");
    if (at3) SendMem(u"z3");
    if (at4 && !at5) SendMem(u"z4");
    if (at5) SendMem(u"z5");
}

void TJGdata::S_Attr(int32_t att) {
    S_Attr((att & 1) != 0, (att & 2) != 0, (att & 4) != 0, (att & 8) != 0, (att & 16) != 0);
}

void TJGdata::S_Attr(int32_t at1, int32_t at2, int32_t at3, int32_t at4, int32_t at5) {
    S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}
