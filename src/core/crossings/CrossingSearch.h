// The points of the mark job: the crossings, kept apart so that a
// faster search can take its place without changing what is drawn, and the
// end points.
#pragma once

#include <cstdint>
#include <functional>

#include "exchange/JwwRecords.h"

// Whether a segment takes part in the job: those with attribute bit 4 (the
// figures after "z3", dimensions) do not.
inline bool TakesPart(const TJwwEntLine& s) {
    return !DimensionPart(s.att);
}

// Walks the pairs (i, j), i < j, of the first `n` segments in ascending
// order and calls `put(px, py)` for every crossing that gets a rectangle, in
// that order (duplicates included; the caller drops them). `progress(i)` runs
// before each outer index i from 0 to n - 2, also for a segment that takes no
// part. Segments with attribute bit 4 take no part; two segments of one
// polyline give nothing where the crossing is an end point of either.
void SearchCrossings(const TJwwEntLine* lines, int32_t n,
                     const std::function<void(int32_t i)>& progress,
                     const std::function<void(double px, double py)>& put);

// Calls `put` with the start point and then the end point of every segment
// that takes part, in the order of the first `n` (duplicates included: the
// joints of a curve come twice; the caller drops them).
void SearchEndPoints(const TJwwEntLine* lines, int32_t n, const std::function<void(double px, double py)>& put);
