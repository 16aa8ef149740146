// Header, layer, attribute and mode records, and the rule order.
#include <gtest/gtest.h>

#include <string>

#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"
#include "ReaderTestUtil.h"

// Feeds lines of the exchange format to a TJGdata and checks the state and figures they leave
// behind. Most tests build a reader with ReadLines, some add more lines to the same reader with
// Feed, and others call ReadTempLine on a local object. State runs from line to line: the first
// record of a kind fixes the Cur* value, later ones move the w_* value alone, and figures take up
// pending attributes, point numbers and the open curve. A line that fits no record but has four
// fields becomes a segment, so the order of the rules matters as much as the rules themselves.
TEST(ReaderState, HeaderRecords) {
    auto g = ReadLines({
        u"file=C:\\jww\\My Drawing.jww",
        u"hk 30.5",
        u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16",
        u"hzs 420 297",
        u"hcw 1 2 3 4 5 6 7 8 9 10",
        u"hch 11 12 13 14 15 16 17 18 19 20",
        u"hcd 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1.0",
        u"hcc 1 2 3 4 5 6 7 8 9 10",
        u"hn -1 -2 3 4",
        u"hrgb 10 20 30 40 50 60 70 80",
    });
    EXPECT_EQ(g->ZumenFile, u"C:\\jww\\My Drawing.jww");
    EXPECT_EQ(g->Jikukaku, 30.5);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(g->LGrpScale[k], k + 1) << " group " << k;
    EXPECT_EQ(g->ZumenXsize, 420);
    EXPECT_EQ(g->ZumenYsize, 297);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(g->Mojisyu[k].MjsW, k) << " kind " << k;
        EXPECT_EQ(g->Mojisyu[k].MjsH, k + 10) << " kind " << k;
        EXPECT_DOUBLE_EQ(g->Mojisyu[k].MjsD, k / 10.0) << " kind " << k;
        EXPECT_EQ(g->Mojisyu[k].MjsC, k) << " kind " << k;
    }
    EXPECT_EQ(g->Mojisyu[0], TJwwMojisyu{});
    EXPECT_EQ(g->AreaX1, -1);
    EXPECT_EQ(g->AreaY2, 4);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(g->RGB[k], (k + 1) * 10) << " value " << k;
    EXPECT_EQ(g->RGB[8], 0);
    EXPECT_FALSE(g->Zusun);
    EXPECT_EQ(g->EntN, 0);
}

// A record with the wrong number of values is not taken by its own rule. If the line then has four
// fields it is a segment, and the word in the place of x1 counts as 0: "hs 5 6 7" gives (0, 5) -
// (6, 7).
TEST(ReaderState, ShortRecordsFallThroughToTheSegmentRule) {
    auto g = ReadLines({
        u"hs 5 6 7",       // segment (0, 5) - (6, 7)
        u"bz 1 2 3",       // only Zusun
        u"hk",             // ignored
        u"hrgb 1 2 3 4 5 6 7",  // seven values: ignored
        u"hcw 1 2 3",      // segment
        u"sl 1 2 3",       // segment
        u"pt 1 2 3",       // segment
        u"ch 1 2 3",       // segment
        u"ci 1 2 3 4 5",   // ignored
        u"foo 1 2 3",      // segment
        u"hk 1 2 3",       // the "hk" record takes it
        u"hs 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2",  // fifteen scales: no scale record, no figure
    });
    EXPECT_TRUE(g->Zusun);
    // The 1 comes from "hk 1 2 3": the record uses its first value and drops the rest.
    EXPECT_EQ(g->Jikukaku, 1);
    // Fifteen values must not fill the table in part, or some scales would be 2 here.
    for (double s : g->LGrpScale) EXPECT_EQ(s, 1.0);
    EXPECT_EQ(g->RGB[0], 0);
    // Six lines end up as segments: hs 5 6 7, hcw, sl, pt, ch and foo. "hk 1 2 3" has four fields
    // too, but its own record claims it first.
    ASSERT_EQ(g->EntLineN, 6);
    ASSERT_EQ(g->EntN, 6);
    EXPECT_EQ(g->EntLine[0].x1, 0);
    EXPECT_EQ(g->EntLine[0].y1, 5);
    EXPECT_EQ(g->EntLine[0].x2, 6);
    EXPECT_EQ(g->EntLine[0].y2, 7);
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(g->EntLine[i].x1, 0) << " case " << i;
        EXPECT_EQ(g->EntLine[i].y2, 3) << " case " << i;
    }
    EXPECT_EQ(g->Mojisyu[1], TJwwMojisyu{});
}

