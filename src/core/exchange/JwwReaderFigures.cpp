// The exchange-file records that add a figure, the keyword-less segment
// included.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "exchange/JwwReaderFields.h"
#include "exchange/JwwTextKinds.h"
#include "helpers/MyFunc.h"

namespace {
using std::u16string;
using std::u16string_view;

double D(const TJwwFields& fl, int32_t k) { return StrToF(F(fl, k)); }

// The "z" bits and the "hhp" number belong to one figure only.
void AfterFigure(TJGdata& g) {
    g.w_Attr = 0;
    g.w_IPNo = 0;
    g.w_CrvFl = false;
    g.w_DimFl = false;
}

struct Corner {
    double x, y;
};

// The tolerance is absolute and per axis. From 8192 up, neighbouring doubles lie more than 1e-12
// apart, so there only equal values count as the same corner.
bool Same(Corner a, Corner b) { return std::fabs(a.x - b.x) <= 1e-12 && std::fabs(a.y - b.y) <= 1e-12; }

// Takes x from field k and y from k + 1. The caller must have checked n first: SplitFields clears
// only the fields it reaches, so a field at or past n can still hold text from an earlier line.
Corner CornerAt(const TJwwFields& fl, int32_t k) { return {D(fl, k), D(fl, k + 1)}; }

void AddSolid2(TJGdata& g, Corner a, Corner b) {
    TJwwEntSld2& e = g.AddEntity(kKindSolid2, g.EntSld2, g.EntSld2N);
    // The solid colour comes from an "lc10" line with a second field and stays in force for later
    // solids, since AfterFigure does not reset it.
    e.Color = g.w_SlCol;
    e.x1 = a.x, e.y1 = a.y, e.x2 = b.x, e.y2 = b.y;
}

void AddSolid3(TJGdata& g, Corner a, Corner b, Corner c) {
    TJwwEntSld3& e = g.AddEntity(kKindSolid3, g.EntSld3, g.EntSld3N);
    e.Color = g.w_SlCol;
    e.x1 = a.x, e.y1 = a.y, e.x2 = b.x, e.y2 = b.y, e.x3 = c.x, e.y3 = c.y;
}

void AddSolid4(TJGdata& g, Corner a, Corner b, Corner c, Corner d) {
    TJwwEntSld4& e = g.AddEntity(kKindSolid4, g.EntSld4, g.EntSld4N);
    e.Color = g.w_SlCol;
    e.x1 = a.x, e.y1 = a.y, e.x2 = b.x, e.y2 = b.y;
    e.x3 = c.x, e.y3 = c.y, e.x4 = d.x, e.y4 = d.y;
}

void ReadSolid3(TJGdata& g, Corner p1, Corner p2, Corner p3) {
    // A doubled corner reduces the solid: (0,0) (0,0) (5,0) is stored as two corners, (0,0) and
    // (5,0).
    if (Same(p1, p2)) AddSolid2(g, p1, p3);
    else if (Same(p2, p3)) AddSolid2(g, p1, p2);
    else AddSolid3(g, p1, p2, p3);
}

// The first case that holds decides; corners keep their order.
void ReadSolid4(TJGdata& g, Corner p1, Corner p2, Corner p3, Corner p4) {
    // The tests for three equal corners must precede the pair tests. With p1, p2 and p3 equal, the
    // pair test on p3 would otherwise store a three-corner solid with p1 doubled. A closed outline
    // such as (0,0) (4,0) (4,3) (0,0) reaches the fourth case and drops p4.
    if (Same(p1, p2) && Same(p1, p3)) AddSolid2(g, p1, p4);
    else if (Same(p2, p3) && Same(p2, p4)) AddSolid2(g, p1, p2);
    else if (Same(p1, p2) && Same(p3, p4)) AddSolid2(g, p1, p3);
    else if (Same(p4, p1) || Same(p4, p2) || Same(p4, p3)) AddSolid3(g, p1, p2, p3);
    else if (Same(p3, p1) || Same(p3, p2)) AddSolid3(g, p1, p2, p4);
    else if (Same(p2, p1)) AddSolid3(g, p1, p3, p4);
    else AddSolid4(g, p1, p2, p3, p4);
}

template <class T>
void ReadRoundSolid(TJGdata& g, int32_t kind, std::vector<T>& arr, int32_t& count,
                    const TJwwFields& fl) {
    T& e = g.AddEntity(kind, arr, count);
    e.Color = g.w_SlCol;
    e.cx = D(fl, 1), e.cy = D(fl, 2), e.cr = D(fl, 3);
    e.he = D(fl, 4), e.ka = D(fl, 5), e.sa = D(fl, 6), e.da = D(fl, 7);
    // The branch is chosen at compile time, so a record type needs only the one of fl and ri that
    // it uses.
    if constexpr (std::is_same_v<T, TJwwEntSldC>) e.fl = StrToI(F(fl, 8));
    else e.ri = D(fl, 8);
}

// Text settings as the pending attributes stand; the text colour replaces
// the line colour.
void FillText(const TJGdata& g, TJwwEntText& t, int32_t no, const TJwwFields& fl) {
    // Comes before FillTextKind so that what the text kind sets wins over the line attributes.
    g.SetEntAttr(t.att);
    t.no = no;
    FillTextKind(g, t);
    t.x1 = D(fl, 1), t.y1 = D(fl, 2), t.x2 = D(fl, 3), t.y2 = D(fl, 4);
    // A double quote before the text keeps its blanks: ch 0 0 10 0 "A B gives six fields with "A
    // B" as the last, while without the quote field 5 would be just "A".
    t.st = F(fl, 5);
}

void ReadText(TJGdata& g, int32_t no, const TJwwFields& fl) {
    // In dimension mode ReadSegment has put the line into EntSunLine; a text of kind 2 joins a
    // copy of it to make one dimension. Other kinds become ordinary texts, and AfterFigure then
    // ends the mode.
    if (no == 2 && g.w_DimFl) {
        TJwwEntDim& d = g.AddEntity(kKindDim, g.EntDim, g.EntDimN);
        d.lin = g.EntSunLine;
        d.lin.CrvNo = 0;
        FillText(g, d.txt, 2, fl);
    } else {
        TJwwEntText& t = g.AddEntity(kKindText, g.EntText, g.EntTextN);
        FillText(g, t, no, fl);
    }
}

// One figure record other than the segment; false when none fits.
bool AddFigure(TJGdata& g, const TJwwFields& fl) {
    const u16string& f0 = F(fl, 0);
    const int32_t n = fl.n;
    // An empty F0 yields the terminating null character here and falls to the default case.
    switch (f0[0]) {
        case u'c': {
            if (f0 == u"ci" && n == 4) {
                TJwwEntCircle& e = g.AddEntity(kKindCircle, g.EntCirc, g.EntCircN);
                e.cx = D(fl, 1), e.cy = D(fl, 2), e.cr = D(fl, 3);
                return true;
            }
            if (f0 == u"ci" && n >= 8) {
                TJwwEntArc& e = g.AddEntity(kKindArc, g.EntArc, g.EntArcN);
                e.cx = D(fl, 1), e.cy = D(fl, 2), e.cr = D(fl, 3);
                e.sa = D(fl, 4), e.ea = D(fl, 5), e.he = D(fl, 6), e.ka = D(fl, 7);
                return true;
            }
            // Six fields are the least a text needs, as FillText reads up to field 5. A "ci" line
            // of six or seven fields also gets this far.
            const int32_t no = n >= 6 ? TextKindCode(f0) : -1;
            if (no < 0) return false;
            ReadText(g, no, fl);
            return true;
        }
        case u'p': {
            // Three fields make a plain point and six or more a mark; four or five fit neither.
            if (f0 != u"pt" || (n != 3 && n < 6)) return false;
            if (n == 3) {
                TJwwEntPnt& e = g.AddEntity(kKindPoint, g.EntPnt, g.EntPntN);
                // Set after AddEntity so that the "pn" colour prevails.
                e.att.Col = g.w_PtCol;
                e.px = D(fl, 1), e.py = D(fl, 2);
            } else {
                TJwwEntMark& e = g.AddEntity(kKindMark, g.EntMark, g.EntMarkN);
                e.att.Col = g.w_PtCol;
                e.px = D(fl, 1), e.py = D(fl, 2), e.bai = D(fl, 3), e.ang = D(fl, 4);
                e.cod = StrToI(F(fl, 5));
            }
            return true;
        }
        case u'B': {
            if (f0 != u"BL" || n < 4) return false;
            TJwwEntBlk& e = g.AddEntity(kKindBlock, g.EntBlk, g.EntBlkN);
            e.px = D(fl, 1), e.py = D(fl, 2);
            // The name is one field, so a name with blanks needs a double quote before it.
            e.nam = F(fl, 3);
            return true;
        }
        case u's': {
            if (f0 == u"sl") {
                if (n == 5) AddSolid2(g, CornerAt(fl, 1), CornerAt(fl, 3));
                else if (n == 7) ReadSolid3(g, CornerAt(fl, 1), CornerAt(fl, 3), CornerAt(fl, 5));
                else if (n >= 9)
                    ReadSolid4(g, CornerAt(fl, 1), CornerAt(fl, 3), CornerAt(fl, 5), CornerAt(fl, 7));
                else return false;
                return true;
            }
            // ReadRoundSolid reads up to field 8, hence at least nine fields.
            if (n < 9) return false;
            if (f0 == u"sc") ReadRoundSolid(g, kKindSolidC, g.EntSldC, g.EntSldCN, fl);
            else if (f0 == u"se") ReadRoundSolid(g, kKindSolidE, g.EntSldE, g.EntSldEN, fl);
            else if (f0 == u"so") ReadRoundSolid(g, kKindSolidO, g.EntSldO, g.EntSldON, fl);
            else if (f0 == u"sg") ReadRoundSolid(g, kKindSolidG, g.EntSldG, g.EntSldGN, fl);
            else return false;
            return true;
        }
        default:
            return false;
    }
}
}  // namespace

