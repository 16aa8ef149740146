// Figures placed through a map (S_MappedFigures, A_MappedFigures) against
// the independent reference of tests/reference/ReferenceFigureMap.h: every
// figure kind of a symbol, placed for uniform, unequal and mirroring
// factors, three angles and every reference position, is read back from
// the buffered output through the library's reader; points sampled along
// each original figure and placed by the formula lie on the placed figure,
// its ends are the placed ends, and its points come back onto the original.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "ReferenceFigureMap.h"
#include "exchange/FigureMap.h"
#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"

using refmap::Curve;
using refmap::Placement;
using refmap::Pt;

namespace {

// Every kind a symbol holds, as the exchange file writes it: plain
// segments and a curve, a circle, circular and elliptic arcs (one across 0
// degrees, one of negative flatness, one whole), a point, two texts, the
// three corner solids and the four circular ones (partial and whole).
const char16_t* const kSymbol[] = {
    u"-10 -10 10 -10",
    u"10 -10 10 10",
    u"pl",
    u"-10 10 -4 6",
    u"-4 6 2 9",
    u"2 9 7 3",
    u"#",
    u"ci 1 2 6",
    u"ci -3 1 4 30 200 1 0",
    u"ci 2 -2 5 300 40 1 0",
    u"ci 0 0 8 10 250 0.5 20",
    u"ci -1 3 3 100 160 -0.6 -35",
    u"ci 4 -5 2.5 0 360 1.8 70",
    u"pt 3 -7",
    u"cn0 2.5 3.25 0.5 4",  // a height no kind has: the map must keep it
    u"cc4",
    u"ch -6 -8 1 1 \"杭 P1",
    u"hcw3 5",
    u"cn3",
    u"cc0",
    u"cs 5 5 0 2 \"A",
    u"sl -9 -9 -7 -6",
    u"sl -2 -9 1 -9 0 -6",
    u"sl 6 6 9 6 9 9 6 9",
    u"sc 0 0 3 1 0 20 110 0",
    u"se 5 0 2 0.7 15 0 360 100",
    u"so -5 0 4 1 0 0 360 1.5",
    u"sg 0 5 3 0.6 -40 200 20 1",
};

void ReadRecords(TJGdata& g, const std::vector<std::u16string>& lines) {
    for (const std::u16string& l : lines) g.ReadTempLine(l);
}

std::vector<std::u16string> SymbolLines() { return {std::begin(kSymbol), std::end(kSymbol)}; }

// The output buffered since `from`, read back as the host would.
void ReadBack(const TJGdata& out, TJGdata& placed, int32_t from = 0) {
    for (int32_t i = from; i < out.t_MemN; ++i) placed.ReadTempLine(out.t_Mem[static_cast<size_t>(i)]);
}

// The map the placement stands for: the same point for every q.
TFigureMap MapOf(const Placement& p) {
    TFigureMap m;
    m.sx = p.sx;
    m.sy = p.sy;
    m.an = p.an;
    const double co = std::cos(p.an * refmap::kDeg), si = std::sin(p.an * refmap::kDeg);
    m.dx = p.p.x - (co * p.c.x - si * p.c.y);
    m.dy = p.p.y - (si * p.c.x + co * p.c.y);
    return m;
}

Curve CurveOf(const TJwwEntArc& e) { return {e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka}; }
Curve CurveOf(const TJwwEntCircle& e) { return {e.cx, e.cy, e.cr, 0, 360, 1, 0}; }
// A circular solid spans `da` from its start.
template <class Solid>
Curve CurveOf(const Solid& e, double r) {
    return {e.cx, e.cy, r, e.sa, e.sa + e.da, e.he, e.ka};
}

struct Checker {
    const Placement& pl;
    double tol;
    std::string where;

    void Near(Pt got, Pt want, const std::string& what) const {
        EXPECT_LE(refmap::Dist(got, want), tol) << where << " " << what << ": got (" << got.x << ", " << got.y
                                                << ") want (" << want.x << ", " << want.y << ")";
    }

