// The dialog's preview: the marks it shows are the commands OK writes,
// mapped into the pane; its counts are the job's; its view fits, zooms and
// pans without drift; and looking changes nothing that OK writes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "exchange/SecondSelection.h"
#include "preview/Preview.h"

namespace {

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::string kFloorPlan = ReadFile(std::filesystem::path(M716_TEST_DATA) / "../../examples/floor-plan/JWC_TEMP.TXT");
const std::string kRoundPlan = ReadFile(std::filesystem::path(M716_TEST_DATA) / "../../examples/round-plan/JWC_TEMP.TXT");

struct Entries {
    std::u16string width = u"6", height = u"6", angle = u"0";
    int32_t widthUnit = 0, heightUnit = 0, ref = 4;
    std::u16string prefix = u"C", first = u"1";
    std::string symbol = "";  // the symbol chosen last, with its file's records (none: no symbol)
    std::vector<std::string> symbolRecords = {};
};

std::string Settings(const Entries& e) {
    std::vector<std::string> lines{"50", "50", "0", "0", "0", ToUtf8(e.width), ToUtf8(e.height), ToUtf8(e.angle),
                                   ToUtf8(IToStr(e.widthUnit)), ToUtf8(IToStr(e.heightUnit)), ToUtf8(IToStr(e.ref)),
                                   ToUtf8(e.prefix), ToUtf8(e.first), "0"};
    if (!e.symbol.empty()) lines.push_back(e.symbol);
    return Utf8File(lines);
}

// The dialog opened on `input` with `e` as the settings left them.
struct Opened {
    ScratchFolder dir;
    RecordingView view;
    TForm1 form;
    Opened(const std::string& input, const TLaunch& launch, const Entries& e)
        : form((Write(dir, input, e), dir.ExePath()), view, launch) {
        form.FormShow();
    }
    static int Write(const ScratchFolder& d, const std::string& input, const Entries& e) {
        d.Write("JWC_TEMP.TXT", input);
        d.Write("m716.dat", Settings(e));
        if (!e.symbol.empty()) {
            std::filesystem::create_directories(d.Path("m716sym"));
            d.Write("m716sym/" + e.symbol + ".txt", Utf8File(e.symbolRecords));
        }
        return 0;
    }
    // OK, and the exchange file written.
    std::string Confirm() {
        form.Button1Click();
        EXPECT_TRUE(view.closed);
        form.FormClose();
        return dir.Read("JWC_TEMP.TXT");
    }
};

// The figure commands of a written file: their keyword ("" for a segment)
// and their fields as written.
struct Command {
    std::u16string keyword;
    std::vector<std::u16string> fields;
    std::u16string text;  // a text command's text
};

std::vector<Command> FigureCommands(const std::string& written) {
    std::vector<Command> out;
    for (const std::u16string& l : DecodeText(written).lines) {
        Command c;
        std::u16string rest = l;
        const size_t quote = l.find(u" \"");
        if (quote != std::u16string::npos) {
            c.text = l.substr(quote + 2);
            rest = l.substr(0, quote);
        }
        size_t start = 0;
        for (size_t sp; (sp = rest.find(u' ', start)) != std::u16string::npos; start = sp + 1)
            c.fields.push_back(rest.substr(start, sp - start));
        c.fields.push_back(rest.substr(start));
        const bool number = !c.fields[0].empty() && (c.fields[0][0] == u'-' || (c.fields[0][0] >= u'0' && c.fields[0][0] <= u'9'));
        if (!number) {
            c.keyword = c.fields[0];
            c.fields.erase(c.fields.begin());
        }
        if (c.keyword.empty() || c.keyword == u"ci" || c.keyword == u"ch") out.push_back(c);
    }
    return out;
}

std::u16string F(double v) { return FToStr(v); }

// Compares the preview's marks with the file's commands, in the order
// written: every segment, curve and label, as its fields are written, and
// the pane's outlines as the view maps them.
void ExpectSameMarks(const TPreview& p, const std::string& written, const std::string& what) {
    const std::vector<Command> commands = FigureCommands(written);
    const TPreviewShapes& m = p.Marks();
    std::vector<Command> segments, curves, labels;
    for (const Command& c : commands) (c.keyword.empty() ? segments : c.keyword == u"ci" ? curves : labels).push_back(c);

    // Segments: the polylines' consecutive points.
    size_t s = 0, at = 0;
    for (const uint32_t n : m.LineCounts()) {
        for (uint32_t k = 0; k + 1 < n; ++k, ++s) {
            const double* q = &m.LineXY()[(at + k) * 2];
            ASSERT_LT(s, segments.size()) << what;
            const std::vector<std::u16string> want = segments[s].fields;
            EXPECT_EQ((std::vector<std::u16string>{F(q[0]), F(q[1]), F(q[2]), F(q[3])}), want) << what << " segment " << s;
        }
        at += n;
    }
    EXPECT_EQ(s, segments.size()) << what;

    ASSERT_EQ(m.Curves().size(), curves.size()) << what;
    for (size_t k = 0; k < curves.size(); ++k) {
        const TPreviewShapes::Curve& c = m.Curves()[k];
        std::vector<std::u16string> got{F(c.x), F(c.y), F(c.r)};
        if (curves[k].fields.size() > 3) got.insert(got.end(), {F(c.sa), F(c.ea), F(c.h), F(c.ka)});
        EXPECT_EQ(got, curves[k].fields) << what << " curve " << k;
    }

    ASSERT_EQ(m.LabelCount(), labels.size()) << what;
    for (size_t k = 0; k < m.Labels().size(); ++k) {
        const TPreviewShapes::Label& l = m.Labels()[k];
        EXPECT_EQ((std::vector<std::u16string>{F(l.x), F(l.y)}),
                  (std::vector<std::u16string>{labels[k].fields[0], labels[k].fields[1]}))
            << what << " label " << k;
        EXPECT_EQ(l.text, labels[k].text) << what << " label " << k;
    }

    // In the pane: the segments' points mapped, then each curve's points on
    // the mapped curve, the labels at their mapped base points.
    TPanePolylines pane;
    std::vector<TPaneLabel> paneLabels;
    p.MarksToPane(pane, paneLabels);
    size_t point = 0;
    for (size_t k = 0; k < m.LineCounts().size(); ++k) {
        for (uint32_t j = 0; j < m.LineCounts()[k]; ++j, ++point) {
            const TPanePt want = p.view.ToPane(m.LineXY()[point * 2], m.LineXY()[point * 2 + 1]);
            EXPECT_DOUBLE_EQ(pane.pts[point].x, want.x) << what << " point " << point;
            EXPECT_DOUBLE_EQ(pane.pts[point].y, want.y) << what << " point " << point;
        }
    }
    for (size_t k = 0; k < m.Curves().size(); ++k) {
        const TPreviewShapes::Curve& c = m.Curves()[k];
        const uint32_t n = pane.counts[m.LineCounts().size() + k];
        const bool whole = curves[k].fields.size() <= 3 || std::abs(c.ea - c.sa) >= 360;
        EXPECT_GE(n, whole ? 9u : 2u) << what << " curve " << k;
        const double ka = c.ka * 3.141592653589793 / 180;
        for (uint32_t j = 0; j < n; ++j, ++point) {
            const TPanePt d = p.view.ToDrawing(pane.pts[point].x, pane.pts[point].y);
            const double dx = d.x - c.x, dy = d.y - c.y;
            const double u = dx * std::cos(ka) + dy * std::sin(ka), v = -dx * std::sin(ka) + dy * std::cos(ka);
            EXPECT_NEAR(std::hypot(u / c.r, v / (c.r * c.h)), 1, 1e-9) << what << " curve " << k << " point " << j;
        }
    }
    EXPECT_EQ(point, pane.pts.size()) << what;
    ASSERT_EQ(paneLabels.size(), m.Labels().size()) << what;
    for (size_t k = 0; k < paneLabels.size(); ++k) {
        const TPanePt want = p.view.ToPane(m.Labels()[k].x, m.Labels()[k].y);
        EXPECT_DOUBLE_EQ(paneLabels[k].at.x, want.x) << what;
        EXPECT_DOUBLE_EQ(paneLabels[k].at.y, want.y) << what;
    }
}

void ExpectSameCounts(const TJobCounts& a, const TJobCounts& b, const std::string& what) {
    EXPECT_EQ(a.marks, b.marks) << what;
    EXPECT_EQ(a.crossings, b.crossings) << what;
    EXPECT_EQ(a.ends, b.ends) << what;
    EXPECT_EQ(a.segments, b.segments) << what;
    EXPECT_EQ(a.curves, b.curves) << what;
    EXPECT_EQ(a.known, b.known) << what;
    EXPECT_EQ(a.firstNo, b.firstNo) << what;
}

struct MarkCase {
    const char* name;
    TMark mark;
    Entries entries;
};

const MarkCase kMarkCases[] = {
    {"rectangle", TMark::Rectangle, {}},
    {"rectangle 8x3 turned by 30 from corner 0", TMark::Rectangle, {u"8", u"3", u"30", 0, 0, 0}},
    {"rectangle in real-size mm from corner 8", TMark::Rectangle, {u"600", u"300", u"-15", 1, 1, 8}},
    {"rectangle width real, height drawing, corner 2", TMark::Rectangle, {u"500", u"4", u"0", 1, 0, 2}},
    {"circle", TMark::Circle, {}},
    {"circle in real-size mm", TMark::Circle, {u"600", u"600", u"0", 1, 1, 4}},
    {"ellipse turned by 30 from 7", TMark::Circle, {u"8", u"4", u"30", 0, 0, 7}},
    {"ellipse real and drawing from 6", TMark::Circle, {u"500", u"3", u"45", 1, 0, 6}},
};

}  // namespace

