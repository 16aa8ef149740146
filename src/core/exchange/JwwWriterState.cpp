// Drawing-state commands. Each one normalises its argument and writes only
// when its force flag is set or the value differs from the one last written,
// so a run of figures with the same attributes sends each state line once.
#include <utility>

#include "exchange/JwwCommandText.h"
#include "exchange/JwwGaibu.h"
#include "exchange/JwwValueRules.h"
#include "helpers/MyFunc.h"

namespace {
// The line `text()` for the value `v`, sent when the force flag is set or
// `v` differs from the one last written; then `v` is the last. True when sent.
template <class T, class Text>
bool SendChanged(TJGdata& g, bool& force, T& last, const T& v, Text text) {
    if (!force && v == last) return false;
    g.SendMem(text());
    last = v;
    force = false;
    return true;
}
}  // namespace

void TJGdata::S_LGrp(int32_t lgrp) {
    if (SendChanged(*this, w_FlgLGrp, w_LGrp, lgrp, [&] { return u"lg" + LayerHex(lgrp); }))
        w_FlgLay = true;  // the host forgets the layer when the group changes
}

void TJGdata::S_Lay(int32_t lay) {
    SendChanged(*this, w_FlgLay, w_Lay, lay, [&] { return u"ly" + LayerHex(lay); });
}

void TJGdata::S_Col(int32_t col, int32_t mode) {
    const int32_t c = mode == 1 ? GetColorItems(col) : col;
    if (SendChanged(*this, w_FlgCol, w_Col, c, [&] { return u"lc" + IToStr(c); })) w_FlgSCol = false;
}

void TJGdata::S_Ltp(int32_t ltp, int32_t mode) {
    const int32_t t = mode == 1 ? GetLtypeItems(ltp) : ltp;
    SendChanged(*this, w_FlgLtp, w_Ltp, t, [&] { return u"lt" + IToStr(t); });
}

void TJGdata::S_Wid(int32_t wid) {
    if (!WidF) return;  // the host has no width records: it would not understand "lw"
    const int32_t w = LineWidthValue(*this, wid);
    SendChanged(*this, w_FlgWid, w_Wid, w, [&] { return u"lw" + IToStr(w); });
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
    SendChanged(*this, w_FlgMbs, w_Mbs, b, [&] { return u"cc" + IToStr(b); });
}

void TJGdata::S_Font(const std::u16string& fnt) {
    const std::u16string font = CommandText((fnt.empty() || fnt == u"<>") ? CurFont : fnt);
    SendChanged(*this, w_FlgFont, w_Font, font, [&] { return u"cn\"$" + font; });
}

void TJGdata::S_PCol(int32_t col, int32_t mode) {
    const int32_t c = mode == 1 ? GetColorItems(col) : col;
    SendChanged(*this, w_FlgPCol, w_PtCol, c, [&] { return u"pn" + IToStr(c); });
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
