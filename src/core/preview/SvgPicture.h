// A picture of stored figures as an SVG document, for looking at exchange
// files without the host.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "text/TextCodec.h"

// The colour that sets the tool's new figures apart from the selection.
extern const char* const kSvgNewFigures;

// Hands a layer's figures over as stores in a row, each holding the next
// part of them (a large exchange file a piece at a time); each store's own
// drawing state (sheet units, scales) sizes its texts. It is called more
// than once and must give the same figures each time.
using SvgPieces = std::function<void(const std::function<void(const TJGdata&)>& each)>;

struct SvgLayer {
    const TJGdata* data = nullptr;  // the figures, all in memory; or null and
    std::string colour;             // "#rrggbb" for every figure; empty: each its own
    SvgPieces pieces = {};          // the figures in pieces
};

// One document with y up, every layer in one frame, later layers on top.
// Arcs and curves are drawn as short straight pieces, circular solids over
// the part they span (whole or a sector), block insertions as their
// insertion point and name. Written in pieces of about a megabyte: no
// picture is ever held whole. False as soon as the sink refuses a piece.
bool WriteSvg(const std::vector<SvgLayer>& layers, const PieceSink& sink);

// The same document as one text, for small pictures.
std::string DrawSvg(const std::vector<SvgLayer>& layers);
