// Adders for circles and arcs, each in both forms: with the pending attributes,
// and with attributes of its own.
#include "exchange/JwwGaibu.h"
#include "geometry/FigureTolerance.h"

void TJGdata::A_Circle(double ax, double ay, double ar) {
    if (RadiusVanishes(ar)) return;
    TJwwEntCircle& e = AddEntity(kKindCircle, EntCirc, EntCircN);
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
}

void TJGdata::A_Circle(TJwwEntAttr at, double ax, double ay, double ar) {
    const int32_t n = EntCircN;
    A_Circle(ax, ay, ar);
    StampAdded(EntCirc, n, EntCircN, at);
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) {
    if (RadiusVanishes(ar)) return;
    if (Vanishes(ah)) ah = 1.0;  // a flat ellipse would be refused by the writer
    TJwwEntArc& e = AddEntity(kKindArc, EntArc, EntArcN);
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
    e.sa = asa;
    e.ea = aea;
    e.he = ah;
    e.ka = aka;
}

void TJGdata::A_Arc(TJwwEntAttr at, double ax, double ay, double ar, double asa, double aea,
                    double ah, double aka) {
    const int32_t n = EntArcN;
    A_Arc(ax, ay, ar, asa, aea, ah, aka);
    StampAdded(EntArc, n, EntArcN, at);
}
