// Adders for points and marks, each in both forms: with the pending attributes,
// and with attributes of its own.
#include "exchange/JwwGaibu.h"
#include "geometry/FigureTolerance.h"

void TJGdata::A_Ten(double ax, double ay) {
    TJwwEntPnt& e = AddEntity(kKindPoint, EntPnt, EntPntN);
    e.px = ax;
    e.py = ay;
    e.att.Col = w_PtCol;
}

void TJGdata::A_Ten(TJwwEntAttr at, double ax, double ay) {
    const int32_t n = EntPntN;
    A_Ten(ax, ay);
    StampAdded(EntPnt, n, EntPntN, at);
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, int32_t acod) {
    if (acod < -7 || acod > 11) acod = -3;
    if (Vanishes(abai)) abai = 1.0;
    TJwwEntMark& e = AddEntity(kKindMark, EntMark, EntMarkN);
    e.px = ax;
    e.py = ay;
    e.bai = abai;
    e.ang = aang;
    e.cod = acod;
    e.att.Col = w_PtCol;
}

void TJGdata::A_Mark(TJwwEntAttr at, double ax, double ay, double abai, double aang,
                     int32_t acod) {
    const int32_t n = EntMarkN;
    A_Mark(ax, ay, abai, aang, acod);
    StampAdded(EntMark, n, EntMarkN, at);
}
