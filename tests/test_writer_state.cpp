// The output buffer and the drawing-state commands with their change
// tracking.
#include <gtest/gtest.h>

#include <climits>

#include "helpers/MyFunc.h"
#include "WrittenLines.h"

namespace {

// A store as the job sees it: the file has been read, then S_Init.
struct Writer : ::testing::Test {
    // The test framework builds a new fixture for every test, so nothing tracked in one test
    // reaches the next. Because SetUp ends in S_Init, the first S_ call for a setting is expected
    // to write its line even when the value equals the default.
    TJGdata g;
    void SetUp() override { g.S_Init(); }
};

}  // namespace

TEST(WriterBuffer, GrowsByAThousandAndKeepsEveryLineInOrder) {
    TJGdata g;
    for (int i = 1; i <= 1001; ++i) {
        g.SendMem(IToStr(i));
        if (i == 1 || i == 1000) {
            EXPECT_EQ(g.t_Mem.size(), 1000u) << i;
        }
    }
    EXPECT_EQ(g.t_Mem.size(), 2000u);
    ASSERT_EQ(g.t_MemN, 1001);
    for (int i = 0; i < 1001; ++i) ASSERT_EQ(g.t_Mem[i], IToStr(i + 1)) << i;
    for (size_t i = 1001; i < g.t_Mem.size(); ++i) ASSERT_TRUE(g.t_Mem[i].empty()) << i;
}

TEST(WriterBuffer, SendMemStoresTheLineRaw) {
    TJGdata g;
    EXPECT_EQ(Written(g, [&] { g.SendMem(u" a\r\nb\" "); }), Lines{u" a\r\nb\" "});
}

TEST(WriterBuffer, InitResetsTrackingOnly) {
    TJGdata g;
    // The tracked values and flags are first set to something other than what S_Init gives them,
    // so a field it skipped would fail below.
    g.w_FlgLGrp = g.w_FlgLay = g.w_FlgCol = g.w_FlgLtp = g.w_FlgWid = false;
    g.w_FlgMjs = g.w_FlgMbs = g.w_FlgFont = g.w_FlgPCol = g.w_FlgSCol = false;
    g.w_LGrp = g.w_Lay = g.w_Col = g.w_Ltp = g.w_Wid = g.w_Mjs = g.w_MjsC = g.w_Mbs = 9;
    g.w_MjsW = g.w_MjsH = g.w_MjsD = 9.5;
    g.w_Font = u"<x>";
    g.w_PtCol = g.w_SlCol = 9;
    // These fields, the buffered line and the polyline point are set up to survive S_Init;
    // clearing them there would lose state that the tracking doesn't own.
    g.w_IPNo = 4;
    g.w_Attr = 16;
    g.w_CrvNo = 3;
    g.w_CrvFl = g.w_DimFl = true;
    g.SendMem(u"kept");
    g.S_PLineSet(0, 0, 1, 1);

    g.S_Init();

    // A raised flag means the next call for that setting must write its line, whatever the tracked
    // value says. That is why the values checked below can equal what a caller asks for without
    // the command being dropped.
    EXPECT_TRUE(g.w_FlgLGrp && g.w_FlgLay && g.w_FlgCol && g.w_FlgLtp && g.w_FlgWid);
    EXPECT_TRUE(g.w_FlgMjs && g.w_FlgMbs && g.w_FlgFont && g.w_FlgPCol && g.w_FlgSCol);
    EXPECT_EQ(g.w_LGrp, 0);
    EXPECT_EQ(g.w_Lay, 0);
    EXPECT_EQ(g.w_Col, 1);
    EXPECT_EQ(g.w_Ltp, 1);
    EXPECT_EQ(g.w_Wid, 0);
    EXPECT_EQ(g.w_Mjs, 1);
    EXPECT_EQ(g.w_MjsW, 2.0);
    EXPECT_EQ(g.w_MjsH, 2.0);
    EXPECT_EQ(g.w_MjsD, 0.0);
    EXPECT_EQ(g.w_MjsC, 1);
    EXPECT_EQ(g.w_Mbs, 0);
    EXPECT_EQ(g.w_Font, u"<ＭＳ ゴシック>");
    EXPECT_EQ(g.w_PtCol, 1);
    EXPECT_EQ(g.w_SlCol, 0);
    // Not the writer's.
    EXPECT_EQ(g.w_IPNo, 4);
    EXPECT_EQ(g.w_Attr, 16);
    EXPECT_EQ(g.w_CrvNo, 3);
    EXPECT_TRUE(g.w_CrvFl && g.w_DimFl);
    // One, not two: the point given to S_PLineSet is counted in t_PLineN and adds no line to the
    // buffer.
    EXPECT_EQ(g.t_MemN, 1);
    EXPECT_EQ(g.t_PLineN, 1);
}