TEST(ReaderState, HrgbBeyondTheTableIsIgnored) {
    std::u16string line = u"hrgb";
    // Value k belongs at index k - 1, so index 355 must hold 356; the surplus values up to 399
    // must do no harm.
    for (int k = 1; k <= 399; ++k) line += u" " + IToStr(k);
    TJGdata g;
    g.ReadTempLine(line);
    EXPECT_EQ(g.RGB[0], 1);
    EXPECT_EQ(g.RGB[355], 356);
}

TEST(ReaderState, LayerGroupAndLayerDigits) {
    struct Case {
        const char16_t* f0;
        int32_t v;
    };
    // One hexadecimal digit in either case is read, so "10" gives 1. A sign, a full-width letter,
    // another letter or nothing gives 0.
    const Case cases[] = {
        {u"0", 0}, {u"9", 9}, {u"A", 10}, {u"a", 10}, {u"F", 15}, {u"f", 15}, {u"10", 1},
        {u"", 0},  {u"G", 0}, {u"-", 0},  {u"Ａ", 0}, {u"+1", 0},
    };
    int i = 0;
    for (const Case& c : cases) {
        TJGdata g;
        g.ReadTempLine(u"ly3");  // a layer digit must not depend on the group's
        g.ReadTempLine(std::u16string(u"lg") + c.f0 + u" 1");
        g.ReadTempLine(std::u16string(u"ly") + c.f0 + u" 2");
        EXPECT_EQ(g.w_LGrp, c.v) << " case " << i;
        EXPECT_EQ(g.w_Lay, c.v) << " case " << i;
        EXPECT_EQ(g.CurLGrp, c.v) << " case " << i;
        // "ly3" was the first layer record, so the later one moves w_Lay and leaves CurLay alone.
        EXPECT_EQ(g.CurLay, 3) << " case " << i;
        EXPECT_EQ(g.LGrpStat[c.v], 1) << " case " << i;
        // LayStat is flat with sixteen layers to a group: digit A for both gives index 10 * 16 +
        // 10 = 170.
        EXPECT_EQ(g.LayStat[c.v * 16 + c.v], 2) << " case " << i;
        ++i;
    }
}

TEST(ReaderState, FirstRecordOfItsKindSetsTheCurrentState) {
    auto g = ReadLines({
        u"lg2", u"ly5", u"lc3", u"lt4", u"lw7", u"cn6",
        u"lg4 1", u"ly6", u"lc8", u"lt9", u"lw11", u"cn2",
    });
    EXPECT_EQ(g->CurLGrp, 2);
    EXPECT_EQ(g->CurLay, 5);
    EXPECT_EQ(g->CurCol, 3);
    EXPECT_EQ(g->CurLtp, 4);
    EXPECT_EQ(g->CurWid, 7);
    EXPECT_EQ(g->CurMjs, 6);
    EXPECT_EQ(g->w_LGrp, 4);
    EXPECT_EQ(g->w_Lay, 6);
    EXPECT_EQ(g->w_Col, 8);
    EXPECT_EQ(g->w_Ltp, 9);
    EXPECT_EQ(g->w_Wid, 11);
    EXPECT_EQ(g->w_Mjs, 2);
    EXPECT_TRUE(g->WidF);
    EXPECT_EQ(g->LGrpStat[4], 1);
    // The w_Flg* flags start out true and mean that no record of the kind has come yet; the first
    // one clears its flag, which keeps the second from changing Cur*.
    EXPECT_FALSE(g->w_FlgLGrp || g->w_FlgLay || g->w_FlgCol || g->w_FlgLtp || g->w_FlgWid ||
                 g->w_FlgMjs);
}

TEST(ReaderState, LineColourTypeWidthValues) {
    auto g = ReadLines({u"lc10 65535", u"lt"});
    EXPECT_EQ(g->w_Col, 10);
    EXPECT_EQ(g->w_SlCol, 65535);
    EXPECT_EQ(g->w_Ltp, 0);
    EXPECT_FALSE(g->WidF);
    // "lc5 77" has a value but the wrong colour, and the second "lc10" has no value, so neither
    // touches w_SlCol. The last colour does not fit in 32 bits and must read as 0, not wrap.
    Feed(*g, {u"lc5 77", u"lc10", u"lc356", u"lt31", u"lw-3", u"lc99999999999"});
    EXPECT_EQ(g->w_SlCol, 65535);  // only colour 10 with a value sets it
    EXPECT_EQ(g->w_Col, 0);        // out of range reads as 0
    EXPECT_EQ(g->w_Ltp, 31);
    EXPECT_EQ(g->w_Wid, -3);
    EXPECT_EQ(g->CurCol, 10);
}

