// Building figures in memory: the pending-attribute setters and the adders.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"

namespace {

// EntN and the fifteen kind counts, in kind order (block insertions included).
std::array<int32_t, 16> Counts(const TJGdata& g) {
    // The order fixes the meaning of an index: slot k holds the count of kind k, the same number
    // that EntNo stores as a figure's kind, and slot 0 holds the total. Moving an entry would make
    // OneOf and all comparisons by kind check the wrong counter.
    return {g.EntN,     g.EntLineN, g.EntCircN, g.EntArcN,  g.EntTextN, g.EntPntN,
            g.EntMarkN, g.EntDimN,  g.EntBlkN,  g.EntSld2N, g.EntSld3N, g.EntSld4N,
            g.EntSldCN, g.EntSldEN, g.EntSldON, g.EntSldGN};
}

// Counts after adding one figure of `kind` to an empty store.
std::array<int32_t, 16> OneOf(int kind) {
    // The array starts as zeros, so comparing against it also shows that no other kind's counter
    // moved. `kind` must be 1 to 15: 0 would land on the total, and 16 would write past the array.
    std::array<int32_t, 16> c{};
    c[0] = 1;
    c[static_cast<size_t>(kind)] = 1;
    return c;
}

// In field order: insertion number, layer group, layer, colour, line type, width and attribute
// bits. All seven values differ, so two swapped fields cannot compare equal by chance.
const TJwwEntAttr kAt{7, 3, 4, 5, 6, 8, 16};

}  // namespace

// ---- setters ------------------------------------------------------------------

TEST(BuildSetters, ColoursMapByModeAndReportTheirDisplayColour) {
    // The current colour and the current line type get different values, so a setter that falls
    // back to the wrong one of them is noticed.
    TJGdata g;
    g.CurCol = 6;
    g.CurLtp = 4;
    g.A_Col(0, 1);  // list position 0: the host's current colour
    EXPECT_EQ(g.w_Col, 6);
    EXPECT_EQ(g.aCol, g.GetColorDisp(6));
    // Under mode 1 list position 12 becomes 103, just as 10 becomes 101 below, an offset of 91.
    // With mode 0 the same 12 is stored unchanged and its display colour is 0 instead of 65280.
    g.A_Col(12, 1);
    EXPECT_EQ(g.w_Col, 103);
    EXPECT_EQ(g.aCol, 255 * 256);
    g.A_Col(12, 0);
    EXPECT_EQ(g.w_Col, 12);
    EXPECT_EQ(g.aCol, 0);
    g.A_Col(2, 2);  // only mode 1 maps
    EXPECT_EQ(g.w_Col, 2);

    // Point colours go to their own field but share aCol with A_Col, so aCol reflects whichever of
    // these setters ran last. The final check on w_Col still finds the 2 left by the mode 2 call.
    g.A_PCol(10, 1);
    EXPECT_EQ(g.w_PtCol, 101);
    EXPECT_EQ(g.aCol, 0);
    g.A_PCol(8, 0);
    EXPECT_EQ(g.w_PtCol, 8);
    EXPECT_EQ(g.aCol, 255 + 128 * 65536);
    EXPECT_EQ(g.w_Col, 2);

    // Line types follow the colours' pattern: position 0 takes CurLtp, mode 1 maps 19 to 31, an
    // offset of 12, and mode 0 stores 19 as given.
    g.A_Ltp(0, 1);
    EXPECT_EQ(g.w_Ltp, 4);
    g.A_Ltp(19, 1);
    EXPECT_EQ(g.w_Ltp, 31);
    g.A_Ltp(19, 0);
    EXPECT_EQ(g.w_Ltp, 19);
}

