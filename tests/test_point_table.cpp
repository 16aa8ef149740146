// The coordinate table the numbered job draws: where it stands (beside the
// selection, or at indicated point 1), its sizes at the layer group's scale
// with and without "bz", its texts the clipboard's cells, a second run's
// table, the recognised table taking no part, and settings line 17.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "exchange/SecondSelection.h"
#include "exchange/TextTable.h"
#include "preview/Preview.h"

namespace {

const TLaunch kNumbered{TPoints::Crossings, TMark::Rectangle, false, true};

// A # of four segments, crossings at (10, 10), (30, 10), (10, 30), (30, 30);
// extent (0, 0) .. (40, 45) (a text and a dimension beyond it count not).
std::string Plan(const std::string& head) {
    std::string s = "\xEF\xBB\xBF" + head +
                    "hcw 1 2 3 4 5 6 7 8 9 10\r\nhch 1 2 3 4 5 6 7 8 9 10\r\nhcd 0 0 0.5 0 0 0 0 0 0 0\r\n"
                    "lg0\r\nly0\r\n";
    s += "0 10 40 10\r\n0 30 40 30\r\n10 0 10 45\r\n30 0 30 45\r\n";
    s += "ch 500 500 1 0 \"far away\r\nmsg\r\n0 900 40 900\r\ncs 0 900 1 0 \"\r\n";
    return s;
}

struct Outcome {
    std::string written;
    TJobCounts counts;
    std::vector<std::u16string> clipboard;
    std::string dat;
};

// The dialog on `input`, numbered with prefix C, 2 x 2 drawing-size mm, centred, the box as given.
Outcome RunOn(const std::string& input, bool table, const std::string& first = "1") {
    ScratchFolder dir;
    dir.Write("JWC_TEMP.TXT", input);
    dir.Write("m716.dat", Utf8File({"50", "50", "0", "0", "0", "2", "2", "0", "0", "0", "4", "C", first, "0"}));
    RecordingView view;
    TForm1 form(dir.ExePath(), view, kNumbered);
    form.FormShow();
    EXPECT_FALSE(form.CheckBox1);  // a file without line 17: off
    form.CheckBox1 = table;
    form.Button1Click();
    EXPECT_TRUE(view.closed);
    form.FormClose();
    return {dir.Read("JWC_TEMP.TXT"), form.JobCounts, view.clipboard, dir.Read("m716.dat")};
}

struct Figures {
    std::vector<TJwwEntLine> lines;
    std::vector<TJwwEntText> texts;
};

Figures Read(const std::string& written) {
    TJGdata g;
    for (const std::u16string& l : DecodeText(written).lines) g.ReadTempLine(l);
    Figures f;
    f.lines.assign(g.EntLine.begin(), g.EntLine.begin() + g.EntLineN);
    f.texts.assign(g.EntText.begin(), g.EntText.begin() + g.EntTextN);
    return f;
}

// The cells of the clipboard's table, row by row.
std::vector<std::u16string> Cells(const std::u16string& clip) {
    std::vector<std::u16string> cells;
    std::u16string cell;
    for (char16_t c : clip) {
        if (c == u'\t' || c == u'\n') {
            cells.push_back(cell);
            cell.clear();
        } else if (c != u'\r') {
            cell += c;
        }
    }
    return cells;
}

void Near(double got, double want, const std::string& what) {
    EXPECT_NEAR(got, want, 1e-9 * std::max(1.0, std::fabs(want))) << what;
}

const std::string kScale100 = "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\n";

}  // namespace