    // The placed curve against the original: the placed samples of the
    // original lie on it, its ends are the placed ends, and its own samples
    // come back onto the original. A record runs counter-clockwise for a
    // positive flatness, clockwise for a negative one: where the placed
    // record runs the other way round from the placed original (a mirror, a
    // flatness changing sign), its start is the original's end.
    void Curves(const Curve& placed, const Curve& original, const std::string& what) const {
        constexpr int kSamples = 48;
        const double sw = original.Sweep();
        ASSERT_EQ(placed.Whole(), original.Whole()) << where << " " << what;
        for (int k = 0; k <= kSamples; ++k) {
            const Pt q = pl.Apply(original.At(original.sa + sw * k / kSamples));
            EXPECT_LE(placed.Miss(q), tol) << where << " " << what << " sample " << k;
        }
        if (!original.Whole()) {
            const Pt s = pl.Apply(original.Start()), e = pl.Apply(original.End());
            const bool reversed = ((original.he < 0) != pl.Mirrors()) != (placed.he < 0);
            Near(placed.Start(), reversed ? e : s, what + " start");
            Near(placed.End(), reversed ? s : e, what + " end");
        }
        const double psw = placed.Sweep();
        const double scale = std::max(std::fabs(pl.sx), std::fabs(pl.sy));
        for (int k = 0; k <= kSamples; ++k) {
            const Pt back = pl.Back(placed.At(placed.sa + psw * k / kSamples));
            EXPECT_LE(original.Miss(back) * scale, tol) << where << " " << what << " back " << k;
        }
    }
};

struct Factors {
    double sx, sy;
};

// Every figure kind of the symbol, placed at P for the factors, angle and
// reference position; `sym` the symbol, `placed` the output read back.
void CheckPlaced(const TJGdata& sym, const TJGdata& placed, const Placement& pl, const std::string& where) {
    const double size = 2000.0;  // beyond every placed coordinate
    const Checker ck{pl, 1e-9 * (1 + size), where};
    const bool uniform = std::fabs(pl.sx) == std::fabs(pl.sy);

    ASSERT_EQ(placed.EntLineN, sym.EntLineN) << where;
    for (int32_t i = 0; i < sym.EntLineN; ++i) {
        const TJwwEntLine &s = sym.EntLine[i], &p = placed.EntLine[i];
        ck.Near({p.x1, p.y1}, pl.Apply({s.x1, s.y1}), "segment " + std::to_string(i) + " first end");
        ck.Near({p.x2, p.y2}, pl.Apply({s.x2, s.y2}), "segment " + std::to_string(i) + " second end");
        EXPECT_EQ(p.CrvNo > 0, s.CrvNo > 0) << where << " segment " << i << " in a curve";
    }

    // Circles of unequal factors come out as whole ellipses, before the arcs.
    ASSERT_EQ(placed.EntCircN, uniform ? sym.EntCircN : 0) << where;
    ASSERT_EQ(placed.EntArcN, sym.EntArcN + (uniform ? 0 : sym.EntCircN)) << where;
    int32_t arc = 0;
    for (int32_t i = 0; i < sym.EntCircN; ++i) {
        const Curve got = uniform ? CurveOf(placed.EntCirc[i]) : CurveOf(placed.EntArc[arc++]);
        ck.Curves(got, CurveOf(sym.EntCirc[i]), "circle " + std::to_string(i));
    }
    for (int32_t i = 0; i < sym.EntArcN; ++i)
        ck.Curves(CurveOf(placed.EntArc[arc++]), CurveOf(sym.EntArc[i]), "arc " + std::to_string(i));

    ASSERT_EQ(placed.EntPntN, sym.EntPntN) << where;
    for (int32_t i = 0; i < sym.EntPntN; ++i)
        ck.Near({placed.EntPnt[i].px, placed.EntPnt[i].py}, pl.Apply({sym.EntPnt[i].px, sym.EntPnt[i].py}), "point");

    // Texts: the start point placed, the direction turned by the angle
    // alone, their length, keyword, kind, size and base point kept.
    ASSERT_EQ(placed.EntTextN, sym.EntTextN) << where;
    for (int32_t i = 0; i < sym.EntTextN; ++i) {
        const TJwwEntText &s = sym.EntText[i], &p = placed.EntText[i];
        const std::string what = "text " + std::to_string(i);
        ck.Near({p.x1, p.y1}, pl.Apply({s.x1, s.y1}), what + " start");
        const double co = std::cos(pl.an * refmap::kDeg), si = std::sin(pl.an * refmap::kDeg);
        ck.Near({p.x2, p.y2}, {co * s.x2 - si * s.y2, si * s.x2 + co * s.y2}, what + " direction");
        EXPECT_EQ(p.no, s.no) << where << " " << what;
        EXPECT_EQ(p.cn, s.cn) << where << " " << what;
        EXPECT_EQ(p.cc, s.cc) << where << " " << what;
        EXPECT_EQ(p.st, s.st) << where << " " << what;
        EXPECT_EQ(p.mw, s.mw) << where << " " << what;
        EXPECT_EQ(p.mh, s.mh) << where << " " << what;
        EXPECT_EQ(p.md, s.md) << where << " " << what;
    }

    ASSERT_EQ(placed.EntSld2N, sym.EntSld2N) << where;
    ASSERT_EQ(placed.EntSld3N, sym.EntSld3N) << where;
    ASSERT_EQ(placed.EntSld4N, sym.EntSld4N) << where;
    for (int32_t i = 0; i < sym.EntSld2N; ++i) {
        const auto &s = sym.EntSld2[i], &p = placed.EntSld2[i];
        ck.Near({p.x1, p.y1}, pl.Apply({s.x1, s.y1}), "solid2 corner 1");
        ck.Near({p.x2, p.y2}, pl.Apply({s.x2, s.y2}), "solid2 corner 2");
    }
    for (int32_t i = 0; i < sym.EntSld3N; ++i) {
        const auto &s = sym.EntSld3[i], &p = placed.EntSld3[i];
        ck.Near({p.x1, p.y1}, pl.Apply({s.x1, s.y1}), "solid3 corner 1");
        ck.Near({p.x2, p.y2}, pl.Apply({s.x2, s.y2}), "solid3 corner 2");
        ck.Near({p.x3, p.y3}, pl.Apply({s.x3, s.y3}), "solid3 corner 3");
    }
    for (int32_t i = 0; i < sym.EntSld4N; ++i) {
        const auto &s = sym.EntSld4[i], &p = placed.EntSld4[i];
        ck.Near({p.x1, p.y1}, pl.Apply({s.x1, s.y1}), "solid4 corner 1");
        ck.Near({p.x2, p.y2}, pl.Apply({s.x2, s.y2}), "solid4 corner 2");
        ck.Near({p.x3, p.y3}, pl.Apply({s.x3, s.y3}), "solid4 corner 3");
        ck.Near({p.x4, p.y4}, pl.Apply({s.x4, s.y4}), "solid4 corner 4");
    }

    // Circular solids: the outline (and a ring's inner outline) as a curve;
    // the code kept.
    ASSERT_EQ(placed.EntSldCN, sym.EntSldCN) << where;
    ASSERT_EQ(placed.EntSldEN, sym.EntSldEN) << where;
    ASSERT_EQ(placed.EntSldON, sym.EntSldON) << where;
    ASSERT_EQ(placed.EntSldGN, sym.EntSldGN) << where;
    for (int32_t i = 0; i < sym.EntSldCN; ++i) {
        ck.Curves(CurveOf(placed.EntSldC[i], placed.EntSldC[i].cr), CurveOf(sym.EntSldC[i], sym.EntSldC[i].cr), "sc");
        EXPECT_EQ(placed.EntSldC[i].fl, sym.EntSldC[i].fl) << where;
    }
    for (int32_t i = 0; i < sym.EntSldEN; ++i) {
        ck.Curves(CurveOf(placed.EntSldE[i], placed.EntSldE[i].cr), CurveOf(sym.EntSldE[i], sym.EntSldE[i].cr), "se");
        EXPECT_EQ(placed.EntSldE[i].fl, sym.EntSldE[i].fl) << where;
    }
    for (int32_t i = 0; i < sym.EntSldON; ++i) {
        const auto &s = sym.EntSldO[i], &p = placed.EntSldO[i];
        ck.Curves(CurveOf(p, p.cr), CurveOf(s, s.cr), "so outer");
        ck.Curves(CurveOf(p, p.ri), CurveOf(s, s.ri), "so inner");
    }
    for (int32_t i = 0; i < sym.EntSldGN; ++i) {
        const auto &s = sym.EntSldG[i], &p = placed.EntSldG[i];
        ck.Curves(CurveOf(p, p.cr), CurveOf(s, s.cr), "sg outer");
        ck.Curves(CurveOf(p, p.ri), CurveOf(s, s.ri), "sg inner");
    }
}

// The reference position k (0..8, the rectangle's: 1 2 3 along the bottom,
// 4 5 6 across the middle, 7 8 9 along the top, 0 as 1) of a w x h box, from
// its centre.
Pt ReferenceOffset(int k, double w, double h) {
    const int i = k == 0 ? 0 : k - 1;
    return {(i % 3 - 1) * w / 2, (i / 3 - 1) * h / 2};
}

}  // namespace

