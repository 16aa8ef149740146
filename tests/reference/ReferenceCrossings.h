// The mark job as first written, kept as the measure of the fast one:
// every pair of segments goes to LineCross, and every new crossing is
// compared with all points drawn before it. Shared by the tests and the
// crossing benchmark.
#pragma once

#include <cstdint>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "geometry/MyFuncGeometry.h"
#include "helpers/MyFunc.h"
#include "dialog/Unit1.h"

// put(px, py) for every crossing that gets a rectangle, pair by pair in
// ascending order (i, then j > i), duplicates included.
template <class Put>
void ReferenceCrossings(const TJwwEntLine* lines, int32_t n, Put put) {
    for (int32_t i = 0; i + 1 < n; ++i) {
        const TJwwEntLine& a = lines[i];
        if (a.att.Attr & 4) continue;
        for (int32_t j = i + 1; j < n; ++j) {
            const TJwwEntLine& b = lines[j];
            if (b.att.Attr & 4) continue;
            double px = 0.0, py = 0.0;
            if (LineCross(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, px, py) != 1) continue;
            if (a.CrvNo != b.CrvNo || a.CrvNo <= 0 ||
                !(SamePoint(px, py, a.x1, a.y1) || SamePoint(px, py, a.x2, a.y2) ||
                  SamePoint(px, py, b.x1, b.y1) || SamePoint(px, py, b.x2, b.y2)))
                put(px, py);
        }
    }
}

// Appends (x, y) unless a listed point is the same point: the linear scan.
inline bool ReferenceAddPoint(std::vector<T1pField>& drawn, double x, double y) {
    for (const T1pField& p : drawn)
        if (SamePoint(p.x, p.y, x, y)) return false;
    drawn.push_back(T1pField{x, y, 0});
    return true;
}

// The distinct crossing points in the order they are drawn.
inline std::vector<T1pField> ReferenceDrawnPoints(const TJwwEntLine* lines, int32_t n) {
    std::vector<T1pField> drawn;
    ReferenceCrossings(lines, n, [&](double px, double py) { ReferenceAddPoint(drawn, px, py); });
    return drawn;
}

// What the job buffers in f.JG for the dialog's entries in f: the drawing
// state, then four lines at every distinct crossing. The caller writes it.
inline void ReferenceJob(TForm1& f) {
    TJGdata& g = *f.JG;
    const int32_t lg = g.CurLGrp;
    const double s = (lg >= 0 && lg < 16) ? g.LGrpScale[lg] : 1.0;
    double w = f.sx, h = f.sy;
    if (g.Zusun) {
        g.SendMem(u"bz");
        if (f.un1 == 1) w = w / s;
        if (f.un2 == 1) h = h / s;
    } else {
        if (f.un1 == 0) w = w * s;
        if (f.un2 == 0) h = h * s;
    }
    g.S_LGrp(g.CurLGrp);
    g.S_Lay(g.CurLay);
    g.S_Col(f.col, 1);
    g.S_Ltp(f.ltp, 1);
    g.S_Wid(f.wid);
    for (const T1pField& p : ReferenceDrawnPoints(g.EntLine.data(), g.EntLineN)) {
        double c[4][2];
        const int32_t corner[4] = {0, 2, 8, 6};
        for (int k = 0; k < 4; ++k) RefCorner(f.kt, corner[k], p.x, p.y, w, h, f.an, c[k][0], c[k][1]);
        for (int k = 0; k < 4; ++k) g.S_Line(c[k][0], c[k][1], c[(k + 1) % 4][0], c[(k + 1) % 4][1]);
    }
}
