// The crossing points of the rectangle job, kept apart so that a faster
// search can take its place without changing what is drawn.
#pragma once

#include <cstdint>
#include <functional>

#include "exchange/JwwRecords.h"

// Walks the pairs (i, j), i < j, of the first `n` segments in ascending
// order and calls `put(px, py)` for every crossing that gets a rectangle, in
// that order (duplicates included; the caller drops them). `progress(i)` runs
// before each outer index i from 0 to n - 2, also for a segment that takes no
// part. Segments with attribute bit 4 take no part; two segments of one
// polyline give nothing where the crossing is an end point of either.
void SearchCrossings(const TJwwEntLine* lines, int32_t n,
                     const std::function<void(int32_t i)>& progress,
                     const std::function<void(double px, double py)>& put);