TEST(FigureMap, EveryKindLandsWhereTheFormulaPutsItsPoints) {
    TJGdata sym;
    ReadRecords(sym, SymbolLines());
    ASSERT_EQ(sym.EntTextN, 2);
    ASSERT_EQ(sym.EntSldGN, 1);
    const Factors factors[] = {{1, 1},   {2.5, 2.5},  {1.5, 0.4}, {0.3, 2.2},
                               {-1, 1},  {1.7, -0.6}, {-2, -2},   {1, 1 + 1e-12}};
    const double angles[] = {0, 30, -123.4};
    const double w = 20, h = 20;  // the symbol's box, about its centre
    for (const Factors& f : factors)
        for (double an : angles)
            for (int k = 0; k <= 9; ++k) {
                Placement pl;
                pl.sx = f.sx;
                pl.sy = f.sy;
                pl.an = an;
                pl.p = {1234.5, -678.25};
                pl.c = ReferenceOffset(k, std::fabs(f.sx) * w, std::fabs(f.sy) * h);
                TJGdata out;
                out.S_Init();
                const int32_t lines = S_MappedFigures(out, sym, MapOf(pl));
                EXPECT_EQ(lines, out.t_MemN);
                TJGdata placed;
                ReadBack(out, placed);
                CheckPlaced(sym, placed, pl,
                            "factors " + std::to_string(f.sx) + " x " + std::to_string(f.sy) + " angle " +
                                std::to_string(an) + " position " + std::to_string(k));
            }
}

