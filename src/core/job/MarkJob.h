// The mark job as a module of its own: from the stored figures and the
// confirmed entries to the buffered commands of one mark at every distinct
// crossing, end point, or both, numbered when asked. It knows no form; the
// label texts go to a callback. Where the points come from (JobPoints),
// what is drawn at them (MarkForm) and how they are numbered (Numbering)
// are files of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/FigureExtent.h"
#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"
#include "job/CoordinateTable.h"
#include "job/FoundPoints.h"
#include "job/JobPoints.h"
#include "marks/KnownMarks.h"
#include "marks/MarkForm.h"
#include "job/Numbering.h"
#include "job/PointTable.h"

// The confirmed entries, as the dialog keeps them, and the points.
struct TMarkJob {
    int32_t col = 0;  // line colour list position
    int32_t ltp = 0;  // line type list position
    int32_t wid = 0;  // line width
    double sx = 0.0;  // width, in the unit un1 names
    double sy = 0.0;  // height, in the unit un2 names
    int32_t un1 = 0;  // 0 drawing-size mm, 1 real-size mm
    int32_t un2 = 0;
    double an = 0.0;  // angle, degrees counter-clockwise
    int32_t kt = 0;   // reference position 0..8 (others as 0)
    TPoints points = TPoints::Crossings;
    TMark mark = TMark::Rectangle;
    bool curves = false;  // circles and arcs take part beside the segments
    // Numbered marks: a label prefix + number beside each, in reading order.
    bool number = false;
    std::u16string prefix;  // as CleanPrefix leaves it
    int32_t firstNo = 1;
    TNumberOrder order = TNumberOrder::FromTop;
    // The symbol mark's figures (with TMark::Symbol; none: nothing drawn).
    const TMarkSymbol* symbol = nullptr;
    // With `number`: the coordinate table drawn too (PointTable.h).
    bool drawTable = false;
    // Each mark turned with a figure through its point, `an` choosing which
    // direction (FollowAngle); last, so that entries listed in order keep
    // their places.
    bool follow = false;
};

// The search of BufferMarks alone (FindJobPoints of job/FoundPoints.h
// with the job's points, curves and, when it follows the lines, directions).
TFoundPoints FindJobPoints(const TJGdata& store, const TMarkJob& job, const TKnownMarks& known,
                           const std::function<void(const std::u16string&)>& status);

// The marks an earlier run drew that the job recognises: FindKnownMarks of
// its mark, or with `follow` FindFollowingMarks.
TKnownMarks KnownMarksOf(const TJGdata& store, const TMarkJob& job);

// A width or height in the unit of the store's coordinates: the scale of the
// current layer group converts drawing-size into real-size millimetres
// where the coordinates are real-size, and back where they are drawing-size
// ("bz").
double JobSize(const TJGdata& store, double size, int32_t unit);

// The factor from the store's coordinates to real-size millimetres: the
// current group's scale with "bz", else 1.
double RealSizeFactor(const TJGdata& store);

// The mark the job's entries draw, in the unit of the store's coordinates.
TMarkForm MarkFormOf(const TJGdata& store, const TMarkJob& job);

// The circles and arcs of `store` that take part when curves do (the
// degenerate ones do not).
int32_t CurvesTakingPart(const TJGdata& store);

// Buffers into `store`'s output the drawing state for the new lines and the
// commands of every mark (MarkForm) at the points of SearchJobPoints, a
// point drawn once however many pairs or ends meet there. Segments with
// attribute bit 4 take no part, nor do the figures of the marks an earlier
// run drew (FindKnownMarks): their points count as drawn, wherever they
// stand, and get no second mark; nothing is ever deleted. Without numbering the marks go out as
// their points are found. With `job.number` every point is found first,
// numbered in reading order (rows within half the mark's height, at least
// the point tolerance) from `job.firstNo` (or from one past the largest
// label of a recognised mark, when larger), and drawn in number order, each
// mark followed by its label in the host's current text kind, based on the
// mark box's top right corner; `table` (when given) gets a row a mark, in
// real-size millimetres. With `job.drawTable` the job then draws the
// table of those rows (BufferPointTable, in the line state of the marks
// and the labels' text kind); `tableFrameOnly` draws its frames alone.
// `pnt` and `pnn` are empty at the job's end. Every text of the status label
// goes to `status`, at most as often as a screen shows it, the first and
// the last always. `known`, when given, is what FindKnownMarks found for
// MarkFormOf(store, job) (the dialog looks before the job runs); else the
// job looks itself. `found`, when given, is what FindJobPoints found for
// `job` and `known` (the job then searches no more); it needs `known`.
TJobCounts BufferMarks(TJGdata& store, const TMarkJob& job, std::vector<T1pField>& pnt, int32_t& pnn,
                         const std::function<void(const std::u16string&)>& status,
                         std::vector<TTableRow>* table = nullptr, const TKnownMarks* known = nullptr,
                         const TFoundPoints* found = nullptr, bool tableFrameOnly = false);
