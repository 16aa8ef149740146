// Solids: two-, three- and four-point solids and the circular solids.
#include <utility>

#include "exchange/JwwCommandText.h"
#include "exchange/JwwFigurePoints.h"
#include "exchange/JwwGaibu.h"

namespace {

// Writes solids as command lines: "sl" for two to four corners, "sc", "se", "so" and "sg" for the
// circular ones. Each method drops non-finite or degenerate figures without a report, so a call
// may add no line. S_Solid4 hands reducible quadrilaterals to S_Solid3, whose own checks then
// apply. The ring solids share one test, which requires a positive inner radius clearly below the
// outer one.
bool RingDegenerate(double r, double h, double ri) {
    return AtMostTol10(r) || AtMostTol10(ri) || !BelowLessTol10(ri, r) || VanishesTol10(h);
}

}  // namespace

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
    if (!AllFinite(x1, y1, x2, y2) || PointsCoincide(x1, y1, x2, y2)) return;
    SendMem(Fields(u"sl", x1, y1, x2, y2));
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
    // Only coinciding corners are refused; three distinct points on one line are still sent.
    if (!AllFinite(x1, y1, x2, y2, x3, y3) || PointsCoincide(x1, y1, x2, y2) || PointsCoincide(x2, y2, x3, y3) ||
        PointsCoincide(x3, y3, x1, y1))
        return;
    SendMem(Fields(u"sl", x1, y1, x2, y2, x3, y3));
}

// Coinciding corners reduce the quadrilateral to the triangle of the other
// three; coinciding opposite corners leave no area at all.
void TJGdata::S_Solid4(double x1, double y1, double x2, double y2,
                       double x3, double y3, double x4, double y4) {
    if (!AllFinite(x1, y1, x2, y2, x3, y3, x4, y4)) return;
    // With corners (0,0), (0,0), (4,0), (4,3) the second is left out and "sl 0 0 4 0 4 3" is sent.
    // If another pair coincides too, S_Solid3 drops the figure.
    if (PointsCoincide(x1, y1, x2, y2)) {
        S_Solid3(x1, y1, x3, y3, x4, y4);
    } else if (PointsCoincide(x1, y1, x3, y3)) {
        return;
    } else if (PointsCoincide(x1, y1, x4, y4)) {
        S_Solid3(x1, y1, x2, y2, x3, y3);
    } else if (PointsCoincide(x2, y2, x3, y3)) {
        S_Solid3(x1, y1, x2, y2, x4, y4);
    } else if (PointsCoincide(x2, y2, x4, y4)) {
        return;
    } else if (PointsCoincide(x3, y3, x4, y4)) {
        S_Solid3(x1, y1, x2, y2, x3, y3);
    } else {
        SendMem(Fields(u"sl", x1, y1, x2, y2, x3, y3, x4, y4));
    }
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       int32_t cod) {
    if (!AllFinite(x, y, r, h, ka, sa, da) || AtMostTol10(r) || VanishesTol10(h)) return;
    // An unlisted code drops the solid; it is not replaced by a default as in S_Mark.
    if (cod != -1 && cod != 0 && cod != 5 && cod != 100) return;
    std::u16string line = Fields(u"sc", x, y, r, h, ka, sa, da);
    AppendInt(line, cod);
    SendMem(std::move(line));
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       int32_t cod) {
    if (!AllFinite(x, y, r, h, ka, sa, da) || AtMostTol10(r) || VanishesTol10(h)) return;
    // Narrower than S_SolidC: -1 and 5 are refused here.
    if (cod != 0 && cod != 100) return;
    std::u16string line = Fields(u"se", x, y, r, h, ka, sa, da);
    AppendInt(line, cod);
    SendMem(std::move(line));
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
    // With r = 5, an inner radius of 4 passes, while 5 or 0 drops the ring.
    if (!AllFinite(x, y, r, h, ka, sa, da, ri) || RingDegenerate(r, h, ri)) return;
    SendMem(Fields(u"so", x, y, r, h, ka, sa, da, ri));
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
    if (!AllFinite(x, y, r, h, ka, sa, da, ri) || RingDegenerate(r, h, ri)) return;
    SendMem(Fields(u"sg", x, y, r, h, ka, sa, da, ri));
}