TEST_F(Writer, CommentAndArea) {
    EXPECT_EQ(Written(g, [&] { g.S_Comment(u"abc"); }), Lines{u"h#abc"});
    EXPECT_EQ(Written(g, [&] { g.S_Comment(u""); }), Lines{u"h#"});
    g.AreaX1 = 1;
    g.AreaY1 = -2;
    g.AreaX2 = 3.5;
    g.AreaY2 = 0;
    EXPECT_EQ(Written(g, [&] { g.S_Area(); }), Lines{u"hn 1 -2 3.5 0"});
    // The area isn't tracked, so the same corners are written a second time.
    EXPECT_EQ(Written(g, [&] { g.S_Area(); }), Lines{u"hn 1 -2 3.5 0"});
}

TEST_F(Writer, LayerGroupForcesTheNextLayer) {
    EXPECT_EQ(Written(g, [&] { g.S_LGrp(10); }), Lines{u"lgA"});
    EXPECT_EQ(Written(g, [&] { g.S_Lay(0); }), Lines{u"ly0"});  // w_Lay was 0 already
    EXPECT_EQ(Written(g, [&] { g.S_LGrp(10); }), Lines{});
    // A repeated group writes nothing and doesn't force the layer either, so layer 0 is still
    // known to be current.
    EXPECT_EQ(Written(g, [&] { g.S_Lay(0); }), Lines{});
    EXPECT_EQ(Written(g, [&] { g.S_Lay(5); }), Lines{u"ly5"});

    // Layer 5 was already current, but changing the group makes the tracked layer stale, so ly5
    // has to follow lg2, and again lg3.
    EXPECT_EQ(Written(g, [&] { g.S_LGrp(2); g.S_Lay(5); }), (Lines{u"lg2", u"ly5"}));
    EXPECT_EQ(Written(g, [&] { g.S_LGrp(3); g.S_Lay(5); }), (Lines{u"lg3", u"ly5"}));
}

TEST_F(Writer, LayerNumbersAreUnsignedUpperCaseHex) {
    const struct {
        int32_t v;
        const char16_t* hex;
    } cases[] = {{0, u"0"},           {9, u"9"},           {15, u"F"},
                 {16, u"10"},         {255, u"FF"},        {-1, u"FFFFFFFF"},
                 {INT_MIN, u"80000000"}, {INT_MAX, u"7FFFFFFF"}, {0xABCDE, u"ABCDE"}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Raising both flags makes the cases independent of order; negative numbers come out as
        // their 32-bit pattern, so -1 is FFFFFFFF.
        g.w_FlgLGrp = g.w_FlgLay = true;
        EXPECT_EQ(Written(g, [&] { g.S_LGrp(cases[i].v); }), Lines{u"lg" + std::u16string(cases[i].hex)})
            << " case " << i;
        EXPECT_EQ(Written(g, [&] { g.S_Lay(cases[i].v); }), Lines{u"ly" + std::u16string(cases[i].hex)})
            << " case " << i;
    }
}