// The same placement added to a store: the figures of the commands, each
// with the symbol's own attributes, a solid its own colour value, a text
// its own kind and sizes, a curve still one curve numbered after those the
// store holds.
TEST(FigureMap, AddedFiguresAreTheCommandsFiguresWithTheirOwnAttributes) {
    std::vector<std::u16string> lines = {u"lg2", u"ly5", u"lc3", u"lt2", u"lw7", u"z1", u"hcw3 5"};
    for (const char16_t* l : kSymbol) lines.push_back(l);
    lines.push_back(u"lc10 12345");
    lines.push_back(u"sl 20 20 24 20 22 23");
    TJGdata sym;
    ReadRecords(sym, lines);
    const Placement pl{1.5, 0.4, 30, {100, 50}, {3, -2}};

    TJGdata out;
    out.S_Init();
    S_MappedFigures(out, sym, MapOf(pl));
    TJGdata viaCommands;
    ReadBack(out, viaCommands);

    TJGdata to;
    to.ReadTempLine(u"pl");
    to.ReadTempLine(u"0 0 1 0");
    to.ReadTempLine(u"1 0 1 1");
    to.ReadTempLine(u"#");
    const int32_t held = to.EntLineN;
    const int32_t added = A_MappedFigures(to, sym, MapOf(pl));

    TJGdata only;  // the added figures alone, to compare kind by kind
    A_MappedFigures(only, sym, MapOf(pl));
    EXPECT_EQ(added, only.EntN);
    EXPECT_EQ(to.EntN, 2 + only.EntN);
    CheckPlaced(sym, only, pl, "added");

    // Attributes: each figure's own, not the store's pending ones.
    for (int32_t i = 0; i < only.EntLineN; ++i) EXPECT_EQ(only.EntLine[i].att, sym.EntLine[i].att) << i;
    for (int32_t i = 0; i < only.EntTextN; ++i) {
        EXPECT_EQ(only.EntText[i].att, sym.EntText[i].att) << i;
        EXPECT_EQ(only.EntText[i].fo, sym.EntText[i].fo) << i;
    }
    ASSERT_EQ(only.EntSld3N, 2);
    EXPECT_EQ(only.EntSld3[1].Color, 12345);
    EXPECT_EQ(only.EntSld3[1].att, sym.EntSld3[1].att);
    EXPECT_EQ(only.EntSldG[0].att, sym.EntSldG[0].att);

    // The curve: numbered past the store's own curve 1, its members together.
    for (int32_t i = 0; i < sym.EntLineN; ++i) {
        const int32_t want = sym.EntLine[i].CrvNo > 0 ? sym.EntLine[i].CrvNo + 1 : 0;
        EXPECT_EQ(to.EntLine[held + i].CrvNo, want) << i;
    }

    // A store mapped into itself gets each of its figures once more.
    TJGdata self;
    ReadRecords(self, lines);
    const int32_t before = self.EntN;
    EXPECT_EQ(A_MappedFigures(self, self, MapOf(pl)), only.EntN);
    EXPECT_EQ(self.EntN, before + only.EntN);
    EXPECT_EQ(self.EntText[self.EntTextN - 1].st, sym.EntText[sym.EntTextN - 1].st);

    // Geometry: the commands' figures, within the digits the commands write.
    ASSERT_EQ(viaCommands.EntArcN, only.EntArcN);
    for (int32_t i = 0; i < only.EntArcN; ++i) {
        const TJwwEntArc &a = only.EntArc[i], &b = viaCommands.EntArc[i];
        EXPECT_NEAR(a.cr, b.cr, 1e-12 * (1 + a.cr)) << i;
        EXPECT_NEAR(a.he, b.he, 1e-12) << i;
        EXPECT_NEAR(a.sa, b.sa, 1e-11) << i;
        EXPECT_NEAR(a.ea, b.ea, 1e-11) << i;
    }
}