// The marks the pane shows are what OK writes, for every mark, angle,
// reference point and unit, with and without numbers, on a first run and on
// a second run over the first one's marks with a line added; the counts are
// the job's.
TEST(Preview, MarksAreTheCommandsOkWrites) {
    for (const MarkCase& m : kMarkCases) {
        for (TPoints points : {TPoints::Crossings, TPoints::Ends, TPoints::Both}) {
            for (bool number : {false, true}) {
                for (bool zusun : {false, true}) {
                    for (bool second : {false, true}) {
                        const std::string what = std::string(m.name) + " points " +
                                                 std::to_string(static_cast<int>(points)) + (number ? " numbered" : "") +
                                                 (zusun ? " bz" : "") + (second ? " second run" : "");
                        const TLaunch launch{points, m.mark, false, number};
                        std::string input = zusun ? "bz\r\n" + kFloorPlan : kFloorPlan;
                        if (second) {
                            Opened first(input, launch, m.entries);
                            input = SecondSelection(input, first.Confirm()) + "-1000 2000 12000 2000\r\n";
                        }
                        Opened shown(input, launch, m.entries);
                        TPreview p(shown.form);
                        p.FitTo(300, 300, kPaneMargin);
                        ASSERT_FALSE(p.Stale()) << what;
                        Opened run(input, launch, m.entries);
                        const std::string written = run.Confirm();
                        ExpectSameMarks(p, written, what);
                        ExpectSameCounts(p.Counts(), run.form.JobCounts, what);
                        if (second) {
                            EXPECT_GT(p.Counts().known, 0) << what;
                        }
                        EXPECT_GT(p.Counts().marks, 0) << what;
                        // Looking first changes nothing OK writes.
                        EXPECT_EQ(shown.Confirm(), written) << what;
                    }
                }
            }
        }
    }
}

