// A drawing of segments, circles and arcs held apart from any store, and its
// figures as the job's search takes them. Shared by the curve tests, the
// curve references and the crossing benchmark.
#pragma once

#include <cstdint>
#include <vector>

#include "crossings/CurveFigures.h"

struct TDrawing {
    std::vector<TJwwEntLine> lines;
    std::vector<TJwwEntCircle> circles;
    std::vector<TJwwEntArc> arcs;
    TJobFigures Figures() const {
        return {lines.data(),   static_cast<int32_t>(lines.size()), circles.data(),
                static_cast<int32_t>(circles.size()), arcs.data(), static_cast<int32_t>(arcs.size())};
    }
};
