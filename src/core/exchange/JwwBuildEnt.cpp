// Adders for segments, points, marks, circles and arcs. Each appends in the
// store's order: order-list entry, array growth, pending attributes, fields.
#include "exchange/JwwBuildTol.h"
#include "exchange/JwwGaibu.h"

void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
    if (jwwtol::SamePt(ax1, ay1, ax2, ay2)) return;
    TJwwEntLine& e = AddEntity(kKindLine, EntLine, EntLineN);
    e.CrvNo = 0;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
}

void TJGdata::A_Ten(double ax, double ay) {
    TJwwEntPnt& e = AddEntity(kKindPoint, EntPnt, EntPntN);
    e.px = ax;
    e.py = ay;
    e.att.Col = w_PtCol;
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, int32_t acod) {
    if (acod < -7 || acod > 11) acod = -3;
    if (jwwtol::Vanishes(abai)) abai = 1.0;
    TJwwEntMark& e = AddEntity(kKindMark, EntMark, EntMarkN);
    e.px = ax;
    e.py = ay;
    e.bai = abai;
    e.ang = aang;
    e.cod = acod;
    e.att.Col = w_PtCol;
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
    if (jwwtol::RadiusVanishes(ar)) return;
    TJwwEntCircle& e = AddEntity(kKindCircle, EntCirc, EntCircN);
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) {
    if (jwwtol::RadiusVanishes(ar)) return;
    if (jwwtol::Vanishes(ah)) ah = 1.0;  // a flat ellipse would be refused by the writer
    TJwwEntArc& e = AddEntity(kKindArc, EntArc, EntArcN);
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
    e.sa = asa;
    e.ea = aea;
    e.he = ah;
    e.ka = aka;
}