TEST_F(Writer, ColourAndLineTypeMapListPositionsInModeOne) {
    g.CurCol = 5;
    g.CurLtp = 3;
    // In mode 1 the number is a list position: 0 takes the host's current colour, here 5, and 12
    // becomes 103. In mode 0 it is the colour itself.
    EXPECT_EQ(Written(g, [&] { g.S_Col(0, 1); }), Lines{u"lc5"});
    EXPECT_EQ(Written(g, [&] { g.S_Col(12, 1); }), Lines{u"lc103"});
    EXPECT_EQ(Written(g, [&] { g.S_Col(12, 0); }), Lines{u"lc12"});
    EXPECT_EQ(Written(g, [&] { g.S_Col(12, 0); }), Lines{});
    // Tracking compares the mapped number, so position 12 in mode 1 is a duplicate of the plain
    // 103 just before it.
    EXPECT_EQ(Written(g, [&] { g.S_Col(103, 0); g.S_Col(12, 1); }), Lines{u"lc103"});

    EXPECT_EQ(Written(g, [&] { g.S_Ltp(1, 0); }), Lines{u"lt1"});  // forced although w_Ltp is 1
    EXPECT_EQ(Written(g, [&] { g.S_Ltp(0, 1); }), Lines{u"lt3"});
    EXPECT_EQ(Written(g, [&] { g.S_Ltp(12, 1); }), Lines{u"lt13"});
    EXPECT_EQ(Written(g, [&] { g.S_Ltp(13, 0); }), Lines{});

    g.CurCol = 7;
    EXPECT_EQ(Written(g, [&] { g.S_PCol(0, 1); }), Lines{u"pn7"});
    EXPECT_EQ(Written(g, [&] { g.S_PCol(7, 0); }), Lines{});
    EXPECT_EQ(Written(g, [&] { g.S_PCol(12, 1); }), Lines{u"pn103"});
}

TEST_F(Writer, WidthNeedsWidthRecordsAndStaysInRange) {
    g.CurWid = 7;
    // Without WidF the call writes nothing and leaves value and flag alone, so the first width
    // after WidF is turned on is still written.
    EXPECT_EQ(Written(g, [&] { g.S_Wid(5); }), Lines{});
    EXPECT_EQ(g.w_Wid, 0);
    EXPECT_TRUE(g.w_FlgWid);

    g.WidF = true;
    // The rows run in order on one store, so each depends on the width before it. -1 takes CurWid,
    // and anything else outside 0 to 30000 becomes 0: -2 is silent after 30001 has already given
    // 0, but writes lw0 after 5.
    const struct {
        int32_t wid;
        Lines out;
    } cases[] = {{-1, {u"lw7"}},    {7, {}},          {30000, {u"lw30000"}}, {30001, {u"lw0"}},
                 {-2, {}},          {5, {u"lw5"}},    {-2, {u"lw0"}},         {0, {}},
                 {INT_MIN, {}},     {-1, {u"lw7"}}};
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Written(g, [&] { g.S_Wid(cases[i].wid); }), cases[i].out) << " case " << i;
}

TEST_F(Writer, BasePointOutOfRangeIsZero) {
    EXPECT_EQ(Written(g, [&] { g.S_Mbs(9); }), Lines{u"cc0"});
    EXPECT_EQ(Written(g, [&] { g.S_Mbs(0); }), Lines{});
    EXPECT_EQ(Written(g, [&] { g.S_Mbs(8); }), Lines{u"cc8"});
    EXPECT_EQ(Written(g, [&] { g.S_Mbs(-1); }), Lines{u"cc0"});
}

