// Attribute resolution shared by the re-emission methods: each stored
// attribute is either the figure's own or the caller's override.
#pragma once

#include <cstdint>

#include "exchange/JwwGaibu.h"

namespace jwwreemit {

// Layer group and layer are overridden only by 0..15.
inline int32_t LayerOr(int32_t over, int32_t own) { return (over >= 0 && over <= 15) ? over : own; }
// Every other override is taken unless it is -1.
inline int32_t Or(int32_t over, int32_t own) { return over != -1 ? over : own; }

inline bool InRange(int32_t i, int32_t count) { return i >= 0 && i < count; }

void SendLayer(TJGdata& g, const TJwwEntAttr& att, int32_t a1, int32_t a2);
// Line colour, line type and width of lines, curves and dimension lines.
void SendPen(TJGdata& g, const TJwwEntAttr& att, int32_t a3, int32_t a4, int32_t a5);
// Text kind: the text's own (override -1) or free kind 0 in colour `over`.
void SendTextKind(TJGdata& g, const TJwwEntText& t, int32_t over);
// Solid colour from selector `sel` (-1 own, 10 value `val`, else line colour).
void SendSolidColour(TJGdata& g, const TJwwEntAttr& att, int32_t color, int32_t sel,
                     int32_t val);

}  // namespace jwwreemit