// Degenerate images are dropped as the figure commands drop them: a factor
// of zero flattens circles and the segments and solids across it; both
// zero leave only what has no size (points, texts); a figure the commands
// would drop as it stands is dropped whatever its image.
TEST(FigureMap, DegenerateImagesAreDropped) {
    const std::vector<std::u16string> symbol = {
        u"-5 0 5 0",               // across x
        u"0 -5 0 5",               // across y
        u"ci 0 0 3",               //
        u"ci 0 0 3 0 90 0.5 30",   //
        u"pt 1 1",                 //
        u"ch 0 0 1 0 \"T",         //
        u"sl -1 -1 1 -1 1 1 -1 1", //
        u"so 0 0 3 1 0 0 360 1",   //
        u"ci 9 9 1e-11",           // no radius as it stands
        u"sc 9 9 2 0 0 0 360 0",   // no flatness as it stands
    };
    struct Case {
        double sx, sy;
        int32_t lines, circles, arcs, points, texts, solids4, rings;
    } cases[] = {
        {1, 1, 2, 1, 1, 1, 1, 1, 1},
        {1e6, 1e6, 2, 1, 1, 1, 1, 1, 1},  // what had no size as it stands stays out
        {0, 1, 1, 0, 0, 1, 1, 0, 0},
        {1, 0, 1, 0, 0, 1, 1, 0, 0},
        {0, 0, 0, 0, 0, 1, 1, 0, 0},
        {1e-12, 1e-12, 0, 0, 0, 1, 1, 0, 0},
    };
    TJGdata sym;
    ReadRecords(sym, symbol);
    for (const Case& c : cases) {
        const std::string where = "factors " + std::to_string(c.sx) + " x " + std::to_string(c.sy);
        TFigureMap map;
        map.sx = c.sx;
        map.sy = c.sy;
        map.an = 30;
        map.dx = 10;
        TJGdata out;
        out.S_Init();
        S_MappedFigures(out, sym, map);
        TJGdata placed;
        ReadBack(out, placed);
        TJGdata added;
        A_MappedFigures(added, sym, map);
        for (const TJGdata* g : {&placed, &added}) {
            const std::string which = where + (g == &placed ? " (commands)" : " (added)");
            EXPECT_EQ(g->EntLineN, c.lines) << which;
            EXPECT_EQ(g->EntCircN + g->EntArcN, c.circles + c.arcs) << which;
            EXPECT_EQ(g->EntPntN, c.points) << which;
            EXPECT_EQ(g->EntTextN, c.texts) << which;
            EXPECT_EQ(g->EntSld4N + g->EntSld3N, c.solids4) << which;
            EXPECT_EQ(g->EntSldON, c.rings) << which;
            EXPECT_EQ(g->EntSldCN, 0) << which;
        }
    }
    // A four-point solid left with three distinct corners is added as the
    // triangle, with the solid's own attributes and colour value.
    TJGdata kite;
    ReadRecords(kite, {u"lc10 4660", u"lg3", u"sl -1 0 1 0 0 1 0 2"});
    TFigureMap flat;
    flat.sx = 0;
    TJGdata added;
    EXPECT_EQ(A_MappedFigures(added, kite, flat), 1);
    ASSERT_EQ(added.EntSld3N, 1);
    EXPECT_EQ(added.EntSld4N, 0);
    EXPECT_EQ(added.EntSld3[0].att, kite.EntSld4[0].att);
    EXPECT_EQ(added.EntSld3[0].Color, 4660);

    // Numbers the host cannot read drop the figure, not the rest.
    TFigureMap huge;
    huge.sx = huge.sy = 1e308;
    TJGdata out;
    out.S_Init();
    S_MappedFigures(out, sym, huge);
    for (int32_t i = 0; i < out.t_MemN; ++i) {
        std::string l = ToUtf8(out.t_Mem[static_cast<size_t>(i)]);
        for (char& ch : l) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(l.find("inf"), std::string::npos) << l;
        EXPECT_EQ(l.find("nan"), std::string::npos) << l;
    }
    TJGdata placed;
    ReadBack(out, placed);
    EXPECT_EQ(placed.EntPntN, 1) << "(1e308, 1e308) is a number the host reads";
    EXPECT_EQ(placed.EntLineN, 0);
    // A map with a number that is none places nothing at all.
    for (const TFigureMap& bad : {TFigureMap{NAN, 1, 0, 0, 0}, TFigureMap{1, 1, INFINITY, 0, 0},
                                  TFigureMap{1, 1, 0, 0, NAN}}) {
        TJGdata none;
        none.S_Init();
        S_MappedFigures(none, sym, bad);
        TJGdata back;
        ReadBack(none, back);
        EXPECT_EQ(back.EntN, 0);
        TJGdata added;
        EXPECT_EQ(A_MappedFigures(added, sym, bad), 0);
        EXPECT_EQ(added.EntN, 0);
    }
}