// A symbol as the mark: its segments and circles, stretched into ellipses
// and turned, are in the pane as OK writes them, numbered or not, and on a
// second run over them.
TEST(Preview, SymbolMarksAreTheCommandsOkWrites) {
    const std::vector<std::string> pile{"ci 0 0 300", "-300 0 300 0", "0 -300 0 300", "ci 0 0 150 0 90 1 0"};
    const Entries cases[] = {
        {u"600", u"600", u"0", 1, 1, 4, u"P", u"1", "pile", pile},
        {u"8", u"3", u"30", 0, 0, 0, u"P", u"1", "pile", pile},
        {u"900", u"4", u"-123.4", 1, 0, 8, u"P", u"1", "pile", pile},
    };
    for (const Entries& e : cases) {
        for (bool number : {false, true}) {
            for (bool second : {false, true}) {
                const std::string what = ToUtf8(e.width) + " x " + ToUtf8(e.height) + " at " + ToUtf8(e.angle) +
                                         (number ? " numbered" : "") + (second ? " second run" : "");
                const TLaunch launch{TPoints::Crossings, TMark::Symbol, false, number};
                std::string input = kFloorPlan;
                if (second) {
                    Opened first(input, launch, e);
                    input = SecondSelection(input, first.Confirm()) + "-1000 2000 12000 2000\r\n";
                }
                Opened shown(input, launch, e);
                TPreview p(shown.form);
                p.FitTo(300, 300, kPaneMargin);
                ASSERT_FALSE(p.Stale()) << what;
                Opened run(input, launch, e);
                const std::string written = run.Confirm();
                ExpectSameMarks(p, written, what);
                ExpectSameCounts(p.Counts(), run.form.JobCounts, what);
                EXPECT_GT(p.Counts().marks, 0) << what;
                if (second) {
                    EXPECT_GT(p.Counts().known, 0) << what;
                }
                EXPECT_EQ(shown.Confirm(), written) << what;
            }
        }
    }
}

// Another symbol chosen in the dialog: the pane draws it, not the one the
// dialog opened with, and OK writes what the pane showed.
TEST(Preview, AnotherSymbolChosenIsDrawn) {
    const Entries e{u"600", u"600", u"0", 1, 1, 4, u"P", u"1", "pile", {"ci 0 0 300", "-300 0 300 0"}};
    ScratchFolder dir;
    Opened::Write(dir, kFloorPlan, e);
    dir.Write("m716sym/square.txt", Utf8File({"-300 -300 300 -300", "300 -300 300 300"}));
    RecordingView view;
    TForm1 form(dir.ExePath(), view, {TPoints::Crossings, TMark::Symbol});
    form.FormShow();
    TPreview p(form);
    ASSERT_FALSE(p.Stale());
    EXPECT_FALSE(p.Marks().Curves().empty());
    ASSERT_TRUE(form.ChooseSymbol(u"square"));
    ASSERT_TRUE(p.Update());
    EXPECT_TRUE(p.Marks().Curves().empty()) << "the pile's circles are still drawn";
    ASSERT_FALSE(p.Marks().LineCounts().empty());
    form.Button1Click();
    ASSERT_TRUE(view.closed);
    form.FormClose();
    ExpectSameMarks(p, dir.Read("JWC_TEMP.TXT"), "square chosen");
}

