// Running again on a selection that holds the marks of the first run, as
// the host hands it over: the old marks are recognised and kept, and only
// the missing ones are drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "exchange/SecondSelection.h"

namespace {

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::string kFloorPlan = ReadFile(std::filesystem::path(M716_TEST_DATA) / "../../examples/floor-plan/JWC_TEMP.TXT");
const std::string kRoundPlan = ReadFile(std::filesystem::path(M716_TEST_DATA) / "../../examples/round-plan/JWC_TEMP.TXT");

struct Entries {
    std::u16string width = u"6", height = u"6", angle = u"0";
    int32_t ref = 4;
    std::u16string prefix = u"C";
    std::u16string first = u"1";  // the first number
};

struct Outcome {
    std::string written;  // the exchange file the run wrote
    TJobCounts counts;
    std::vector<TTableRow> table;
    std::u16string status;  // the label as the dialog opened
};

// The dialog opened on `input` (UTF-8 lines of the host), the entries typed, OK.
Outcome RunOn(const std::string& input, const TLaunch& launch, const Entries& e = {}) {
    ScratchFolder dir;
    dir.Write("JWC_TEMP.TXT", input);
    dir.Write("m716.dat", Utf8File({"50", "50", "0", "0", "0", ToUtf8(e.width), ToUtf8(e.height), ToUtf8(e.angle),
                                    "0", "0", ToUtf8(IToStr(e.ref)), ToUtf8(e.prefix), ToUtf8(e.first), "0"}));
    RecordingView view;
    TForm1 form(dir.ExePath(), view, launch);
    form.FormShow();
    const std::u16string status = form.LabelM;
    form.Button1Click();
    EXPECT_TRUE(view.closed);
    form.FormClose();
    return {dir.Read("JWC_TEMP.TXT"), form.JobCounts, form.JobTable, status};
}

// The lines of a file written by the job that are not drawing state.
std::vector<std::u16string> Figures(const std::string& written) {
    std::vector<std::u16string> out;
    for (const std::u16string& l : DecodeText(written).lines) {
        const bool state = l == u"bz" || l.rfind(u"lg", 0) == 0 || l.rfind(u"ly", 0) == 0 || l.rfind(u"lc", 0) == 0 ||
                           l.rfind(u"lt", 0) == 0 || l.rfind(u"lw", 0) == 0 || l.rfind(u"cn", 0) == 0;
        if (!state) out.push_back(l);
    }
    return out;
}

std::string WithLine(const std::string& file, const std::string& line) {
    return file + (file.ends_with("\r\n") ? "" : "\r\n") + line + "\r\n";
}

struct Mark {
    const char* name;
    TMark mark;
    Entries entries;
};

const Mark kMarks[] = {
    {"rectangle", TMark::Rectangle, {}},
    {"rectangle turned by 30", TMark::Rectangle, {u"6", u"3", u"30", 1}},
    {"circle", TMark::Circle, {}},
    {"ellipse", TMark::Circle, {u"8", u"4", u"0", 4}},
    {"ellipse turned by 30", TMark::Circle, {u"8", u"4", u"30", 7}},
};

TEST(SecondRun, MarksTheMissingPointsOnly) {
    for (const Mark& m : kMarks) {
        for (TPoints points : {TPoints::Crossings, TPoints::Ends, TPoints::Both}) {
            for (bool curves : {false, true}) {
                const std::string what = std::string(m.name) + " points " +
                                         std::to_string(static_cast<int>(points)) + (curves ? " curves" : "");
                const TLaunch launch{points, m.mark, curves};
                const std::string plan = curves ? kRoundPlan : kFloorPlan;
                const Outcome first = RunOn(plan, launch, m.entries);
                ASSERT_GT(first.counts.marks, 0) << what;
                // The round plan's column circles are what a circle mark
                // draws on two of its crossings: marks already, from the start.
                const int32_t marked = first.counts.marks + first.counts.known;

                // Run, rebuild the selection, run again: nothing to draw.
                const std::string again = SecondSelection(plan, first.written);
                const Outcome second = RunOn(again, launch, m.entries);
                EXPECT_EQ(second.counts.known, marked) << what;
                EXPECT_EQ(second.counts.marks, 0) << what;
                // What took part is the plan's figures, not the old marks'.
                EXPECT_EQ(second.counts.segments, first.counts.segments) << what;
                EXPECT_EQ(second.counts.curves, first.counts.curves) << what;
                EXPECT_TRUE(Figures(second.written).empty()) << what;
                EXPECT_NE(second.status.find(u"　既存：" + IToStr(marked)), std::u16string::npos)
                    << what << " " << ToUtf8(second.status);

                // One line added across the plan: only what it adds gets marks.
                const std::string line = "-1000 2000 12000 2000";
                const Outcome full = RunOn(WithLine(plan, line), launch, m.entries);
                const Outcome added = RunOn(WithLine(again, line), launch, m.entries);
                EXPECT_EQ(added.counts.known, marked) << what;
                EXPECT_EQ(added.counts.marks, full.counts.marks - first.counts.marks) << what;
                EXPECT_GT(added.counts.marks, 0) << what;
                // And after those, nothing is missing.
                const Outcome third = RunOn(SecondSelection(WithLine(again, line), added.written), launch, m.entries);
                EXPECT_EQ(third.counts.marks, 0) << what;
                EXPECT_EQ(third.counts.known, full.counts.marks + full.counts.known) << what;
            }
        }
    }
}

TEST(SecondRun, FarFromTheOriginTheMarksReadBackAreKnown) {
    // Three million units out, the file's 15 digits hold a point only to
    // about 1e-8: the marks read back are found again all the same.
    const std::string plan = Utf8File({"hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "3456780.123456789 2345670.987654321 3456799.5 2345690.25",
                                       "3456780.5 2345689.75 3456799.123456789 2345671.111111111",
                                       "3456789.333333333 2345660 3456789.777777777 2345700"});
    const Entries turned{u"0.7", u"0.3", u"30", 4};
    const Outcome first = RunOn(plan, TLaunch{}, turned);
    ASSERT_EQ(first.counts.marks, 3);
    const Outcome second = RunOn(SecondSelection(plan, first.written), TLaunch{}, turned);
    EXPECT_EQ(second.counts.known, 3);
    EXPECT_EQ(second.counts.marks, 0);
}

TEST(SecondRun, WithoutMarksNothingIsSaid) {
    const Outcome plain = RunOn(kFloorPlan, TLaunch{});
    EXPECT_EQ(plain.counts.known, 0);
    EXPECT_EQ(plain.status, u"線分：12");
}

TEST(SecondRun, NearMissesTakePartAsToday) {
    const TLaunch rectangles{}, circles{TPoints::Crossings, TMark::Circle, true};
    const std::string withRectangles = SecondSelection(kFloorPlan, RunOn(kFloorPlan, rectangles).written);
    const std::string withCircles = SecondSelection(kFloorPlan, RunOn(kFloorPlan, circles).written);
    // A side of the first mark, C1's bottom: "-300 5100 300 5100".
    std::string sideMissing = withRectangles;
    const size_t side = sideMissing.find("-300 5100 300 5100\r\n");
    ASSERT_NE(side, std::string::npos);
    sideMissing.erase(side, 20);
    struct Case {
        const char* what;
        std::string selection;
        TLaunch launch;
        Entries entries;
        int32_t known;
    };
    const Case cases[] = {
        {"1e-6 larger", withRectangles, rectangles, {u"6.00000001"}, 0},
        {"another angle", withRectangles, rectangles, {u"6", u"6", u"1"}, 0},
        {"a circle of another radius", withCircles, circles, {u"5", u"5"}, 0},
        {"a side missing", sideMissing, rectangles, {}, 7},
    };
    for (const Case& c : cases) {
        const Outcome r = RunOn(c.selection, c.launch, c.entries);
        EXPECT_EQ(r.counts.known, c.known) << c.what;
        // The old figures that are no marks cross the grid lines: more
        // marks than on the plan alone.
        const Outcome alone = RunOn(kFloorPlan, c.launch, c.entries);
        EXPECT_GT(r.counts.marks, alone.counts.marks - c.known) << c.what;
    }
}

TEST(SecondRun, MarksOfAnotherReferencePointAreKeptAndTheGridGetsItsOwn) {
    // Centred first, then with the bottom left corner on the point: the old
    // marks are recognised at their own corners; every grid point gets a
    // new mark, and the old sides make none.
    const Outcome first = RunOn(kFloorPlan, TLaunch{});
    Entries corner;
    corner.ref = 0;
    const Outcome second = RunOn(SecondSelection(kFloorPlan, first.written), TLaunch{}, corner);
    EXPECT_EQ(second.counts.known, first.counts.marks);
    EXPECT_EQ(second.counts.marks, first.counts.marks);
    EXPECT_EQ(Figures(second.written).size(), 4u * static_cast<size_t>(first.counts.marks));
}

TEST(SecondRun, NewNumbersFollowTheLargestOldLabel) {
    const TLaunch numbered{TPoints::Crossings, TMark::Rectangle, false, true};
    const Outcome first = RunOn(kFloorPlan, numbered);
    ASSERT_EQ(first.counts.marks, 8);
    const std::string again = WithLine(SecondSelection(kFloorPlan, first.written), "-1000 2000 8200 2000");
    const Outcome second = RunOn(again, numbered);
    EXPECT_EQ(second.counts.known, 8);
    // What the added line meets is numbered from C9 on.
    ASSERT_GT(second.counts.marks, 0);
    EXPECT_EQ(second.counts.firstNo, 9);
    ASSERT_FALSE(second.table.empty());
    EXPECT_EQ(second.table.front().no, 9);
    // A first number above the old ones decides; so does it for another
    // prefix, whose labels the old ones are not.
    Entries higher;
    higher.first = u"100";
    EXPECT_EQ(RunOn(again, numbered, higher).counts.firstNo, 100);
    Entries other;
    other.prefix = u"P";
    EXPECT_EQ(RunOn(again, numbered, other).counts.firstNo, 1);
    // A first number equal to the largest old label is not given again.
    Entries eight;
    eight.first = u"8";
    EXPECT_EQ(RunOn(again, numbered, eight).counts.firstNo, 9);
    // A text that reads like a label but stands on no old mark's corner is
    // no label.
    EXPECT_EQ(RunOn(WithLine(again, "ch 0 0 1 0 \"C50"), numbered).counts.firstNo, 9);
}

TEST(SecondRun, NewNumbersAfterOneOldLabelAndAfterLongOnes) {
    const TLaunch numbered{TPoints::Crossings, TMark::Rectangle, false, true};
    // One crossing at (5, 5), numbered C1 or C999999; a line then adds
    // (2, 2) and (8, 2). A label typed over by hand counts as it reads.
    const std::string cross = Utf8File({"0 0 10 10", "0 10 10 0"});
    struct Case {
        const char16_t* first;  // of the first run; the second starts from 1
        std::string relabel;    // the old label's new text, if any
        int32_t next;
    };
    for (const Case& c : {Case{u"1", "", 2}, Case{u"999999", "", 1000000}, Case{u"999999", "C1000000", 1000001},
                          Case{u"999999", "C123456789", 123456790}}) {
        Entries e;
        e.first = c.first;
        const Outcome first = RunOn(cross, numbered, e);
        ASSERT_EQ(first.counts.marks, 1) << ToUtf8(c.first);
        std::string selection = SecondSelection(cross, first.written);
        if (!c.relabel.empty()) {
            const size_t at = selection.find("\"C999999\r\n");
            ASSERT_NE(at, std::string::npos);
            selection.replace(at + 1, 7, c.relabel);
        }
        const Outcome second = RunOn(WithLine(selection, "0 2 10 2"), numbered);
        EXPECT_EQ(second.counts.known, 1) << ToUtf8(c.first);
        EXPECT_EQ(second.counts.marks, 2) << ToUtf8(c.first);
        EXPECT_EQ(second.counts.firstNo, c.next) << ToUtf8(c.first);
        ASSERT_EQ(second.table.size(), 2u) << ToUtf8(c.first);
        EXPECT_EQ(second.table[0].no, c.next) << ToUtf8(c.first);
    }
}

}  // namespace
