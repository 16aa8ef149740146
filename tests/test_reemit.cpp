// Re-emission of stored figures: attribute resolution, overrides, the two
// walkers, curve blocks and the Esc key.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"
#include "SameText.h"
#include "text/TextCodec.h"
#include "WrittenLines.h"

namespace {

// The font command expected for a text or dimension added with no A_Font before it. Such figures
// still send a font line, after "cn" and "cc".
const std::u16string kFontLine = u"cn\"$<ＭＳ ゴシック>";

// Everything buffered so far.
Lines All(const TJGdata& g) { return Buffered(g); }

// Starts from an empty buffer and a reset writer, so a second walk over the same store sends its
// attributes again. StopJwwGaibu alone is not enough: it drops the buffered lines but leaves the
// writer's idea of the current layer, which S_Init resets. An argument left at -1 overrides
// nothing.
Lines Walk(TJGdata& g, bool polyline, int32_t a1 = -1, int32_t a2 = -1, int32_t a3 = -1,
           int32_t a4 = -1, int32_t a5 = -1, int32_t a6 = -1, int32_t a7 = -1, int32_t a8 = -1) {
    g.StopJwwGaibu();
    g.S_Init();
    if (polyline)
        g.S_EntAllp(a1, a2, a3, a4, a5, a6, a7, a8);
    else
        g.S_EntAll(a1, a2, a3, a4, a5, a6, a7, a8);
    return All(g);
}

// Short form of an attribute record; the leading member stays 0. Left out, the line type is 1, the
// width 0 and no "z" bits are set.
TJwwEntAttr Att(int32_t lgrp, int32_t lay, int32_t col, int32_t ltp = 1, int32_t wid = 0,
                int32_t bits = 0) {
    return TJwwEntAttr{0, lgrp, lay, col, ltp, wid, bits};
}

// Presses Esc at the n-th poll (1-based; 0 never) and counts the polls.
struct EscScript {
    // Static because SetEscProbe takes a plain function pointer, which can carry no object. Two
    // scripts alive at once would therefore share one counter.
    static inline int pressAt = 0;
    static inline int polls = 0;
    // Counts before it compares, so the first poll is number 1 and pressAt 0 matches none. The
    // press lasts for a single poll; a walk that went on polling afterwards would show up in the
    // count.
    static bool Probe() { return ++polls == pressAt; }
    explicit EscScript(int at) {
        pressAt = at;
        polls = 0;
        SetEscProbe(&Probe);
    }
    // Clears the probe at the end of the scope, so that neither the press nor the counting reaches
    // a later walk.
    ~EscScript() { SetEscProbe(nullptr); }
};

// A line of curve `crv` from (x, 0) to (x + 1, 0).
void CurveLine(TJGdata& g, int32_t crv, double x, TJwwEntAttr at = Att(0, 0, 1)) {
    g.A_Line(at, x, 0, x + 1, 0);
    // A_Line takes no curve number, so it is set on the line just appended, which is the last one
    // in use: index EntLineN - 1.
    g.EntLine[static_cast<size_t>(g.EntLineN) - 1].CrvNo = crv;
}

}  // namespace

// ---- per-figure commands ---------------------------------------------------------------

