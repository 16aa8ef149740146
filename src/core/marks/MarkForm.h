// What the job draws at a point: the rectangle the entries place there, the
// ellipse inscribed in it, or a registered symbol stretched into it, and
// where the point's label stands.
#pragma once

#include <cstdint>

#include "exchange/FigureExtent.h"
#include "exchange/FigureMap.h"
#include "exchange/JwwGaibu.h"

// What is drawn at each point; the launcher chooses.
enum class TMark : int32_t {
    Rectangle,  // four segments
    Circle,     // the ellipse inscribed in that rectangle, a circle when square
    Symbol,     // a registered figure stretched into that rectangle
};

// The figures of a symbol mark (relative to any origin, in any unit) and
// their box, the FiguresExtent the mark's rectangle stands for.
struct TMarkSymbol {
    const TJGdata* figures = nullptr;
    TExtent box;
};

// The mark of the confirmed entries, its sizes in the unit of the
// coordinates (converted by the scale).
struct TMarkForm {
    double w = 0, h = 0;  // width and height
    double an = 0;        // angle, degrees counter-clockwise
    int32_t kt = 0;       // reference position 0..8 (others as 0)
    TMark mark = TMark::Rectangle;
    const TMarkSymbol* symbol = nullptr;  // the symbol mark's figures (the same symbol: the same pointer)
    bool operator==(const TMarkForm&) const = default;
};

// Buffers the commands of the mark placed on (x, y): a rectangle's four
// sides counter-clockwise from its bottom left corner; a circle when width
// and height are equal (compared exactly), else the whole ellipse of
// flatness h / w tilted by the angle. The centre is the rectangle's
// position 4, placed as its corners are. A symbol: its figures through
// SymbolMapAt (nothing without figures).
void PutMark(TJGdata& store, const TMarkForm& form, double x, double y);

// The top right corner of the axis-aligned box of the mark on (x, y): of
// the four corners for a rectangle, of the outline for an ellipse. A label
// based there never covers its mark. For a symbol, of the four corners of
// the rectangle it is stretched into.
void LabelCorner(const TMarkForm& form, double x, double y, double& lx, double& ly);

// PutMark and LabelCorner in one, placing the mark once.
void PutMarkForLabel(TJGdata& store, const TMarkForm& form, double x, double y, double& lx, double& ly);

// Where a symbol mark's figures go for the point (x, y): scaled per axis
// so that the symbol's box becomes w x h (an axis of no extent, at most
// 1e-10, takes the other axis's factor), turned by the angle, the box's
// centre on the rectangle's position 4. A point q of the symbol lands on
// P + R(an)·(S·(q - m) - c): m the centre of the symbol's box, c the
// reference position of the w x h box from its centre.
TFigureMap SymbolMapAt(const TMarkForm& form, double x, double y);
