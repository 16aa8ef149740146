// Figure records: what each stores, with which attributes, and the solid
// corner reductions.
#include <gtest/gtest.h>

#include <string>

#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"
#include "ReaderTestUtil.h"

// Settings such as lg2 and z2 store nothing themselves. They wait in the store's w_ fields until a
// figure line arrives and copies them, so the last of the eight lines is the only one that adds an
// entry.
TEST(ReaderFigures, SegmentTakesThePendingAttributes) {
    auto g = ReadLines({u"lg2", u"ly3", u"lc4", u"lt5", u"lw6", u"z2", u"hhp9", u"1.5 -2 3e1 4"});
    ASSERT_EQ(g->EntLineN, 1);
    // The attributes run hhp, lg, ly, lc, lt, lw, z, so hhp9 gives the leading 9 and z2 the
    // closing 2. The 0 after them is the curve number, as no "pl" came before, and 3e1 is read as
    // 30.
    EXPECT_EQ(g->EntLine[0], (TJwwEntLine{{9, 2, 3, 4, 5, 6, 2}, 0, 1.5, -2, 30, 4}));
    EXPECT_EQ(g->EntNo[0], (TJwwEntNo{kKindLine, 0}));
    // The z and hhp values serve a single figure: the segment took 2 and 9, and the store is back
    // at 0 for the next one.
    EXPECT_EQ(g->w_Attr, 0);
    EXPECT_EQ(g->w_IPNo, 0);
}

