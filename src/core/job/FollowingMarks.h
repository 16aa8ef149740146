// The marks an earlier run drew when the marks follow the lines: at a point
// the job finds, the mark turned by the angle the entry chooses there
// (FollowAngle), or else by another that a figure through it gives (d or
// d + 180 degrees) unless all its figures are the mark of another point at
// the angle that point chooses (where a mark's corner is the next point,
// the next point's mark turned by a half turn would be the same figures).
// So a line added through a marked point leaves its mark recognised, and
// a figure of the mark's size and form turned by an angle none of its
// point's figures give is an ordinary figure.
//
// The figures through a point are those that take part and could be part
// of no mark: a figure that matches a figure of the mark in its size (a
// segment's length, a curve's semi-axes; texts by their text, other kinds
// by kind) is looked at only as a part of one. Each part within MarkNear of
// what the job writes there, as FindKnownMarks; a mark is all of its
// figures, every figure equal to a part of it belongs to it. A coordinate
// table the numbered job drew is recognised as FindKnownMarks does: its
// segments take no part and its texts are no labels.
#pragma once

#include "exchange/JwwGaibu.h"
#include "job/FoundPoints.h"
#include "marks/KnownMarks.h"
#include "marks/MarkForm.h"

// Sized and ordered as FindKnownMarks, with the angle of each mark in
// `angles`. `form.an` is the angle entry; `search` says where the job looks.
TKnownMarks FindFollowingMarks(const TJGdata& store, const TMarkForm& form, const TPointSearch& search);