// Circles and arcs taking part: their crossings are marked in the pane as
// in the file.
TEST(Preview, CurvesTakingPartAreMarkedAsWritten) {
    for (TMark mark : {TMark::Rectangle, TMark::Circle}) {
        const TLaunch launch{TPoints::Both, mark, true, true};
        Opened shown(kRoundPlan, launch, {});
        TPreview p(shown.form);
        Opened run(kRoundPlan, launch, {});
        const std::string written = run.Confirm();
        ExpectSameMarks(p, written, "round plan");
        ExpectSameCounts(p.Counts(), run.form.JobCounts, "round plan");
        EXPECT_GT(p.Counts().curves, 0);
    }
}

// Entries changed in the dialog: the pane follows each; OK after them
// writes what the last picture showed, and what a dialog opened on those
// entries would write.
TEST(Preview, FollowsTheEntriesAndOkWritesTheLastPicture) {
    const TLaunch launch{TPoints::Crossings, TMark::Rectangle, false, true};
    Opened shown(kFloorPlan, launch, {});
    TPreview p(shown.form);
    p.FitTo(200, 200, kPaneMargin);
    const size_t before = p.Marks().LineXY().size();
    const double x0 = p.Marks().LineXY()[0];

    shown.form.Edit2 = u"12";  // wider
    ASSERT_TRUE(p.Update());
    EXPECT_EQ(p.Marks().LineXY().size(), before);
    EXPECT_NE(p.Marks().LineXY()[0], x0);

    // Not a number yet: the last picture stays, greyed.
    shown.form.Edit3 = u"-";
    EXPECT_FALSE(p.Update());
    EXPECT_TRUE(p.Stale());
    shown.form.Edit3 = u"3";
    shown.form.Edit4 = u"30";
    shown.form.ComboBox3.Select(1);  // the width in real-size mm
    shown.form.ComboBox5.Select(8);
    shown.form.Edit5 = u"K-";
    shown.form.Edit6 = u"7";
    shown.form.ComboBox6.Select(1);
    ASSERT_TRUE(p.Update());
    EXPECT_FALSE(p.Stale());
    EXPECT_EQ(p.Marks().Labels()[0].text.substr(0, 2), u"K-");

    const Entries typed{u"12", u"3", u"30", 1, 0, 8, u"K-", u"7"};
    Opened fresh(kFloorPlan, launch, typed);
    fresh.form.ComboBox6.Select(1);
    const std::string want = fresh.Confirm();
    ExpectSameMarks(p, want, "typed");
    EXPECT_EQ(shown.Confirm(), want);
}

// Entries OK would refuse leave the picture as it was: no size, a first
// number out of range.
TEST(Preview, InvalidEntriesKeepTheLastPicture) {
    const TLaunch launch{TPoints::Crossings, TMark::Rectangle, false, true};
    struct Bad {
        std::u16string TForm1::*edit;
        std::u16string text;
    } const bad[] = {{&TForm1::Edit2, u""}, {&TForm1::Edit2, u"0"}, {&TForm1::Edit3, u"abc"},
                     {&TForm1::Edit3, u"1e-11"}, {&TForm1::Edit6, u"1000000"}, {&TForm1::Edit6, u"-1"},
                     {&TForm1::Edit6, u"1.5"}};
    for (const Bad& b : bad) {
        Opened shown(kFloorPlan, launch, {});
        TPreview p(shown.form);
        const std::vector<double> marks = p.Marks().LineXY();
        const TJobCounts counts = p.Counts();
        shown.form.*b.edit = b.text;
        EXPECT_FALSE(p.Update()) << ToUtf8(b.text);
        EXPECT_TRUE(p.Stale()) << ToUtf8(b.text);
        EXPECT_EQ(p.Marks().LineXY(), marks) << ToUtf8(b.text);
        EXPECT_EQ(p.Counts().marks, counts.marks) << ToUtf8(b.text);
        // OK refuses them as before.
        shown.form.Button1Click();
        EXPECT_FALSE(shown.view.closed) << ToUtf8(b.text);
        EXPECT_EQ(shown.view.messages.size(), 1u) << ToUtf8(b.text);
    }
}

// Which figures take part (dark) and which not (light): dimensions'
// segments, marks already there, and curves unless they take part.
TEST(Preview, FiguresTakingPartAndTheOthers) {
    const std::vector<std::string> input{"0 0 100 0", "0 0 0 100", "z3", "0 50 100 50", "z0",
                                         "ci 50 50 10", "ci 0 0 5 0 90 1 0", "pt 20 20",
                                         // A mark already there: the rectangle of 6 about (100, 100).
                                         "97 97 103 97", "103 97 103 103", "103 103 97 103", "97 103 97 97",
                                         "100 0 100 100", "0 100 100 100"};
    for (bool curves : {false, true}) {
        Opened shown(Utf8File(input), {TPoints::Crossings, TMark::Rectangle, curves, false}, {});
        TPreview p(shown.form);
        TPanePolylines taking, others;
        p.FiguresToPane(taking, others);
        // The four sides of the frame take part; the mark's four sides,
        // the dimension line and the point do not; curves take part with curves.
        const size_t curvesDark = curves ? 2 : 0;
        EXPECT_EQ(taking.counts.size(), 4 + curvesDark) << curves;
        EXPECT_EQ(others.counts.size(), 1u + 1u + 1u + (2 - curvesDark)) << curves;  // dimension, mark, point, curves
        EXPECT_EQ(p.Counts().known, 1) << curves;
        EXPECT_TRUE(p.HasFigures());
        // The frame fits the pane: (0, 0) .. (103, 103) within the margin.
        p.FitTo(220, 220, 10);
        const TPanePt lo = p.view.ToPane(0, 0), hi = p.view.ToPane(103, 103);
        EXPECT_NEAR(lo.x, 10, 1e-9);
        EXPECT_NEAR(hi.x, 210, 1e-9);
        EXPECT_NEAR(lo.y, 210, 1e-9);  // y up
        EXPECT_NEAR(hi.y, 10, 1e-9);
    }
}