// The table's texts are the clipboard's table, cell for cell, after the
// labels; the frame's top left is the extent's top right moved by 2H on
// the sheet, or indicated point 1 (with or without its marker); sizes
// times the scale without "bz", as they stand with it, and the numbers
// real-size either way.
TEST(PointTable, WhereItStandsItsSizesAndItsTexts) {
    struct Case {
        const char* what;
        std::string head;
        double f;            // file units per drawing-size mm
        double real;         // real-size mm per file unit
        double x0, y0;       // the corner
        double w, h, d;      // the text kind
    };
    const Case cases[] = {
        {"1:1, kind 3", "cn3\r\n", 1, 1, 40 + 2 * 3, 45, 3, 3, 0.5},
        {"1:100, kind 3", kScale100 + "cn3\r\n", 100, 1, 40 + 2 * 300, 45, 3, 3, 0.5},
        {"1:100 bz, kind 3", kScale100 + "bz\r\ncn3\r\n", 1, 100, 40 + 2 * 3, 45, 3, 3, 0.5},
        {"1:100, free kind", kScale100 + "cn0 5 4 1 2\r\n", 100, 1, 40 + 2 * 400, 45, 5, 4, 1},
        {"hp1", kScale100 + "cn3\r\nhp1 -70 80\r\n", 100, 1, -70, 80, 3, 3, 0.5},
        {"hp1 with its marker", kScale100 + "cn3\r\nhp1ln -70 80\r\n", 100, 1, -70, 80, 3, 3, 0.5},
        {"hp2 alone", kScale100 + "cn3\r\nhp2 -70 80\r\n", 100, 1, 40 + 2 * 300, 45, 3, 3, 0.5},
    };
    for (const Case& c : cases) {
        const Outcome r = RunOn(Plan(c.head), true);
        EXPECT_EQ(r.counts.tableRows, 4) << c.what;
        const Figures f = Read(r.written);
        // 4 marks of 4 sides, then the table: frame, 4 row lines, 2 column lines.
        ASSERT_EQ(f.lines.size(), 16u + 4 + 4 + 2) << c.what;
        ASSERT_EQ(f.texts.size(), 4u + 15) << c.what;
        ASSERT_EQ(r.clipboard.size(), 1u);
        const std::vector<std::u16string> cells = Cells(r.clipboard[0]);
        ASSERT_EQ(cells.size(), 15u) << c.what;
        for (size_t k = 0; k < 15; ++k) EXPECT_EQ(f.texts[4 + k].st, cells[k]) << c.what << " cell " << k;
        // Row 1 is the top left crossing (10, 30), real size.
        EXPECT_EQ(cells[4], IToStr(10 * c.real) + u".000") << c.what;
        EXPECT_EQ(cells[5], IToStr(30 * c.real) + u".000") << c.what;
        // The columns from the widest texts: "番号" or "C1", the numbers.
        auto width = [&](int full, int half) {
            const int n = full + half;
            return full * c.w + half * c.w / 2 + (n - 1) * c.d;
        };
        const double pad = c.h / 2 * c.f, row = 2 * c.h * c.f;
        const double c0 = std::max(width(2, 0), width(0, 2)) * c.f + 2 * pad;
        // X and Y: every character half-width.
        double widest[2] = {width(0, 1), width(0, 1)};
        for (size_t r = 1; r < 5; ++r)
            for (int k = 0; k < 2; ++k)
                widest[k] = std::max(widest[k], width(0, static_cast<int>(cells[3 * r + 1 + k].size())));
        const double c1 = widest[0] * c.f + 2 * pad, c2 = widest[1] * c.f + 2 * pad;
        const TJwwEntLine& top = f.lines[16];
        Near(top.x1, c.x0, std::string(c.what) + " corner x");
        Near(top.y1, c.y0, std::string(c.what) + " corner y");
        Near(top.x2, c.x0 + c0 + c1 + c2, std::string(c.what) + " width");
        Near(f.lines[17].y2, c.y0 - 5 * row, std::string(c.what) + " height");
        // 番号 left-aligned, X and Y right-aligned, base lines H/2 above the row's bottom.
        for (int r = 0; r < 5; ++r) {
            const std::string what = std::string(c.what) + " row " + std::to_string(r);
            const TJwwEntText* t = &f.texts[4 + 3 * static_cast<size_t>(r)];
            const double base = c.y0 - (r + 1) * row + pad;
            Near(t[0].x1, c.x0 + pad, what + " 番号");
            Near(t[1].x1 + width(0, static_cast<int>(t[1].st.size())) * c.f, c.x0 + c0 + c1 - pad, what + " X");
            Near(t[2].x1 + width(0, static_cast<int>(t[2].st.size())) * c.f, c.x0 + c0 + c1 + c2 - pad, what + " Y");
            for (int k = 0; k < 3; ++k) Near(t[k].y1, base, what + " base");
        }
        // The header's 番号 is full-width; as wide as its column's other texts here.
        EXPECT_EQ(f.texts[4].st, u"番号");
    }
}

// Without the box, or without a mark: no table.
TEST(PointTable, NoBoxOrNoMarkNoTable) {
    const Outcome off = RunOn(Plan("cn3\r\n"), false);
    EXPECT_EQ(off.counts.tableRows, 0);
    EXPECT_EQ(Read(off.written).lines.size(), 16u);
    const Outcome none = RunOn("\xEF\xBB\xBF" "cn3\r\n0 0 10 0\r\n", true);
    EXPECT_EQ(none.counts.marks, 0);
    EXPECT_EQ(none.counts.tableRows, 0);
    EXPECT_TRUE(Read(none.written).lines.empty());
}