TEST(BuildSetters, RangeRules) {
    struct Case {
        std::function<void(TJGdata&)> set;
        std::function<int32_t(const TJGdata&)> get;
        int32_t want;
    };
    auto wid = [](const TJGdata& g) { return g.w_Wid; };
    auto mbs = [](const TJGdata& g) { return g.w_Mbs; };
    auto attr = [](const TJGdata& g) { return g.w_Attr; };
    // Widths run from 0 to 30000 and anything outside becomes 0; -1 asks for CurWid, which must
    // pass the same limit, so 40000 gives 0. Attributes keep the low five bits, and 16 pushes out
    // 8: 24 (16+8) gives 16, -1 gives 31 and then 23, and 111 (64+32+15) gives 15. Layer group 99
    // and layer -4 are stored without a range check.
    const std::vector<Case> cases = {
        {[](TJGdata& g) { g.A_Wid(30000); }, wid, 30000},
        {[](TJGdata& g) { g.A_Wid(30001); }, wid, 0},
        {[](TJGdata& g) { g.A_Wid(-2); }, wid, 0},
        {[](TJGdata& g) { g.CurWid = 40000; g.A_Wid(-1); }, wid, 0},
        {[](TJGdata& g) { g.CurWid = 7; g.A_Wid(-1); }, wid, 7},
        {[](TJGdata& g) { g.A_Mbs(8); }, mbs, 8},
        {[](TJGdata& g) { g.A_Mbs(9); }, mbs, 0},
        {[](TJGdata& g) { g.A_Mbs(-1); }, mbs, 0},
        {[](TJGdata& g) { g.A_Attr(24); }, attr, 16},
        {[](TJGdata& g) { g.A_Attr(8); }, attr, 8},
        {[](TJGdata& g) { g.A_Attr(32); }, attr, 0},
        {[](TJGdata& g) { g.A_Attr(15 + 32 + 64); }, attr, 15},
        {[](TJGdata& g) { g.A_Attr(-1); }, attr, 23},
        {[](TJGdata& g) { g.A_LGrp(99); }, [](const TJGdata& g) { return g.w_LGrp; }, 99},
        {[](TJGdata& g) { g.A_Lay(-4); }, [](const TJGdata& g) { return g.w_Lay; }, -4},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        TJGdata g;
        // The fields start at 5, which no case expects, so a wanted 0 proves the setter wrote it
        // and did not merely leave a default in place.
        g.w_Wid = g.w_Mbs = g.w_Attr = 5;
        cases[i].set(g);
        EXPECT_EQ(cases[i].get(g), cases[i].want) << " case " << i;
    }
}

TEST(BuildSetters, TextKindFallsBackToTheHostsCurrentKind) {
    {
        TJGdata g;
        // Kind 11 is past the last valid kind, 10, so CurMjs applies. As that is the free kind 0,
        // the host's sizes and colour come with it, and the passed 1, 1, 1 and 12 are all dropped,
        // the mapping mode included.
        g.CurMjs = 0;
        g.CurMjsW = 4.5;
        g.CurMjsH = 5.5;
        g.CurMjsD = 0.5;
        g.CurMjsC = 3;
        g.A_Mjs(11, 1, 1, 1, 12, 1);
        EXPECT_EQ(g.w_Mjs, 0);
        EXPECT_EQ(g.w_MjsW, 4.5);
        EXPECT_EQ(g.w_MjsH, 5.5);
        EXPECT_EQ(g.w_MjsD, 0.5);
        EXPECT_EQ(g.w_MjsC, 3);  // the host's colour, not mapped
        EXPECT_EQ(g.aCol, g.GetColorDisp(3));
    }
    {
        TJGdata g;
        // -1 also falls back, but to a table kind. Here only the kind number comes from the host:
        // the sizes stay as passed, and the passed colour is still mapped, 10 to 101.
        g.CurMjs = 4;
        g.A_Mjs(-1, 1.5, 2.5, 0.25, 10, 1);
        EXPECT_EQ(g.w_Mjs, 4);
        EXPECT_EQ(g.w_MjsW, 1.5);  // sizes kept although kind 4 will not use them
        EXPECT_EQ(g.w_MjsH, 2.5);
        EXPECT_EQ(g.w_MjsD, 0.25);
        EXPECT_EQ(g.w_MjsC, 101);
        EXPECT_EQ(g.aCol, 0);
    }
    {
        TJGdata g;
        // The highest kind accepted as passed; neither the host's kind nor its colour plays a
        // part.
        g.A_Mjs(10, 1, 2, 3, 5, 0);
        EXPECT_EQ(g.w_Mjs, 10);
        EXPECT_EQ(g.w_MjsC, 5);
        EXPECT_EQ(g.aCol, g.GetColorDisp(5));
    }
}