TEST(ReemitFigure, EachKindSendsItsAttributesThenItsFigure) {
    // Each case adds one figure and lists the commands expected for it, without the closing layer,
    // which the loop below appends.
    struct Case {
        std::function<void(TJGdata&)> add;
        Lines want;  // after S_Init with WidF set, walker overrides all -1
    };
    // Attribute bits turn into one "z" command per bit, numbered from 1: 1 | 4 gives z1 and z3,
    // and 16 gives z5. They follow the pen and come before the figure. Lines send lc, lt and lw;
    // points and marks send pn and lw, with no line type.
    const std::vector<Case> cases = {
        {[](TJGdata& g) { g.A_Line(Att(2, 3, 5, 6, 7, 1 | 4), 0, 0, 10.5, -3); },
         {u"lg2", u"ly3", u"lc5", u"lt6", u"lw7", u"z1", u"z3", u"0 0 10.5 -3"}},
        {[](TJGdata& g) { g.A_Circle(Att(1, 0, 2, 3, 4), 1, 2, 5); },
         {u"lg1", u"ly0", u"lc2", u"lt3", u"lw4", u"ci 1 2 5"}},
        {[](TJGdata& g) { g.A_Arc(Att(0, 1, 2, 3, 4, 16), 1, 2, 5, 10, 20, 0.5, 30); },
         {u"lg0", u"ly1", u"lc2", u"lt3", u"lw4", u"z5", u"ci 1 2 5 10 20 0.5 30"}},
        {[](TJGdata& g) { g.A_Ten(Att(0, 0, 6, 9, 2), 1, 2); },
         {u"lg0", u"ly0", u"pn6", u"lw2", u"pt 1 2"}},
        {[](TJGdata& g) { g.A_Mark(Att(0, 0, 6, 9, 2, 2), 1, 2, 3, 45, 4); },
         {u"lg0", u"ly0", u"pn6", u"lw2", u"z2", u"pt 1 2 3 45 4"}},
        {[](TJGdata& g) {
             // Text number 5 goes out as "cp", while a number stored as 0 goes out as "ch". The
             // base set by A_Mbs travels separately as "cc4". Blanks around the text must survive.
             g.A_Mjs(3, 0, 0, 0, 0, 0);
             g.A_Mbs(4);
             g.A_Text(Att(1, 2, 8, 9, 9), 5, 1, 2, 0, 1, u" ab ");
         },
         {u"lg1", u"ly2", u"cn3", u"cc4", kFontLine, u"cp 1 2 0 1 \" ab "}},
        {[](TJGdata& g) {
             // With kind 0 the "cn" command also carries sizes and a colour. The colour written is
             // 9 from the explicit attributes, not the 6 given to A_Mjs.
             g.A_Mjs(0, 1.5, 2.5, 0.25, 6, 0);
             g.A_Font(u"Arial");
             g.A_Text(Att(0, 0, 9), 12, 1, 2, 1, 0, u"x");  // kind 12 is stored as 0
         },
         {u"lg0", u"ly0", u"cn0 1.5 2.5 0.25 9", u"cc0", u"cn\"$Arial", u"ch 1 2 1 0 \"x"}},
        {[](TJGdata& g) {
             // A_Dim without an attribute argument takes the pending ones, so they are set one by
             // one first. Layer 15 is written as the hex digit F. The empty text is replaced by
             // the measured length, here 100 for a line from (0, 0) to (100, 0).
             g.A_Mjs(2, 0, 0, 0, 0, 0);
             g.A_Mbs(1);
             g.A_Attr(4);
             g.A_Col(3, 0);
             g.A_Ltp(2, 0);
             g.A_Wid(5);
             g.A_LGrp(4);
             g.A_Lay(15);
             g.A_Dim(0, 0, 100, 0, 0, 1, 1, 0, u"");
         },
         {u"lg4", u"lyF", u"lc3", u"lt2", u"lw5", u"cn2", u"cc1", kFontLine, u"z3", u"msg",
          u"0 0 100 0", u"cs 0 1 1 0 \"100"}},
        {[](TJGdata& g) {
             // The value is written in decimal: 1 * 65536 + 2 * 256 + 3 = 66051. It goes out with
             // "lc10" because colour 10 selects it; the solids with colour 4 below send no value.
             g.A_SCol(0x010203);
             g.A_Solid2(Att(0, 0, 10, 1, 3), 0, 0, 1, 1);
         },
         {u"lg0", u"ly0", u"lc10 66051", u"lw3", u"sl 0 0 1 1"}},
        {[](TJGdata& g) { g.A_Solid3(Att(0, 0, 4, 1, 3), 0, 0, 1, 0, 0, 1); },
         {u"lg0", u"ly0", u"lc4", u"sl 0 0 1 0 0 1"}},
        {[](TJGdata& g) { g.A_Solid4(Att(0, 0, 4, 1, 3), 0, 0, 1, 0, 1, 1, 0, 1); },
         {u"lg0", u"ly0", u"lc4", u"sl 0 0 1 0 1 1 0 1"}},
        {[](TJGdata& g) { g.A_SolidC(Att(0, 0, 4, 1, 3), 1, 2, 3, 0.5, 10, 20, 30, 5); },
         {u"lg0", u"ly0", u"lc4", u"sc 1 2 3 0.5 10 20 30 5"}},
        {[](TJGdata& g) { g.A_SolidD(Att(0, 0, 4, 1, 3), 1, 2, 3, 0.5, 10, 20, 30, 100); },
         {u"lg0", u"ly0", u"lc4", u"lw3", u"se 1 2 3 0.5 10 20 30 100"}},
        {[](TJGdata& g) { g.A_SolidO(Att(0, 0, 4, 1, 3), 1, 2, 3, 0.5, 10, 20, 30, 1.5); },
         {u"lg0", u"ly0", u"lc4", u"so 1 2 3 0.5 10 20 30 1.5"}},
        {[](TJGdata& g) { g.A_SolidG(Att(0, 0, 4, 1, 3), 1, 2, 3, 0.5, 10, 20, 30, 1.5); },
         {u"lg0", u"ly0", u"lc4", u"sg 1 2 3 0.5 10 20 30 1.5"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        TJGdata g;
        g.WidF = true;
        g.CurLGrp = 15;  // the walk closes on the host's layer F/F
        g.CurLay = 15;
        cases[i].add(g);
        // Checks that the adder stored exactly one figure; a refused figure would otherwise look
        // like a fault of the walk.
        ASSERT_EQ(g.EntN, 1) << " case " << i;
        Lines want = cases[i].want;
        // No case uses group 15, so both closing commands are due. The dimension case already
        // stands on layer F of group 4 and still gets a second lyF, because a change of group
        // makes the layer go out again.
        want.insert(want.end(), {u"lgF", u"lyF"});
        EXPECT_EQ(Walk(g, false), want) << " case " << i;
    }
}

TEST(ReemitFigure, DimensionPenComesFromItsLine) {
    TJGdata g;
    g.WidF = true;
    g.A_Col(3, 0);
    g.A_Ltp(2, 0);
    g.A_Wid(5);
    g.A_Dim(0, 0, 100, 0, 0, 1, 1, 0, u"");
    ASSERT_EQ(g.EntDimN, 1);
    // A_Dim gives the dimension, its line and its text one pen; read from a
    // file ("lc5" between the line and the text) they differ.
    TJwwEntDim& d = g.EntDim[0];
    // Three pens with no value in common: 3/2/5 on the line, 4/6/11 on the dimension and 7/8/9 on
    // the text. Whichever source the walk reads can be told from its output.
    d.att.Col = 4;
    d.att.Ltp = 6;
    d.att.Wid = 11;
    d.txt.att.Col = 7;
    d.txt.att.Ltp = 8;
    d.txt.att.Wid = 9;
    const Lines out = Walk(g, false);
    for (const char16_t* pen : {u"lc3", u"lt2", u"lw5"})
        EXPECT_NE(std::find(out.begin(), out.end(), pen), out.end()) << ToUtf8(pen);
    // The search compares whole commands, so lw11 is not confused with a shorter width command.
    for (const char16_t* pen : {u"lc4", u"lt6", u"lw11", u"lc7", u"lt8", u"lw9"})
        EXPECT_EQ(std::find(out.begin(), out.end(), pen), out.end()) << ToUtf8(pen);
}

TEST(ReemitFigure, DegenerateOrMissingFiguresWriteOnlyTheirAttributes) {
    TJGdata g;
    g.A_Circle(0, 0, 1);
    g.EntCirc[0].cr = 0;  // as a file may hold it
    g.S_Init();
    // The attributes go out before the radius is looked at, so a circle of radius 0 still moves
    // the writer to its layer and pen. Only the "ci" line is left out.
    EXPECT_EQ(Written(g, [&] { g.S_EntCircle(0, -1, -1, -1, -1, -1); }),
              (Lines{u"lg0", u"ly0", u"lc1", u"lt1"}));
    // Indexes outside the array write nothing at all.
    EXPECT_EQ(Written(g, [&] {
                  // One circle is stored, so 1 and -1 are both outside. The overrides are 5 so
                  // that attributes sent before the index check would appear as commands.
                  g.S_EntCircle(1, 5, 5, 5, 5, 5);
                  g.S_EntCircle(-1, 5, 5, 5, 5, 5);
                  // No text, "sg" solid or line is stored, so even index 0 is out of range for
                  // these kinds.
                  g.S_EntText(0, 5, 5, 5, 5);
                  g.S_EntSolidG(3, 5, 5, 5, 5);
                  int32_t cn = 0;
                  g.S_EntLine(0, 0, cn, 5, 5, 5, 5, 5);
              }),
              Lines{});
}

// ---- overrides --------------------------------------------------------------------------

TEST(ReemitOverrides, LayersTakeOnlyZeroToFifteenOtherOverridesAnythingButMinusOne) {
    struct Case {
        // In the order of the walker arguments: layer group, layer, colour, line type, width, text
        // colour, text base and solid colour value.
        std::array<int32_t, 8> a;
        Lines want;
    };
    // A line (2, 3, colour 5, type 6, width 7), a point (4, 5, colour 8, width 1), a text
    // (kind 3, base 2) and a dimension (kind 0 text colour 9), all in order.
    const std::vector<Case> cases = {
        {{-1, -1, -1, -1, -1, -1, -1, -1},
         {u"lg2", u"ly3", u"lc5", u"lt6", u"lw7", u"0 0 1 0",
          u"lg4", u"ly5", u"pn8", u"lw1", u"pt 1 1",
          u"cn3", u"cc2", kFontLine, u"ch 0 0 1 0 \"t",
          u"lc1", u"lt1", u"lw0", u"cn0 1 1 0 9", u"cc0", u"msg", u"0 0 1 0", u"cs 0 0 1 0 \"d",
          u"lg0", u"ly0"}},
        {{16, 16, 0, 0, 0, 0, 0, -1},
         {u"lg2", u"ly3", u"lc0", u"lt0", u"lw0", u"0 0 1 0",
          u"lg4", u"ly5", u"pn0", u"pt 1 1",
          u"cn0 3 3 0 0", u"cc0", kFontLine, u"ch 0 0 1 0 \"t",
          u"cn0 1 1 0 0", u"msg", u"0 0 1 0", u"cs 0 0 1 0 \"d",
          u"lg0", u"ly0"}},
        {{0, 15, -2, 2, 30001, 7, 8, 5},
         {u"lg0", u"lyF", u"lc-2", u"lt2", u"lw0", u"0 0 1 0",
          u"pn-2", u"pt 1 1",
          u"cn0 3 3 0 7", u"cc8", kFontLine, u"ch 0 0 1 0 \"t",
          u"cn0 1 1 0 7", u"msg", u"0 0 1 0", u"cs 0 0 1 0 \"d",
          u"ly0"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        TJGdata g;
        g.WidF = true;
        g.A_Line(Att(2, 3, 5, 6, 7), 0, 0, 1, 0);
        g.A_Ten(Att(4, 5, 8, 9, 1), 1, 1);
        g.A_Mjs(3, 0, 0, 0, 0, 0);
        g.A_Mbs(2);
        // The text and the dimension take these pending layers, the same 4/5 as the point, so no
        // layer command is expected between them.
        g.A_LGrp(4);
        g.A_Lay(5);
        g.A_Text(0, 0, 0, 1, 0, u"t");
        g.A_Mjs(0, 1, 1, 0, 9, 0);
        g.A_Mbs(0);
        // Pen for the dimension. It differs from the line's 5/6/7, so without overrides all three
        // pen commands are due again.
        g.A_Col(1, 0);
        g.A_Ltp(1, 0);
        g.A_Wid(0);
        g.A_Dim(0, 0, 1, 0, 0, 0, 1, 0, u"d");
        const auto& a = cases[i].a;
        EXPECT_EQ(Walk(g, false, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]), cases[i].want)
            << " case " << i;
    }
}

TEST(ReemitOverrides, SolidColourSelector) {
    struct Case {
        // The colour override and the solid colour value override, the third and eighth walker
        // arguments.
        int32_t a3, a8;
        Lines want;
    };
    // An own-colour-10 triangle with value 66051, a colour-4 quad, a colour-10 "sc" with value 7.
    const std::vector<Case> cases = {
        {-1, 99, {u"lc10 66051", u"sl 0 0 1 0 0 1", u"lc4", u"sl 0 0 1 0 1 1 0 1",
                  u"lc10 7", u"sc 0 0 1 1 0 0 90 0"}},
        {10, 77, {u"lc10 77", u"sl 0 0 1 0 0 1", u"sl 0 0 1 0 1 1 0 1", u"sc 0 0 1 1 0 0 90 0"}},
        {10, -5, {u"lc10 0", u"sl 0 0 1 0 0 1", u"sl 0 0 1 0 1 1 0 1", u"sc 0 0 1 1 0 0 90 0"}},
        {5, 77, {u"lc5", u"sl 0 0 1 0 0 1", u"sl 0 0 1 0 1 1 0 1", u"sc 0 0 1 1 0 0 90 0"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        TJGdata g;
        g.A_SCol(0x010203);
        g.A_Solid3(Att(0, 0, 10), 0, 0, 1, 0, 0, 1);
        g.A_Solid4(Att(0, 0, 4), 0, 0, 1, 0, 1, 1, 0, 1);
        // The triangle keeps the value pending when it was added; the change to 7 reaches the "sc"
        // solid added next.
        g.A_SCol(7);
        g.A_SolidC(Att(0, 0, 10), 0, 0, 1, 1, 0, 0, 90, 0);
        Lines got = Walk(g, false, -1, -1, cases[i].a3, -1, -1, -1, -1, cases[i].a8);
        Lines want = {u"lg0", u"ly0"};
        want.insert(want.end(), cases[i].want.begin(), cases[i].want.end());
        EXPECT_EQ(got, want) << " case " << i;
    }
}

TEST(ReemitOverrides, WidthOnlyWhereTheKindCarriesOne) {
    // The flag tells whether the kind sends "lw". Among the solids these are the ones from
    // A_Solid2 and A_SolidD.
    const std::vector<std::pair<std::function<void(TJGdata&)>, bool>> cases = {
        {[](TJGdata& g) { g.A_Line(0, 0, 1, 0); }, true},
        {[](TJGdata& g) { g.A_Circle(0, 0, 1); }, true},
        {[](TJGdata& g) { g.A_Arc(0, 0, 1, 0, 90, 1, 0); }, true},
        {[](TJGdata& g) { g.A_Ten(0, 0); }, true},
        {[](TJGdata& g) { g.A_Mark(0, 0, 1, 0, 1); }, true},
        {[](TJGdata& g) { g.A_Dim(0, 0, 1, 0, 0, 0, 1, 0, u""); }, true},
        {[](TJGdata& g) { g.A_Text(0, 0, 0, 1, 0, u"t"); }, false},
        {[](TJGdata& g) { g.A_Solid2(0, 0, 1, 0); }, true},
        {[](TJGdata& g) { g.A_Solid3(0, 0, 1, 0, 0, 1); }, false},
        {[](TJGdata& g) { g.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1); }, false},
        {[](TJGdata& g) { g.A_SolidC(0, 0, 1, 1, 0, 0, 90, 0); }, false},
        {[](TJGdata& g) { g.A_SolidD(0, 0, 1, 1, 0, 0, 90, 0); }, true},
        {[](TJGdata& g) { g.A_SolidO(0, 0, 2, 1, 0, 0, 90, 1); }, false},
        {[](TJGdata& g) { g.A_SolidG(0, 0, 2, 1, 0, 0, 90, 1); }, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        for (bool widF : {true, false}) {
            TJGdata g;
            g.WidF = widF;
            cases[i].first(g);
            // Width 9 is given as an override, so it would show for a kind that sends its width,
            // whatever width the figure was stored with.
            const Lines got = Walk(g, false, -1, -1, -1, -1, 9);
            const bool hasWidth = std::find(got.begin(), got.end(), u"lw9") != got.end();
            // Two conditions must hold: the kind carries a width and the store has WidF set. With
            // WidF off even a line sends none.
            EXPECT_EQ(hasWidth, cases[i].second && widF) << " case " << i << " WidF " << widF;
        }
    }
}

// ---- walkers --------------------------------------------------------------------------------

TEST(ReemitWalk, EmptyStoreWritesOnlyTheClosingLayer) {
    for (bool polyline : {false, true}) {
        TJGdata g;
        EXPECT_EQ(Walk(g, polyline), (Lines{u"lg0", u"ly0"})) << polyline;
        TJGdata h;
        // Zusun puts "bz" in front of everything else, even with no figure stored. The closing
        // layers 10 and 15 are written as the hex digits A and F.
        h.Zusun = true;
        h.CurLGrp = 10;
        h.CurLay = 15;
        EXPECT_EQ(Walk(h, polyline), (Lines{u"bz", u"lgA", u"lyF"})) << polyline;
    }
}

TEST(ReemitWalk, BlocksAndUnknownKindsAreSkipped) {
    for (bool polyline : {false, true}) {
        TJGdata g;
        // Puts a block into the order list by hand, pointing at entry 0 of EntBlk, which the next
        // line fills.
        g.SetEntNo(kKindBlock, 0);
        TJwwEntBlk& b = AppendGrown(g.EntBlk, g.EntBlkN);
        // Layer 3/3 and colour 3 occur nowhere else here, so a block that sent its attributes
        // would be noticed.
        b.att = Att(3, 3, 3);
        // Kind numbers the walk does not know must be passed over without ending it: the point
        // added after them still has to appear.
        for (int32_t yn : {0, -1, 16, 1000}) g.SetEntNo(yn, 0);
        g.A_Ten(Att(0, 0, 2), 1, 1);
        g.SetEntNo(kKindBlock, 0);
        EXPECT_EQ(Walk(g, polyline), (Lines{u"lg0", u"ly0", u"pn2", u"pt 1 1"})) << polyline;
    }
}

TEST(ReemitWalk, CurvesAreBlockedOnlyByThePolylineWalk) {
    TJGdata g;
    // Curve 3 is stored ahead of curve 1, so output in the order of curve numbers can be told from
    // output in stored order.
    CurveLine(g, 3, 0);
    g.A_Circle(Att(0, 0, 1), 0, 0, 1);
    CurveLine(g, 1, 10);
    g.A_Line(Att(0, 0, 1), 20, 0, 21, 0);  // not in a curve
    CurveLine(g, 3, 30, Att(0, 5, 1));      // same curve, another layer
    CurveLine(g, 1, 40);
    CurveLine(g, 3, 50, Att(0, 5, 1, 1, 0, 2));

    // The plain walk pays no heed to CrvNo: figures come out in stored order, and the layer
    // switches back and forth between 0 and 5.
    EXPECT_EQ(Walk(g, false),
              (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0", u"ci 0 0 1", u"10 0 11 0",
                     u"20 0 21 0", u"ly5", u"30 0 31 0", u"ly0", u"40 0 41 0", u"ly5", u"z2",
                     u"50 0 51 0", u"ly0"}));
    // Polyline walk: other figures first, then curve 1, then curve 3 (no curve 2).
    // The first member's attribute commands come before "pl", later ones inside.
    EXPECT_EQ(Walk(g, true),
              (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"ci 0 0 1", u"20 0 21 0",
                     u"pl", u"10 0 11 0", u"40 0 41 0", u"#",
                     u"pl", u"0 0 1 0", u"ly5", u"30 0 31 0", u"z2", u"50 0 51 0", u"#",
                     u"ly0"}));
}

TEST(ReemitWalk, OneMemberCurveIsStillABlock) {
    TJGdata g;
    CurveLine(g, 2, 0);
    // A single line whose curve number is above 0 still gets its own "pl" and "#".
    EXPECT_EQ(Walk(g, true),
              (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"pl", u"0 0 1 0", u"#"}));

    // The polyline variant used by hand: the block stays open while the next
    // entry continues the curve, and the marker follows the block.
    TJGdata h;
    CurveLine(h, 1, 0);
    CurveLine(h, 1, 10);
    h.A_Line(0, 0, 0, 5);
    h.S_Init();
    int32_t cn = 0;
    // S_EntLine looks at the entry after position j to see whether the curve goes on. Position 1
    // holds another line of curve 1, so no "#" is written and cn stays 1, telling the next call
    // that a block is open.
    EXPECT_EQ(Written(h, [&] { h.S_EntLine(0, 0, cn, -1, -1, -1, -1, -1); }),
              (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"pl", u"0 0 1 0"}));
    EXPECT_EQ(cn, 1);
    // Position 2 holds a line outside the curve, so this call ends the block and sets cn back to
    // 0. The attributes have not changed, so none are sent.
    EXPECT_EQ(Written(h, [&] { h.S_EntLine(1, 1, cn, -1, -1, -1, -1, -1); }),
              (Lines{u"10 0 11 0", u"#"}));
    EXPECT_EQ(cn, 0);
    // j past the end closes the block.
    EXPECT_EQ(Written(h, [&] { h.S_EntLine(0, 99, cn, -1, -1, -1, -1, -1); }),
              (Lines{u"pl", u"0 0 1 0", u"#"}));
    EXPECT_EQ(cn, 0);
}

TEST(ReemitWalk, EscAtTheFirstPollDiscardsEverything) {
    for (bool polyline : {false, true}) {
        EscScript esc(1);
        TJGdata g;
        // Makes the walk send "bz" before the first poll, so the test also shows that this line is
        // thrown away.
        g.Zusun = true;
        g.A_Line(0, 0, 1, 0);
        CurveLine(g, 1, 5);
        // The closing layer commands are sent after the buffer is emptied and are what remains.
        // The single poll counted below shows that neither the figures nor the curve numbers are
        // polled after the press.
        EXPECT_EQ(Walk(g, polyline), (Lines{u"lg0", u"ly0"})) << polyline;
        EXPECT_EQ(EscScript::polls, 1) << polyline;
    }
}

TEST(ReemitWalk, EscIsPolledEveryHundredPositionsAndBeforeEveryCurveNumber) {
    // 250 points in layer group 3, then curves 1 and 4 (numbers 2 and 3 empty).
    auto build = [](TJGdata& g) {
        for (int i = 0; i < 250; ++i) g.A_Ten(Att(3, 0, 1), i, 0);
        CurveLine(g, 4, 0);
        CurveLine(g, 1, 10);
    };
    struct Case {
        bool polyline;
        int pressAt;
        int wantPolls;
        size_t wantCount;  // without a press
        Lines wantAfterStop;
    };
    // The counts add up as follows. Plain walk: lg3, ly0, pn1 and 250 points make 253; lg0, ly0,
    // lc1, lt1 and two lines make 259. Polyline walk: the same 253 and four attribute commands,
    // then "pl", a line and "#" for two curves, giving 263. No closing command is due, as the
    // writer already stands on 0/0.
    const std::vector<Case> cases = {
        {false, 0, 3, 259, {}},  // polls at 0, 100, 200
        {true, 0, 7, 263, {}},   // 0, 100, 200, then curve numbers 1..4
        {false, 3, 3, 0, {u"lg0", u"ly0"}},  // press at position 200
        {true, 3, 3, 0, {u"lg0", u"ly0"}},
        {true, 4, 4, 0, {u"lg0", u"ly0"}},  // press before curve 1
        // Press before curve 4: block 1 is discarded too, and as it left the
        // writer on layer 0/0 the closing commands write nothing.
        {true, 7, 7, 0, {}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EscScript esc(cases[i].pressAt);
        TJGdata g;
        build(g);
        const Lines got = Walk(g, cases[i].polyline);
        // The poll count is compared in the stopped cases too: it must equal the number of the
        // press, so the walk ends there.
        EXPECT_EQ(EscScript::polls, cases[i].wantPolls) << " case " << i;
        if (cases[i].pressAt == 0)
            EXPECT_EQ(got.size(), cases[i].wantCount) << " case " << i;
        else
            EXPECT_EQ(got, cases[i].wantAfterStop) << " case " << i;
    }
}

TEST(ReemitWalk, StoredFiguresAreNotChanged) {
    TJGdata g;
    g.A_Line(Att(1, 2, 3), 0, 0, 1, 0);
    g.A_Mjs(4, 0, 0, 0, 0, 0);
    g.A_Text(0, 0, 0, 1, 0, u"t");
    g.A_Solid3(Att(0, 0, 10), 0, 0, 1, 0, 0, 1);
    // Copies taken before the walk. The overrides below differ from the stored attributes, so a
    // walk that wrote them into the store would make the comparison fail.
    const auto lines = g.EntLine;
    const auto texts = g.EntText;
    const auto solids = g.EntSld3;
    Walk(g, true, 0, 0, 10, 1, 1, 5, 5, 5);
    EXPECT_EQ(g.EntLine, lines);
    EXPECT_EQ(g.EntText, texts);
    EXPECT_EQ(g.EntSld3, solids);
}

// ---- the curve pass against its literal form ----------------------------------------------

namespace {

// The polyline walk as first written: one walk over the order list per
// curve number and a forward search for each member's successor. The walk
// under test gathers the members in one pass; output and polls must match.
void LiteralEntAllp(TJGdata& g) {
    // Sent before the first poll, so a press at position 0 discards it as well.
    if (g.Zusun) g.SendMem(u"bz");
    int32_t cn = 0;
    int32_t cmax = 0;
    bool stopped = false;
    // Curve number of the figure at a position, or 0 for anything but a line, so other kinds are
    // not taken for curve members.
    auto crvAt = [&g](int32_t p) {
        const TJwwEntNo& e = g.EntNo[static_cast<size_t>(p)];
        return e.yn == kKindLine ? g.EntLine[static_cast<size_t>(e.no)].CrvNo : 0;
    };
    for (int32_t p = 0; p < g.EntN; ++p) {
        if (p % 100 == 0 && EscPressed()) {
            stopped = true;
            break;
        }
        const TJwwEntNo& e = g.EntNo[static_cast<size_t>(p)];
        // Circles and points are enough here, as the random stores below hold these two kinds and
        // lines.
        if (e.yn == kKindCircle) g.S_EntCircle(e.no, -1, -1, -1, -1, -1);
        if (e.yn == kKindPoint) g.S_EntTen(e.no, -1, -1, -1, -1);
        if (e.yn != kKindLine) continue;
        // Numbers of 0 and below mean "not in a curve" and are written at once. For the others
        // only the highest number is noted, as the bound of the second pass.
        if (crvAt(p) <= 0)
            g.S_EntLine(e.no, p, cn, -1, -1, -1, -1, -1);
        else
            cmax = std::max(cmax, crvAt(p));
    }
    if (!stopped) {
        // Runs through the unused numbers too, and polls before each of them, so gaps in the
        // numbering count in the polls.
        for (int32_t c = 1; c <= cmax; ++c) {
            if (EscPressed()) {
                stopped = true;
                break;
            }
            cn = 0;
            for (int32_t p = 0; p < g.EntN; ++p) {
                if (crvAt(p) != c) continue;
                // Past the end of the list: it stands if no further member is found and makes
                // S_EntLine close the block.
                int32_t j = g.EntN + 1;
                for (int32_t q = p + 1; q < g.EntN; ++q)
                    if (crvAt(q) == c) {
                        // S_EntLine looks at the entry after j, so j is put just before the next
                        // member, however far away. With members at positions 3 and 9, the call
                        // for 3 gets j = 8 and the block stays open.
                        j = q - 1;
                        break;
                    }
                g.S_EntLine(g.EntNo[static_cast<size_t>(p)].no, j, cn, -1, -1, -1, -1, -1);
            }
        }
    }
    // The buffer must be emptied before the layer commands; the other way round they would be lost
    // too.
    if (stopped) g.StopJwwGaibu();
    g.S_LGrp(g.CurLGrp);
    g.S_Lay(g.CurLay);
}

}  // namespace

TEST(ReemitWalk, GatheredCurvePassMatchesTheLiteralOne) {
    // The fixed seed gives the same rounds on each run, so the round number in a failure message
    // is enough to find the store again.
    std::mt19937 rng(7);
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    for (int round = 0; round < 300; ++round) {
        TJGdata g;
        g.Zusun = pick(2) == 0;
        g.CurLGrp = pick(16);
        // Up to 419 figures, so the order list brings at most five polls, at 0, 100, 200, 300 and
        // 400.
        const int n = pick(420);
        for (int k = 0; k < n; ++k) {
            // Few different values, so that neighbouring figures sometimes share attributes and
            // sometimes change them.
            const TJwwEntAttr at = Att(pick(3), pick(3), 1 + pick(3), 1, 0, pick(32));
            switch (pick(4)) {
                case 0: g.A_Circle(at, k, 0, 1); break;
                case 1: g.A_Ten(at, k, 0); break;
                default: {
                    g.A_Line(at, k, 0, k, 1);
                    // Curve numbers with gaps, members spread over the list.
                    static const int32_t kCurves[] = {0, 0, 0, 1, 2, 4, 7, 7, -3};
                    // Three zeros and -3 give lines outside curves. Numbers 3, 5 and 6 do not
                    // occur, so the walk meets empty ones on its way to 7.
                    g.EntLine[static_cast<size_t>(g.EntLineN) - 1].CrvNo = kCurves[pick(9)];
                }
            }
        }
        // A quarter of the rounds run without a press. The rest press at poll 1 to 12, which
        // covers the longest walk: five polls in the list and seven for the curve numbers. A press
        // beyond the last poll leaves the output complete.
        const int pressAt = pick(4) == 0 ? 0 : 1 + pick(12);
        Lines want, got;
        int wantPolls, gotPolls;
        {
            // Each walk has its own script, so the count starts at 0 again and the press falls on
            // the same poll for both.
            EscScript esc(pressAt);
            g.S_Init();
            LiteralEntAllp(g);
            want = All(g);
            wantPolls = EscScript::polls;
        }
        {
            EscScript esc(pressAt);
            got = Walk(g, true);
            gotPolls = EscScript::polls;
        }
        ASSERT_TRUE(SameLines(got, want)) << " round " << round;
        ASSERT_EQ(gotPolls, wantPolls) << " round " << round;
    }
}