TEST_F(Writer, TextKindTracksTheFreeSize) {
    g.CurMjsW = 4;
    g.CurMjsH = 5;
    g.CurMjsD = 0.5;
    g.CurMjsC = 7;
    g.CurMjs = 0;
    // Rows build on each other here too. Kinds outside 0 to 10 fall back to CurMjs together with
    // the Cur sizes and colour, so 11 writes 4 5 0.5 7, and the -1 after it adds nothing although
    // its own arguments differ.
    const struct {
        int32_t mjs;
        double mw, mh, md;
        int32_t col, mode;
        Lines out;
    } cases[] = {
        {0, 2.5, 2.5, 0, 1, 0, {u"cn0 2.5 2.5 0 1"}},
        {0, 2.5, 2.5, 0, 1, 0, {}},
        {0, 2.5, 2.5, 0.25, 1, 0, {u"cn0 2.5 2.5 0.25 1"}},
        {0, 2.5, 2.5, 0.25, 12, 1, {u"cn0 2.5 2.5 0.25 103"}},
        {0, 2.5, 2.5, 0.25, 103, 0, {}},
        {3, 9, 9, 9, 9, 0, {u"cn3"}},
        {3, 1, 1, 1, 1, 0, {}},  // the sizes belong to kind 0 only
        {11, 1, 1, 1, 1, 0, {u"cn0 4 5 0.5 7"}},
        {-1, 1, 1, 1, 12, 1, {}},
        {10, 1, 1, 1, 1, 0, {u"cn10"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(Written(g, [&] { g.S_Mjs(c.mjs, c.mw, c.mh, c.md, c.col, c.mode); }), c.out)
            << " case " << i;
    }
    // A kind 3 leaves the free size that was last written.
    EXPECT_EQ(g.w_MjsW, 4.0);
    EXPECT_EQ(g.w_MjsC, 7);

    g.CurMjs = 12;  // used as it stands
    EXPECT_EQ(Written(g, [&] { g.S_Mjs(-5, 1, 1, 1, 1, 0); }), Lines{u"cn12"});
}

TEST_F(Writer, FontFallsBackToTheHostFont) {
    EXPECT_EQ(Written(g, [&] { g.S_Font(u"<ＭＳ ゴシック>"); }), Lines{u"cn\"$<ＭＳ ゴシック>"});
    // Four characters of prefix plus nine for the bracketed name, counted in UTF-16 units.
    EXPECT_EQ(g.t_Mem[0].size(), 13u);
    EXPECT_EQ(Written(g, [&] { g.S_Font(u"<ＭＳ ゴシック>"); }), Lines{});
    g.CurFont = u"<ＭＳ 明朝>";
    EXPECT_EQ(Written(g, [&] { g.S_Font(u""); }), Lines{u"cn\"$<ＭＳ 明朝>"});
    // Empty and <> both resolve to CurFont before the comparison, so the second is a duplicate.
    EXPECT_EQ(Written(g, [&] { g.S_Font(u"<>"); }), Lines{});
    EXPECT_EQ(Written(g, [&] { g.S_Font(u"<Arial>"); }), Lines{u"cn\"$<Arial>"});
    EXPECT_EQ(Written(g, [&] { g.S_Font(u"<arial>"); }), Lines{u"cn\"$<arial>"});

    TJGdata h;
    h.S_Init();
    EXPECT_EQ(Written(h, [&] { h.S_Font(u"<>"); }), Lines{u"cn\"$"});
}

TEST_F(Writer, SolidColourRidesOnLineColourTen) {
    const struct {
        int32_t col;
        const char16_t* line;
    } ranges[] = {{-5, u"lc10 0"}, {16777216, u"lc10 0"}, {16777215, u"lc10 16777215"}, {0, u"lc10 0"}};
    for (size_t i = 0; i < std::size(ranges); ++i) {
        // Three of the ranges end in the same lc10 0, which tracking would suppress on a shared
        // store.
        TJGdata h;
        h.S_Init();
        EXPECT_EQ(Written(h, [&] { h.S_SCol(ranges[i].col); }), Lines{ranges[i].line}) << " case " << i;
        EXPECT_EQ(h.w_Col, 10) << " case " << i;
        EXPECT_FALSE(h.w_FlgCol) << " case " << i;
    }

    EXPECT_EQ(Written(g, [&] { g.S_SCol(0); }), Lines{u"lc10 0"});
    EXPECT_EQ(Written(g, [&] { g.S_SCol(0); }), Lines{});
    EXPECT_EQ(Written(g, [&] { g.S_Col(10, 0); }), Lines{});  // colour 10 is already set
    // The solid colour is still 0, but lc1 has moved the line colour off 10, so the whole command
    // must be sent again.
    EXPECT_EQ(Written(g, [&] { g.S_Col(1, 0); g.S_SCol(0); }), (Lines{u"lc1", u"lc10 0"}));
    g.w_FlgSCol = true;
    EXPECT_EQ(Written(g, [&] { g.S_SCol(0); }), Lines{u"lc10 0"});

    EXPECT_EQ(Written(g, [&] { g.S_SColRGB(255, 0, 300); }), Lines{u"lc10 255"});
    // Red is the lowest byte: 1 + 2 * 256 + 3 * 65536 = 197121. A component outside 0 to 255
    // counts as 0, as with the 300 above.
    EXPECT_EQ(Written(g, [&] { g.S_SColRGB(1, 2, 3); }), Lines{u"lc10 197121"});
    EXPECT_EQ(Written(g, [&] { g.S_SColRGB(1, 2, 3); }), Lines{});
    EXPECT_EQ(Written(g, [&] { g.S_SColRGB(-1, 256, 3); }), Lines{u"lc10 196608"});
}

TEST_F(Writer, AttributesAreWrittenEveryTime) {
    const struct {
        int32_t att;
        Lines out;
    } cases[] = {{0, {}},
                 {24, {u"z5"}},
                 {8, {u"z4"}},
                 {31, {u"z1", u"z2", u"z3", u"z5"}},
                 {2, {u"z2"}},
                 {32 | 64 | 4, {u"z3"}},
                 {-1, {u"z1", u"z2", u"z3", u"z5"}}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The second round shows that nothing is tracked. Bits 1, 2, 4, 8 and 16 stand for z1 to
        // z5, higher bits are ignored, and z5 replaces z4 when both are set, so 24 gives z5 alone.
        for (int round = 0; round < 2; ++round)
            EXPECT_EQ(Written(g, [&] { g.S_Attr(cases[i].att); }), cases[i].out) << " case " << i;
    }
    EXPECT_EQ(Written(g, [&] { g.S_Attr(true, false, false, true, false); }), (Lines{u"z1", u"z4"}));
    EXPECT_EQ(Written(g, [&] { g.S_Attr(false, false, false, true, true); }), Lines{u"z5"});
    // Any nonzero argument counts as set, negative ones included.
    EXPECT_EQ(Written(g, [&] { g.S_Attr(0, 7, 0, -3, 0); }), (Lines{u"z2", u"z4"}));
    EXPECT_EQ(Written(g, [&] { g.S_Attr(1, 1, 1, 1, 1); }), (Lines{u"z1", u"z2", u"z3", u"z5"}));
}

// Texts carried by commands lose their control characters, so a text can
// never start a command line of its own.
TEST_F(Writer, TextsCannotInjectCommandLines) {
    EXPECT_EQ(Written(g, [&] { g.S_Comment(u"a\r\nlc5\n"); }), Lines{u"h#alc5"});
    EXPECT_EQ(Written(g, [&] { g.S_Font(u"<x>\r\nly1"); }), Lines{u"cn\"$<x>ly1"});
    // The cleaned name is what gets tracked, so asking for it directly next writes nothing.
    EXPECT_EQ(g.w_Font, u"<x>ly1");
    EXPECT_EQ(Written(g, [&] { g.S_Font(u"<x>ly1"); }), Lines{});
    // The fallback font goes through the same cleaning as a font passed in.
    g.CurFont = u"<y>\rhq";
    EXPECT_EQ(Written(g, [&] { g.S_Font(u""); }), Lines{u"cn\"$<y>hq"});
}