// A selection of curves alone is fitted by their true extent: an arc by its
// sweep, a tilted ellipse by its outline, not by centre and radius.
TEST(Preview, CurvesAreFittedByTheirOutline) {
    struct Case {
        const char* record;
        double x0, y0, x1, y1;
    } const cases[] = {
        {"ci 0 0 10", -10, -10, 10, 10},
        {"ci 0 0 10 0 90 1 0", 0, 0, 10, 10},
        {"ci 0 0 10 90 180 1 0", -10, 0, 0, 10},
        {"ci 0 0 10 270 90 1 0", 0, -10, 10, 10},  // through 0 degrees
        {"ci 0 0 10 0 360 0.5 90", -5, -10, 5, 10},
        {"ci 5 5 10 0 360 0.5 0", -5, 2.5, 15, 7.5},
    };
    // Square, wide and tall panes: an extent with x and y swapped fits
    // neither of the last two.
    const int panes[][2] = {{120, 120}, {220, 120}, {120, 220}};
    for (const Case& c : cases) {
        Opened shown(Utf8File({c.record}), {TPoints::Crossings, TMark::Rectangle, true, false}, {});
        TPreview p(shown.form);
        for (const auto& pane : panes) {
            const std::string what = std::string(c.record) + " in " + std::to_string(pane[0]) + " x " +
                                     std::to_string(pane[1]);
            p.FitTo(pane[0], pane[1], 10);
            const double s = std::min((pane[0] - 20) / (c.x1 - c.x0), (pane[1] - 20) / (c.y1 - c.y0));
            EXPECT_NEAR(p.view.Scale(), s, 1e-9) << what;
            const TPanePt lo = p.view.ToPane(c.x0, c.y0), hi = p.view.ToPane(c.x1, c.y1);
            EXPECT_NEAR((lo.x + hi.x) / 2, pane[0] / 2.0, 1e-9) << what;
            EXPECT_NEAR((lo.y + hi.y) / 2, pane[1] / 2.0, 1e-9) << what;
        }
    }
}

TEST(Preview, NoFigureIsSaidInThePane) {
    Opened shown(Utf8File({"hk 0"}), {}, {});
    TPreview p(shown.form);
    EXPECT_FALSE(p.HasFigures());
    EXPECT_EQ(TPreview::EmptyText(), u"図形がありません");
    EXPECT_EQ(p.StatusText(), u"交点：0　作図：0");
}

// The status line: what was found and what will be drawn, by the points
// the launcher chose; the marks already there after them.
TEST(Preview, StatusTextTellsTheCounts) {
    // Two segments crossing at (5, 5), a third meeting the first at its end.
    const std::string input = Utf8File({"0 0 10 10", "0 10 10 0", "10 10 20 10"});
    struct Case {
        TPoints points;
        const char16_t* want;
    } const cases[] = {
        {TPoints::Crossings, u"交点：2　作図：2"},
        {TPoints::Ends, u"端点：6　作図：5"},
        {TPoints::Both, u"交点：2　端点：6　作図：6"},
    };
    for (const Case& c : cases) {
        Opened shown(input, {c.points}, {});
        TPreview p(shown.form);
        EXPECT_EQ(p.StatusText(), c.want) << static_cast<int>(c.points);
    }
    // With a mark of the entries already at (5, 5).
    Opened again(Utf8File({"0 0 10 10", "0 10 10 0", "10 10 20 10", "2 2 8 2", "8 2 8 8", "8 8 2 8", "2 8 2 2"}), {},
                 {});
    TPreview p(again.form);
    // Both crossings are found, as the summary counts them; one is drawn.
    EXPECT_EQ(p.StatusText(), u"交点：2　作図：1　既存：1");
}

namespace {
// Two segments crossing at (5, 5) under an old 6 x 6 rectangle mark; the
// dialog opens on 8 x 8 entries, which do not recognise it.
const std::string kUnderOldMark =
    Utf8File({"0 5 10 5", "5 0 5 10", "2 2 8 2", "8 2 8 8", "8 8 2 8", "2 8 2 2"});
const Entries kEightByEight{u"8", u"8"};

size_t Polylines(const TPreview& p, bool takingPart) {
    TPanePolylines taking, others;
    p.FiguresToPane(taking, others);
    return (takingPart ? taking : others).counts.size();
}
}  // namespace

