// Numbered marks through the job: the numbers follow the reading order,
// each mark is followed by its label, and the table holds the points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WrittenLines.h"
#include "text/TextCodec.h"
#include "job/MarkJob.h"

namespace {

struct Numbered {
    Lines lines;                  // every buffered line
    std::vector<TTableRow> table;
    TJobCounts counts;
};

Numbered RunNumbered(const Lines& input, TMarkJob job) {
    TJGdata g;
    for (const auto& l : input) g.ReadTempLine(l);
    g.S_Init();
    job.number = true;
    std::vector<T1pField> pnt;
    int32_t pnn = 0;
    Numbered r;
    r.counts = BufferMarks(g, job, pnt, pnn, [](const std::u16string&) {}, &r.table);
    r.lines = Buffered(g);
    EXPECT_EQ(pnn, 0);
    return r;
}

// 1 x 1 rectangles with their bottom left corner on the point, in the
// coordinates' unit.
TMarkJob Unit() {
    TMarkJob job;
    job.sx = job.sy = 1;
    job.un1 = job.un2 = 1;
    return job;
}

// Three horizontal and three vertical segments: crossings at x, y in {0, 10, 20}.
const Lines kGrid{u"-5 0 25 0", u"-5 10 25 10", u"-5 20 25 20", u"0 -5 0 25", u"10 -5 10 25", u"20 -5 20 25"};

// The "ch" lines.
Lines Labels(const Lines& lines) {
    Lines out;
    for (const auto& l : lines)
        if (l.rfind(u"ch ", 0) == 0) out.push_back(l);
    return out;
}

TEST(NumberedJob, EachMarkIsFollowedByItsLabelInReadingOrder) {
    TMarkJob job = Unit();
    job.prefix = u"C";
    const Numbered r = RunNumbered(kGrid, job);
    // The state, then the host's current text kind for the labels.
    ASSERT_GE(r.lines.size(), 5u);
    EXPECT_EQ(r.lines[4], u"cn1");
    // From the top left, row by row; the label on the mark's top right corner.
    const Lines expected{u"0 20 1 20", u"1 20 1 21", u"1 21 0 21", u"0 21 0 20", u"ch 1 21 1 0 \"C1",
                         u"10 20 11 20"};
    EXPECT_EQ(Lines(r.lines.begin() + 5, r.lines.begin() + 11), expected);
    EXPECT_EQ(Labels(r.lines),
              (Lines{u"ch 1 21 1 0 \"C1", u"ch 11 21 1 0 \"C2", u"ch 21 21 1 0 \"C3", u"ch 1 11 1 0 \"C4",
                     u"ch 11 11 1 0 \"C5", u"ch 21 11 1 0 \"C6", u"ch 1 1 1 0 \"C7", u"ch 11 1 1 0 \"C8",
                     u"ch 21 1 1 0 \"C9"}));
    EXPECT_EQ(r.lines.size(), 5u + 9 * 5);
    ASSERT_EQ(r.table.size(), 9u);
    EXPECT_EQ(r.table[0].no, 1);
    EXPECT_EQ(r.table[0].x, 0);
    EXPECT_EQ(r.table[0].y, 20);
    EXPECT_EQ(r.table[8].no, 9);
    EXPECT_EQ(r.table[8].x, 20);
    EXPECT_EQ(r.table[8].y, 0);
    EXPECT_EQ(r.counts.marks, 9);
    EXPECT_EQ(r.counts.firstNo, 1);
}

TEST(NumberedJob, FromTheBottomAndTheFirstNumber) {
    struct Case {
        int32_t first;
        TNumberOrder order;
        Lines labels;  // the first two and the last
    };
    const Case cases[] = {
        {0, TNumberOrder::FromBottom, {u"ch 1 1 1 0 \"0", u"ch 11 1 1 0 \"1", u"ch 21 21 1 0 \"8"}},
        {999999, TNumberOrder::FromTop, {u"ch 1 21 1 0 \"999999", u"ch 11 21 1 0 \"1000000", u"ch 21 1 1 0 \"1000007"}},
    };
    for (const Case& c : cases) {
        TMarkJob job = Unit();
        job.firstNo = c.first;
        job.order = c.order;
        const Lines labels = Labels(RunNumbered(kGrid, job).lines);
        ASSERT_EQ(labels.size(), 9u);
        EXPECT_EQ((Lines{labels[0], labels[1], labels[8]}), c.labels) << c.first;
    }
}

TEST(NumberedJob, RowsAreHalfTheMarksHeightHigh) {
    // Two crossings, (0, 0) and one to the right and higher: the left one is
    // number 1 when both are one row, number 2 below the other.
    const Lines close{u"-5 0 5 0", u"0 -5 0 5", u"5 0.4 15 0.4", u"10 -5 10 5"};  // 0.4 apart
    const std::u16string scale = u"hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100";
    // At 1:100, real-size coordinates: (1000, 100).
    const Lines real{scale, u"-50 0 50 0", u"0 -50 0 50", u"950 100 1050 100", u"1000 50 1000 150"};
    // At 1:100, drawing-size coordinates ("bz"): (10, 4).
    const Lines sheet{scale, u"bz", u"-5 0 5 0", u"0 -5 0 5", u"5 4 15 4", u"10 -5 10 5"};
    struct Case {
        const char* what;
        const Lines& input;
        double h;
        int32_t unit;  // of the height
        int32_t noOfLeft;
    };
    const Case cases[] = {
        {"1 high: band 0.5", close, 1.0, 1, 1},
        {"0.6 high: band 0.3", close, 0.6, 1, 2},
        // 6 drawing-size mm are 600 real-size: band 300.
        {"6 mm on the sheet at 1:100", real, 6, 0, 1},
        {"6 real-size mm at 1:100", real, 6, 1, 2},
        // 600 real-size mm are 6 on the sheet: band 3.
        {"600 real-size mm on a sheet at 1:100", sheet, 600, 1, 2},
        {"10 mm on a sheet at 1:100", sheet, 10, 0, 1},
    };
    for (const Case& c : cases) {
        TMarkJob job = Unit();
        job.sy = c.h;
        job.un2 = c.unit;
        const Numbered r = RunNumbered(c.input, job);
        ASSERT_EQ(r.table.size(), 2u) << c.what;
        const int32_t noOfLeft = r.table[0].x == 0 ? r.table[0].no : r.table[1].no;
        EXPECT_EQ(noOfLeft, c.noOfLeft) << c.what;
    }
}

TEST(NumberedJob, CrossingsEndsAndCurvePointsInOneSequence) {
    // An L of two segments and a circle through the corner's neighbour:
    // the corner (0, 0) is a crossing, the free ends (10, 0) and (0, 10),
    // and the circle of radius 5 about (10, 0) meets the x axis at (5, 0).
    const Lines input{u"0 0 10 0", u"0 0 0 10", u"ci 10 0 5"};
    TMarkJob job = Unit();
    job.points = TPoints::Both;
    job.curves = true;
    const Numbered r = RunNumbered(input, job);
    std::vector<std::pair<double, double>> order;
    for (const TTableRow& row : r.table) order.emplace_back(row.x, row.y);
    // Rows from the top: (0, 10); then y = 0 left to right.
    EXPECT_EQ(order, (std::vector<std::pair<double, double>>{{0, 10}, {0, 0}, {5, 0}, {10, 0}}));
    EXPECT_EQ(Labels(r.lines).back(), u"ch 11 1 1 0 \"4");
}

TEST(NumberedJob, TurnedMarksAndDrawingSizeCoordinates) {
    // One crossing at (0, 0), coordinates in sheet units ("bz") at 1:100:
    // the table is in real-size millimetres.
    const Lines input{u"hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100", u"bz",
                      u"-5 0 5 0", u"0 -5 0 5"};
    TMarkJob job = Unit();
    job.un1 = job.un2 = 0;  // drawing-size: used as they are
    job.sx = 10;
    job.sy = 4;
    job.an = 90;
    job.kt = 4;
    job.prefix = u"柱";
    for (TMark mark : {TMark::Rectangle, TMark::Circle}) {
        job.mark = mark;
        const Numbered r = RunNumbered(input, job);
        // Turned by 90 about its centre: 4 wide, 10 high.
        const Lines labels = Labels(r.lines);
        ASSERT_EQ(labels.size(), 1u);
        std::vector<std::u16string> f{u""};
        for (char16_t c : labels[0]) {
            if (c == u' ') f.emplace_back();
            else f.back() += c;
        }
        ASSERT_EQ(f.size(), 6u);
        EXPECT_NEAR(StrToF(f[1]), 2, 1e-12) << static_cast<int>(mark);
        EXPECT_NEAR(StrToF(f[2]), 5, 1e-12) << static_cast<int>(mark);
        EXPECT_EQ(f[5], u"\"柱1");
        ASSERT_EQ(r.table.size(), 1u);
        EXPECT_EQ(r.table[0].x, 0);
        EXPECT_EQ(r.table[0].y, 0);
    }
    const Numbered shifted = RunNumbered({input[0], input[1], u"-5 1 5 1", u"1 -5 1 5"}, job);
    ASSERT_EQ(shifted.table.size(), 1u);
    EXPECT_EQ(shifted.table[0].x, 100);
    EXPECT_EQ(shifted.table[0].y, 100);
}

TEST(NumberedJob, NoPointsNoLabels) {
    const Numbered r = RunNumbered({u"0 0 1 0"}, Unit());
    EXPECT_TRUE(Labels(r.lines).empty());
    EXPECT_TRUE(r.table.empty());
    EXPECT_EQ(r.counts.marks, 0);
}

}  // namespace