// The number of values chooses the figure: three make a circle, seven an arc, and nine the same
// arc with the last two ignored.
TEST(ReaderFigures, CirclesAndArcs) {
    auto g = ReadLines({
        u"ci 1 2 3",
        u"ci 1 2 3 4 5 6 7",
        u"ci 1 2 3 4 5 6 7 8 9",
        u"ci 1 2 3 4", u"ci 1 2 3 4 5", u"ci 1 2 3 4 5 6",  // no rule fits
        u"ci 1 2",                                            // no rule fits
        u"ci 0 0 0",                                          // zero radius is kept
    });
    ASSERT_EQ(g->EntCircN, 2);
    ASSERT_EQ(g->EntArcN, 2);
    EXPECT_EQ(g->EntLineN, 0);
    EXPECT_EQ(g->EntCirc[0], (TJwwEntCircle{{0, 0, 0, 1, 1, 0, 0}, 1, 2, 3}));
    EXPECT_EQ(g->EntCirc[1].cr, 0);
    EXPECT_EQ(g->EntArc[0], (TJwwEntArc{{0, 0, 0, 1, 1, 0, 0}, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(g->EntArc[1], g->EntArc[0]);
    // Each pair is a kind and an index in that kind's own array. The arrays count separately while
    // EntNo keeps file order, so the circle read last is {2, 1} after both arcs.
    const TJwwEntNo order[] = {{2, 0}, {3, 0}, {3, 1}, {2, 1}};
    ASSERT_EQ(g->EntN, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g->EntNo[i], order[i]) << " case " << i;
}

TEST(ReaderFigures, TextKeywordsAndTheQuotedText) {
    // A keyword's position here is the number expected in EntText.no, from 0 for "ch" to 9 for
    // "c2", so the order of this list matters.
    const char16_t* keys[] = {u"ch", u"cv", u"cs", u"cr", u"co", u"cp", u"ct", u"ck", u"cz", u"c2"};
    for (int k = 0; k < 10; ++k) {
        TJGdata g;
        // The first quote opens the text and is dropped. After it blanks no longer separate fields
        // and further quotes are ordinary characters, so the double blank and both quotes around x
        // must survive.
        g.ReadTempLine(std::u16string(keys[k]) + u" 1 2 3 4 \"two  words \"x\"");
        ASSERT_EQ(g.EntTextN, 1) << " case " << k;
        EXPECT_EQ(g.EntText[0].no, k) << " case " << k;
        EXPECT_EQ(g.EntText[0].st, u"two  words \"x\"") << " case " << k;
        EXPECT_EQ(g.EntNo[0], (TJwwEntNo{kKindText, 0})) << " case " << k;
    }
    // Without a quote the text is just the sixth field, so "two words" loses its second word.
    auto g = ReadLines({u"ch 1 2 3 4 two words", u"ch 1 2 3 4", u"ch 1 2 3 4 \""});
    ASSERT_EQ(g->EntTextN, 2);  // five fields: nothing; a quote alone makes a sixth, empty field
    EXPECT_EQ(g->EntText[0].st, u"two");
    EXPECT_EQ(g->EntText[1].st, u"");
}

TEST(ReaderFigures, TextSettings) {
    auto g = ReadLines({
        u"hcw 1 2 5 4 5 6 7 8 9 10", u"hch 1 2 5 4 5 6 7 8 9 10",
        u"hcd 0 0 0.5 0 0 0 0 0 0 0", u"hcc 1 2 4 4 5 6 7 8 9 10",
        u"lc6", u"cc7", u"cn$Font A", u"cn0 1.5 2.5 0.25 9",
        u"cn3", u"ch 1 2 3 4 \"a",
        u"cn0", u"ch 1 2 3 4 \"b",
        u"cn11", u"ch 1 2 3 4 \"c",
        u"cn10", u"ch 1 2 3 4 \"d",
    });
    ASSERT_EQ(g->EntTextN, 4);
    const TJwwEntText& a = g->EntText[0];
    EXPECT_EQ(a.cn, 3);
    EXPECT_EQ(a.mw, 5.0);
    EXPECT_EQ(a.mh, 5.0);
    EXPECT_EQ(a.md, 0.5);
    EXPECT_EQ(a.att.Col, 4);
    EXPECT_EQ(a.cc, 7);
    EXPECT_EQ(a.fo, u"Font");  // unquoted: the first word only
    EXPECT_EQ(a.x1, 1);
    EXPECT_EQ(a.y2, 4);
    // Texts b and c share the free size given by "cn0 1.5 2.5 0.25 9". The bare cn0 before b keeps
    // those values, and cn11 before c has no column in the rows, so it falls back to them.
    for (int i = 1; i <= 2; ++i) {
        const TJwwEntText& t = g->EntText[i];
        EXPECT_EQ(t.mw, 1.5) << " case " << i;
        EXPECT_EQ(t.mh, 2.5) << " case " << i;
        EXPECT_EQ(t.md, 0.25) << " case " << i;
        EXPECT_EQ(t.att.Col, 9) << " case " << i;
    }
    // The kind is stored as given, 11, even though the size came from the free setting.
    EXPECT_EQ(g->EntText[2].cn, 11);
    EXPECT_EQ(g->EntText[3].mw, 10);
    EXPECT_EQ(g->EntText[3].att.Col, 10);
    EXPECT_EQ(g->EntText[3].att.Ltp, 1);
    // Text colours came from the hcc row or from cn0, and neither they nor the texts changed the
    // pen colour set by lc6.
    EXPECT_EQ(g->w_Col, 6);
}

// After "msg" a segment is held back instead of stored, and a later one replaces it. The "cs" text
// then joins the held line in one dimension and ends the mode, so the second "cs" is plain text.
TEST(ReaderFigures, Dimensions) {
    auto g = ReadLines({
        u"lc3", u"msg", u"0 0 9 9", u"lc5", u"1 2 3 4", u"lc7", u"cs 5 6 1 0 \"100",
        u"cs 5 6 1 0 \"200",
    });
    EXPECT_EQ(g->EntLineN, 0);
    ASSERT_EQ(g->EntDimN, 1);
    ASSERT_EQ(g->EntTextN, 1);
    // Three colours were set on the way: the held line keeps 5, current when it was read, while
    // the dimension itself takes 7, current when the text closed it.
    const TJwwEntDim& d = g->EntDim[0];
    EXPECT_EQ(d.lin, (TJwwEntLine{{0, 0, 0, 5, 1, 0, 0}, 0, 1, 2, 3, 4}));  // the second line
    EXPECT_EQ(d.att.Col, 7);
    EXPECT_EQ(d.txt.no, 2);
    EXPECT_EQ(d.txt.st, u"100");
    EXPECT_EQ(d.txt.x1, 5);
    EXPECT_EQ(g->EntText[0].st, u"200");
    EXPECT_EQ(g->EntNo[0], (TJwwEntNo{kKindDim, 0}));
    EXPECT_EQ(g->EntNo[1], (TJwwEntNo{kKindText, 0}));

    // no line in dimension mode: the store's pending line as it stands
    g = ReadLines({u"msg", u"ch 0 0 1 0 \"x", u"msg", u"lg2", u"cs 0 0 1 0 \"x"});
    // The "ch" text stayed a plain text although it followed "msg", so the one dimension comes
    // from the "cs" line. Its group is 2 from lg2, while the pending line, not read anew, still
    // has group 0.
    ASSERT_EQ(g->EntDimN, 1);
    EXPECT_EQ(g->EntTextN, 1);
    EXPECT_EQ(g->EntDim[0].lin, (TJwwEntLine{{0, 0, 0, 1, 1, 0, 0}, 0, 0, 0, 1, 0}));
    EXPECT_EQ(g->EntDim[0].att.LGrp, 2);

    // what ends dimension mode
    const char16_t* enders[] = {u"#", u"pl", u"ci 0 0 1", u"pt 1 2"};
    int i = 0;
    for (const char16_t* e : enders) {
        auto h = ReadLines({u"msg", e, u"0 0 1 1", u"cs 0 0 1 0 \"x"});
        EXPECT_EQ(h->EntDimN, 0) << " case " << i;
        EXPECT_EQ(h->EntTextN, 1) << " case " << i;
        EXPECT_EQ(h->EntLineN, 1) << " case " << i++;
    }
    // Colour, z and hhp settings between "msg" and the segment do not end dimension mode.
    g = ReadLines({u"msg", u"lc2", u"z1", u"hhp3", u"0 0 1 1", u"cs 0 0 1 0 \"x"});
    EXPECT_EQ(g->EntDimN, 1);
    EXPECT_EQ(g->EntDim[0].lin.att.Attr, 1);
    EXPECT_EQ(g->EntDim[0].lin.att.IPNo, 3);
    EXPECT_EQ(g->EntDim[0].att.Attr, 0);  // taken by the line
}

TEST(ReaderFigures, PointsMarksAndBlocks) {
    // Two values after "pt" make a point, and five or more a mark whose extra fields are ignored.
    auto g = ReadLines({u"lc4", u"pn6", u"z1", u"pt 1 2", u"pt 1 2 3 4", u"pt 1 2 0.5 45 7 extra",
                        u"BL 3 4 部品 A", u"BL 3 4"});
    ASSERT_EQ(g->EntPntN, 1);
    ASSERT_EQ(g->EntMarkN, 1);
    ASSERT_EQ(g->EntBlkN, 1);
    // Points and marks take their colour from pn6, the block from lc4. The z1 value went to the
    // point, the first figure read, so the mark after it has 0.
    EXPECT_EQ(g->EntPnt[0], (TJwwEntPnt{{0, 0, 0, 6, 1, 0, 1}, 1, 2}));
    EXPECT_EQ(g->EntMark[0], (TJwwEntMark{{0, 0, 0, 6, 1, 0, 0}, 1, 2, 0.5, 45, 7}));
    EXPECT_EQ(g->EntBlk[0], (TJwwEntBlk{{0, 0, 0, 4, 1, 0, 0}, 3, 4, u"部品"}));
    EXPECT_EQ(g->EntN, 3);  // "pt" with four values and "BL" with two: nothing
}

TEST(ReaderFigures, RoundSolids) {
    // The second value of "lc10 255" is the colour value the solids store beside pen colour 10.
    // "sg" needs more than seven values, so its last line adds nothing.
    auto g = ReadLines({u"lc10 255", u"sc 1 2 3 4 5 6 7 5", u"se 1 2 3 4 5 6 7 8.5",
                        u"so 1 2 3 4 5 6 7 0.5", u"sg 1 2 3 4 5 6 7 8 9", u"sg 1 2 3 4 5 6 7"});
    ASSERT_EQ(g->EntSldCN, 1);
    ASSERT_EQ(g->EntSldEN, 1);
    ASSERT_EQ(g->EntSldON, 1);
    ASSERT_EQ(g->EntSldGN, 1);
    const TJwwEntAttr at{0, 0, 0, 10, 1, 0, 0};
    EXPECT_EQ(g->EntSldC[0], (TJwwEntSldC{at, 255, 1, 2, 3, 4, 5, 6, 7, 5}));
    EXPECT_EQ(g->EntSldE[0].fl, 0);  // "8.5" is no integer
    // The last value of "so" is kept as a real number, 0.5, unlike that of "se", which is read as
    // an integer.
    EXPECT_EQ(g->EntSldO[0], (TJwwEntSldD{at, 255, 1, 2, 3, 4, 5, 6, 7, 0.5}));
    EXPECT_EQ(g->EntSldG[0].ri, 8);
    const int32_t kinds[] = {12, 13, 14, 15};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g->EntNo[i], (TJwwEntNo{kinds[i], 0})) << " case " << i;
}

namespace {
// Corners as read back from whichever solid was stored.
struct Stored {
    // Stays 0 if the last figure is not a solid of two, three or four corners, which no expected
    // kind equals.
    int32_t kind = 0;
    // x and y alternate from the first corner on; places beyond the stored corners stay 0.
    double c[8] = {};
};

// Finds the newest figure through EntNo, whose entry gives the kind and the index in that kind's
// array. The store must hold at least one figure, so callers check EntN first.
Stored Last(const TJGdata& g) {
    Stored s;
    const TJwwEntNo& e = g.EntNo[g.EntN - 1];
    s.kind = e.yn;
    if (e.yn == kKindSolid2) {
        const auto& v = g.EntSld2[e.no];
        double c[] = {v.x1, v.y1, v.x2, v.y2};
        std::copy(c, c + 4, s.c);
    } else if (e.yn == kKindSolid3) {
        const auto& v = g.EntSld3[e.no];
        double c[] = {v.x1, v.y1, v.x2, v.y2, v.x3, v.y3};
        std::copy(c, c + 6, s.c);
    } else if (e.yn == kKindSolid4) {
        const auto& v = g.EntSld4[e.no];
        double c[] = {v.x1, v.y1, v.x2, v.y2, v.x3, v.y3, v.x4, v.y4};
        std::copy(c, c + 8, s.c);
    }
    return s;
}
}  // namespace

// Equal corners are dropped and the rest keep their order, so four corners can end as kind 11, 10
// or 9. Two equal corners stay a kind 9, and three corners whose last repeats the first stay a
// kind 10, while "A B C A" does shrink to ABC.
TEST(ReaderFigures, SolidCornerReduction) {
    // Corners named by letters: A (0,0), B (1,0), C (1,1), D (0,1); "a" is A
    // moved by a tenth of the bound, which still counts as A.
    struct Case {
        const char16_t* line;
        int32_t kind;
        std::u16string corners;  // expected, as letters
    };
    const Case cases[] = {
        {u"sl A B", 9, u"AB"},
        {u"sl A A", 9, u"AA"},
        {u"sl A A C", 9, u"AC"},
        {u"sl A B B", 9, u"AB"},
        {u"sl A B A", 10, u"ABA"},
        {u"sl A B C", 10, u"ABC"},
        {u"sl A a C", 9, u"AC"},
        {u"sl A A A D", 9, u"AD"},
        {u"sl A B B B", 9, u"AB"},
        {u"sl A A C C", 9, u"AC"},
        {u"sl A B C A", 10, u"ABC"},
        {u"sl A B C B", 10, u"ABC"},
        {u"sl A B C C", 10, u"ABC"},
        {u"sl A B A D", 10, u"ABD"},
        {u"sl A B B D", 10, u"ABD"},
        {u"sl A A C D", 10, u"ACD"},
        {u"sl A B C D", 11, u"ABCD"},
        {u"sl A a a D", 9, u"AD"},
        {u"sl A B C D 9", 11, u"ABCD"},  // fields after the eighth value are ignored
    };
    // Turns one letter into a coordinate pair and passes other characters through, so "sl A a C"
    // becomes "sl 0 0 1e-13 0 1 1".
    auto coords = [](char16_t c) -> std::u16string {
        switch (c) {
            case u'A': return u"0 0";
            case u'a': return u"1e-13 0";
            case u'B': return u"1 0";
            case u'C': return u"1 1";
            case u'D': return u"0 1";
            default: return c == u' ' ? u" " : std::u16string(1, c);
        }
    };
    // Gives the exact x (xy 0) or y (xy 1) expected for a capital letter; D is what remains at the
    // end. As the comparison is exact, "A a C" also proves that the earlier of two matching
    // corners is kept: 1e-13 would not equal 0.
    auto value = [](char16_t c, int xy) {
        if (c == u'A') return 0.0;
        if (c == u'B') return xy == 0 ? 1.0 : 0.0;
        if (c == u'C') return 1.0;
        return xy == 0 ? 0.0 : 1.0;
    };
    int i = 0;
    for (const Case& c : cases) {
        std::u16string line;
        for (const char16_t* p = c.line; *p; ++p) line += coords(*p);
        TJGdata g;
        g.ReadTempLine(u"lc10 42");
        g.ReadTempLine(line);
        ASSERT_EQ(g.EntN, 1) << " case " << i;
        const Stored s = Last(g);
        EXPECT_EQ(s.kind, c.kind) << " case " << i;
        for (size_t k = 0; k < c.corners.size(); ++k) {
            EXPECT_EQ(s.c[2 * k], value(c.corners[k], 0)) << " case " << i << " corner " << k;
            EXPECT_EQ(s.c[2 * k + 1], value(c.corners[k], 1)) << " case " << i << " corner " << k;
        }
        ++i;
    }
    auto g = ReadLines({u"lc10 42", u"sl 0 0 1 1", u"sl 0 0 1 1 2 2", u"lc3", u"sl 0 0 1 1 2 2 3 3"});
    EXPECT_EQ(g->EntSld2[0].Color, 42);
    EXPECT_EQ(g->EntSld2[0].att.Col, 10);
    EXPECT_EQ(g->EntSld4[0].Color, 42);  // the value stays with later colours
    EXPECT_EQ(g->EntSld4[0].att.Col, 3);
    EXPECT_EQ(g->EntLineN, 0);
    // Five and seven values leave a coordinate without its partner, and the whole line is passed
    // over.
    g = ReadLines({u"sl 0 0 1 1 2", u"sl 0 0 1 1 2 2 3"});  // six and eight fields
    EXPECT_EQ(g->EntN, 0);
}

TEST(ReaderFigures, CornerToleranceIsInclusive) {
    struct Case {
        const char16_t* dx;
        int32_t kind;
    };
    // The bound is 1e-12 in either direction: a gap of exactly that still merges the corners into
    // kind 9, while 2e-12 keeps three corners, kind 10.
    const Case cases[] = {{u"1e-13", 9}, {u"1e-12", 9}, {u"-1e-12", 9}, {u"1e-11", 10}, {u"2e-12", 10}};
    int i = 0;
    for (const Case& c : cases) {
        TJGdata g;
        // Here the first two corners, (0, 5) and (dx, 5), differ in x; the next line has the last
        // two differ in y, so each coordinate is tested alone.
        g.ReadTempLine(std::u16string(u"sl 0 5 ") + c.dx + u" 5 3 3");
        g.ReadTempLine(std::u16string(u"sl 9 9 5 0 5 ") + c.dx);  // y differs
        ASSERT_EQ(g.EntN, 2) << " case " << i;
        EXPECT_EQ(g.EntNo[0].yn, c.kind) << " case " << i;
        EXPECT_EQ(g.EntNo[1].yn, c.kind) << " case " << i;
        ++i;
    }
}

TEST(ReaderFigures, AfterAFigureTheOneFigureStateIsCleared) {
    const char16_t* figures[] = {u"ci 0 0 1", u"ci 0 0 1 0 90 1 0", u"ch 0 0 1 0 \"t", u"pt 1 1",
                                 u"pt 1 1 1 0 1", u"BL 0 0 b", u"sl 0 0 1 1", u"sl 0 0 1 0 1 1",
                                 u"sl 0 0 1 0 1 1 0 1", u"sc 0 0 1 1 0 0 360 0", u"se 0 0 1 1 0 0 360 0",
                                 u"so 0 0 1 1 0 0 360 0", u"sg 0 0 1 1 0 0 360 0"};
    int i = 0;
    for (const char16_t* f : figures) {
        // "pl" opens a curve and z4 and hhp5 wait for one figure. The figure under test must use
        // up all three, so the segment after it shows 0 in each place.
        auto g = ReadLines({u"pl", u"z4", u"hhp5", f, u"0 0 1 1"});
        ASSERT_EQ(g->EntN, 2) << " case " << i;
        ASSERT_EQ(g->EntLineN, 1) << " case " << i;
        EXPECT_EQ(g->EntLine[0].att.Attr, 0) << " case " << i;
        EXPECT_EQ(g->EntLine[0].att.IPNo, 0) << " case " << i;
        EXPECT_EQ(g->EntLine[0].CrvNo, 0) << " case " << i;
        EXPECT_FALSE(g->w_DimFl) << " case " << i;
        ++i;
    }
}
