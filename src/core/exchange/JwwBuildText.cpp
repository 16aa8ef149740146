// Adders for texts and dimensions.
#include "exchange/JwwBuildTol.h"
#include "exchange/JwwDimText.h"
#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"

namespace {
// Stores texts and dimensions as figures, with attributes, sizes and font drawn from the pending
// state. Degenerate input is turned away before AddEntity, because that call at once raises the
// count and writes an order-list entry. FillTextKind then runs after SetEntAttr, so the text
// colour replaces the general pending colour.
bool IsMojisyuKind(int32_t cn) { return cn >= 1 && cn <= 10; }
}  // namespace

// Base point, kind, sizes, colour and font of a new text from the pending
// state; kinds 1..10 take sizes and colour from the text-kind table.
static void FillTextKind(const TJGdata& g, TJwwEntText& t) {
    t.cc = g.w_Mbs;
    t.cn = g.w_Mjs;
    // Also keeps the index within the 11-entry table: kind 10 reads Mojisyu[10], while kinds 0 and
    // 11 take the w_Mjs values.
    if (IsMojisyuKind(t.cn)) {
        const TJwwMojisyu& k = g.Mojisyu[static_cast<size_t>(t.cn)];
        t.mw = k.MjsW;
        t.mh = k.MjsH;
        t.md = k.MjsD;
        t.att.Col = k.MjsC;
    } else {
        t.mw = g.w_MjsW;
        t.mh = g.w_MjsH;
        t.md = g.w_MjsD;
        t.att.Col = g.w_MjsC;
    }
    t.fo = g.w_Font;
}

void TJGdata::A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am) {
    // Out-of-range numbers are not refused: 12 is stored as 0.
    if (ano < 0 || ano > 9) ano = 0;
    if (jwwtol::Vanishes(ax2) && jwwtol::Vanishes(ay2)) return;
    // DelSpace serves only this test; the text is stored with its blanks.
    if (DelSpace(am).empty()) return;
    TJwwEntText& e = AddEntity(kKindText, EntText, EntTextN);
    e.no = ano;
    FillTextKind(*this, e);
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
    e.st = am;
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2,
                    double tx1, double ty1, double tx2, double ty2, const std::u16string& m) {
    if (jwwtol::SamePt(lx1, ly1, lx2, ly2)) return;
    if (jwwtol::Vanishes(tx2) && jwwtol::Vanishes(ty2)) return;
    // A blank m gives way to the measured length: ends (0,0) and (3,4) give "5".
    const std::u16string text = DelSpace(m).empty() ? DimLengthText(lx1, ly1, lx2, ly2) : m;
    TJwwEntDim& e = AddEntity(kKindDim, EntDim, EntDimN);
    // AddEntity fills only e.att; the line and text parts carry attributes of their own.
    SetEntAttr(e.lin.att);
    e.lin.CrvNo = 0;
    e.lin.x1 = lx1;
    e.lin.y1 = ly1;
    e.lin.x2 = lx2;
    e.lin.y2 = ly2;
    SetEntAttr(e.txt.att);
    e.txt.no = 2;
    FillTextKind(*this, e.txt);
    e.txt.x1 = tx1;
    e.txt.y1 = ty1;
    e.txt.x2 = tx2;
    e.txt.y2 = ty2;
    e.txt.st = text;
}
