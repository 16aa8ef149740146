// The marks an earlier run drew, among the selected figures: the figures the
// current entries would draw again at some point p. A second run over the
// same area leaves those points and those figures alone and adds only the
// marks that are missing.
//
// What counts as a mark:
// - a rectangle: four segments that are its four sides (c0-c2, c2-c8, c8-c6,
//   c6-c0 as placed by RefCorner), each in either direction, in any order of
//   the file; for a circle mark a circle, or a whole ellipse ("ci" with a
//   sweep of 360 degrees), of the centre, semi-axes and tilt the job writes.
//   Colour, line type, width, layer and curve number do not matter;
// - each end, centre or size within MarkNear (1e-10 plus a relative part for
//   the file's 15 digits) of what the job would write at p;
// - a figure with attribute bit 4 (dimension) is never part of a mark;
// - a segment may be a side of two marks (marks touching along a side drawn
//   once, as after the host's duplicate cleanup): both are recognised;
// - every segment or circle equal to a part of a recognised mark belongs to
//   it, duplicates included: a mark drawn twice is one mark with two sets of
//   figures, and its point is listed once;
// - a rectangle of another size or angle, one with a side missing, a circle
//   of another radius are ordinary figures; so is everything when the size
//   vanishes (at most 1e-10 wide or high).
// - a coordinate table the numbered job drew (FindDrawnTables with the
//   header 番号 | X | Y): its segments are no mark's sides and take no
//   part, like a mark's; its texts are no labels.
// The marks of a run with another reference point have the same figures:
// they are recognised, at the point the current entries would place them.
// So is a rectangle turned by half a turn, or one with width and height
// exchanged and turned by a quarter: the same four sides.
//
// The points carry the file's 15 digits: beyond about 1e5 a point found
// from a corner may lie farther than 1e-10 from the crossing the job
// computes there, so compare them with MarkSamePoint (marks/MarkTolerance.h).
#pragma once

#include <cstdint>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"
#include "marks/MarkForm.h"

struct TKnownMarks {
    std::vector<bool> lines, circles, arcs;  // sized EntLineN / EntCircN / EntArcN: true = part of a recognised mark
    std::vector<T1pField> points;            // the point p of each recognised mark, in store order of its first figure
    std::vector<bool> tableTexts;            // sized EntTextN: true = a text of a recognised coordinate table
    std::vector<double> angles;              // marks that follow the lines: the angle each was drawn at, by point
};

// The coordinate table's header, "番号", "X", "Y": the table is found by it.
const std::vector<std::u16string>& PointTableHeader();

// Rectangles by sorting the points their sides name (n log n in the
// segments); circles and ellipses one pass over the curves. Never a
// comparison of every pair.
TKnownMarks FindKnownMarks(const TJGdata& store, const TMarkForm& form);

// The largest number among the labels of the recognised marks at `points`:
// a text that stands where the job puts the label of a mark at one of them
// (LabelCorner, within MarkSamePoint) and reads `prefix` followed by at
// most nine decimal digits, unless `tableTexts` marks it as a table's. -1
// when there is none. With `angles` (by point) each mark stands turned by
// its own angle instead of the form's.
int32_t LargestKnownLabel(const TJGdata& store, const TMarkForm& form, const std::vector<T1pField>& points,
                          const std::u16string& prefix, const std::vector<bool>& tableTexts = {},
                          const std::vector<double>* angles = nullptr);