TEST(BuildSetters, FontAndSolidColour) {
    TJGdata g;
    g.CurFont = u"<MS 明朝>";
    g.A_Font(u"Arial");
    EXPECT_EQ(g.w_Font, u"Arial");
    g.A_Font(u"");
    EXPECT_EQ(g.w_Font, u"<MS 明朝>");
    // Arial is set again so that the next call has something to replace; otherwise the host's font
    // would still be there from the call before.
    g.A_Font(u"Arial");
    g.A_Font(u"<>");
    EXPECT_EQ(g.w_Font, u"<MS 明朝>");

    // A small number such as 5 is a list colour and reports its display colour in aSCol. Larger
    // values up to 16777215 (24 bits) are kept as direct colours with aSCol 0, and values beyond
    // either end become 0 in both fields. One store serves all rows, so each call must overwrite
    // what the last one left.
    struct { int32_t in, slcol, scol; } scol[] = {
        {5, 5, g.GetColorDisp(5)}, {0x123456, 0x123456, 0}, {16777215, 16777215, 0},
        {16777216, 0, 0},          {-1, 0, 0},
    };
    for (const auto& c : scol) {
        g.A_SCol(c.in);
        EXPECT_EQ(g.w_SlCol, c.slcol) << " case " << c.in;
        EXPECT_EQ(g.aSCol, c.scol) << " case " << c.in;
    }
    // Red is the low byte, then green, then blue: 1, 2, 3 gives 1 + 512 + 196608 = 197121. A
    // component outside 0 to 255 counts as 0 by itself and leaves the others alone, so 256, 2, -1
    // gives 512. Unlike A_SCol with a direct colour, this form puts the packed value in aSCol as
    // well.
    struct { int32_t r, gr, b, want; } rgb[] = {
        {1, 2, 3, 1 + 2 * 256 + 3 * 65536}, {255, 255, 255, 16777215},
        {256, 2, -1, 2 * 256},              {-1, 256, 3, 3 * 65536},
    };
    for (const auto& c : rgb) {
        g.A_SColRGB(c.r, c.gr, c.b);
        EXPECT_EQ(g.w_SlCol, c.want) << " case " << c.want;
        EXPECT_EQ(g.aSCol, c.want) << " case " << c.want;
    }
}

TEST(BuildSetters, WriteNothingAndLeaveTheForceFlags) {
    TJGdata g;
    // Two flags are cleared by hand, while those checked at the end keep their initial true.
    // Together they show that a setter neither raises nor lowers a force flag.
    g.w_FlgCol = false;
    g.w_FlgSCol = false;
    g.A_Col(3, 0);
    g.A_SCol(7);
    g.A_LGrp(2);
    g.A_Wid(4);
    g.A_Mjs(0, 1, 1, 0, 2, 0);
    g.A_Font(u"x");
    EXPECT_EQ(g.t_MemN, 0);
    EXPECT_FALSE(g.w_FlgCol);
    EXPECT_FALSE(g.w_FlgSCol);
    EXPECT_TRUE(g.w_FlgLGrp && g.w_FlgWid && g.w_FlgMjs && g.w_FlgFont);
}

// ---- adders: refusals and normalisations ------------------------------------------

TEST(BuildAdders, RefusedInputLeavesTheStoreUnchanged) {
    // Lengths below 1e-10 count as zero: a line to (5e-11, -5e-11) is about 7.1e-11 long and is
    // refused. A dimension needs both a measured length and a text direction. For A_SolidO and
    // A_SolidG the last argument must lie above 0 and below the radius, so 2 against a radius of 2
    // fails. A_SolidC and A_SolidD accept only certain values in their last argument, and a
    // flattening near zero is refused where A_Arc would replace it.
    const std::vector<std::function<void(TJGdata&)>> refused = {
        [](TJGdata& g) { g.A_Line(1, 1, 1, 1); },
        [](TJGdata& g) { g.A_Line(0, 0, 5e-11, -5e-11); },
        [](TJGdata& g) { g.A_Circle(0, 0, 0); },
        [](TJGdata& g) { g.A_Circle(0, 0, -5); },
        [](TJGdata& g) { g.A_Circle(0, 0, 5e-11); },
        [](TJGdata& g) { g.A_Arc(0, 0, 0, 0, 90, 1, 0); },
        [](TJGdata& g) { g.A_Text(0, 0, 0, 0, 0, u"a"); },
        [](TJGdata& g) { g.A_Text(0, 0, 0, 5e-11, -1e-10 / 2, u"a"); },
        [](TJGdata& g) { g.A_Text(0, 0, 0, 1, 0, u"  \u3000 \t"); },
        [](TJGdata& g) { g.A_Text(0, 0, 0, 1, 0, u""); },
        [](TJGdata& g) { g.A_Dim(0, 0, 0, 0, 0, 0, 1, 0, u"1"); },
        [](TJGdata& g) { g.A_Dim(0, 0, 5, 0, 0, 0, 0, 0, u"1"); },
        [](TJGdata& g) { g.A_Solid2(2, 2, 2 + 5e-11, 2); },
        [](TJGdata& g) { g.A_Solid3(0, 0, 1, 0, 0, 0); },
        [](TJGdata& g) { g.A_Solid3(0, 0, 1, 0, 1, 0); },
        [](TJGdata& g) { g.A_Solid3(0, 0, 0, 0, 1, 1); },
        [](TJGdata& g) { g.A_Solid4(0, 0, 1, 0, 0, 0, 0, 1); },  // P1 ~ P3
        [](TJGdata& g) { g.A_Solid4(0, 0, 1, 0, 1, 1, 1, 0); },  // P2 ~ P4
        [](TJGdata& g) { g.A_Solid4(0, 0, 0, 0, 1, 1, 1, 1); },  // P1 ~ P2 and P3 ~ P4
        [](TJGdata& g) { g.A_SolidC(0, 0, 1, 1, 0, 0, 90, 3); },
        [](TJGdata& g) { g.A_SolidC(0, 0, 1e-11, 1, 0, 0, 90, 0); },
        [](TJGdata& g) { g.A_SolidC(0, 0, 1, -1e-11, 0, 0, 90, 0); },
        [](TJGdata& g) { g.A_SolidD(0, 0, 1, 1, 0, 0, 90, 5); },
        [](TJGdata& g) { g.A_SolidD(0, 0, 1, 1, 0, 0, 90, -1); },
        [](TJGdata& g) { g.A_SolidD(0, 0, 0, 1, 0, 0, 90, 0); },
        [](TJGdata& g) { g.A_SolidO(0, 0, 2, 1, 0, 0, 90, 2); },
        [](TJGdata& g) { g.A_SolidO(0, 0, 2, 1, 0, 0, 90, 3); },
        [](TJGdata& g) { g.A_SolidO(0, 0, 2, 1, 0, 0, 90, 0); },
        [](TJGdata& g) { g.A_SolidO(0, 0, 2, 0, 0, 0, 90, 1); },
        [](TJGdata& g) { g.A_SolidG(0, 0, 2, 1, 0, 0, 90, 2); },
        [](TJGdata& g) { g.A_SolidG(0, 0, 2, 1, 0, 0, 90, -1); },
        [](TJGdata& g) { g.A_SolidG(0, 0, -2, 1, 0, 0, 90, -3); },
    };
    for (size_t i = 0; i < refused.size(); ++i) {
        TJGdata g;
        refused[i](g);
        EXPECT_EQ(Counts(g), (std::array<int32_t, 16>{})) << " case " << i;
        // The order list grows in blocks, so its size would be well above zero after even one
        // stored figure. Being empty shows that a refused call did not allocate either.
        EXPECT_TRUE(g.EntNo.empty()) << " case " << i;
    }
}

