// Placing a set of stored figures through a map of the plane: every figure
// kind a symbol can hold, moved, scaled per axis and turned. A circle or arc
// under unequal factors becomes an ellipse or elliptic arc whose every point
// is the image of a point of the original; so do the circular solids.
#pragma once

#include <cstdint>

#include "exchange/JwwGaibu.h"

// A map of the plane: scale per axis about the origin, then turn, then move.
// Example: {2, 1, 90, 10, 0} takes (1, 1) to (10 - 1, 0 + 2) = (9, 2).
struct TFigureMap {
    double sx = 1, sy = 1;
    double an = 0;  // degrees, counter-clockwise
    double dx = 0, dy = 0;
};

// (dx, dy) + R(an)·(sx·x, sy·y); an angle of 0 turns by cos 0 and sin 0
// exactly, as RotatePoint does.
void MapPoint(const TFigureMap& map, double& x, double& y);

// Buffers into `out`'s output the commands of every figure of `figures` (in
// its entity order: segments, circles, arcs and ellipses, points, texts,
// solids of every kind), each mapped, in `out`'s current attributes (the
// writer's state as the caller set it); images that the figure commands
// would drop as degenerate are dropped, and so are figures they would drop
// as they stand. Dimensions, marks and block insertions are not mapped (not
// part of a symbol). Returns the number of lines buffered.
//
// - The segments of one curve (the same CrvNo above 0, one after the other)
//   go out framed by "pl" and "#".
// - Circles and arcs: a uniform factor keeps the record's shape (radius
//   times the factor, tilt plus the turn); unequal factors give the ellipse
//   through the images of all its points, as "ci x y r sa ea he ka" with
//   0 < he <= 1. A mirror (factors of opposite signs) is handled: the image
//   arc runs from the image of the original's end to that of its start, so
//   that it still runs counter-clockwise. A whole circle or ellipse keeps
//   its angles. Circular solids ("sc", "se", "so", "sg") map the same way,
//   "da" read as the angle the solid spans from "sa": the image keeps "da"
//   (the map moves and may turn round the parameter, never stretches it)
//   and starts where the image of the original's start (of its end, under
//   a mirror) falls; the inner radius of a ring scales with the outer one.
// - Texts keep their record keyword, their text kind (a free-size text its
//   width, height and spacing, in the line colour last written), base point
//   and font, which are written before each as needed and put back to the
//   caller's afterwards; the start point maps, the direction turns by `an`
//   only (no factor stretches, shrinks or mirrors a text).
// - Points map; solids map corner by corner.
int32_t S_MappedFigures(TJGdata& out, const TJGdata& figures, const TFigureMap& map);

// The same figures added to `to`'s store (A_ adders), each keeping its own
// attributes (and a text its kind, sizes, base point and font); the
// segments of a curve stay one curve, numbered after the curves `to`
// already holds. Degenerate and non-finite images are not added. `to` may
// be `figures` itself: each figure it held is added once more. Returns the
// number of figures added.
int32_t A_MappedFigures(TJGdata& to, const TJGdata& figures, const TFigureMap& map);
