// Adders for texts and dimensions, each in both forms: with the pending
// attributes, and with attributes of its own.
#include "exchange/JwwDimText.h"
#include "exchange/JwwGaibu.h"
#include "exchange/JwwTextKinds.h"
#include "geometry/FigureTolerance.h"
#include "helpers/MyFunc.h"

// Builds texts and dimensions in the store, from the pending attributes or from a set passed in.
// The explicit forms call the pending forms and then overwrite the attributes of the newest entry.
// Since the pending forms can drop a degenerate figure silently, the count is compared before and
// after to tell whether there is a new entry.
void TJGdata::A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am) {
    if (ano < 0 || ano > 9) ano = 0;
    if (DirectionVanishes(ax2, ay2)) return;
    if (DelSpace(am).empty()) return;
    TJwwEntText& e = AddEntity(kKindText, EntText, EntTextN);
    e.no = ano;
    // Must follow AddEntity, whose pending attributes would otherwise overwrite the text colour.
    FillTextKind(*this, e);
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
    e.st = am;
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2,
                    double tx1, double ty1, double tx2, double ty2, const std::u16string& m) {
    if (PointsCoincide(lx1, ly1, lx2, ly2)) return;
    if (DirectionVanishes(tx2, ty2)) return;
    // Settled before the entry is added; a text of blanks alone counts as none given.
    const std::u16string text = DelSpace(m).empty() ? DimLengthText(lx1, ly1, lx2, ly2) : m;
    TJwwEntDim& e = AddEntity(kKindDim, EntDim, EntDimN);
    SetEntAttr(e.lin.att);
    e.lin.CrvNo = 0;
    e.lin.x1 = lx1;
    e.lin.y1 = ly1;
    e.lin.x2 = lx2;
    e.lin.y2 = ly2;
    SetEntAttr(e.txt.att);
    // The label's number is fixed, where A_Text takes it from the caller.
    e.txt.no = 2;
    FillTextKind(*this, e.txt);
    e.txt.x1 = tx1;
    e.txt.y1 = ty1;
    e.txt.x2 = tx2;
    e.txt.y2 = ty2;
    e.txt.st = text;
}

void TJGdata::A_Text(TJwwEntAttr at, int32_t ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am) {
    // If the text is dropped, the count stays at, say, 5 and the earlier fifth text keeps its
    // attributes.
    const int32_t n = EntTextN;
    A_Text(ano, ax1, ay1, ax2, ay2, am);
    StampAdded(EntText, n, EntTextN, at);  // at.Col wins even for kinds 1..10
}

void TJGdata::A_Dim(TJwwEntAttr at, double lx1, double ly1, double lx2, double ly2,
                    double tx1, double ty1, double tx2, double ty2, const std::u16string& m) {
    const int32_t n = EntDimN;
    A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m);
    // Nothing was added, so the last entry belongs to an earlier dimension and must stay as it is.
    if (EntDimN <= n) return;
    TJwwEntDim& e = EntDim[static_cast<size_t>(EntDimN) - 1];
    e.att = at;
    e.lin.att = at;
    // This also replaces the colour FillTextKind chose; kinds outside 1..10 keep at.Col.
    e.txt.att = at;
    // Unlike a plain text, a dimension text of kinds 1..10 keeps its kind's colour.
    if (e.txt.cn >= 1 && e.txt.cn <= 10) e.txt.att.Col = Mojisyu[static_cast<size_t>(e.txt.cn)].MjsC;
}