TEST(BuildAdders, EachStoresOneFigureOfItsKind) {
    struct Case {
        std::function<void(TJGdata&)> add;
        int kind;
    };
    // The distances of exactly 1e-10 are the accepted side of the limit whose other side the
    // refusals cover. A_SolidD files its figure under kind 13, counted by EntSldEN. Kind 8, block
    // insertions, has no case here.
    const std::vector<Case> cases = {
        {[](TJGdata& g) { g.A_Line(0, 0, 1e-10, 0); }, 1},  // exactly 1e-10 apart: distinct
        {[](TJGdata& g) { g.A_Circle(0, 0, 1e-10); }, 2},   // 1e-10 is above the tolerance
        {[](TJGdata& g) { g.A_Arc(0, 0, 1, 0, 90, 0, 0); }, 3},
        {[](TJGdata& g) { g.A_Text(0, 0, 0, 0, 5, u"a"); }, 4},
        {[](TJGdata& g) { g.A_Text(0, 0, 0, 1e-10, 0, u"a"); }, 4},
        {[](TJGdata& g) { g.A_Ten(1, 2); }, 5},
        {[](TJGdata& g) { g.A_Mark(1, 2, 0, 0, 99); }, 6},
        {[](TJGdata& g) { g.A_Dim(0, 0, 1e-10, 0, 0, 0, 0, -1, u""); }, 7},
        {[](TJGdata& g) { g.A_Solid2(0, 0, 0, 1e-10); }, 9},
        {[](TJGdata& g) { g.A_Solid3(0, 0, 1, 0, 0, 1); }, 10},
        {[](TJGdata& g) { g.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1); }, 11},
        {[](TJGdata& g) { g.A_SolidC(0, 0, 1, -1, 0, 0, 90, -1); }, 12},
        {[](TJGdata& g) { g.A_SolidC(0, 0, 1, 1, 0, 0, 90, 5); }, 12},
        {[](TJGdata& g) { g.A_SolidC(0, 0, 1, 1, 0, 0, 90, 100); }, 12},
        {[](TJGdata& g) { g.A_SolidD(0, 0, 1, 1, 0, 0, 90, 0); }, 13},
        {[](TJGdata& g) { g.A_SolidD(0, 0, 1, 1, 0, 0, 90, 100); }, 13},
        {[](TJGdata& g) { g.A_SolidO(0, 0, 2, 1, 0, 0, 90, 1); }, 14},
        {[](TJGdata& g) { g.A_SolidG(0, 0, 2, 1, 0, 0, 90, 1e-10); }, 15},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        TJGdata g;
        cases[i].add(g);
        EXPECT_EQ(Counts(g), OneOf(cases[i].kind)) << " case " << i;
        // An assertion, because the next line reads EntNo[0], which does not exist if the adder
        // stored nothing.
        ASSERT_EQ(g.EntN, 1) << " case " << i;
        EXPECT_EQ(g.EntNo[0], (TJwwEntNo{cases[i].kind, 0})) << " case " << i;
    }
}