// Entries that make a figure a mark already there turn it light grey at
// once, and entries that do not turn it dark again.
TEST(Preview, AFigureTheEntriesRecogniseTurnsLightGreyAtOnce) {
    Opened shown(kUnderOldMark, {}, kEightByEight);
    TPreview p(shown.form);
    // The two segments and the rectangle's sides (one polyline) take part.
    EXPECT_EQ(Polylines(p, true), 3u);
    EXPECT_EQ(Polylines(p, false), 0u);
    const std::u16string first = p.StatusText();
    const int version = p.FiguresVersion();
    shown.form.Edit2 = shown.form.Edit3 = u"6";
    ASSERT_TRUE(p.Update());
    EXPECT_EQ(Polylines(p, true), 2u);
    EXPECT_EQ(Polylines(p, false), 1u);
    EXPECT_GT(p.FiguresVersion(), version);
    shown.form.Edit2 = shown.form.Edit3 = u"8";
    ASSERT_TRUE(p.Update());
    EXPECT_EQ(Polylines(p, true), 3u);
    EXPECT_EQ(Polylines(p, false), 0u);
    EXPECT_EQ(p.StatusText(), first);
}

// The points follow the marks the entries recognise: typed to the old
// mark's size, the crossing under it gets no mark, as OK then writes and as
// a dialog opened on those entries shows.
TEST(Preview, PointsFollowTheMarksTheEntriesRecognise) {
    Opened shown(kUnderOldMark, {}, kEightByEight);
    TPreview p(shown.form);
    EXPECT_GT(p.Counts().marks, 0);
    shown.form.Edit2 = shown.form.Edit3 = u"6";
    ASSERT_TRUE(p.Update());
    EXPECT_EQ(p.StatusText(), u"交点：1　作図：0　既存：1");
    Opened fresh(kUnderOldMark, {}, {});
    EXPECT_EQ(TPreview(fresh.form).StatusText(), p.StatusText());
    EXPECT_EQ(shown.Confirm(), fresh.Confirm());
}

// More labels than the pane shows: the first kLabelMax, all counted.
TEST(Preview, LabelsBeyondTheLimitAreCountedNotShown) {
    std::vector<std::string> grid;
    for (int k = 0; k < 20; ++k) {
        grid.push_back(ToUtf8(IToStr(k * 10)) + " -5 " + ToUtf8(IToStr(k * 10)) + " 200");
        grid.push_back("-5 " + ToUtf8(IToStr(k * 10)) + " 200 " + ToUtf8(IToStr(k * 10)));
    }
    Opened shown(Utf8File(grid), {TPoints::Crossings, TMark::Rectangle, false, true}, {});
    TPreview p(shown.form);
    EXPECT_EQ(p.Counts().marks, 400);
    EXPECT_EQ(p.Marks().LabelCount(), 400u);
    EXPECT_EQ(p.Marks().Labels().size(), 300u);
    EXPECT_EQ(p.Marks().Labels()[0].text, u"C1");
}

// Fit, zoom about a point and pan: a point under the cursor stays there,
// a zoom in and out or a pan back and forth returns to the same view, and
// pane and drawing coordinates map back and forth.
TEST(PaneView, FitZoomAndPanAreExactRoundTrips) {
    TPaneView v(300, 200);
    TPaneBox box;
    box.Add(-1500, -1500);
    box.Add(8700, 6900);
    v.Fit(box, 8);
    // The tighter side (height: 184 px for 8400) decides.
    EXPECT_NEAR(v.Scale(), 184.0 / 8400, 1e-15);
    const TPanePt mid = v.ToPane(3600, 2700);
    EXPECT_NEAR(mid.x, 150, 1e-9);
    EXPECT_NEAR(mid.y, 100, 1e-9);
    EXPECT_NEAR(v.ToPane(0, -1500).y, 192, 1e-9);

    const double points[][2] = {{0, 0}, {37.5, 180.25}, {299, 1}, {-50, 400}};
    for (const auto& q : points) {
        TPaneView z = v;
        const TPanePt under = z.ToDrawing(q[0], q[1]);
        z.ZoomAbout(q[0], q[1], 1.25);
        const TPanePt still = z.ToPane(under.x, under.y);
        EXPECT_NEAR(still.x, q[0], 1e-9);
        EXPECT_NEAR(still.y, q[1], 1e-9);
        EXPECT_NEAR(z.Scale(), v.Scale() * 1.25, 1e-15);
        z.ZoomAbout(q[0], q[1], 1 / 1.25);
        const TPanePt back = z.ToPane(1000, 1000), was = v.ToPane(1000, 1000);
        EXPECT_NEAR(back.x, was.x, 1e-9);
        EXPECT_NEAR(back.y, was.y, 1e-9);

        z.Pan(q[0], -q[1]);
        EXPECT_NEAR(z.ToPane(1000, 1000).x, was.x + q[0], 1e-9);
        EXPECT_NEAR(z.ToPane(1000, 1000).y, was.y - q[1], 1e-9);
        z.Pan(-q[0], q[1]);
        EXPECT_NEAR(z.ToPane(1000, 1000).x, was.x, 1e-9);

        const TPanePt d = v.ToDrawing(q[0], q[1]);
        const TPanePt p = v.ToPane(d.x, d.y);
        EXPECT_NEAR(p.x, q[0], 1e-9);
        EXPECT_NEAR(p.y, q[1], 1e-9);
    }
    // A box of one point: centred at one pixel a unit; an empty box changes nothing.
    TPaneBox one;
    one.Add(5, 7);
    TPaneView w(100, 100);
    w.Fit(one, 8);
    EXPECT_EQ(w.Scale(), 1);
    EXPECT_NEAR(w.ToPane(5, 7).x, 50, 1e-12);
    const TPaneView before = w;
    w.Fit(TPaneBox{}, 8);
    EXPECT_TRUE(w == before);
    // Zoom factors that are no zoom change nothing.
    for (double f : {0.0, -2.0, std::nan("")}) {
        TPaneView z = v;
        z.ZoomAbout(10, 10, f);
        EXPECT_TRUE(z == v) << f;
    }
}

