// The mark job end to end: exchange file in, dialog confirmed,
// exchange file out.
#include <gtest/gtest.h>

#include <cmath>

#include "DialogFixture.h"
#include "geometry/MyFuncGeometry.h"

namespace {
// One written segment, start point then end point. The tests compare the direction too, since the
// sides of a rectangle are written one after another, each starting where the last one ended.
struct Seg {
    double x1, y1, x2, y2;
};

// What a run leaves behind, held by value so that it can be examined after the scratch folder and
// the form of RunJob are gone.
struct JobResult {
    std::vector<std::u16string> lines;     // the exchange file written
    std::vector<std::u16string> statuses;  // every repaint of the label
    std::string settings;                  // bytes of the settings file
    std::string written;                   // bytes of the exchange file written
};

// What the user enters in the dialog. The defaults draw a 10 x 10 rectangle with its bottom left
// corner on the point when the input names no scale. Unit 0 is drawing-size and unit 1 real-size;
// ref counts the nine positions row by row from the bottom left (0) to the top right (8), with 4
// the centre.
struct Entries {
    std::u16string width = u"10", height = u"10", angle = u"0";
    int32_t widthUnit = 0, heightUnit = 0, ref = 0;
};

// Plays one whole session: the input file is put in a scratch folder, the dialog is shown, filled
// in, confirmed and closed, and the file of the same name is read back as the output. With the
// default launch the job marks crossings with rectangles; a test passes a TLaunch for other points
// or for circles.
JobResult RunJob(const std::vector<std::string>& input, const Entries& e = {},
                 TLaunch launch = {}) {
    ScratchFolder dir;
    dir.Write("JWC_TEMP.TXT", Utf8File(input));
    RecordingView view;
    TForm1 form(dir.ExePath(), view, launch);
    form.FormShow();
    // The entries go in after FormShow, as a user would change them, so the job has to use what
    // the fields hold when the button is pressed.
    form.Edit2 = e.width;
    form.Edit3 = e.height;
    form.Edit4 = e.angle;
    form.ComboBox3.Select(e.widthUnit);
    form.ComboBox4.Select(e.heightUnit);
    form.ComboBox5.Select(e.ref);
    form.Button1Click();
    // An EXPECT and not an ASSERT, because a fatal assertion can only stand in a function that
    // returns void.
    EXPECT_TRUE(view.closed);
    form.FormClose();
    const std::string written = dir.Read("JWC_TEMP.TXT");
    return {DecodeText(written).lines, view.statuses, dir.Read("m716.dat"), written};
}

// The four-number lines of the output.
std::vector<Seg> Segments(const std::vector<std::u16string>& lines) {
    // The field count alone decides, so this is meant for rectangle output: state lines such as
    // "lg0" have one field, but a circle line "ci 5 5 5" has four as well. Use Circles for that
    // output.
    std::vector<Seg> out;
    for (const auto& l : lines) {
        // Starting with one empty field lets the loop append to back() at once; each space opens
        // the next field, so three spaces make four fields.
        std::vector<std::u16string> f{u""};
        for (char16_t c : l) {
            if (c == u' ') f.emplace_back();
            else f.back() += c;
        }
        if (f.size() == 4) out.push_back({StrToF(f[0]), StrToF(f[1]), StrToF(f[2]), StrToF(f[3])});
    }
    return out;
}

// The numbers of the "ci" lines of the output, one vector a line.
std::vector<std::vector<double>> Circles(const std::vector<std::u16string>& lines) {
    std::vector<std::vector<double>> out;
    for (const auto& l : lines) {
        // Searching backwards from position 0 can match at the start of the line only, which makes
        // this a plain prefix test.
        if (l.rfind(u"ci ", 0) != 0) continue;
        out.emplace_back();
        size_t start = 3;
        // Takes each number that is followed by a space; the last one has none and is added after
        // the loop. "ci 0 0 3" gives three numbers, a circle, and "ci 0 0 5 0 360 0.4 0" gives
        // seven, an ellipse.
        for (size_t sp; (sp = l.find(u' ', start)) != std::u16string::npos; start = sp + 1)
            out.back().push_back(StrToF(l.substr(start, sp - start)));
        out.back().push_back(StrToF(l.substr(start)));
    }
    return out;
}

// The state lines the job writes ahead of the marks when the input sets no group, layer, colour or
// line type. No "lw" line is among them; one appears when a width is entered.
const std::vector<std::u16string> kState{u"lg0", u"ly0", u"lc1", u"lt1"};

// The head is taken by value, so kState itself stays as it is.
std::vector<std::u16string> With(std::vector<std::u16string> head, const std::vector<std::u16string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}
}  // namespace