TEST(ReaderState, LayerNames) {
    auto g = ReadLines({
        u"lgn", u"lg3", u"lgn 設計 図", u"lgnAB  CD", u"ly2", u"lyn\"壁 1", u"lg4", u"lyn x",
    });
    // The bare "lgn" came while group 0 was set and leaves its name empty.
    EXPECT_EQ(g->LGrpName[0], u"");
    // The later name replaces the earlier one, and two blanks in a row come out as one.
    EXPECT_EQ(g->LGrpName[3], u"AB CD");
    EXPECT_EQ(g->LayName[3 * 16 + 2], u"壁 1");
    // "lg4" changes the group but keeps layer 2, so the name goes to index 4 * 16 + 2 = 66.
    EXPECT_EQ(g->LayName[4 * 16 + 2], u" x");  // the group set last
    TJGdata h;
    h.ReadTempLine(u"lgn Name");
    EXPECT_EQ(h.LGrpName[0], u" Name");
}

TEST(ReaderState, FontKindAndBasePoint) {
    auto g = ReadLines({u"cn$"});
    EXPECT_EQ(g->CurFont, u"");
    EXPECT_EQ(g->w_Font, u"");
    // The empty name before did not use up the first-record rule, so this font still becomes the
    // current one. Arial then changes w_Font alone.
    Feed(*g, {u"cn\"$ＭＳ 明朝", u"cn$Arial"});
    EXPECT_EQ(g->CurFont, u"ＭＳ 明朝");
    EXPECT_EQ(g->w_Font, u"Arial");

    g = ReadLines({u"cn0 2.5 3.5 0.5 4", u"cn0 9 9 9", u"cn0 1 1 1 1"});
    EXPECT_EQ(g->CurMjs, 0);
    EXPECT_EQ(g->CurMjsW, 2.5);
    EXPECT_EQ(g->CurMjsH, 3.5);
    EXPECT_EQ(g->CurMjsD, 0.5);
    EXPECT_EQ(g->CurMjsC, 4);
    EXPECT_EQ(g->w_MjsW, 1);
    EXPECT_EQ(g->w_MjsC, 1);

    g = ReadLines({u"cn3", u"cn0 5 6 7"});  // first is kind 3: no current free size
    EXPECT_EQ(g->CurMjs, 3);
    EXPECT_EQ(g->CurMjsW, 2.0);
    EXPECT_EQ(g->w_Mjs, 0);
    EXPECT_EQ(g->w_MjsW, 2.0);  // three values keep the previous free size

    struct Case {
        const char16_t* line;
        int32_t mbs;
    };
    // One digit from 0 to 8 counts: "cc12" gives 1 and "cc9" gives 0.
    const Case cases[] = {{u"cc5", 5}, {u"cc8", 8}, {u"cc9", 0}, {u"cc12", 1}, {u"cc", 0}, {u"cc-1", 0}};
    int i = 0;
    for (const Case& c : cases) {
        TJGdata h;
        // Starts from 7 so that a result of 0 proves the record reset the value.
        h.w_Mbs = 7;
        h.ReadTempLine(c.line);
        EXPECT_EQ(h.w_Mbs, c.mbs) << " case " << i++;
    }
}

TEST(ReaderState, AttributeBitsApplyToOneFigure) {
    auto g = ReadLines({u"z1", u"z1", u"1 2 3 4", u"z3", u"z5", u"z6", u"1 2 3 4", u"1 2 3 4"});
    ASSERT_EQ(g->EntLineN, 3);
    // Record z1 to z5 sets bit n - 1. Setting z1 twice still gives 1, so the bits are combined,
    // not added.
    EXPECT_EQ(g->EntLine[0].att.Attr, 1);
    // z3 gives 4 and z5 gives 16; z6 adds nothing.
    EXPECT_EQ(g->EntLine[1].att.Attr, 4 | 16);
    EXPECT_EQ(g->EntLine[2].att.Attr, 0);
}

