// The rectangle job as a module of its own: from the stored segments and the
// confirmed entries to the buffered commands of one rectangle at every
// distinct crossing, end point, or both. It knows no form; the label texts
// go to a callback.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"

// Which points get a rectangle; the launcher chooses, not the dialog.
enum class TPoints : int32_t {
    Crossings,  // where two segments cross
    Ends,       // the start and end point of every segment
    Both,       // the crossings first, then the end points not drawn yet
};

// What is drawn at each point; the launcher chooses this too.
enum class TMark : int32_t {
    Rectangle,  // four segments
    Circle,     // the ellipse inscribed in that rectangle, a circle when square
};

// The confirmed entries, as the dialog keeps them, and the points.
struct TRectangleJob {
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
};

// What a job drew, and on what.
struct TJobCounts {
    int32_t rectangles = 0;  // distinct points drawn (one mark each, whatever the mark)
    int32_t crossings = 0;   // crossings found, a point met by several pairs counted for each
    int32_t ends = 0;        // end points looked at (two a segment or arc that takes part)
    int32_t segments = 0;    // segments that took part
    int32_t curves = 0;      // circles and arcs that took part (with `curves` only)
};

// A width or height in the unit of the store's coordinates: the scale of the
// current layer group converts drawing-size into real-size millimetres
// where the coordinates are real-size, and back where they are drawing-size
// ("bz").
double JobSize(const TJGdata& store, double size, int32_t unit);

// The circles and arcs of `store` that take part when curves do (the
// degenerate ones do not).
int32_t CurvesTakingPart(const TJGdata& store);

// Buffers into `store`'s output the drawing state for the new lines and the
// commands of every mark (`job.mark`: four segments for a rectangle; for a
// circle the circle, or the whole ellipse when width and height differ,
// inscribed in that rectangle): at the crossings in the order of the pairs,
// then at the end points in the order of the store (as `job.points` says),
// a point drawn once however many pairs or ends meet there. Segments with
// attribute bit 4 take no part. With `job.curves`, circles and arcs take
// part as well (SearchCurveCrossings and SearchArcEnds): their crossings
// follow those of the segments, the ends of arcs those of the segments.
// `pnt` and `pnn` keep the drawn points while the job runs (growing by 100
// entries) and are empty again at its end. Every text of the status label
// goes to `status`, at most as often as a screen shows it, the first and
// the last always; the end points, one quick pass, add no text of their own.
TJobCounts BufferRectangles(TJGdata& store, const TRectangleJob& job, std::vector<T1pField>& pnt, int32_t& pnn,
                         const std::function<void(const std::u16string&)>& status);