TEST(MarkJob, OneCrossingGivesOneRectangleAndEveryProgressText) {
    // The two diagonals meet at (5, 5). The third segment starts at x = 20 and touches neither,
    // but it still counts in the "3" of the progress texts.
    JobResult r = RunJob({"0 0 10 10", "0 10 10 0", "20 0 30 0"});
    EXPECT_EQ(r.lines, With(kState, {u"5 5 15 5", u"15 5 15 15", u"15 15 5 15", u"5 15 5 5"}));
    // Without a preview the job searches after OK, its progress shown then.
    EXPECT_EQ(r.statuses, (std::vector<std::u16string>{u"線分：3", u"線分データ参照中です",
                                                        u"線分データ交点計算中(1／3)",
                                                        u"線分データ交点計算中(2／3)", u"ファイル生成中です"}));
}

TEST(MarkJob, FewerThanTwoSegmentsWriteTheStateOnly) {
    for (const auto& input : {std::vector<std::string>{}, std::vector<std::string>{"0 0 10 10"}}) {
        JobResult r = RunJob(input);
        EXPECT_EQ(r.lines, kState) << " case " << input.size();
        // The count, the reading text and the file text. Progress runs to one less than the number
        // of segments, so one segment or none gives no progress text.
        EXPECT_EQ(r.statuses.size(), 3u) << " case " << input.size();
        EXPECT_EQ(r.statuses[1], u"線分データ参照中です");
        EXPECT_EQ(r.statuses[2], u"ファイル生成中です");
    }
}

