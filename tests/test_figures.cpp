// Figure commands: the lines they write and the degenerate figures they drop.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "helpers/MyFunc.h"
#include "WrittenLines.h"

TEST(Figures, SegmentsDropOnlyCoincidingEnds) {
    // A gap along one axis is enough to keep a segment: 5e-11 across and 1 up is written, while
    // 5e-11 both ways is dropped.
    const struct {
        double x1, y1, x2, y2;
        Lines out;
    } cases[] = {
        {0, 0, 10.5, -3, {u"0 0 10.5 -3"}},
        {2, 3, 2, 3, {}},
        {0, 0, 1e-10, 0, {u"0 0 1E-10 0"}},  // exactly the tolerance apart: distinct
        {0, 0, 0, -1e-10, {u"0 0 0 -1E-10"}},
        {0, 0, 5e-11, 5e-11, {}},
        {0, 0, 5e-11, 1, {u"0 0 5E-11 1"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A new writer for each case, so no state from an earlier case can add or suppress a line.
        TJGdata g;
        const auto& c = cases[i];
        EXPECT_EQ(Written(g, [&] { g.S_Line(c.x1, c.y1, c.x2, c.y2); }), c.out) << " case " << i;
    }
}

TEST(Figures, CurvesFramedByHand) {
    TJGdata g;
    // The frame and the segment are separate commands here, with no buffer involved. The
    // parentheses around the expected Lines keep the macro from splitting its arguments at the
    // commas inside the braces.
    EXPECT_EQ(Written(g, [&] { g.S_PLineStart(); g.S_Line(0, 0, 1, 0); g.S_PLineEnd(); }),
              (Lines{u"pl", u"0 0 1 0", u"#"}));
}

TEST(Figures, PolylineBuffer) {
    // The frame depends on how many segments were collected, not on how many survive. Two segments
    // without length still give "pl" and "#" with nothing between, one good segment is written
    // bare, and one without length gives nothing.
    const struct {
        std::vector<TJwwPLine> segs;
        Lines out;
    } cases[] = {
        {{}, {}},
        {{{0, 0, 1, 0}}, {u"0 0 1 0"}},
        {{{0, 0, 1, 0}, {1, 0, 1, 0}, {1, 0, 1, 1}}, {u"pl", u"0 0 1 0", u"1 0 1 1", u"#"}},
        {{{1, 1, 1, 1}, {2, 2, 2, 2}}, {u"pl", u"#"}},
        {{{5, 5, 5, 5}}, {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        TJGdata g;
        for (const auto& s : cases[i].segs) {
            EXPECT_TRUE(Written(g, [&] { g.S_PLineSet(s.x1, s.y1, s.x2, s.y2); }).empty());
            // The counter and the vector must agree after every added segment, as both describe
            // the same buffer.
            EXPECT_EQ(g.t_PLine.size(), static_cast<size_t>(g.t_PLineN)) << " case " << i;
        }
        EXPECT_EQ(Written(g, [&] { g.S_PLine(); }), cases[i].out) << " case " << i;
        // Writing leaves the buffer: a second call writes the curve again.
        EXPECT_EQ(Written(g, [&] { g.S_PLine(); }), cases[i].out) << " case " << i;
        // The count includes segments without length, since those are dropped only on writing: the
        // third case counts 3 but writes 2.
        EXPECT_EQ(g.t_PLineN, static_cast<int32_t>(cases[i].segs.size())) << " case " << i;
        // Since S_PLine keeps the buffer, only a reset separates one curve from the next. It must
        // clear the vector and the counter together.
        EXPECT_TRUE(Written(g, [&] { g.S_PLineReset(); }).empty());
        EXPECT_EQ(g.t_PLineN, 0);
        EXPECT_TRUE(g.t_PLine.empty());
        EXPECT_TRUE(Written(g, [&] { g.S_PLine(); }).empty()) << " case " << i;
    }
}

TEST(Figures, PointsAndMarks) {
    // Codes -7 and 11 pass unchanged, while their neighbours -8 and 12 both come out as -3. A bai
    // closer to zero than 1e-10 is written as 1, whatever its sign; 1e-10 itself and -2 are kept,
    // so it is the magnitude that counts.
    const struct {
        double x, y, bai, ang;
        int32_t cod;
        const char16_t* line;
    } marks[] = {
        {1, 2, 3, 45, 5, u"pt 1 2 3 45 5"},
        {1, 2, 3, 45, 12, u"pt 1 2 3 45 -3"},
        {1, 2, 3, 45, -8, u"pt 1 2 3 45 -3"},
        {1, 2, 3, 45, -7, u"pt 1 2 3 45 -7"},
        {1, 2, 3, 45, 11, u"pt 1 2 3 45 11"},
        {1, 2, 0, 0, 1, u"pt 1 2 1 0 1"},
        {1, 2, -5e-11, 0, 1, u"pt 1 2 1 0 1"},
        {1, 2, 1e-10, 0, 1, u"pt 1 2 1E-10 0 1"},
        {1, 2, -2, 0, 1, u"pt 1 2 -2 0 1"},
    };
    for (size_t i = 0; i < std::size(marks); ++i) {
        TJGdata g;
        const auto& m = marks[i];
        EXPECT_EQ(Written(g, [&] { g.S_Mark(m.x, m.y, m.bai, m.ang, m.cod); }), Lines{m.line})
            << " case " << i;
    }
    // S_Ten writes the short form with the coordinates alone. One writer serves both calls, as a
    // point leaves no state that changes the next.
    TJGdata g;
    EXPECT_EQ(Written(g, [&] { g.S_Ten(1, 2); }), Lines{u"pt 1 2"});
    EXPECT_EQ(Written(g, [&] { g.S_Ten(-0.5, 0); }), Lines{u"pt -0.5 0"});
}

TEST(Figures, CirclesAndArcs) {
    // The radius is compared with its sign: -5 is dropped just like 5e-11, and 1e-10 is the
    // smallest value here that is written. Circle and arc must agree on this.
    const struct {
        double r;
        bool written;
    } radii[] = {{5e-11, false}, {0, false}, {-5, false}, {1e-10, true}, {1e-9, true}};
    for (size_t i = 0; i < std::size(radii); ++i) {
        TJGdata g;
        const Lines circle = Written(g, [&] { g.S_Circle(1, 2, radii[i].r); });
        const Lines arc = Written(g, [&] { g.S_Arc(1, 2, radii[i].r, 0, 90, 1, 0); });
        EXPECT_EQ(circle.size(), radii[i].written ? 1u : 0u) << " case " << i;
        EXPECT_EQ(arc.size(), radii[i].written ? 1u : 0u) << " case " << i;
    }
    TJGdata g;
    EXPECT_EQ(Written(g, [&] { g.S_Circle(1, 2, 3); }), Lines{u"ci 1 2 3"});
    EXPECT_EQ(Written(g, [&] { g.S_Arc(1, 2, 3, 10, 20, 0.5, 30); }), Lines{u"ci 1 2 3 10 20 0.5 30"});
    // Unlike the radius, the sixth argument counts by magnitude: -1 is written with its sign,
    // while 0 and -5e-11 drop the arc.
    EXPECT_EQ(Written(g, [&] { g.S_Arc(1, 2, 3, 10, 20, -1, 30); }), Lines{u"ci 1 2 3 10 20 -1 30"});
    EXPECT_EQ(Written(g, [&] { g.S_Arc(1, 2, 3, 10, 20, 0, 30); }), Lines{});
    EXPECT_EQ(Written(g, [&] { g.S_Arc(1, 2, 3, 10, 20, -5e-11, 30); }), Lines{});
}

TEST(Figures, TextKeywordByKind) {
    // The index is the kind number, so the order of this table matters. Kinds 0 to 9 have their
    // own keywords; the last entry repeats "ch" because 10 lies past them and falls back to it.
    const char16_t* keywords[] = {u"ch", u"cv", u"cs", u"cr", u"co", u"cp",
                                  u"ct", u"ck", u"cz", u"c2", u"ch"};
    for (int32_t no = 0; no <= 10; ++no) {
        TJGdata g;
        EXPECT_EQ(Written(g, [&] { g.S_Text(no, 1, 2, 1, 0, u"A"); }),
                  Lines{std::u16string(keywords[no]) + u" 1 2 1 0 \"A"})
            << " case " << no;
    }
    TJGdata g;
    // A kind below the range falls back in the same way. S_Dim hands -1 to a sink as the kind of
    // its text.
    EXPECT_EQ(Written(g, [&] { g.S_Text(-1, 1, 2, 1, 0, u"A"); }), Lines{u"ch 1 2 1 0 \"A"});
}

TEST(Figures, TextNeedsADirectionAndAVisibleCharacter) {
    // Spaces, tabs and the ideographic space U+3000 do not count as visible. Once there is a
    // visible character the text goes out whole, with its outer blanks; a quote inside is not
    // escaped, and no closing quote is added.
    const struct {
        double x2, y2;
        const char16_t* m;
        Lines out;
    } cases[] = {
        {1, 0, u" \u3000 ", {}},
        {1, 0, u"", {}},
        {1, 0, u"\t\u3000", {}},
        {1, 0, u"  a\u3000 ", {u"ch 0 0 1 0 \"  a\u3000 "}},
        {1, 0, u"\"x\"", {u"ch 0 0 1 0 \"\"x\""}},
        {0, 5, u"a", {u"ch 0 0 0 5 \"a"}},
        {0, 0, u"a", {}},
        {5e-11, -5e-11, u"a", {}},
        {1e-10, 0, u"a", {u"ch 0 0 1E-10 0 \"a"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        TJGdata g;
        const auto& c = cases[i];
        EXPECT_EQ(Written(g, [&] { g.S_Text(0, 0, 0, c.x2, c.y2, c.m); }), c.out) << " case " << i;
    }
}

TEST(Figures, DimensionWritesThreeLines) {
    // A text that is empty or blank is replaced by the measured length, so (0, 0) to (3, 4) gives
    // "5". A text of its own is kept with its blanks. If the segment has no length or the text no
    // direction, all three lines are left out together, never just one of them.
    const struct {
        double lx1, ly1, lx2, ly2, tx2, ty2;
        const char16_t* m;
        Lines out;
    } cases[] = {
        {0, 0, 100, 0, 1, 0, u"", {u"msg", u"0 0 100 0", u"cs 0 -5 1 0 \"100"}},
        {0, 0, 3, 4, 1, 0, u" \u3000", {u"msg", u"0 0 3 4", u"cs 0 -5 1 0 \"5"}},
        // Measured lengths keep ten decimals.
        {0, 0, 1.2345678901234568, 0, 1, 0, u"", {u"msg", u"0 0 1.23456789012346 0", u"cs 0 -5 1 0 \"1.2345678901"}},
        {0, 0, 100, 0, 0, 1, u" 1,000 ", {u"msg", u"0 0 100 0", u"cs 0 -5 0 1 \" 1,000 "}},
        {1, 1, 1, 1, 1, 0, u"x", {}},
        {0, 0, 100, 0, 0, 0, u"x", {}},
        {0, 0, 100, 0, 1e-10, 0, u"x", {u"msg", u"0 0 100 0", u"cs 0 -5 1E-10 0 \"x"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        TJGdata g;
        const auto& c = cases[i];
        // The text position is fixed at (0, -5) for all cases, which is where the "cs 0 -5" in the
        // expected lines comes from.
        EXPECT_EQ(Written(g, [&] { g.S_Dim(c.lx1, c.ly1, c.lx2, c.ly2, 0, -5, c.tx2, c.ty2, c.m); }), c.out)
            << " case " << i;
    }
}

TEST(Figures, TextsCannotInjectCommandLines) {
    TJGdata g;
    // The format is read line by line, so a line break inside a text would turn its rest into a
    // command. The break characters are removed and the pieces joined: "ab", "0 0 9 9" becomes
    // "ab0 0 9 9".
    EXPECT_EQ(Written(g, [&] { g.S_Text(0, 0, 0, 1, 0, u"ab\r\n0 0 9 9\n"); }), Lines{u"ch 0 0 1 0 \"ab0 0 9 9"});
    // The text of a dimension takes the same path, so "lc5" must not end up on a line of its own.
    EXPECT_EQ(Written(g, [&] { g.S_Dim(0, 0, 1, 0, 0, 0, 1, 0, u"7\r\nlc5"); }),
              (Lines{u"msg", u"0 0 1 0", u"cs 0 0 1 0 \"7lc5"}));
}

TEST(Figures, TwoAndThreePointSolids) {
    TJGdata g;
    EXPECT_EQ(Written(g, [&] { g.S_Solid2(0, 0, 1, 2); }), Lines{u"sl 0 0 1 2"});
    EXPECT_EQ(Written(g, [&] { g.S_Solid2(1, 2, 1, 2); }), Lines{});
    EXPECT_EQ(Written(g, [&] { g.S_Solid3(0, 0, 1, 0, 0, 1); }), Lines{u"sl 0 0 1 0 0 1"});
    // The three dropped cases cover each pair of equal corners: P1 = P2, P2 = P3 and P1 = P3. A
    // three-point solid is not reduced to a two-point one.
    EXPECT_EQ(Written(g, [&] { g.S_Solid3(0, 0, 0, 0, 0, 1); }), Lines{});
    EXPECT_EQ(Written(g, [&] { g.S_Solid3(0, 0, 1, 0, 1, 0); }), Lines{});
    EXPECT_EQ(Written(g, [&] { g.S_Solid3(0, 0, 1, 0, 0, 0); }), Lines{});
}

TEST(Figures, FourPointSolidReductions) {
    // Corners: a = (0, 0), b = (1, 0), c = (1, 1), d = (0, 1).
    const struct {
        // The corners as x, y pairs from P1 to P4. Equal neighbours, P4 and P1 included, merge and
        // leave a triangle; equal opposite corners drop the solid, and so do two merged pairs,
        // which leave only two corners. In the last row P1 and P2 are exactly 1e-10 apart and stay
        // distinct.
        double p[8];
        Lines out;
    } cases[] = {
        {{0, 0, 1, 0, 1, 1, 0, 1}, {u"sl 0 0 1 0 1 1 0 1"}},
        {{0, 0, 0, 0, 1, 1, 0, 1}, {u"sl 0 0 1 1 0 1"}},  // P1 = P2: P1, P3, P4
        {{0, 0, 1, 0, 0, 0, 0, 1}, {}},                   // P1 = P3
        {{0, 0, 1, 0, 1, 1, 0, 0}, {u"sl 0 0 1 0 1 1"}},  // P1 = P4: P1, P2, P3
        {{0, 0, 1, 0, 1, 0, 0, 1}, {u"sl 0 0 1 0 0 1"}},  // P2 = P3: P1, P2, P4
        {{0, 0, 1, 0, 1, 1, 1, 0}, {}},                   // P2 = P4
        {{0, 0, 1, 0, 1, 1, 1, 1}, {u"sl 0 0 1 0 1 1"}},  // P3 = P4: P1, P2, P3
        {{0, 0, 0, 0, 1, 1, 1, 1}, {}},                   // P1 = P2 and P3 = P4
        {{0, 0, 1e-10, 0, 1, 1, 0, 1}, {u"sl 0 0 1E-10 0 1 1 0 1"}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        TJGdata g;
        const double* p = cases[i].p;
        EXPECT_EQ(Written(g, [&] { g.S_Solid4(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]); }),
                  cases[i].out)
            << " case " << i;
    }
}

TEST(Figures, CircularSolidCodes) {
    // The flags tell whether S_SolidC and S_SolidD write the figure with this code. The two accept
    // different sets: -1 and 5 pass only in S_SolidC, 0 and 100 in both, 1 and -2 in neither.
    const struct {
        int32_t cod;
        bool sc, se;
    } cases[] = {{-1, true, false}, {0, true, true},   {5, true, false},
                 {100, true, true}, {1, false, false}, {-2, false, false}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        TJGdata g;
        const int32_t cod = cases[i].cod;
        // Both commands get the same numbers, so the expected lines differ in the keyword alone.
        const std::u16string tail = u" 1 2 3 0.5 10 20 30 " + IToStr(cod);
        EXPECT_EQ(Written(g, [&] { g.S_SolidC(1, 2, 3, 0.5, 10, 20, 30, cod); }),
                  cases[i].sc ? Lines{u"sc" + tail} : Lines{})
            << " case " << i;
        EXPECT_EQ(Written(g, [&] { g.S_SolidD(1, 2, 3, 0.5, 10, 20, 30, cod); }),
                  cases[i].se ? Lines{u"se" + tail} : Lines{})
            << " case " << i;
    }
    TJGdata g;
    // With a valid code the size still decides: a zero radius or a fourth number nearer to zero
    // than 1e-10 drops the solid, while -1 there and a radius of 1e-10 are written.
    EXPECT_EQ(Written(g, [&] { g.S_SolidC(1, 2, 0, 0.5, 10, 20, 30, 0); }), Lines{});
    EXPECT_EQ(Written(g, [&] { g.S_SolidC(1, 2, 3, 0, 10, 20, 30, 0); }), Lines{});
    EXPECT_EQ(Written(g, [&] { g.S_SolidD(1, 2, 3, -5e-11, 10, 20, 30, 0); }), Lines{});
    EXPECT_EQ(Written(g, [&] { g.S_SolidD(1, 2, 1e-10, -1, 10, 20, 30, 0); }), Lines{u"se 1 2 1E-10 -1 10 20 30 0"});
}

TEST(Figures, RingSolidsNeedAnInnerRadiusInsideTheOuter) {
    // The inner radius must lie above zero and below the outer one: with r = 4, both 1e-10 and
    // 3.9999 are written, 0 and 4 are not. The row with r = 0 and ri = -1 is dropped although the
    // inner radius is the smaller. A negative h is allowed, a zero one is not.
    const struct {
        double r, h, ri;
        bool written;
    } cases[] = {{4, 1, 2, true},   {4, 1, 4, false},  {4, 1, 5, false}, {4, 1, 0, false},
                 {4, 1, -1, false}, {4, 0, 2, false},  {0, 1, -1, false}, {4, -1, 1e-10, true},
                 {4, 1, 3.9999, true}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        TJGdata g;
        const auto& c = cases[i];
        const Lines o = Written(g, [&] { g.S_SolidO(1, 2, c.r, c.h, 10, 20, 30, c.ri); });
        const Lines s = Written(g, [&] { g.S_SolidG(1, 2, c.r, c.h, 10, 20, 30, c.ri); });
        // The sizes are checked with ASSERT_EQ because o[0] and s[0] are read next; going on with
        // an empty result would read past its end.
        ASSERT_EQ(o.size(), c.written ? 1u : 0u) << " case " << i;
        ASSERT_EQ(s.size(), c.written ? 1u : 0u) << " case " << i;
        if (c.written) {
            EXPECT_EQ(o[0].substr(0, 3), u"so ") << " case " << i;
            EXPECT_EQ(s[0].substr(0, 3), u"sg ") << " case " << i;
            // Leaves out the two-letter keyword, so the numbers of both commands must match
            // character for character.
            EXPECT_EQ(o[0].substr(2), s[0].substr(2)) << " case " << i;
        }
    }
    TJGdata g;
    EXPECT_EQ(Written(g, [&] { g.S_SolidO(1, 2, 4, 0.5, 10, 20, 30, 2); }), Lines{u"so 1 2 4 0.5 10 20 30 2"});
}

TEST(Figures, NoNumberTheHostCannotRead) {
    // Every figure command drops a figure with an infinite or NaN number,
    // whichever its place; the same figures with finite numbers are written.
    const double bad[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
    using Command = std::function<void(TJGdata&, const std::vector<double>&)>;
    // "numbers" is how many doubles the command reads from its vector, and so how many places the
    // loops below fill with a bad value. It must match the highest index used in the lambda plus
    // one.
    const struct {
        const char* name;
        size_t numbers;
        Command write;
    } commands[] = {
        {"S_Line", 4, [](TJGdata& g, const std::vector<double>& v) { g.S_Line(v[0], v[1], v[2], v[3]); }},
        {"S_Ten", 2, [](TJGdata& g, const std::vector<double>& v) { g.S_Ten(v[0], v[1]); }},
        {"S_Mark", 4, [](TJGdata& g, const std::vector<double>& v) { g.S_Mark(v[0], v[1], v[2], v[3], 1); }},
        {"S_Circle", 3, [](TJGdata& g, const std::vector<double>& v) { g.S_Circle(v[0], v[1], v[2]); }},
        {"S_Arc", 7,
         [](TJGdata& g, const std::vector<double>& v) { g.S_Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6]); }},
        {"S_Text", 4,
         [](TJGdata& g, const std::vector<double>& v) { g.S_Text(1, v[0], v[1], v[2], v[3], u"abc"); }},
        {"S_Dim", 8,
         [](TJGdata& g, const std::vector<double>& v) {
             // The empty text makes the dimension measure its own length, so bad end points are
             // tried on that path as well.
             g.S_Dim(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], u"");
         }},
        {"S_Solid2", 4, [](TJGdata& g, const std::vector<double>& v) { g.S_Solid2(v[0], v[1], v[2], v[3]); }},
        {"S_Solid3", 6,
         [](TJGdata& g, const std::vector<double>& v) {
             // The good numbers alone would give (1, 2), (3, 4) and (5, 6), all on one line;
             // adding 5 moves the last corner to (5, 11). Infinity and NaN stay what they are
             // after the addition.
             g.S_Solid3(v[0], v[1], v[2], v[3], v[4], v[5] + 5);
         }},
        {"S_Solid4", 8,
         [](TJGdata& g, const std::vector<double>& v) {
             // Adding 5 to the last two y values moves those corners to (5, 11) and (7, 13), off
             // the line through the first two.
             g.S_Solid4(v[0], v[1], v[2], v[3], v[4], v[5] + 5, v[6], v[7] + 5);
         }},
        {"S_SolidC", 7,
         [](TJGdata& g, const std::vector<double>& v) { g.S_SolidC(v[0], v[1], v[2], v[3], v[4], v[5], v[6], 0); }},
        {"S_SolidD", 7,
         [](TJGdata& g, const std::vector<double>& v) { g.S_SolidD(v[0], v[1], v[2], v[3], v[4], v[5], v[6], 0); }},
        {"S_SolidO", 8,
         [](TJGdata& g, const std::vector<double>& v) {
             // The good numbers have 3 for the outer radius and 8 for the inner, which would be
             // dropped as a ring. Adding 10 makes the outer one 13, so the finite figure is
             // written.
             g.S_SolidO(v[0], v[1], v[2] + 10, v[3], v[4], v[5], v[6], v[7]);
         }},
        {"S_SolidG", 8,
         [](TJGdata& g, const std::vector<double>& v) {
             g.S_SolidG(v[0], v[1], v[2] + 10, v[3], v[4], v[5], v[6], v[7]);
         }},
    };
    for (const auto& c : commands) {
        std::vector<double> good(c.numbers);
        // Counting up from 1 gives distinct, positive numbers: segments get a length, texts a
        // direction, and radii are above the tolerance.
        for (size_t k = 0; k < c.numbers; ++k) good[k] = static_cast<double>(k + 1);
        TJGdata g;
        // The finite figure has to be written first. Otherwise the empty results below could come
        // from a figure that is degenerate anyway.
        EXPECT_FALSE(Written(g, [&] { c.write(g, good); }).empty()) << c.name;
        for (size_t k = 0; k < c.numbers; ++k) {
            for (double b : bad) {
                std::vector<double> v = good;
                // Only one place is bad at a time, so a command that leaves out the check for a
                // single argument fails with that argument's index in the message.
                v[k] = b;
                TJGdata h;
                EXPECT_EQ(Written(h, [&] { c.write(h, v); }), Lines{}) << c.name << " number " << k << " = " << b;
            }
        }
    }
}

TEST(Figures, DimensionLengthsNearTheDoubleRange) {
    TJGdata g;
    // The limit lies where the square of the length leaves the range of a double, about 1.8e308:
    // 1e154 squared is 1e308 and fits, 1e155 squared would be 1e310. So 1e155 is too long to
    // measure although it is a valid coordinate.
    EXPECT_EQ(Written(g, [&] { g.S_Dim(0, 0, 1e154, 0, 0, 1, 1, 0, u""); }),
              (Lines{u"msg", u"0 0 1E154 0", u"cs 0 1 1 0 \"1E154"}));
    // A measured length beyond the double range has no text: the dimension
    // is dropped; with a text of its own it is written.
    EXPECT_EQ(Written(g, [&] { g.S_Dim(0, 0, 1e155, 0, 0, 1, 1, 0, u""); }), Lines{});
    // The ends are 2e308 apart, more than a double can hold, but each coordinate is finite. With a
    // text given no length is needed, so only the coordinates have to be writable.
    EXPECT_EQ(Written(g, [&] { g.S_Dim(-1e308, 0, 1e308, 0, 0, 1, 1, 0, u"long"); }),
              (Lines{u"msg", u"-1E308 0 1E308 0", u"cs 0 1 1 0 \"long"}));
}
