// What the job draws at a point: the rectangle the entries place there, or
// the ellipse inscribed in it, and where the point's label stands.
#pragma once

#include <cstdint>

#include "exchange/JwwGaibu.h"

// What is drawn at each point; the launcher chooses.
enum class TMark : int32_t {
    Rectangle,  // four segments
    Circle,     // the ellipse inscribed in that rectangle, a circle when square
};

// The mark of the confirmed entries, its sizes in the unit of the
// coordinates (converted by the scale).
struct TMarkForm {
    double w = 0, h = 0;  // width and height
    double an = 0;        // angle, degrees counter-clockwise
    int32_t kt = 0;       // reference position 0..8 (others as 0)
    TMark mark = TMark::Rectangle;
    bool operator==(const TMarkForm&) const = default;
};

// Buffers the commands of the mark placed on (x, y): a rectangle's four
// sides counter-clockwise from its bottom left corner; a circle when width
// and height are equal (compared exactly), else the whole ellipse of
// flatness h / w tilted by the angle. The centre is the rectangle's
// position 4, placed as its corners are.
void PutMark(TJGdata& store, const TMarkForm& form, double x, double y);

// The top right corner of the axis-aligned box of the mark on (x, y): of
// the four corners for a rectangle, of the outline for an ellipse. A label
// based there never covers its mark.
void LabelCorner(const TMarkForm& form, double x, double y, double& lx, double& ly);

// PutMark and LabelCorner in one, placing the mark once.
void PutMarkForLabel(TJGdata& store, const TMarkForm& form, double x, double y, double& lx, double& ly);