TEST(BuildAdders, Normalisations) {
    TJGdata g;
    // The sixth argument is the flattening. Zero, or a value within the tolerance of it such as
    // -5e-11, becomes 1, a full circle's ratio. A real negative value like -0.5 keeps its sign,
    // and the angles are stored untouched.
    g.A_Arc(1, 2, 3, 10, 20, 0, 30);
    g.A_Arc(1, 2, 3, 10, 20, -5e-11, 30);
    g.A_Arc(1, 2, 3, 10, 20, -0.5, 30);
    ASSERT_EQ(g.EntArcN, 3);
    EXPECT_EQ(g.EntArc[0].he, 1.0);
    EXPECT_EQ(g.EntArc[1].he, 1.0);
    EXPECT_EQ(g.EntArc[2].he, -0.5);
    EXPECT_EQ(g.EntArc[2].sa, 10.0);
    EXPECT_EQ(g.EntArc[2].ea, 20.0);
    EXPECT_EQ(g.EntArc[2].ka, 30.0);

    // A scale within the tolerance of zero turns the mark into scale 1 with code -3, whatever code
    // was passed: 12 and -8 both end as -3. At 1e-10 and beyond, scale and code are kept as given,
    // negative ones too.
    struct { double bai; int32_t cod; double wantBai; int32_t wantCod; } marks[] = {
        {0, 12, 1, -3},    {-5e-11, -8, 1, -3}, {1e-10, -7, 1e-10, -7},
        {2.5, 11, 2.5, 11}, {-2, 0, -2, 0},
    };
    for (const auto& m : marks) g.A_Mark(4, 5, m.bai, 45, m.cod);
    ASSERT_EQ(g.EntMarkN, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g.EntMark[i].bai, marks[i].wantBai) << " case " << i;
        EXPECT_EQ(g.EntMark[i].cod, marks[i].wantCod) << " case " << i;
        EXPECT_EQ(g.EntMark[i].ang, 45.0) << " case " << i;
    }

    // Text numbers outside 0 to 9 become 0; the figure is still stored.
    struct { int32_t no, want; } texts[] = {{10, 0}, {-1, 0}, {9, 9}, {0, 0}, {5, 5}};
    for (const auto& t : texts) g.A_Text(t.no, 0, 0, 1, 0, u" ab");
    ASSERT_EQ(g.EntTextN, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g.EntText[i].no, texts[i].want) << " case " << i;
        EXPECT_EQ(g.EntText[i].st, u" ab") << " case " << i;  // blanks kept
    }
}