// A symbol's texts keep their own size and base point, and the caller's
// text settings come back afterwards: a label written after the symbol has
// the caller's size, not the symbol text's.
TEST(FigureMap, TextSettingsComeBackAfterTheSymbol) {
    TJGdata sym;
    ReadRecords(sym, SymbolLines());
    TJGdata out;
    out.S_Init();
    out.S_Col(5, 0);
    out.S_Mjs(0, 2, 2, 0, 1, 0);
    out.S_Mbs(1);
    S_MappedFigures(out, sym, TFigureMap{});
    out.S_Text(0, 0, 0, 1, 0, u"label");
    TJGdata placed;
    ReadBack(out, placed);
    ASSERT_EQ(placed.EntTextN, 3);
    const TJwwEntText& free = placed.EntText[0];
    EXPECT_EQ(free.mw, 2.5);
    EXPECT_EQ(free.mh, 3.25);
    EXPECT_EQ(free.cc, 4);
    EXPECT_EQ(free.att.Col, 5) << "a free-size text in the line colour";
    const TJwwEntText& label = placed.EntText[2];
    EXPECT_EQ(label.cn, 0);
    EXPECT_EQ(label.mw, 2);
    EXPECT_EQ(label.mh, 2);
    EXPECT_EQ(label.cc, 1);
    EXPECT_EQ(label.att.Col, 1);

    // A caller that told the host no text kind gets the host's current one
    // back (here kind 5, the file's first).
    TJGdata host;
    host.ReadTempLine(u"cn5");
    host.S_Init();
    S_MappedFigures(host, sym, TFigureMap{});
    host.S_Text(0, 0, 0, 1, 0, u"label");
    TJGdata back;
    ReadBack(host, back);
    ASSERT_EQ(back.EntTextN, 3);
    EXPECT_EQ(back.EntText[0].cn, 0);
    EXPECT_EQ(back.EntText[2].cn, 5);
}