TEST(MarkJob, WhichPairsGetARectangle) {
    struct Case {
        const char* name;
        std::vector<std::string> input;
        std::vector<std::pair<double, double>> at;  // bottom left corners, kt 0
    };
    // The free and the polyline version of the same corner differ on purpose: a joint between
    // neighbours of one polyline is no crossing, while an equal touch between free segments or
    // between two polylines is one. The last case fixes the order of the marks: segment 1 with 2
    // gives (5, 5), 1 with 3 gives (2, 2), and 2 with 3 gives (2, 8).
    const Case cases[] = {
        {"three segments through one point", {"0 0 10 10", "0 10 10 0", "5 0 5 10"}, {{5, 5}}},
        {"polyline neighbours", {"pl", "0 0 10 0", "10 0 10 10", "#"}, {}},
        {"the same as free segments", {"0 0 10 0", "10 0 10 10"}, {{10, 0}}},
        {"two polylines touching", {"pl", "0 0 10 0", "#", "pl", "10 0 20 5", "#"}, {{10, 0}}},
        {"polyline crossing itself", {"pl", "0 0 10 10", "10 10 10 0", "10 0 0 10", "#"}, {{5, 5}}},
        {"collinear overlap", {"0 0 10 0", "5 0 15 0"}, {}},
        {"two verticals", {"0 0 0 10", "0 5 0 15"}, {}},
        {"crossing outside a segment", {"0 0 10 0", "5 1 5 10"}, {}},
        {"dimension attribute", {"z3", "0 0 10 10", "0 10 10 0", "0 5 10 5"}, {{5, 5}}},
        {"two crossings in pair order", {"0 0 10 10", "0 10 10 0", "2 0 2 10"}, {{5, 5}, {2, 2}, {2, 8}}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        JobResult r = RunJob(cases[i].input);
        std::vector<Seg> segs = Segments(r.lines);
        // Four lines a rectangle. The check is fatal because the loop below indexes by the
        // expected count and would run past the end of a shorter list.
        ASSERT_EQ(segs.size(), 4 * cases[i].at.size()) << " case " << i << " " << cases[i].name;
        for (size_t k = 0; k < cases[i].at.size(); ++k) {
            EXPECT_NEAR(segs[4 * k].x1, cases[i].at[k].first, 1e-9) << " case " << i << " " << cases[i].name;
            EXPECT_NEAR(segs[4 * k].y1, cases[i].at[k].second, 1e-9) << " case " << i << " " << cases[i].name;
        }
    }
}

TEST(MarkJob, WhichPointsEachLauncherDraws) {
    using Points = std::vector<std::pair<double, double>>;  // bottom left corners, kt 0, in order
    struct Case {
        const char* name;
        std::vector<std::string> input;
        Points crossings, ends, both;
    };
    // End points are listed segment by segment, start before end, and a point already taken is
    // skipped. The L yields (0, 0), (10, 0), again (10, 0), then (10, 10), so three marks. With
    // both kinds the crossings come first and only the end points not yet marked follow, which is
    // why the L's corner moves to the front. In the 1e-10 case the coordinates differ by 5e-11, so
    // each near pair makes one mark.
    const Case cases[] = {
        {"a cross",
         {"0 0 10 10", "0 10 10 0"},
         {{5, 5}},
         {{0, 0}, {10, 10}, {0, 10}, {10, 0}},
         {{5, 5}, {0, 0}, {10, 10}, {0, 10}, {10, 0}}},
        {"an L: its corner is a crossing and two end points, drawn once",
         {"0 0 10 0", "10 0 10 10"},
         {{10, 0}},
         {{0, 0}, {10, 0}, {10, 10}},
         {{10, 0}, {0, 0}, {10, 10}}},
        {"a T",
         {"0 0 10 0", "5 0 5 10"},
         {{5, 0}},
         {{0, 0}, {10, 0}, {5, 0}, {5, 10}},
         {{5, 0}, {0, 0}, {10, 0}, {5, 10}}},
        {"a curve: its joints are end points",
         {"pl", "0 0 10 0", "10 0 10 10", "10 10 0 10", "#"},
         {},
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
         {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"a curve crossing itself",
         {"pl", "0 0 10 10", "10 10 10 0", "10 0 0 10", "#"},
         {{5, 5}},
         {{0, 0}, {10, 10}, {10, 0}, {0, 10}},
         {{5, 5}, {0, 0}, {10, 10}, {10, 0}, {0, 10}}},
        {"a dimension takes no part",
         {"z3", "0 0 10 0", "5 -5 5 5"},
         {},
         {{5, -5}, {5, 5}},
         {{5, -5}, {5, 5}}},
        {"end points within 1e-10 coincide",
         {"0 0 10 0", "10.00000000005 0 20 5", "20 5 0 0", "pl", "30 0 30 10", "30 10.00000000005 40 10", "#"},
         {{10, 0}, {0, 0}, {20, 5}},
         {{0, 0}, {10, 0}, {20, 5}, {30, 0}, {30, 10}, {40, 10}},
         {{10, 0}, {0, 0}, {20, 5}, {30, 0}, {30, 10}, {40, 10}}},
        {"a segment of no length: one point",
         {"3 4 3 4"},
         {},
         {{3, 4}},
         {{3, 4}}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        for (const auto& [points, want] : {std::pair{TPoints::Crossings, c.crossings},
                                           std::pair{TPoints::Ends, c.ends}, std::pair{TPoints::Both, c.both}}) {
            const std::string where = " case " + std::to_string(i) + " " + c.name + ", points " +
                                      std::to_string(static_cast<int>(points));
            // Each input runs once for each choice of points, first with rectangles and then with
            // circles, so an error in choosing points shows apart from one in drawing them.
            std::vector<Seg> segs = Segments(RunJob(c.input, {}, {points}).lines);
            ASSERT_EQ(segs.size(), 4 * want.size()) << where;
            for (size_t k = 0; k < want.size(); ++k) {
                EXPECT_NEAR(segs[4 * k].x1, want[k].first, 1e-9) << where << " rectangle " << k;
                EXPECT_NEAR(segs[4 * k].y1, want[k].second, 1e-9) << where << " rectangle " << k;
            }
            // The same points get circles of 10 x 10, centred on the rectangles.
            const JobResult round = RunJob(c.input, {}, {points, TMark::Circle});
            const auto circles = Circles(round.lines);
            ASSERT_EQ(circles.size(), want.size()) << where;
            // One line a mark after the state lines: any rectangle side written beside the circles
            // would make the file longer.
            EXPECT_EQ(round.lines.size(), kState.size() + want.size()) << where;  // no segment
            for (size_t k = 0; k < want.size(); ++k) {
                ASSERT_EQ(circles[k].size(), 3u) << where << " circle " << k;
                // The entries still place the bottom left corner on the point, so the centre of
                // the 10 x 10 box lies 5 to the right and 5 up, and the radius is 5.
                EXPECT_NEAR(circles[k][0], want[k].first + 5, 1e-9) << where << " circle " << k;
                EXPECT_NEAR(circles[k][1], want[k].second + 5, 1e-9) << where << " circle " << k;
                EXPECT_EQ(circles[k][2], 5) << where << " circle " << k;
            }
        }
    }
}

// The end points add no status text; the crossings keep theirs in both.
TEST(MarkJob, StatusTextsByPoints) {
    const std::vector<std::string> input{"0 0 10 10", "0 10 10 0", "20 0 30 0"};
    const std::vector<std::u16string> ends{u"線分：3", u"線分データ参照中です", u"ファイル生成中です"};
    // With end points alone no pairs are searched, so the texts "1／3" and "2／3" are missing and
    // the count, reading and file texts remain.
    EXPECT_EQ(RunJob(input, {}, {TPoints::Ends}).statuses, ends);
    EXPECT_EQ(RunJob(input, {}, {TPoints::Both}).statuses, RunJob(input).statuses);
}

// A circle or ellipse inscribed in the rectangle the same entries would
// draw: a circle when the converted width and height are equal, else a whole
// ellipse of flatness h/w tilted by the angle; its centre is the
// rectangle's, wherever the reference point puts it.
TEST(MarkJob, CircleMarkIsInscribedInTheRectangle) {
    struct Case {
        const char* name;
        Entries e;
        std::vector<std::u16string> want;  // after the state lines
    };
    // Both units are real-size and the inputs here set no scale, so the typed sizes are the drawn
    // ones.
    auto entries = [](const char16_t* w, const char16_t* h, const char16_t* angle, int32_t ref) {
        Entries e;
        e.width = w;
        e.height = h;
        e.angle = angle;
        e.ref = ref;
        e.widthUnit = e.heightUnit = 1;
        return e;
    };
    // An ellipse line holds the centre, half the width, the arc from 0 to 360, the flatness and
    // the tilt. 10 x 4 gives 5 and 4 / 10 = 0.4; 4 x 10 gives 2 and 10 / 4 = 2.5, as the radius
    // follows the width even when it is the shorter side. A circle line has no tilt, so turning
    // the square changes nothing. An empty want marks the case whose text is worked out in the
    // loop.
    const Case cases[] = {
        {"a square: a circle", entries(u"6", u"6", u"0", 4), {u"ci 0 0 3"}},
        {"a square turned: still a circle", entries(u"6", u"6", u"30", 4), {u"ci 0 0 3"}},
        {"10 x 4: an ellipse", entries(u"10", u"4", u"0", 4), {u"ci 0 0 5 0 360 0.4 0"}},
        {"4 x 10: flatness above 1", entries(u"4", u"10", u"0", 4), {u"ci 0 0 2 0 360 2.5 0"}},
        {"bottom left", entries(u"10", u"4", u"0", 0), {u"ci 5 2 5 0 360 0.4 0"}},
        {"bottom middle", entries(u"10", u"4", u"0", 1), {u"ci 0 2 5 0 360 0.4 0"}},
        {"bottom right", entries(u"10", u"4", u"0", 2), {u"ci -5 2 5 0 360 0.4 0"}},
        {"middle left", entries(u"10", u"4", u"0", 3), {u"ci 5 0 5 0 360 0.4 0"}},
        {"middle right", entries(u"10", u"4", u"0", 5), {u"ci -5 0 5 0 360 0.4 0"}},
        {"top left", entries(u"10", u"4", u"0", 6), {u"ci 5 -2 5 0 360 0.4 0"}},
        {"top middle", entries(u"10", u"4", u"0", 7), {u"ci 0 -2 5 0 360 0.4 0"}},
        {"top right", entries(u"10", u"4", u"0", 8), {u"ci -5 -2 5 0 360 0.4 0"}},
        {"the empty entry: as bottom left", entries(u"10", u"4", u"0", 9), {u"ci 5 2 5 0 360 0.4 0"}},
        {"angle 30 tilts it, centred", entries(u"10", u"4", u"30", 4), {u"ci 0 0 5 0 360 0.4 30"}},
        {"angle 90 about the bottom left", entries(u"10", u"4", u"90", 0), {}},
    };
    // The segments cross at the origin, so the centre written is the bare offset from the
    // reference point: bottom right on the point puts the centre at (-5, 2).
    const std::vector<std::string> cross{"-10 0 10 0", "0 -10 0 10"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const JobResult r = RunJob(cross, c.e, {TPoints::Crossings, TMark::Circle});
        if (c.want.empty()) {
            // The centre is the rectangle's position 4, as its corners are placed.
            double cx, cy;
            // The centre lies at (5, 2) from the bottom left corner, and a turn by 90 takes it to
            // (-2, 5). The turn leaves rounding errors that would show in the text, so the
            // expected line is built with RefCorner, and the two checks below tie its result to
            // the values found by hand.
            RefCorner(0, 4, 0, 0, 10, 4, 90, cx, cy);
            EXPECT_EQ(r.lines, With(kState, {u"ci " + FToStr(cx) + u" " + FToStr(cy) + u" 5 0 360 0.4 90"}))
                << c.name;
            EXPECT_NEAR(cx, -2, 1e-12);
            EXPECT_NEAR(cy, 5, 1e-12);
            continue;
        }
        EXPECT_EQ(r.lines, With(kState, c.want)) << " case " << i << " " << c.name;
    }
}

// What is written reads back through the reader as the circle and the
// ellipse themselves, every value exact.
TEST(MarkJob, CircleMarksReadBackAsCirclesAndArcs) {
    const std::vector<std::string> input{"0 0 10 10", "0 10 10 0", "20 0 30 0"};
    Entries e;
    e.width = u"3.3";
    e.height = u"3.3";
    e.angle = u"30";
    e.widthUnit = e.heightUnit = 1;
    e.ref = 4;
    const JobResult square = RunJob(input, e, {TPoints::Both, TMark::Circle});
    // Only the height changes between the two runs: 3.3 x 3.3 is written as a circle, which drops
    // the angle of 30, and 3.3 x 1.1 as an ellipse, which keeps it.
    e.height = u"1.1";
    const JobResult ellipse = RunJob(input, e, {TPoints::Both, TMark::Circle});
    // In drawing order: the crossing first, then the six end points segment by segment. The centre
    // is the reference point, so these are the centres too.
    const std::pair<double, double> at[] = {{5, 5}, {0, 0}, {10, 10}, {0, 10}, {10, 0}, {20, 0}, {30, 0}};

    // As the host would read it: the file written, read by the reader.
    auto readBack = [](const JobResult& r, TJGdata& g) {
        // The bytes go in as they were written, not as decoded lines, so the encoding of the
        // output is read back as well. The folder object ends with this call, and the checks work
        // on what g has taken in.
        ScratchFolder dir;
        dir.Write("JWC_TEMP.TXT", r.written);
        return g.OpenTempFile(FromUtf8(dir.Path("JWC_TEMP.TXT").string()));
    };
    TJGdata g;
    ASSERT_TRUE(readBack(square, g));
    ASSERT_EQ(g.EntCircN, 7);
    EXPECT_EQ(g.EntArcN, 0);
    for (int k = 0; k < 7; ++k) {
        const TJwwEntCircle& c = g.EntCirc[k];
        // Exact comparison holds because halving a double loses nothing: 3.3 / 2 is the same
        // double as 1.65.
        EXPECT_EQ((std::vector<double>{c.cx, c.cy, c.cr}), (std::vector<double>{at[k].first, at[k].second, 1.65}))
            << " circle " << k;
    }

    TJGdata h;
    ASSERT_TRUE(readBack(ellipse, h));
    // 1.1 / 3.3 has no short decimal form, so the expected value takes the same way through text
    // as the one in the file.
    const double flatness = StrToF(FToStr(1.1 / 3.3));  // as written
    ASSERT_EQ(h.EntArcN, 7);
    EXPECT_EQ(h.EntCircN, 0);
    for (int k = 0; k < 7; ++k) {
        const TJwwEntArc& a = h.EntArc[k];
        EXPECT_EQ((std::vector<double>{a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka}),
                  (std::vector<double>{at[k].first, at[k].second, 1.65, 0, 360, flatness, 30}))
            << " ellipse " << k;
    }
}

// Equal typed sizes in different units are no circle once converted; equal
// converted sizes are.
TEST(MarkJob, CircleOrEllipseIsDecidedAfterTheUnits) {
    Entries e;
    e.width = u"5";
    e.height = u"500";
    e.widthUnit = 0;   // drawing-size, x 100
    e.heightUnit = 1;  // real-size
    const std::vector<std::string> cross{"hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100",
                                         "-10 0 10 0", "0 -10 0 10"};
    // The width 5 becomes 5 x 100 = 500, equal to the real-size height of 500: a circle of radius
    // 250. Reference point 0 puts its centre at (250, 250).
    EXPECT_EQ(Circles(RunJob(cross, e, {TPoints::Crossings, TMark::Circle}).lines),
              (std::vector<std::vector<double>>{{250, 250, 250}}));
    // Now both fields read 5, but the mark is 500 x 5: half the width is 250, the flatness 5 / 500
    // = 0.01 and the centre (250, 2.5).
    e.height = u"5";
    EXPECT_EQ(Circles(RunJob(cross, e, {TPoints::Crossings, TMark::Circle}).lines),
              (std::vector<std::vector<double>>{{250, 2.5, 250, 0, 360, 0.01, 0}}));
}

TEST(MarkJob, DimensionSegmentStillAdvancesTheProgress) {
    JobResult r = RunJob({"z3", "0 0 10 10", "0 10 10 0", "0 5 10 5"});
    // Entries 0 and 1 are the count and the reading text, so progress starts at 2. The dimension
    // takes no part in crossings, yet the total stays 3.
    EXPECT_EQ(r.statuses[2], u"線分データ交点計算中(1／3)");
    EXPECT_EQ(r.statuses[3], u"線分データ交点計算中(2／3)");
}

TEST(MarkJob, CentredRectangle) {
    Entries e;
    e.width = u"10";
    e.height = u"4";
    e.widthUnit = e.heightUnit = 1;
    e.ref = 4;
    JobResult r = RunJob({"-10 0 10 0", "0 -10 0 10"}, e);
    EXPECT_EQ(r.lines, With(kState, {u"-5 -2 5 -2", u"5 -2 5 2", u"5 2 -5 2", u"-5 2 -5 -2"}));

    // A quarter turn takes (x, y) to (-y, x): the corner (-5, -2) goes to (2, -5) and (5, -2) to
    // (2, 5). The sides keep their order and direction, so the first one now runs upwards on the
    // right. The turn rounds, hence the tolerance below.
    e.angle = u"90";
    std::vector<Seg> s = Segments(RunJob({"-10 0 10 0", "0 -10 0 10"}, e).lines);
    ASSERT_EQ(s.size(), 4u);
    const Seg want[] = {{2, -5, 2, 5}, {2, 5, -2, 5}, {-2, 5, -2, -5}, {-2, -5, 2, -5}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(s[k].x1, want[k].x1, 1e-9) << " side " << k;
        EXPECT_NEAR(s[k].y1, want[k].y1, 1e-9) << " side " << k;
        EXPECT_NEAR(s[k].x2, want[k].x2, 1e-9) << " side " << k;
        EXPECT_NEAR(s[k].y2, want[k].y2, 1e-9) << " side " << k;
    }
}

// Selected again with its mark, under entries changed after the dialog
// opened: the job searches once, for the marks those entries recognise
// (two segments, not six), and draws nothing new.
TEST(MarkJob, RunAgainSearchesOnceWithoutTheMarkItRecognises) {
    Entries e;
    e.width = u"10";
    e.height = u"4";
    e.widthUnit = e.heightUnit = 1;
    e.ref = 4;
    // The last four segments are the sides of the 10 x 4 rectangle centred on the crossing (0, 0),
    // just what these entries would draw. The first text still counts all six segments; the search
    // then works on the two others, so its one progress text reads "1／2".
    JobResult r = RunJob({"-10 0 10 0", "0 -10 0 10", "-5 -2 5 -2", "5 -2 5 2", "5 2 -5 2", "-5 2 -5 -2"}, e);
    EXPECT_EQ(r.lines, kState);
    EXPECT_EQ(r.statuses, (std::vector<std::u16string>{u"線分：6", u"線分データ参照中です",
                                                        u"線分データ交点計算中(1／2)", u"ファイル生成中です"}));
}

TEST(MarkJob, SizesFollowTheUnitsAndTheScale) {
    struct Case {
        bool zusun;
        int32_t widthUnit, heightUnit;
        double width, height;  // drawn
    };
    // With "bz" the coordinates are drawing-size: a drawing-size entry is used as typed and a
    // real-size one is divided by the scale, 4 / 100 = 0.04. Without it real-size entries stand
    // and drawing-size ones are multiplied, 10 x 100 = 1000. Each row mixes the units, so a unit
    // applied to the wrong side is noticed.
    const Case cases[] = {
        {true, 0, 1, 10, 0.04},
        {true, 1, 0, 0.1, 4},
        {false, 0, 1, 1000, 4},
        {false, 1, 0, 10, 400},
    };
    // Layer group 2 is current and has the scale 100; the others 1.
    const std::string scales = "hs 1 1 100 1 1 1 1 1 1 1 1 1 1 1 1 1";
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        std::vector<std::string> input{scales, "lg2", "ly5", "0 -10 0 10", "-10 0 10 0"};
        // The line goes ahead of the scales. The job writes it first as well, which moves the
        // group and layer lines down by one in the checks below.
        if (c.zusun) input.insert(input.begin(), "bz");
        Entries e;
        e.width = u"10";
        e.height = u"4";
        e.widthUnit = c.widthUnit;
        e.heightUnit = c.heightUnit;
        JobResult r = RunJob(input, e);
        ASSERT_GE(r.lines.size(), 4u) << " case " << i;
        EXPECT_EQ(r.lines[0] == u"bz", c.zusun) << " case " << i;
        EXPECT_EQ(r.lines[c.zusun ? 1 : 0], u"lg2") << " case " << i;
        EXPECT_EQ(r.lines[c.zusun ? 2 : 1], u"ly5") << " case " << i;
        std::vector<Seg> s = Segments(r.lines);
        ASSERT_EQ(s.size(), 4u) << " case " << i;
        // The crossing is at the origin and holds the bottom left corner, so the end of the bottom
        // side gives the width and the end of the right side the height.
        EXPECT_DOUBLE_EQ(s[0].x2, c.width) << " case " << i;
        EXPECT_DOUBLE_EQ(s[1].y2, c.height) << " case " << i;
    }
}

// The job once converted sx and sy in place, so the next start showed a
// width of 1000 where the user had typed 10.
TEST(MarkJob, SettingsKeepTheSizesAsTyped) {
    Entries e;
    e.width = u"10";
    e.height = u"2.5";
    JobResult r = RunJob({"hs 100 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "0 -10 0 10", "-10 0 10 0"}, e);
    std::vector<Seg> s = Segments(r.lines);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].x2, 1000.0);
    EXPECT_EQ(s[1].y2, 250.0);
    // The sixth and seventh lines are the sizes. They must read 10 and 2.5 as typed, although the
    // rectangle was drawn 1000 x 250.
    EXPECT_EQ(r.settings, Utf8File({"50", "50", "0", "0", "0", "10", "2.5", "0", "0", "0", "0"}));
}

TEST(MarkJob, ColourTypeAndWidthFromTheDialog) {
    // Entries has no colour, line type or line width, so this test runs the dialog itself instead
    // of calling RunJob.
    ScratchFolder dir;
    dir.Write("JWC_TEMP.TXT", Utf8File({"lc3", "lt2", "lw25", "0 0 10 10", "0 10 10 0"}));
    RecordingView view;
    TForm1 form(dir.ExePath(), view);
    form.FormShow();
    // Each choice shows in one state line: item 12 is written as "lc103" in place of the file's 3,
    // item 0 of the second box leaves "lt2" as the file had it, and the typed 35 replaces the 25
    // of "lw25".
    form.ComboBox1.Select(12);
    form.ComboBox2.Select(0);
    form.Edit1 = u"35";
    form.Button1Click();
    form.FormClose();
    std::vector<std::u16string> lines = DecodeText(dir.Read("JWC_TEMP.TXT")).lines;
    // The next check copies the first five lines and must not reach past the end.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(std::vector<std::u16string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::u16string>{u"lg0", u"ly0", u"lc103", u"lt2", u"lw35"}));
}

TEST(MarkJob, ManyCrossingsGrowThePointListInHundreds) {
    // A 12 x 12 grid: 144 distinct crossings, each drawn once.
    std::vector<std::string> input;
    // Line k stands at 10 * k and runs from -5 to 115, past the outermost crossings at 0 and 110,
    // so each of the 12 verticals meets each of the 12 horizontals inside both segments.
    for (int k = 0; k < 12; ++k) {
        std::string v = ToUtf8(IToStr(k * 10));
        input.push_back(v + " -5 " + v + " 115");
        input.push_back("-5 " + v + " 115 " + v);
    }
    Entries e;
    e.width = e.height = u"1";
    JobResult r = RunJob(input, e);
    // 144 points are more than one hundred, so the list has to grow with points already in it; a
    // lost or doubled point changes the count of 576 sides.
    EXPECT_EQ(Segments(r.lines).size(), 4u * 144u);
}

TEST(MarkJob, OutputKeepsTheEncodingOfTheInput) {
    // Without the mark the file is legacy text and goes back without one.
    ScratchFolder dir;
    // Raw bytes instead of Utf8File, because the encoding is what is being tested.
    dir.Write("JWC_TEMP.TXT", "lgn \x95\xBD\x96\xCA\r\n0 0 10 10\r\n0 10 10 0\r\n");
    RecordingView view;
    TForm1 form(dir.ExePath(), view);
    form.FormShow();
    form.Button1Click();
    form.FormClose();
    // Whole bytes are compared, so a mark put in front or a changed line ending fails here too.
    EXPECT_EQ(dir.Read("JWC_TEMP.TXT"),
              "lg0\r\nly0\r\nlc1\r\nlt1\r\n5 5 15 5\r\n15 5 15 15\r\n15 15 5 15\r\n5 15 5 5\r\n");
}

TEST(MarkJob, NoInfinityOrNaNNearTheDoubleRange) {
    struct Case {
        const char* name;
        std::vector<std::string> input;
        Entries e;
        size_t lines;  // segment lines written
    };
    Entries huge;
    huge.width = huge.height = u"1.7e308";
    huge.widthUnit = huge.heightUnit = 1;
    huge.angle = u"45";
    // In the first case the sides of 1.7e308 are turned by 45 about the origin. The two side
    // corners come to about 1.2e308 in x and y and fit; the far one would be near 2.4e308, above
    // the largest double of about 1.8e308. Two of the four edges remain.
    const Case cases[] = {
        // Turned by 45 degrees, the far corner lies beyond the double range:
        // the two edges that end there are dropped.
        {"corner beyond the range", {"0 -10 0 10", "-10 0 10 0"}, huge, 2},
        // Whatever the search makes of products beyond the range, nothing
        // unreadable reaches the file.
        {"segments spanning the range",
         {"-1e308 -1e308 1e308 1e308", "-1e308 1e308 1e308 -1e308", "-1.7e308 0 1.7e308 1"}, Entries{}, 0},
    };
    for (const Case& c : cases) {
        JobResult r = RunJob(c.input, c.e);
        for (const auto& line : r.lines) {
            EXPECT_EQ(line.find(u"INF"), std::u16string::npos) << c.name << ": " << ToUtf8(line);
            EXPECT_EQ(line.find(u"NAN"), std::u16string::npos) << c.name << ": " << ToUtf8(line);
        }
        // A lower bound only. For the segments spanning the range no number of marks is promised,
        // so 0 there leaves the search for INF and NAN as the real check.
        EXPECT_GE(Segments(r.lines).size(), c.lines) << c.name;
    }
}

// Points found once are taken again only for the very same recognised
// marks: another figure, point (either coordinate) or angle is another set.
TEST(MarkJob, PointsAreTakenAgainOnlyForTheSameKnownMarks) {
    TKnownMarks base;
    base.lines = {true, false};
    base.points = {T1pField{1, 2, 0}, T1pField{3, 4, 0}};
    base.angles = {0, 90};
    EXPECT_TRUE(SameKnownMarks(base, base));
    struct Case {
        const char* what;
        void (*change)(TKnownMarks&);
    };
    // Every entry alters one thing and leaves the rest equal, so a part left out of the comparison
    // makes exactly its own case fail.
    const Case cases[] = {
        {"a figure", [](TKnownMarks& k) { k.lines[1] = true; }},
        {"a point's x", [](TKnownMarks& k) { k.points[1].x = 3.5; }},
        {"a point's y", [](TKnownMarks& k) { k.points[1].y = 4.5; }},
        {"one point fewer", [](TKnownMarks& k) { k.points.pop_back(); }},
        {"an angle", [](TKnownMarks& k) { k.angles[0] = 180; }},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so that the changes do not add up.
        TKnownMarks other = base;
        c.change(other);
        EXPECT_FALSE(SameKnownMarks(base, other)) << c.what;
        // Asked both ways round because the lists may differ in length: with one point fewer, a
        // comparison that walked only the shorter list would find everything equal.
        EXPECT_FALSE(SameKnownMarks(other, base)) << c.what;
    }
}