// The view is kept while the entries change: only the marks move.
TEST(Preview, TheViewIsKeptWhileTheEntriesChange) {
    Opened shown(kFloorPlan, {}, {});
    TPreview p(shown.form);
    p.FitTo(300, 300, kPaneMargin);
    p.view.ZoomAbout(100, 100, 2);
    const TPaneView zoomed = p.view;
    shown.form.Edit2 = u"20";
    ASSERT_TRUE(p.Update());
    EXPECT_TRUE(p.view == zoomed);
    p.Fit();
    EXPECT_FALSE(p.view == zoomed);
}

// The shapes in pane pixels, figure by figure: a solid's outline closed
// through every corner, a point as a pixel's stroke, a rectangle's sides as
// one polyline, a curve in pieces of about 4 pixels (at least 8 a turn).
TEST(PreviewShapes, EachFigureInPanePixels) {
    TPaneView v(200, 200);
    TPaneBox box;
    box.Add(0, 0);
    box.Add(100, 100);
    v.Fit(box, 0);  // 2 pixels a unit, (0, 0) at (0, 200)
    struct Case {
        const char* name;
        void (*put)(TPreviewShapes&);
        std::vector<std::vector<TPanePt>> want;
    } const cases[] = {
        {"solid of three",
         [](TPreviewShapes& s) {
             const double x[] = {0, 10, 0}, y[] = {0, 0, 10};
             s.Solid(x, y, 3);
         },
         {{{0, 200}, {20, 200}, {0, 180}, {0, 200}}}},
        {"solid of four",
         [](TPreviewShapes& s) {
             const double x[] = {0, 10, 10, 0}, y[] = {0, 0, 10, 10};
             s.Solid(x, y, 4);
         },
         {{{0, 200}, {20, 200}, {20, 180}, {0, 180}, {0, 200}}}},
        {"solid of two",
         [](TPreviewShapes& s) {
             const double x[] = {0, 10}, y[] = {0, 5};
             s.Solid(x, y, 2);
         },
         {{{0, 200}, {20, 190}}}},
        {"point", [](TPreviewShapes& s) { s.Point(10, 10); }, {{{20, 180}, {21, 180}}}},
        {"rectangle's sides",
         [](TPreviewShapes& s) {
             s.Line(0, 0, 5, 0);
             s.Line(5, 0, 5, 5);
             s.Line(5, 5, 0, 5);
             s.Line(0, 5, 0, 0);
         },
         {{{0, 200}, {10, 200}, {10, 190}, {0, 190}, {0, 200}}}},
        {"segments apart",
         [](TPreviewShapes& s) {
             s.Line(0, 0, 5, 0);
             s.Line(0, 5, 5, 5);
         },
         {{{0, 200}, {10, 200}}, {{0, 190}, {10, 190}}}},
    };
    for (const Case& c : cases) {
        TPreviewShapes s;
        c.put(s);
        TPanePolylines out;
        s.ToPane(v, out);
        std::vector<std::vector<TPanePt>> got;
        size_t at = 0;
        for (const uint32_t n : out.counts) {
            got.emplace_back(out.pts.begin() + static_cast<std::ptrdiff_t>(at),
                             out.pts.begin() + static_cast<std::ptrdiff_t>(at + n));
            at += n;
        }
        ASSERT_EQ(got.size(), c.want.size()) << c.name;
        for (size_t k = 0; k < got.size(); ++k) {
            ASSERT_EQ(got[k].size(), c.want[k].size()) << c.name << " polyline " << k;
            for (size_t j = 0; j < got[k].size(); ++j) {
                EXPECT_NEAR(got[k][j].x, c.want[k][j].x, 1e-9) << c.name << " point " << j;
                EXPECT_NEAR(got[k][j].y, c.want[k][j].y, 1e-9) << c.name << " point " << j;
            }
        }
    }
    // Curves: a circle of 100 pixels' radius in pieces of at most 4 pixels,
    // a tiny one still a polygon of 8, a quarter arc a quarter of the pieces.
    struct Curve {
        double r, sa, ea;
        uint32_t least, most;  // points
    } const curves[] = {{50, 0, 360, 158, 200}, {0.5, 0, 360, 9, 9}, {50, 0, 90, 40, 52}};
    for (const Curve& c : curves) {
        TPreviewShapes s;
        s.Arc(50, 50, c.r, c.sa, c.ea, 1, 0);
        TPanePolylines out;
        s.ToPane(v, out);
        ASSERT_EQ(out.counts.size(), 1u) << c.r;
        EXPECT_GE(out.counts[0], c.least) << c.r << " " << c.ea;
        EXPECT_LE(out.counts[0], c.most) << c.r << " " << c.ea;
        for (size_t k = 1; k < out.pts.size(); ++k)
            EXPECT_LE(std::hypot(out.pts[k].x - out.pts[k - 1].x, out.pts[k].y - out.pts[k - 1].y), 4.0) << c.r;
    }
    // A ring, however thin its inner edge, by both its edges; a disc by one.
    for (const double ri : {0.0, 0.5, 3.0}) {
        TPreviewShapes s;
        s.CurvedSolid(u'o', 50, 50, 4, 1, 0, 0, 360, ri);
        EXPECT_EQ(s.Curves().size(), ri > 0 ? 2u : 1u) << ri;
    }
}