// Selected again with the plan, the table's lines make no marks and take no
// part; a line added makes new marks, whose table lists only them, numbered
// on from the old labels, right of the old table (the extent holds it).
TEST(PointTable, ASecondRunsTable) {
    const std::string plan = Plan(kScale100 + "cn3\r\n");
    const Outcome first = RunOn(plan, true);
    const std::string again = SecondSelection(plan, first.written);
    const Outcome same = RunOn(again, true);
    EXPECT_EQ(same.counts.marks, 0);
    EXPECT_EQ(same.counts.segments, 4);  // the plan's, not the table's
    EXPECT_EQ(same.counts.known, 4);
    EXPECT_EQ(same.counts.tableRows, 0);
    const Outcome added = RunOn(again + "0 20 40 20\r\n", true);
    EXPECT_EQ(added.counts.marks, 2);
    EXPECT_EQ(added.counts.firstNo, 5);
    EXPECT_EQ(added.counts.tableRows, 2);
    const Figures old = Read(first.written), now = Read(added.written);
    const std::vector<std::u16string> cells = Cells(added.clipboard[0]);
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[3], u"C5");
    EXPECT_EQ(cells[6], u"C6");
    ASSERT_EQ(now.texts.size(), 2u + 9);
    for (size_t k = 0; k < 9; ++k) EXPECT_EQ(now.texts[2 + k].st, cells[k]);
    // The old frame's right side, 2H (600) to the left of the new corner.
    const double oldRight = old.lines[16].x2;
    Near(now.lines[8].x1, oldRight + 600, "beside the old table");
}

// A table's texts are no labels: a table whose 番号 text stands where a
// label of a recognised mark would, reading a number larger than any
// label, does not move the numbers on.
TEST(PointTable, ATablesTextsAreNoLabels) {
    const std::string plan = Plan("cn3\r\n");
    const Outcome first = RunOn(plan, false);
    // The mark at (10, 30) is 2 x 2, centred: its label at (11, 31). A
    // table whose first row's 番号 "C900" starts there: corner (11 - 1.5,
    // 31 + 12 - 1.5), kind 3 at 1:1.
    TJGdata t;
    TTextTable table;
    table.header = {u"番号", u"X", u"Y"};
    table.align = {TTextAlign::Left, TTextAlign::Right, TTextAlign::Right};
    table.rows = {{u"C900", u"0.000", u"0.000"}};
    BufferTextTable(t, table, {3, 3, 0.5}, 1, 9.5, 41.5);
    std::string drawn;
    for (int32_t i = 0; i < t.t_MemN; ++i) drawn += ToUtf8(t.t_Mem[static_cast<size_t>(i)]) + "\r\n";
    const std::string again = SecondSelection(plan, first.written) + drawn + "0 20 40 20\r\n";
    EXPECT_NE(again.find("ch 11 31 1 0 \"C900"), std::string::npos);
    const Outcome added = RunOn(again, false);
    EXPECT_EQ(added.counts.marks, 2);
    EXPECT_EQ(added.counts.firstNo, 5);
}