bool ReadFigureRecord(TJGdata& g, const TJwwFields& fl) {
    // A refused line leaves the pending attributes for the next figure. They may be cleared only
    // after AddFigure, because ReadText still looks at the dimension mode.
    if (!AddFigure(g, fl)) return false;
    AfterFigure(g);
    return true;
}

void ReadSegmentRecord(TJGdata& g, const TJwwFields& fl) {
    ReadSegment(g, D(fl, 0), D(fl, 1), D(fl, 2), D(fl, 3));
}

void ReadSegment(TJGdata& g, double x1, double y1, double x2, double y2) {
    // A dimension line is held back, not added to EntLine; another segment before the text
    // overwrites it.
    if (g.w_DimFl) {
        TJwwEntLine& s = g.EntSunLine;
        g.SetEntAttr(s.att);
        s.CrvNo = 0;
        s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    } else {
        TJwwEntLine& e = g.AddEntity(kKindLine, g.EntLine, g.EntLineN);
        e.CrvNo = g.w_CrvFl ? g.w_CrvNo : 0;
        e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2;
    }
    // Unlike AfterFigure, this leaves the curve and dimension modes on: the segments after a "pl"
    // share one curve number, and the text after a dimension line must still find its mode set.
    g.w_Attr = 0;
    g.w_IPNo = 0;
}