TEST(ReaderState, CurveNumbering) {
    auto g = ReadLines({
        u"pl", u"0 0 1 1", u"1 1 2 2", u"2 2 3 3", u"#", u"3 3 4 4",
        u"pl", u"0 0 1 1", u"lc2", u"0 0 1 1",
    });
    // Both "#" and "lc2" close a curve, and segments outside one get 0. The number still counts
    // on, so the second "pl" gives 2.
    const int32_t want[] = {1, 1, 1, 0, 2, 0};
    ASSERT_EQ(g->EntLineN, 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(g->EntLine[i].CrvNo, want[i]) << " case " << i;
    EXPECT_EQ(g->w_CrvNo, 2);
}

TEST(ReaderState, WhatEndsAndWhatKeepsACurve) {
    // A segment written with "sl" ends the curve, although a bare four-number line continues it.
    const char16_t* enders[] = {u"lg1", u"ly1", u"lc2",  u"lt2",   u"lw2", u"cn$x",
                                u"cn2", u"cc1", u"pn3", u"#",     u"msg", u"ci 0 0 1",
                                u"pt 1 2", u"BL 0 0 b", u"sl 0 0 1 1"};
    int i = 0;
    for (const char16_t* e : enders) {
        auto g = ReadLines({u"pl", e});
        EXPECT_FALSE(g->w_CrvFl) << " case " << i++;
    }
    const char16_t* keepers[] = {u"0 0 1 1", u"z1",    u"hp5 1 2", u"hhp3", u"lgn x",
                                 u"lyn y",   u"hk 1",  u"bz",      u"hs 1", u"hrgb 1",
                                 u"file=x",  u"nonsense"};
    i = 0;
    for (const char16_t* k : keepers) {
        // The last segment is the probe: it has number 1 if the curve survived the line before it.
        // The first keeper is itself a segment, hence the look at the last one.
        auto g = ReadLines({u"pl", k, u"5 5 6 6"});
        ASSERT_GE(g->EntLineN, 1) << " case " << i;
        EXPECT_EQ(g->EntLine[g->EntLineN - 1].CrvNo, 1) << " case " << i++;
    }
}

TEST(ReaderState, PointColour) {
    auto g = ReadLines({u"pn7"});
    EXPECT_EQ(g->w_PtCol, 7);
    EXPECT_EQ(g->w_Col, 1);
}

TEST(ReaderState, IndicatedPoints) {
    struct Case {
        const char16_t* line;
        int32_t no, sta;
    };
    // Numbers 1 to 99 with two coordinates are accepted. The suffix picks the state: none 0, "-"
    // 1, "ln" 2, "ci" 3, "ch" 4. A no of 0 marks a rejected line.
    const Case cases[] = {
        {u"hp5ln 10 20", 5, 2}, {u"hp3 10 20", 3, 0},  {u"hp3- 10 20", 3, 1},
        {u"hp3ci 10 20", 3, 3}, {u"hp99ch 10 20", 99, 4}, {u"hp1 10 20 30", 1, 0},
        {u"hp0ln 10 20", 0, 0}, {u"hp100ln 10 20", 0, 0}, {u"hp5 10", 0, 0},
        {u"hpln 10 20", 0, 0},  {u"hp-5 10 20", 0, 0},
    };
    int i = 0;
    for (const Case& c : cases) {
        TJGdata g;
        g.ReadTempLine(c.line);
        EXPECT_EQ(g.IPointN, c.no ? 1 : 0) << " case " << i;
        for (int k = 0; k < 100; ++k) {
            if (k != c.no) {
                EXPECT_FALSE(g.IPoints[k].flg) << " case " << i << " point " << k;
            }
        }
        if (c.no) {
            EXPECT_EQ(g.IPoints[c.no], (TJwwIndPoint{true, 10, 20, c.sta})) << " case " << i;
        }
        EXPECT_EQ(g.EntN, 0) << " case " << i;
        ++i;
    }
    auto g = ReadLines({u"hp4 1 2", u"hp4ln 3 4"});
    // IPointN counts records, not distinct points; the second hp4 overwrites the first.
    EXPECT_EQ(g->IPointN, 2);
    EXPECT_EQ(g->IPoints[4], (TJwwIndPoint{true, 3, 4, 2}));
}

TEST(ReaderState, IndicatedPointNumberForTheNextFigure) {
    struct Case {
        const char16_t* line;
        int32_t no;
    };
    // Unlike "hp", this number is not held to 99, and a suffix after it is ignored.
    const Case cases[] = {{u"hhp7", 7}, {u"hhp7ln", 7}, {u"hhp7ci", 7}, {u"hhp12ch", 12},
                          {u"hhp", 0},  {u"hhpx", 0},   {u"hhp250", 250}};
    int i = 0;
    for (const Case& c : cases) {
        auto g = ReadLines({c.line, u"ci 0 0 1", u"ci 0 0 2"});
        ASSERT_EQ(g->EntCircN, 2) << " case " << i;
        EXPECT_EQ(g->EntCirc[0].att.IPNo, c.no) << " case " << i;
        // The number is spent on the first figure and does not carry over.
        EXPECT_EQ(g->EntCirc[1].att.IPNo, 0) << " case " << i;
        ++i;
    }
}

TEST(ReaderState, BlankLinesChangeNothing) {
    // A control character or a lone quote counts as blank too.
    auto g = ReadLines({u"", u"   ", u"\t \t", u"\u0001", u"\""});
    TJGdata fresh;
    EXPECT_EQ(g->EntN, 0);
    EXPECT_EQ(g->w_Col, fresh.w_Col);
    EXPECT_EQ(g->ZumenFile, u"");
    // Still true, so a blank line does not pass for the first record.
    EXPECT_EQ(g->w_FlgLGrp, true);
}