// Line 17: "1" opens with the box ticked; a numbered run writes the box,
// lines 15 and 16 as they would load when the file has none; a run
// without numbering keeps the line as it stands.
TEST(PointTable, TheBoxIsSettingsLineSeventeen) {
    const std::vector<std::string> eleven{"50", "50", "0", "0", "0", "2", "2", "0", "0", "0", "4"};
    auto with = [&](const std::vector<std::string>& tail) { return Appended(eleven, tail); };
    struct Case {
        const char* what;
        std::vector<std::string> before;
        TLaunch launch;
        bool shown;                      // the box on opening
        bool tick;                       // the box at OK
        std::vector<std::string> after;  // lines 12 on
    };
    const Case cases[] = {
        {"eleven lines, ticked", eleven, kNumbered, false, true, {"", "1", "0", "", "0", "1"}},
        {"numbering, unticked", with({"C", "7", "1"}), kNumbered, false, false, {"C", "7", "1", "", "0", "0"}},
        {"line 16 kept", with({"C", "7", "1", "杭", "1"}), kNumbered, false, true, {"C", "7", "1", "杭", "1", "1"}},
        {"line 17 on", with({"C", "7", "1", "", "0", "1"}), kNumbered, true, true, {"C", "7", "1", "", "0", "1"}},
        {"line 17 unticked", with({"C", "7", "1", "", "0", "1"}), kNumbered, true, false, {"C", "7", "1", "", "0", "0"}},
        {"line 17 other text", with({"C", "7", "1", "", "0", "2"}), kNumbered, false, false, {"C", "7", "1", "", "0", "0"}},
        {"no numbering keeps it", with({"C", "7", "1", "", "0", "1"}), TLaunch{}, false, false, {"C", "7", "1", "", "0", "1"}},
        {"no numbering, eleven", eleven, TLaunch{}, false, false, {}},
    };
    for (const Case& c : cases) {
        ScratchFolder dir;
        dir.Write("JWC_TEMP.TXT", Plan("cn3\r\n"));
        dir.Write("m716.dat", Utf8File(c.before));
        RecordingView view;
        TForm1 form(dir.ExePath(), view, c.launch);
        form.FormShow();
        EXPECT_EQ(form.CheckBox1, c.shown) << c.what;
        form.CheckBox1 = c.tick;
        form.Button1Click();
        form.FormClose();
        EXPECT_EQ(form.JobCounts.tableRows, c.launch.number && c.tick ? 4 : 0) << c.what;
        const std::vector<std::u16string> lines = DecodeText(dir.Read("m716.dat")).lines;
        ASSERT_EQ(lines.size(), 11 + c.after.size()) << c.what;
        for (size_t k = 0; k < c.after.size(); ++k)
            EXPECT_EQ(ToUtf8(lines[11 + k]), c.after[k]) << c.what << " line " << 12 + k;
    }
}

// The pane shows the table's frame where OK draws it, fitted in, and the
// status line its rows.
TEST(PointTable, ThePreviewShowsTheFrameAndTheRows) {
    ScratchFolder dir;
    dir.Write("JWC_TEMP.TXT", Plan(kScale100 + "cn3\r\n"));
    dir.Write("m716.dat", Utf8File({"50", "50", "0", "0", "0", "2", "2", "0", "0", "0", "4", "C", "1", "0", "", "0", "1"}));
    RecordingView view;
    TForm1 form(dir.ExePath(), view, kNumbered);
    form.FormShow();
    TPreview preview(form);
    preview.FitTo(230, 230, 8);
    EXPECT_EQ(preview.StatusText(), u"交点：4　作図：4　表：4行");
    // The marks' polylines, then the frame alone: top left round to top left.
    const std::vector<double>& xy = preview.Marks().LineXY();
    const std::vector<uint32_t>& n = preview.Marks().LineCounts();
    ASSERT_EQ(n.size(), 5u);
    EXPECT_EQ(n.back(), 5u);
    const size_t at = xy.size() - 10;
    Near(xy[at], 40 + 600, "frame x");
    Near(xy[at + 1], 45, "frame y");
    Near(xy[at + 8], xy[at], "closed");
    // The frame is inside the pane.
    TPanePolylines marks;
    std::vector<TPaneLabel> labels;
    preview.MarksToPane(marks, labels);
    for (const TPanePt& p : marks.pts) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 230);
        EXPECT_GE(p.y, 0);
        EXPECT_LE(p.y, 230);
    }
    EXPECT_EQ(labels.size(), 4u);  // the labels, no table text
    form.CheckBox1 = false;
    preview.Update();
    EXPECT_EQ(preview.StatusText(), u"交点：4　作図：4");
    EXPECT_EQ(preview.Marks().LineCounts().size(), 4u);
}

// m716table.bat's /table: the box ticked as the dialog opens, whatever line
// 17 says; unticked, OK draws no table and saves "0".
TEST(PointTable, TheTableLauncherTicksTheBox) {
    ScratchFolder dir;
    dir.Write("JWC_TEMP.TXT", Plan("cn3\r\n"));
    dir.Write("m716.dat", Utf8File({"50", "50", "0", "0", "0", "2", "2", "0", "0", "0", "4", "C", "1", "0", "", "0", "0"}));
    TLaunch launch = kNumbered;
    launch.table = true;
    for (const bool untick : {false, true}) {
        RecordingView view;
        TForm1 form(dir.ExePath(), view, launch);
        form.FormShow();
        EXPECT_TRUE(form.CheckBox1);
        if (untick) form.CheckBox1 = false;
        form.Button1Click();
        form.FormClose();
        EXPECT_EQ(form.JobCounts.tableRows, untick ? 0 : 4);
        EXPECT_EQ(ToUtf8(DecodeText(dir.Read("m716.dat")).lines.at(16)), untick ? "0" : "1");
        dir.Write("JWC_TEMP.TXT", Plan("cn3\r\n"));
    }
}
