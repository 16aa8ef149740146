// The symbol marks an earlier run drew, among the selected figures: every
// figure the current entries would draw for the symbol at some point p,
// each within MarkNear (marks/MarkTolerance.h) of what the job writes there.
//
// - What the job writes is what counts: the symbol's commands at the
//   origin, read back as the host reads them, moved to p; a segment in
//   either direction, texts by place, direction and text (not by size);
//   colour, line type, width, layer and curve number do not matter;
// - a mark is all of its figures at one point: one missing, and the others
//   are ordinary figures; a figure with attribute bit 4 (dimension) is
//   never part of a mark;
// - every figure equal to a part of a recognised mark belongs to it,
//   duplicates included, and its point is listed once;
// - a symbol the job would draw nothing of (every figure degenerate) has
//   no marks.
// Candidates come from the figures of the kind of the symbol's first
// figure; the others are looked up in cells around their place: never a
// comparison of every pair.
#pragma once

#include "exchange/JwwGaibu.h"
#include "marks/KnownMarks.h"
#include "marks/MarkForm.h"

// `form.mark` is TMark::Symbol with its figures. Sized and ordered as
// FindKnownMarks.
TKnownMarks FindKnownSymbols(const TJGdata& store, const TMarkForm& form);
