// The figures of the mark job when circles and arcs take part, and
// which of them do.
#pragma once

#include <cstdint>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "geometry/EllipseArc.h"

// The first n of each kind of the store's records, in store order.
struct TJobFigures {
    const TJwwEntLine* lines = nullptr;
    int32_t lineN = 0;
    const TJwwEntCircle* circles = nullptr;
    int32_t circleN = 0;
    const TJwwEntArc* arcs = nullptr;
    int32_t arcN = 0;
};

TJobFigures JobFiguresOf(const TJGdata& store);

// The curve of a circle or arc that takes part: not one with attribute
// bit 4, nor a degenerate one (see MakeEllipseArc: such a curve is no
// figure the host could draw, so it meets nothing and has no ends).
bool CurveOf(const TJwwEntCircle& c, TEllipseArc& out);
bool CurveOf(const TJwwEntArc& a, TEllipseArc& out);

// The curves that take part: circles first, then arcs, in store order.
std::vector<TEllipseArc> TakingCurves(const TJobFigures& f);
