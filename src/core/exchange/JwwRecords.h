// Plain value records of the exchange data.
#pragma once

#include <cstdint>
#include <string>

// The seven attributes every figure carries.
struct TJwwEntAttr {
    int32_t IPNo = 0;  // indicated point ("hhp"), 0 for none
    int32_t LGrp = 0;  // layer group 0..15
    int32_t Lay = 0;   // layer 0..15
    int32_t Col = 0;   // colour code; 10 = solid colour value applies
    int32_t Ltp = 0;   // line type code
    int32_t Wid = 0;   // line width
    int32_t Attr = 0;  // bits 1, 2, 4, 8, 16 from "z1".."z5"
    bool operator==(const TJwwEntAttr&) const = default;
};

// Attribute bit 4 ("z3"): the figure is part of a dimension.
inline bool DimensionPart(const TJwwEntAttr& a) { return (a.Attr & 4) != 0; }

struct TJwwEntLine {
    TJwwEntAttr att;
    int32_t CrvNo = 0;  // curve number, 0 outside any curve
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const TJwwEntLine&) const = default;
};

struct TJwwEntCircle {
    TJwwEntAttr att;
    double cx = 0, cy = 0, cr = 0;
    bool operator==(const TJwwEntCircle&) const = default;
};

struct TJwwEntArc {
    TJwwEntAttr att;
    double cx = 0, cy = 0, cr = 0;
    double sa = 0;  // start angle
    double ea = 0;  // end angle
    double he = 0;  // flatness ratio
    double ka = 0;  // tilt angle
    bool operator==(const TJwwEntArc&) const = default;
};

struct TJwwEntText {
    TJwwEntAttr att;  // Col is the text colour
    int32_t no = 0;   // record keyword: 0 "ch", 1 "cv", 2 "cs" ... 9 "c2"
    int32_t cc = 0;   // base point 0..8
    int32_t cn = 0;   // text kind: 1..10 Mojisyu entry, 0 free size
    double mw = 0, mh = 0, md = 0;  // width, height, spacing
    double x1 = 0, y1 = 0;          // start point
    double x2 = 0, y2 = 0;          // direction vector
    std::u16string fo;              // font
    std::u16string st;              // the text
    bool operator==(const TJwwEntText&) const = default;
};

struct TJwwEntPnt {
    TJwwEntAttr att;  // Col is the point colour
    double px = 0, py = 0;
    bool operator==(const TJwwEntPnt&) const = default;
};

struct TJwwEntMark {
    TJwwEntAttr att;  // Col is the point colour
    double px = 0, py = 0;
    double bai = 0;  // scale factor
    double ang = 0;
    int32_t cod = 0;  // mark code
    bool operator==(const TJwwEntMark&) const = default;
};

struct TJwwEntDim {
    TJwwEntAttr att;  // the dimension's own attributes
    TJwwEntLine lin;  // dimension line, CrvNo 0
    TJwwEntText txt;  // dimension value, no 2
    bool operator==(const TJwwEntDim&) const = default;
};

struct TJwwEntBlk {
    TJwwEntAttr att;
    double px = 0, py = 0;  // insertion point
    std::u16string nam;     // block name
    bool operator==(const TJwwEntBlk&) const = default;
};

struct TJwwEntSld2 {
    TJwwEntAttr att;
    int32_t Color = 0;  // r + g*256 + b*65536 when att.Col is 10
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const TJwwEntSld2&) const = default;
};

struct TJwwEntSld3 {
    TJwwEntAttr att;
    int32_t Color = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    bool operator==(const TJwwEntSld3&) const = default;
};

struct TJwwEntSld4 {
    TJwwEntAttr att;
    int32_t Color = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    bool operator==(const TJwwEntSld4&) const = default;
};

// Circular solid with an integer code ("sc", "se").
struct TJwwEntSldC {
    TJwwEntAttr att;
    int32_t Color = 0;
    double cx = 0, cy = 0, cr = 0;
    double he = 0, ka = 0, sa = 0, da = 0;
    int32_t fl = 0;
    bool operator==(const TJwwEntSldC&) const = default;
};

// Circular solid with an inner radius ("so", "sg").
struct TJwwEntSldD {
    TJwwEntAttr att;
    int32_t Color = 0;
    double cx = 0, cy = 0, cr = 0;
    double he = 0, ka = 0, sa = 0, da = 0;
    double ri = 0;
    bool operator==(const TJwwEntSldD&) const = default;
};

struct TJwwPLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const TJwwPLine&) const = default;
};

struct TJwwIndPoint {
    bool flg = false;
    double x = 0, y = 0;
    int32_t sta = 0;  // marker after the number: 0 none, 1 "-", 2 "ln", 3 "ci", 4 "ch"
    bool operator==(const TJwwIndPoint&) const = default;
};

// One entry of the entity order list.
struct TJwwEntNo {
    int32_t yn = 0;  // kind code 1..15
    int32_t no = 0;  // index in the array of its kind
    bool operator==(const TJwwEntNo&) const = default;
};

struct TJwwMojisyu {
    double MjsW = 3.0, MjsH = 3.0, MjsD = 0.0;
    int32_t MjsC = 2;
    bool operator==(const TJwwMojisyu&) const = default;
};

// Entity kind codes of the order list.
enum TJwwKind : int32_t {
    kKindLine = 1, kKindCircle = 2, kKindArc = 3, kKindText = 4, kKindPoint = 5,
    kKindMark = 6, kKindDim = 7, kKindBlock = 8, kKindSolid2 = 9, kKindSolid3 = 10,
    kKindSolid4 = 11, kKindSolidC = 12, kKindSolidE = 13, kKindSolidO = 14,
    kKindSolidG = 15,
};
