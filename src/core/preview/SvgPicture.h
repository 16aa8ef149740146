// A picture of stored figures as an SVG document, for looking at exchange
// files without the host.
#pragma once

#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"

// The colour that sets the tool's new figures apart from the selection.
extern const char* const kSvgNewFigures;

struct SvgLayer {
    const TJGdata* data = nullptr;
    std::string colour;  // "#rrggbb" for every figure; empty: each its own
};

// One document with y up, every layer in one frame, later layers on top.
// Arcs and curves are drawn as short straight pieces, circular solids whole,
// block insertions as their insertion point and name.
std::string DrawSvg(const std::vector<SvgLayer>& layers);
