// Internal to SvgPicture: the figures of a store as the shapes that draw
// them, one at a time, so that no picture holds all its shapes at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"

struct SvgPt {
    double x, y;
};

// One figure as drawn. Dot and Text: one ring of one point.
struct SvgShape {
    enum Kind { Stroke, Fill, Dot, Text } kind = Stroke;
    std::vector<SvgPt> points;     // every ring, one after the other
    std::vector<size_t> ringEnds;  // where each ring ends in points
    bool closed = false;
    std::string colour;
    std::u16string text;
    double size = 0.0;   // text height; 0 picks one from the picture's size
    double angle = 0.0;  // text direction, degrees
    int32_t base = 0;    // text base point 0..8, as the reference positions
};

// The kinds of figure in drawing order: all segments of a layer, then all
// circles, arcs, texts, points, marks, dimensions, block insertions and the
// seven kinds of solid.
inline constexpr int kSvgFigureKinds = 15;

// Figures of kind `kind` (0 .. kSvgFigureKinds - 1) in the store.
int32_t SvgFigureCount(const TJGdata& g, int kind);

// Calls draw for every figure of kind `kind` in the store that can be drawn
// (finite points, text size and direction), in store order; a dimension
// gives its line, then its text. A non-empty `colour` ("#rrggbb") replaces
// every figure's own. The shape handed over is reused from call to call.
void SvgShapesOf(const TJGdata& g, int kind, const std::string& colour,
                 const std::function<void(const SvgShape&)>& draw);
