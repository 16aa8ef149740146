// The adders' explicit-attribute forms: the first form does the tests and
// the storing; when the kind's count grew, the new figure's attributes are
// overwritten by `at`, whatever the kind's own colour rule gave.
#include "exchange/JwwGaibu.h"

namespace {
// Overwrites the att of the entry added last, if one was added.
template <class T>
void Stamp(std::vector<T>& arr, int32_t countBefore, int32_t countAfter, const TJwwEntAttr& at) {
    if (countAfter > countBefore) arr[static_cast<size_t>(countAfter) - 1].att = at;
}
}  // namespace

void TJGdata::A_Line(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2) {
    const int32_t n = EntLineN;
    A_Line(ax1, ay1, ax2, ay2);
    Stamp(EntLine, n, EntLineN, at);
}

void TJGdata::A_Ten(TJwwEntAttr at, double ax, double ay) {
    const int32_t n = EntPntN;
    A_Ten(ax, ay);
    Stamp(EntPnt, n, EntPntN, at);
}

void TJGdata::A_Mark(TJwwEntAttr at, double ax, double ay, double abai, double aang,
                     int32_t acod) {
    const int32_t n = EntMarkN;
    A_Mark(ax, ay, abai, aang, acod);
    Stamp(EntMark, n, EntMarkN, at);
}

void TJGdata::A_Circle(TJwwEntAttr at, double ax, double ay, double ar) {
    const int32_t n = EntCircN;
    A_Circle(ax, ay, ar);
    Stamp(EntCirc, n, EntCircN, at);
}

void TJGdata::A_Arc(TJwwEntAttr at, double ax, double ay, double ar, double asa, double aea,
                    double ah, double aka) {
    const int32_t n = EntArcN;
    A_Arc(ax, ay, ar, asa, aea, ah, aka);
    Stamp(EntArc, n, EntArcN, at);
}

void TJGdata::A_Text(TJwwEntAttr at, int32_t ano, double ax1, double ay1, double ax2, double ay2,
                     const std::u16string& am) {
    const int32_t n = EntTextN;
    A_Text(ano, ax1, ay1, ax2, ay2, am);
    Stamp(EntText, n, EntTextN, at);  // at.Col wins even for kinds 1..10
}

void TJGdata::A_Dim(TJwwEntAttr at, double lx1, double ly1, double lx2, double ly2,
                    double tx1, double ty1, double tx2, double ty2, const std::u16string& m) {
    const int32_t n = EntDimN;
    A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m);
    if (EntDimN <= n) return;
    TJwwEntDim& e = EntDim[static_cast<size_t>(EntDimN) - 1];
    e.att = at;
    e.lin.att = at;
    e.txt.att = at;
    // Unlike a plain text, a dimension text of kinds 1..10 keeps its kind's colour.
    if (e.txt.cn >= 1 && e.txt.cn <= 10) e.txt.att.Col = Mojisyu[static_cast<size_t>(e.txt.cn)].MjsC;
}

void TJGdata::A_Solid2(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2) {
    const int32_t n = EntSld2N;
    A_Solid2(ax1, ay1, ax2, ay2);
    Stamp(EntSld2, n, EntSld2N, at);
}

void TJGdata::A_Solid3(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3) {
    const int32_t n = EntSld3N;
    A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
    Stamp(EntSld3, n, EntSld3N, at);
}

void TJGdata::A_Solid4(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3, double ax4, double ay4) {
    // Only the four-point count is watched: a triangle left by coinciding
    // corners keeps the pending attributes.
    const int32_t n = EntSld4N;
    A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4);
    Stamp(EntSld4, n, EntSld4N, at);
}

void TJGdata::A_SolidC(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, int32_t acod) {
    const int32_t n = EntSldCN;
    A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod);
    Stamp(EntSldC, n, EntSldCN, at);
}

void TJGdata::A_SolidD(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, int32_t acod) {
    const int32_t n = EntSldEN;
    A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod);
    Stamp(EntSldE, n, EntSldEN, at);
}

void TJGdata::A_SolidO(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, double ari) {
    const int32_t n = EntSldON;
    A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari);
    Stamp(EntSldO, n, EntSldON, at);
}

void TJGdata::A_SolidG(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, double ari) {
    const int32_t n = EntSldGN;
    A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari);
    Stamp(EntSldG, n, EntSldGN, at);
}
