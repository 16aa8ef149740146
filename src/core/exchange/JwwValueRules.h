// The values the state commands (S_) and the setters (A_) accept, and what
// they make of the others: one rule each, for both sides.
#pragma once

#include <cstdint>

#include "exchange/JwwGaibu.h"

// A line width in 1/100 mm: -1 is the host's current width; outside
// 0..30000 it is 0.
inline int32_t LineWidthValue(const TJGdata& g, int32_t wid) {
    const int32_t w = wid == -1 ? g.CurWid : wid;
    return (w < 0 || w > 30000) ? 0 : w;
}

// A text base point 0..8; anything else is 0 (bottom left).
inline int32_t TextBaseValue(int32_t mbs) { return (mbs < 0 || mbs > 8) ? 0 : mbs; }

// A solid colour value r + g * 256 + b * 65536; anything outside is 0.
inline int32_t SolidColourValue(int32_t col) { return (col < 0 || col > 16777215) ? 0 : col; }

// One RGB component 0..255; anything else is 0.
inline int32_t RgbComponent(int32_t c) { return (c < 0 || c > 255) ? 0 : c; }

// A text kind outside 0..10 falls back to the host's current kind and, when
// that is the free size (0), to its current sizes and colour too.
inline void TextKindFallback(const TJGdata& g, int32_t& mjs, double& mw, double& mh, double& md,
                             int32_t& col) {
    if (mjs >= 0 && mjs <= 10) return;
    mjs = g.CurMjs;
    if (mjs != 0) return;
    mw = g.CurMjsW;
    mh = g.CurMjsH;
    md = g.CurMjsD;
    col = g.CurMjsC;
}
