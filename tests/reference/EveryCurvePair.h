// The curve search done plainly: every segment against every curve, then
// every pair of curves, through the pair functions of CurveCross.h. Only
// the broad phase and the order are left to compare, bit for bit; the
// crossing benchmark times it as the plain search.
#pragma once

#include <cstdint>
#include <vector>

#include "CurveDrawing.h"
#include "geometry/CurveCross.h"

// put(px, py) for every point where a segment meets a curve or two curves
// meet, pair by pair in ascending order, duplicates included.
template <class Put>
void EveryCurvePair(const TJobFigures& f, Put put) {
    const std::vector<TEllipseArc> curves = TakingCurves(f);
    for (int32_t i = 0; i < f.lineN; ++i) {
        const TJwwEntLine& l = f.lines[i];
        if (l.att.Attr & 4) continue;
        for (const TEllipseArc& c : curves) {
            TCurvePoint p[2];
            const int k = SegmentArcCross(l.x1, l.y1, l.x2, l.y2, c, p);
            for (int m = 0; m < k; ++m) put(p[m].x, p[m].y);
        }
    }
    for (size_t i = 0; i < curves.size(); ++i) {
        for (size_t j = i + 1; j < curves.size(); ++j) {
            TCurvePoint p[4];
            const int k = ArcArcCross(curves[i], curves[j], p);
            for (int m = 0; m < k; ++m) put(p[m].x, p[m].y);
        }
    }
}