TEST(BuildAdders, DegenerateFourPointSolidsBecomeTriangles) {
    // corners, then the triangle expected (x1, y1, x2, y2, x3, y3)
    struct Case {
        std::array<double, 8> p;
        std::array<double, 6> tri;
    } cases[] = {
        {{0, 0, 0, 0, 1, 0, 1, 1}, {0, 0, 1, 0, 1, 1}},  // P1 ~ P2: P1 P3 P4
        {{0, 0, 1, 0, 1, 1, 0, 0}, {0, 0, 1, 0, 1, 1}},  // P1 ~ P4: P1 P2 P3
        {{0, 0, 1, 0, 1, 0, 0, 1}, {0, 0, 1, 0, 0, 1}},  // P2 ~ P3: P1 P2 P4
        {{0, 0, 1, 0, 1, 1, 1, 1}, {0, 0, 1, 0, 1, 1}},  // P3 ~ P4: P1 P2 P3
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        TJGdata g;
        const auto& p = cases[i].p;
        g.A_Solid4(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
        // The whole set of counts is compared, so a four-point solid counted alongside the
        // triangle would fail. In each case the later corner of the coinciding neighbours is
        // dropped, with P4 dropped when it meets P1, and the remaining corners keep their order.
        // Coinciding opposite corners are refused instead.
        EXPECT_EQ(Counts(g), OneOf(10)) << " case " << i;
        ASSERT_EQ(g.EntSld3N, 1) << " case " << i;
        const TJwwEntSld3& s = g.EntSld3[0];
        EXPECT_EQ((std::array<double, 6>{s.x1, s.y1, s.x2, s.y2, s.x3, s.y3}), cases[i].tri)
            << " case " << i;
        EXPECT_EQ(g.EntNo[0], (TJwwEntNo{10, 0})) << " case " << i;
    }
}

// ---- adders: attributes -----------------------------------------------------------------

TEST(BuildAdders, FiguresTakeThePendingAttributesWithTheirKindsExceptions) {
    TJGdata g;
    // The adders read the insertion number from w_IPNo as well, which is set directly here.
    g.w_IPNo = 9;
    g.A_LGrp(3);
    g.A_Lay(4);
    g.A_Col(5, 0);
    g.A_Ltp(6, 0);
    g.A_Wid(7);
    g.A_Attr(2);
    g.A_PCol(8, 0);
    g.A_SCol(0x010203);
    g.A_Mbs(4);
    g.A_Font(u"F");
    // The same order as kAt, filled from the calls above. Points and marks differ in one field
    // only: their colour comes from w_PtCol.
    const TJwwEntAttr pend{9, 3, 4, 5, 6, 7, 2};
    TJwwEntAttr pt = pend;
    pt.Col = 8;

    g.A_Line(0, 0, 1, 1);
    g.A_Ten(1, 1);
    g.A_Mark(1, 1, 1, 0, 1);
    g.A_Solid2(0, 0, 1, 1);
    g.A_SolidO(0, 0, 2, 1, 0, 0, 90, 1);
    EXPECT_EQ(g.EntLine[0].att, pend);
    EXPECT_EQ(g.EntLine[0].CrvNo, 0);
    EXPECT_EQ(g.EntPnt[0].att, pt);
    EXPECT_EQ(g.EntMark[0].att, pt);
    EXPECT_EQ(g.EntSld2[0].att, pend);
    EXPECT_EQ(g.EntSld2[0].Color, 0x010203);
    EXPECT_EQ(g.EntSldO[0].Color, 0x010203);

    // The table entry holds width, height, spacing and colour. The 9s passed next are deliberately
    // unlike it: with kind 3 the text must take 4, 5, 0.5 and 7 from the table, whereas kind 0
    // below uses the passed values.
    g.Mojisyu[3] = {4.0, 5.0, 0.5, 7};
    g.A_Mjs(3, 9, 9, 9, 9, 0);
    g.A_Text(1, 1, 2, 3, 4, u"k3");
    g.A_Mjs(0, 1.5, 2.5, 0.25, 6, 0);
    g.A_Text(1, 1, 2, 3, 4, u"k0");
    const TJwwEntText& k3 = g.EntText[0];
    EXPECT_EQ(k3.cn, 3);
    EXPECT_EQ(k3.mw, 4.0);
    EXPECT_EQ(k3.mh, 5.0);
    EXPECT_EQ(k3.md, 0.5);
    EXPECT_EQ(k3.att.Col, 7);
    EXPECT_EQ(k3.cc, 4);
    EXPECT_EQ(k3.fo, u"F");
    EXPECT_EQ(k3.att.Lay, 4);
    const TJwwEntText& k0 = g.EntText[1];
    EXPECT_EQ(k0.cn, 0);
    EXPECT_EQ(k0.mw, 1.5);
    EXPECT_EQ(k0.mh, 2.5);
    EXPECT_EQ(k0.md, 0.25);
    EXPECT_EQ(k0.att.Col, 6);
    // The text direction is stored as passed, not scaled to unit length.
    EXPECT_EQ(k0.x2, 3.0);
    EXPECT_EQ(k0.y2, 4.0);

    g.A_Mjs(3, 0, 0, 0, 0, 0);
    // The measured line runs from (0,0) to (3,4), so its length is 5. Its text takes size and
    // colour from table kind 3, while the line keeps the pending colour 5.
    g.A_Dim(0, 0, 3, 4, 1, 1, 1, 0, u"");
    g.A_Dim(0, 0, 3, 4, 1, 1, 1, 0, u" x ");
    const TJwwEntDim& d = g.EntDim[0];
    EXPECT_EQ(d.att, pend);
    EXPECT_EQ(d.lin.att, pend);
    EXPECT_EQ(d.lin.CrvNo, 0);
    EXPECT_EQ(d.lin.x2, 3.0);
    EXPECT_EQ(d.lin.y2, 4.0);
    EXPECT_EQ(d.txt.no, 2);
    EXPECT_EQ(d.txt.st, u"5");
    EXPECT_EQ(d.txt.cn, 3);
    EXPECT_EQ(d.txt.att.Col, 7);
    EXPECT_EQ(d.txt.mw, 4.0);
    EXPECT_EQ(d.txt.cc, 4);
    EXPECT_EQ(d.txt.fo, u"F");
    EXPECT_EQ(g.EntDim[1].txt.st, u" x ");
    // A text of blanks alone is replaced by the length, while " x " above keeps its blanks. The
    // square root of 2 is 1.41421356237..., so rounding ends in 4 where cutting off would end in
    // 3.
    g.A_Dim(0, 0, 1, 1, 1, 1, 1, 0, u"\u3000");  // the length goes to the nearest 1e-10
    EXPECT_EQ(g.EntDim[2].txt.st, u"1.4142135624");

    // Adders leave the pending attributes as they are.
    EXPECT_EQ(g.w_Col, 5);
    EXPECT_EQ(g.w_PtCol, 8);
    EXPECT_EQ(g.w_Mjs, 3);
    EXPECT_EQ(g.t_MemN, 0);
}

TEST(BuildAdders, OrderListNamesEachFiguresIndex) {
    TJGdata g;
    g.A_Line(0, 0, 1, 0);
    g.A_Circle(0, 0, 1);
    g.A_Line(0, 0, 0, 0);  // refused: no entry
    g.A_Line(0, 0, 2, 0);
    g.A_Solid4(0, 0, 0, 0, 1, 0, 1, 1);  // stored as a triangle
    g.A_Solid3(0, 0, 1, 0, 1, 1);
    // Each pair is a kind and the index in that kind's own array. The refused line uses up no
    // index, so the next line gets {1, 1}. The reduced four-point solid takes index 0 among the
    // triangles, and A_Solid3 follows it at 1.
    const std::vector<TJwwEntNo> want = {{1, 0}, {2, 0}, {1, 1}, {10, 0}, {10, 1}};
    ASSERT_EQ(g.EntN, 5);
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(g.EntNo[i], want[i]) << " case " << i;
    EXPECT_EQ(g.EntLine[1].x2, 2.0);
}

TEST(BuildAdders, ArraysGrowAtTheThousandAndFirstFigure) {
    TJGdata g;
    for (int i = 0; i < 1000; ++i) g.A_Ten(i, 0);
    // The size is the room allocated, not the number of figures. It goes up by 1000 at the first
    // figure and again at the 1001st, so loops over a store must stop at the N counters.
    EXPECT_EQ(g.EntPnt.size(), 1000u);
    EXPECT_EQ(g.EntNo.size(), 1000u);
    g.A_Ten(1000, 0);
    EXPECT_EQ(g.EntPntN, 1001);
    EXPECT_EQ(g.EntPnt.size(), 2000u);
    EXPECT_EQ(g.EntNo.size(), 2000u);
    // Growing must carry over the figures already stored; the x values count up so that each can
    // be recognised at its place.
    for (int i = 0; i < 1001; ++i) {
        ASSERT_EQ(g.EntPnt[i].px, i);
        ASSERT_EQ(g.EntNo[i], (TJwwEntNo{5, i}));
    }
}

// ---- explicit-attribute forms -------------------------------------------------------------

TEST(BuildExplicit, AttributesReplaceThePendingOnesWhenAFigureWasStored) {
    struct Case {
        std::function<void(TJGdata&, const TJwwEntAttr&)> add;
        std::function<TJwwEntAttr(const TJGdata&)> last;
    };
    // A_Dim is left out because its text can have a different colour from the rest of the figure.
    // Each `last` reads index 0, which is right only because every case starts from a new store.
    const std::vector<Case> cases = {
        {[](TJGdata& g, const TJwwEntAttr& a) { g.A_Line(a, 0, 0, 1, 0); },
         [](const TJGdata& g) { return g.EntLine[0].att; }},
        {[](TJGdata& g, const TJwwEntAttr& a) { g.A_Ten(a, 0, 0); },
         [](const TJGdata& g) { return g.EntPnt[0].att; }},
        {[](TJGdata& g, const TJwwEntAttr& a) { g.A_Mark(a, 0, 0, 1, 0, 1); },
         [](const TJGdata& g) { return g.EntMark[0].att; }},
        {[](TJGdata& g, const TJwwEntAttr& a) { g.A_Circle(a, 0, 0, 1); },
         [](const TJGdata& g) { return g.EntCirc[0].att; }},
        {[](TJGdata& g, const TJwwEntAttr& a) { g.A_Arc(a, 0, 0, 1, 0, 90, 1, 0); },
         [](const TJGdata& g) { return g.EntArc[0].att; }},
        {[](TJGdata& g, const TJwwEntAttr& a) { g.A_Text(a, 0, 0, 0, 1, 0, u"t"); },
         [](const TJGdata& g) { return g.EntText[0].att; }},
        {[](TJGdata& g, const TJwwEntAttr& a) { g.A_Solid2(a, 0, 0, 1, 0); },
         [](const TJGdata& g) { return g.EntSld2[0].att; }},
        {[](TJGdata& g, const TJwwEntAttr& a) { g.A_Solid3(a, 0, 0, 1, 0, 0, 1); },
         [](const TJGdata& g) { return g.EntSld3[0].att; }},
        {[](TJGdata& g, const TJwwEntAttr& a) { g.A_Solid4(a, 0, 0, 1, 0, 1, 1, 0, 1); },
         [](const TJGdata& g) { return g.EntSld4[0].att; }},
        {[](TJGdata& g, const TJwwEntAttr& a) { g.A_SolidC(a, 0, 0, 1, 1, 0, 0, 90, 0); },
         [](const TJGdata& g) { return g.EntSldC[0].att; }},
        {[](TJGdata& g, const TJwwEntAttr& a) { g.A_SolidD(a, 0, 0, 1, 1, 0, 0, 90, 0); },
         [](const TJGdata& g) { return g.EntSldE[0].att; }},
        {[](TJGdata& g, const TJwwEntAttr& a) { g.A_SolidO(a, 0, 0, 2, 1, 0, 0, 90, 1); },
         [](const TJGdata& g) { return g.EntSldO[0].att; }},
        {[](TJGdata& g, const TJwwEntAttr& a) { g.A_SolidG(a, 0, 0, 2, 1, 0, 0, 90, 1); },
         [](const TJGdata& g) { return g.EntSldG[0].att; }},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        TJGdata g;
        // These pending values would show through if the explicit attributes were incomplete:
        // points and marks would take colour 2, and the text the colour of table entry 5. Both
        // must end with kAt's colour instead.
        g.A_PCol(2, 0);
        g.A_Mjs(5, 0, 0, 0, 0, 0);  // a table kind: its colour would be Mojisyu's
        g.A_SCol(0x0A0B0C);
        cases[i].add(g, kAt);
        EXPECT_EQ(g.EntN, 1) << " case " << i;
        EXPECT_EQ(cases[i].last(g), kAt) << " case " << i;
    }
    TJGdata g;
    g.A_SCol(0x0A0B0C);
    g.A_Solid2(kAt, 0, 0, 1, 0);
    EXPECT_EQ(g.EntSld2[0].Color, 0x0A0B0C);  // the colour value still comes from w_SlCol
}

TEST(BuildExplicit, RefusedFiguresChangeNothing) {
    TJGdata g;
    // The store is empty here, so there is no earlier figure that the explicit attributes could
    // wrongly be put on.
    g.A_Line(kAt, 0, 0, 0, 0);
    g.A_Text(kAt, 0, 0, 0, 0, 0, u"t");
    g.A_Dim(kAt, 0, 0, 0, 0, 0, 0, 1, 0, u"t");
    g.A_SolidC(kAt, 0, 0, 1, 1, 0, 0, 90, 7);
    EXPECT_EQ(Counts(g), (std::array<int32_t, 16>{}));
    // An earlier figure of the kind is not restamped by a refused call.
    g.A_Line(0, 0, 1, 0);
    // The stored line has the pending attributes. If this refused call still stamped the last
    // line, that line would now equal kAt.
    g.A_Line(kAt, 0, 0, 0, 0);
    ASSERT_EQ(g.EntLineN, 1);
    EXPECT_NE(g.EntLine[0].att, kAt);
}

TEST(BuildExplicit, DimensionTextKeepsItsKindsColour) {
    TJGdata g;
    // The table colour 4 differs from kAt's 5, so it is clear which one reaches the text.
    g.Mojisyu[5].MjsC = 4;
    g.A_Mjs(5, 0, 0, 0, 0, 0);
    g.A_Dim(kAt, 0, 0, 1, 0, 0, 0, 1, 0, u"");
    const TJwwEntDim& d = g.EntDim[0];
    EXPECT_EQ(d.att, kAt);
    EXPECT_EQ(d.lin.att, kAt);
    // Only the colour is the table's; the text's other six attributes are the explicit ones. This
    // differs from A_Text, where the explicit colour wins even for a table kind.
    TJwwEntAttr txt = kAt;
    txt.Col = 4;
    EXPECT_EQ(d.txt.att, txt);

    // The pending colour 3 must not appear: for kind 0 the text takes all of kAt, its colour 5
    // included.
    g.A_Mjs(0, 1, 1, 0, 3, 0);  // free kind: the explicit colour stays
    g.A_Dim(kAt, 0, 0, 1, 0, 0, 0, 1, 0, u"");
    EXPECT_EQ(g.EntDim[1].txt.att, kAt);
}

TEST(BuildExplicit, TriangleLeftByAFourPointSolidKeepsThePendingAttributes) {
    TJGdata g;
    g.A_Col(2, 0);
    // P1 and P2 coincide, so the figure lands among the triangles and not in the four-point array.
    // The explicit attributes are not applied there, and the colour stays the pending 2 instead of
    // kAt's 5.
    g.A_Solid4(kAt, 0, 0, 0, 0, 1, 0, 1, 1);
    ASSERT_EQ(g.EntSld3N, 1);
    EXPECT_EQ(g.EntSld4N, 0);
    EXPECT_EQ(g.EntSld3[0].att.Col, 2);
}