namespace {
// A grid of 3 x 3 lines turned by 7 degrees.
std::string TurnedGrid() {
    std::vector<std::string> lines;
    const double c = std::cos(7 * 3.14159265358979323846 / 180), s = std::sin(7 * 3.14159265358979323846 / 180);
    auto seg = [&](double u1, double v1, double u2, double v2) {
        lines.push_back(ToUtf8(FToStr(u1 * c - v1 * s)) + " " + ToUtf8(FToStr(u1 * s + v1 * c)) + " " +
                        ToUtf8(FToStr(u2 * c - v2 * s)) + " " + ToUtf8(FToStr(u2 * s + v2 * c)));
    };
    for (int k = 0; k < 3; ++k) {
        seg(-10, 20 * k, 50, 20 * k);
        seg(20 * k, -10, 20 * k, 50);
    }
    return Utf8File(lines);
}
}  // namespace

// Ticking 線に沿う redraws the pane with the marks turned as OK then
// writes them, and so does another angle; clearing it draws the fixed
// marks again.
TEST(Preview, MarksThatFollowTheLinesAreWhatOkWrites) {
    for (const MarkCase& m : kMarkCases) {
        for (bool second : {false, true}) {
            const std::string what = std::string(m.name) + (second ? " second run" : "");
            std::string input = TurnedGrid();
            if (second) {
                Opened first(input, {}, m.entries);
                first.form.CheckFollow = true;
                input = SecondSelection(input, first.Confirm()) + "-10 5 50 5\r\n";
            }
            const TLaunch launch{TPoints::Crossings, m.mark};
            Opened shown(input, launch, m.entries);
            TPreview p(shown.form);
            p.FitTo(300, 300, kPaneMargin);
            const std::vector<double> fixed = p.Marks().LineXY();
            const size_t fixedCurves = p.Marks().Curves().size();
            shown.form.CheckFollow = true;
            ASSERT_TRUE(p.Update()) << what;
            EXPECT_TRUE(p.Marks().LineXY() != fixed || m.mark == TMark::Circle) << what << ": the pane redrawn";
            Opened run(input, launch, m.entries);
            run.form.CheckFollow = true;
            const std::string written = run.Confirm();
            ExpectSameMarks(p, written, what);
            ExpectSameCounts(p.Counts(), run.form.JobCounts, what);
            EXPECT_GT(p.Counts().marks, 0) << what;
            // Another angle chooses the other lines.
            shown.form.Edit4 = u"95";
            ASSERT_TRUE(p.Update()) << what;
            Opened other(input, launch, m.entries);
            other.form.CheckFollow = true;
            other.form.Edit4 = u"95";
            ExpectSameMarks(p, other.Confirm(), what + " at 95");
            shown.form.CheckFollow = false;
            shown.form.Edit4 = m.entries.angle;
            ASSERT_TRUE(p.Update()) << what;
            EXPECT_EQ(p.Marks().LineXY(), fixed) << what;
            EXPECT_EQ(p.Marks().Curves().size(), fixedCurves) << what;
        }
    }
}

// The status line counts the crossing points a user sees on the plan; the
// job's counts keep every pair that meets.
TEST(Preview, TheStatusLineCountsDistinctCrossingPoints) {
    Opened shown(kFloorPlan, {}, {});
    TPreview p(shown.form);
    EXPECT_EQ(p.StatusText(), u"交点：8　作図：8");
    EXPECT_EQ(p.Counts().crossings, 19);
    // Three segments through one point: one crossing point, three pairs.
    Opened three(Utf8File({"-10 0 10 0", "0 -10 0 10", "-10 -10 10 10"}), {}, {});
    TPreview q(three.form);
    EXPECT_EQ(q.StatusText(), u"交点：1　作図：1");
    EXPECT_EQ(q.Counts().crossings, 3);
}
