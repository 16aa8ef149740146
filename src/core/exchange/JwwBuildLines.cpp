// Adders for segments, each in both forms: with the pending attributes,
// and with attributes of its own.
#include "exchange/JwwGaibu.h"
#include "geometry/FigureTolerance.h"

void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
    if (PointsCoincide(ax1, ay1, ax2, ay2)) return;
    TJwwEntLine& e = AddEntity(kKindLine, EntLine, EntLineN);
    e.CrvNo = 0;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
}

void TJGdata::A_Line(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2) {
    const int32_t n = EntLineN;
    A_Line(ax1, ay1, ax2, ay2);
    StampAdded(EntLine, n, EntLineN, at);
}