// MapPoint: the worked example of its header, and no turn at angle 0 (the
// unturned rectangle's cos 0 and sin 0 exactly). A map left as it is made
// changes nothing: every figure comes out as it went in.
TEST(FigureMap, MapPoint) {
    TJGdata sym;
    ReadRecords(sym, SymbolLines());
    TJGdata out;
    out.S_Init();
    S_MappedFigures(out, sym, TFigureMap{});
    TJGdata same;
    ReadBack(out, same);
    ASSERT_EQ(same.EntLineN, sym.EntLineN);
    for (int32_t i = 0; i < sym.EntLineN; ++i) EXPECT_EQ(same.EntLine[i], sym.EntLine[i]) << i;
    ASSERT_EQ(same.EntArcN, sym.EntArcN);
    for (int32_t i = 0; i < sym.EntArcN; ++i) EXPECT_EQ(same.EntArc[i], sym.EntArc[i]) << i;
    ASSERT_EQ(same.EntSldGN, sym.EntSldGN);
    EXPECT_EQ(same.EntSldG[0], sym.EntSldG[0]);
    ASSERT_EQ(same.EntTextN, sym.EntTextN);
    EXPECT_EQ(same.EntText[0].x1, sym.EntText[0].x1);
    EXPECT_EQ(same.EntText[0].y1, sym.EntText[0].y1);

    double x = 1, y = 1;
    MapPoint(TFigureMap{2, 1, 90, 10, 0}, x, y);
    EXPECT_NEAR(x, 9, 1e-15);
    EXPECT_NEAR(y, 2, 1e-15);
    x = 0.1, y = 0.7;
    MapPoint(TFigureMap{3, 7, 0, 0.2, 0.3}, x, y);
    EXPECT_EQ(x, 0.2 + 3 * 0.1);
    EXPECT_EQ(y, 0.3 + 7 * 0.7);
}
