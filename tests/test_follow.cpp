// Marks that follow the lines, end to end through the dialog: each mark is
// turned by the direction of a figure through its point, the angle entry
// choosing which. The expected marks come from a computation of their own:
// the directions from the fixture's geometry, the rule written out again
// here, and each mark as the fixed-angle job draws it with that angle typed
// (on two short segments crossing at its point).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "exchange/SecondSelection.h"
#include "helpers/MyFunc.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string Num(double v) { return ToUtf8(FToStr(v)); }
std::string Seg(double x1, double y1, double x2, double y2) {
    return Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2);
}

struct Kind {
    const char* name;
    TMark mark;
    std::u16string width, height;
    int32_t ref;
    bool number = false;
};

const Kind kKinds[] = {
    {"rectangle", TMark::Rectangle, u"4", u"2", 0},
    {"square at its centre", TMark::Rectangle, u"3", u"3", 4},
    {"circle", TMark::Circle, u"3", u"3", 0},
    {"ellipse", TMark::Circle, u"4", u"2", 1},
    {"symbol", TMark::Symbol, u"4", u"2", 2},
    {"numbered rectangle", TMark::Rectangle, u"4", u"2", 0, true},
};

// A triangle, so that every turn shows.
const std::string kTriangle = Utf8File({"0 0 10 0", "10 0 0 5", "0 5 0 0"});

struct Outcome {
    std::string written;
    TJobCounts counts;
};

// The dialog opened on `input`, the entries typed, OK.
// With `table` (and a numbered kind) the coordinate table is drawn too.
Outcome RunOn(const std::string& input, const Kind& k, TPoints points, bool curves, double angle, bool follow,
              bool table = false) {
    ScratchFolder dir;
    dir.Write("JWC_TEMP.TXT", input);
    std::filesystem::create_directories(dir.Path("m716sym"));
    dir.Write("m716sym/tri.txt", kTriangle);
    dir.Write("m716.dat", Utf8File({"50", "50", "0", "0", "0", "1", "1", "0", "0", "0", "0", "C", "1", "0", "tri",
                                    follow ? "1" : "0", table ? "1" : "0"}));
    RecordingView view;
    TForm1 form(dir.ExePath(), view, TLaunch{points, k.mark, curves, k.number});
    form.FormShow();
    EXPECT_EQ(form.CheckFollow, follow);
    form.Edit2 = k.width;
    form.Edit3 = k.height;
    form.Edit4 = FToStr(angle);
    form.ComboBox5.Select(k.ref);
    form.Button1Click();
    EXPECT_TRUE(view.closed) << k.name;
    form.FormClose();
    return {dir.Read("JWC_TEMP.TXT"), form.JobCounts};
}

// The figure lines of a written file (no drawing state).
std::vector<std::u16string> Figures(const std::string& written) {
    std::vector<std::u16string> out;
    for (const std::u16string& l : DecodeText(written).lines) {
        const bool state = l == u"bz" || l == u"hq" || l.rfind(u"lg", 0) == 0 || l.rfind(u"ly", 0) == 0 ||
                           l.rfind(u"lc", 0) == 0 || l.rfind(u"lt", 0) == 0 || l.rfind(u"lw", 0) == 0 ||
                           l.rfind(u"cn", 0) == 0 || l.rfind(u"pn", 0) == 0;
        if (!state) out.push_back(l);
    }
    return out;
}

// The same figure line within 1e-9 on every number; a label's text is not
// compared (its number depends on the other points).
bool SameLine(const std::u16string& a, const std::u16string& b) {
    auto words = [](const std::u16string& s) {
        std::vector<std::u16string> w;
        size_t at = 0;
        while (at < s.size()) {
            if (s[at] == u'"') break;
            const size_t end = std::min(s.find(u' ', at), s.size());
            if (end > at) w.push_back(s.substr(at, end - at));
            at = end + 1;
        }
        return w;
    };
    const auto wa = words(a), wb = words(b);
    if (wa.size() != wb.size()) return false;
    for (size_t k = 0; k < wa.size(); ++k) {
        if (wa[k] == wb[k]) continue;
        const double x = StrToF(wa[k]), y = StrToF(wb[k]);
        if (!(std::fabs(x - y) <= 1e-9 * (1 + std::fabs(x)))) return false;
    }
    return true;
}

// The rule written out again: the candidates d and d + 180 in [0, 360),
// the nearest to the entry the shorter way round, of a tie the smaller.
double Rule(const std::vector<double>& directions, double entry) {
    double best = 0, bestApart = 1e300;
    for (const double d : directions) {
        for (double c : {d, d + 180}) {
            c -= 360 * std::floor(c / 360);
            double apart = std::fmod(std::fabs(c - entry), 360);
            apart = std::min(apart, 360 - apart);
            if (apart < bestApart - 1e-9 || (std::fabs(apart - bestApart) <= 1e-9 && c < best)) {
                if (apart < bestApart) bestApart = apart;
                best = c;
            }
        }
    }
    return best;
}

struct Expected {
    double x, y, angle;
};

// The mark at (x, y) as the fixed-angle job draws it with `angle` typed.
std::vector<std::u16string> FixedMark(const Kind& k, const Expected& e) {
    const std::string cross =
        Utf8File({"hq", Seg(e.x - 0.5, e.y, e.x + 0.5, e.y), Seg(e.x, e.y - 0.5, e.x, e.y + 0.5)});
    return Figures(RunOn(cross, k, TPoints::Crossings, false, e.angle, false).written);
}

// Every mark written is the fixed job's mark of one expected point, each
// point's once.
void ExpectMarks(const std::string& written, const Kind& k, const std::vector<Expected>& want, const std::string& what) {
    const std::vector<std::u16string> got = Figures(written);
    ASSERT_FALSE(want.empty()) << what;
    std::vector<std::vector<std::u16string>> marks;
    for (const Expected& e : want) marks.push_back(FixedMark(k, e));
    const size_t n = marks[0].size();
    ASSERT_GT(n, 0u) << what;
    ASSERT_EQ(got.size(), n * want.size()) << what;
    std::vector<bool> used(want.size(), false);
    for (size_t at = 0; at < got.size(); at += n) {
        bool found = false;
        for (size_t m = 0; m < marks.size() && !found; ++m) {
            if (used[m]) continue;
            bool same = true;
            for (size_t j = 0; j < n && same; ++j) same = SameLine(got[at + j], marks[m][j]);
            if (same) used[m] = found = true;
        }
        EXPECT_TRUE(found) << what << ": no expected mark is " << ToUtf8(got[at]);
    }
}

// A grid of 4 x 4 lines `s` apart turned by `turn` about the origin, and its
// crossings with the directions through them.
struct Drawing {
    std::vector<std::string> lines;
    std::vector<Expected> points;  // angle: unused
    std::vector<std::vector<double>> directions;
    std::string File() const {
        std::vector<std::string> all{"hq"};
        all.insert(all.end(), lines.begin(), lines.end());
        return Utf8File(all);
    }
};

Drawing TurnedGrid(double turn, double s) {
    Drawing d;
    const double c = std::cos(turn * kPi / 180), sn = std::sin(turn * kPi / 180);
    auto at = [&](double u, double v, double& x, double& y) { x = u * c - v * sn, y = u * sn + v * c; };
    for (int j = 0; j < 4; ++j) {
        double x1, y1, x2, y2;
        at(-s, j * s, x1, y1), at(4 * s, j * s, x2, y2);
        d.lines.push_back(Seg(x1, y1, x2, y2));
        at(j * s, -s, x1, y1), at(j * s, 4 * s, x2, y2);
        d.lines.push_back(Seg(x1, y1, x2, y2));
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double x, y;
            at(i * s, j * s, x, y);
            d.points.push_back({x, y, 0});
            d.directions.push_back({turn, turn + 90});
        }
    return d;
}

std::vector<Expected> WithAngles(const Drawing& d, double entry) {
    std::vector<Expected> out = d.points;
    for (size_t k = 0; k < out.size(); ++k) out[k].angle = Rule(d.directions[k], entry);
    return out;
}

const double kEntries[] = {0, 90, 45, -123.4};

TEST(FollowJob, ATurnedGridsMarksLieAlongItsLines) {
    for (const double turn : {7.0, 33.3, 0.0}) {
        const Drawing grid = TurnedGrid(turn, 10);
        for (const Kind& k : kKinds) {
            for (const double entry : kEntries) {
                const std::string what = std::string(k.name) + " turn " + Num(turn) + " entry " + Num(entry);
                const Outcome r = RunOn(grid.File(), k, TPoints::Crossings, false, entry, true);
                EXPECT_EQ(r.counts.marks, 16) << what;
                ExpectMarks(r.written, k, WithAngles(grid, entry), what);
            }
        }
    }
}

// 12 radial lines and 4 rings about the origin (two circles, two arcs of
// 300 degrees): with curves taking part every mark follows the ring.
TEST(FollowJob, ARadialGridsMarksFollowTheArcs) {
    Drawing d;
    for (int k = 0; k < 12; ++k) {
        const double a = 30 * k * kPi / 180;
        d.lines.push_back(Seg(5 * std::cos(a), 5 * std::sin(a), 45 * std::cos(a), 45 * std::sin(a)));
    }
    d.lines.insert(d.lines.end(), {"ci 0 0 10", "ci 0 0 20", "ci 0 0 30 -15 285 1 0", "ci 0 0 40 -100 200 1 0"});
    auto covers = [](int ring, int deg) {
        if (ring == 30) return deg <= 270;
        if (ring == 40) return deg <= 180 || deg >= 270;
        return true;
    };
    for (const int ring : {10, 20, 30, 40})
        for (int k = 0; k < 12; ++k) {
            if (!covers(ring, 30 * k)) continue;
            const double a = 30 * k * kPi / 180;
            d.points.push_back({ring * std::cos(a), ring * std::sin(a), 0});
            d.directions.push_back({30.0 * k + 90});
        }
    const Kind& rect = kKinds[0];
    for (const double entry : kEntries) {
        const Outcome r = RunOn(d.File(), rect, TPoints::Crossings, true, entry, true);
        EXPECT_EQ(r.counts.marks, static_cast<int32_t>(d.points.size())) << entry;
        ExpectMarks(r.written, rect, WithAngles(d, entry), "radial entry " + Num(entry));
    }
}

TEST(FollowJob, AtTheEndsOfSegmentsRunningEveryWay) {
    Drawing d;
    for (int k = 0; k < 24; ++k) {
        const double a = 15 * k * kPi / 180, x = 100.0 * k;
        d.lines.push_back(Seg(x, 0, x + 10 * std::cos(a), 10 * std::sin(a)));
        d.points.push_back({x, 0, 0});
        d.points.push_back({x + 10 * std::cos(a), 10 * std::sin(a), 0});
        d.directions.push_back({15.0 * k});
        d.directions.push_back({15.0 * k});
    }
    for (const Kind& k : {kKinds[0], kKinds[2]})
        for (const double entry : kEntries) {
            const Outcome r = RunOn(d.File(), k, TPoints::Ends, false, entry, true);
            ExpectMarks(r.written, k, WithAngles(d, entry), std::string(k.name) + " ends entry " + Num(entry));
        }
}

TEST(FollowJob, ThreeLinesThroughOnePointTheEntryPicksTheNearest) {
    Drawing d;
    for (const double deg : {10.0, 70.0, 130.0}) {
        const double a = deg * kPi / 180;
        d.lines.push_back(Seg(-10 * std::cos(a), -10 * std::sin(a), 10 * std::cos(a), 10 * std::sin(a)));
    }
    const struct {
        double entry, want;
    } cases[] = {{12, 10}, {65, 70}, {135, 130}, {200, 190}, {255, 250}, {-45, 310}};
    for (const auto& c : cases) {
        const Outcome r = RunOn(d.File(), kKinds[0], TPoints::Crossings, false, c.entry, true);
        EXPECT_EQ(r.counts.marks, 1);
        ExpectMarks(r.written, kKinds[0], {{0, 0, c.want}}, "entry " + Num(c.entry));
    }
}

// A segment across a turned ellipse: at both crossings the mark follows the
// ellipse's tangent (from its implicit equation), not the segment.
TEST(FollowJob, AnEllipsesTangentTurnsItsMarks) {
    const double a = 20, b = 10, tilt = 30 * kPi / 180, y0 = 1;
    Drawing d;
    d.lines = {"ci 0 0 20 0 360 0.5 30", "-30 1 30 1"};
    // (x, y0) in the ellipse's frame: u = x c + y0 s, v = -x s + y0 c.
    const double c = std::cos(tilt), s = std::sin(tilt);
    const double A = c * c / (a * a) + s * s / (b * b), B = 2 * y0 * c * s * (1 / (a * a) - 1 / (b * b)),
                 C = y0 * y0 * (s * s / (a * a) + c * c / (b * b)) - 1;
    for (const double sign : {-1.0, 1.0}) {
        const double x = (-B + sign * std::sqrt(B * B - 4 * A * C)) / (2 * A);
        const double u = x * c + y0 * s, v = -x * s + y0 * c;
        const double gu = u / (a * a), gv = v / (b * b);
        const double nx = gu * c - gv * s, ny = gu * s + gv * c;
        d.points.push_back({x, y0, 0});
        d.directions.push_back({std::atan2(nx, -ny) * 180 / kPi});
    }
    for (const double entry : kEntries) {
        const Outcome r = RunOn(d.File(), kKinds[0], TPoints::Crossings, true, entry, true);
        ExpectMarks(r.written, kKinds[0], WithAngles(d, entry), "ellipse entry " + Num(entry));
    }
}

std::string WithLines(const std::string& file, const std::vector<std::string>& lines) {
    std::string out = file;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// The same entries on the result draw nothing; a line added through marked
// points leaves those marks alone and marks only the new points.
TEST(FollowJob, TheSecondRunDrawsOnlyWhatIsMissing) {
    for (const double spacing : {10.0, 4.0}) {
        const Drawing grid = TurnedGrid(7, spacing);
        // Through the crossings (0, 0) and (2, 1), between others elsewhere.
        const double along = 7 + std::atan2(1, 2) * 180 / kPi;
        const double c = std::cos(along * kPi / 180), s = std::sin(along * kPi / 180), r = spacing * 6;
        const std::string diagonal = Seg(-r * c, -r * s, r * c, r * s);
        for (const Kind& k : kKinds) {
            Kind mark = k;
            // Spacing 4: a mark of 4 x 4 from its corner, whose far corner is the next point.
            if (spacing == 4) mark.width = mark.height = u"4";
            for (const double entry : {0.0, -123.4}) {
                const std::string what = std::string(k.name) + " spacing " + Num(spacing) + " entry " + Num(entry);
                const std::string plan = grid.File();
                const Outcome first = RunOn(plan, mark, TPoints::Crossings, false, entry, true);
                ASSERT_EQ(first.counts.marks, 16) << what;
                const std::string again = SecondSelection(plan, first.written);
                const Outcome second = RunOn(again, mark, TPoints::Crossings, false, entry, true);
                EXPECT_EQ(second.counts.known, 16) << what;
                EXPECT_EQ(second.counts.marks, 0) << what;
                EXPECT_TRUE(Figures(second.written).empty()) << what;

                const Outcome full = RunOn(WithLines(plan, {diagonal}), mark, TPoints::Crossings, false, entry, true);
                const Outcome added = RunOn(WithLines(again, {diagonal}), mark, TPoints::Crossings, false, entry, true);
                EXPECT_EQ(added.counts.known, 16) << what;
                EXPECT_EQ(added.counts.marks, full.counts.marks - 16) << what;
                EXPECT_GT(added.counts.marks, 0) << what;
                const Outcome third =
                    RunOn(SecondSelection(WithLines(again, {diagonal}), added.written), mark, TPoints::Crossings,
                          false, entry, true);
                EXPECT_EQ(third.counts.marks, 0) << what;
            }
        }
    }
}

// The coordinate table a numbered run drew beside its marks is recognised
// when the marks follow, as when they do not: its lines make no marks.
TEST(FollowJob, TheSecondRunLeavesTheDrawnTableAlone) {
    const Kind numbered = kKinds[5];
    ASSERT_TRUE(numbered.number);
    const std::string plan = TurnedGrid(7, 10).File();
    for (const bool follow : {true, false}) {
        const Outcome first = RunOn(plan, numbered, TPoints::Crossings, false, 0, follow, true);
        ASSERT_EQ(first.counts.marks, 16) << follow;
        ASSERT_EQ(first.counts.tableRows, 16) << follow;
        const Outcome second = RunOn(SecondSelection(plan, first.written), numbered, TPoints::Crossings, false, 0,
                                     follow, true);
        EXPECT_EQ(second.counts.known, 16) << follow;
        EXPECT_EQ(second.counts.marks, 0) << follow;
        EXPECT_TRUE(Figures(second.written).empty()) << follow;
    }
}

// The box ticked after the dialog opened without it: the marks that follow
// are recognised then, in the preview and by OK, not those of the fixed
// angle the dialog opened with (and back when it is cleared).
TEST(FollowJob, TickingTheBoxRecognisesTheMarksThatFollow) {
    const Kind& k = kKinds[0];
    const std::string plan = TurnedGrid(7, 10).File();
    const std::string again = SecondSelection(plan, RunOn(plan, k, TPoints::Crossings, false, 0, true).written);
    ScratchFolder dir;
    dir.Write("JWC_TEMP.TXT", again);
    dir.Write("m716.dat", Utf8File({"50", "50", "0", "0", "0", "4", "2", "0", "0", "0", "0", "C", "1", "0", "", "0"}));
    RecordingView view;
    TForm1 form(dir.ExePath(), view);
    form.FormShow();
    ASSERT_FALSE(form.CheckFollow);
    TMarkJob job;
    ASSERT_TRUE(form.EntriesTyped(job));
    EXPECT_TRUE(form.PreviewKnown(job).points.empty()) << "the fixed angle recognises none";
    form.CheckFollow = true;
    ASSERT_TRUE(form.EntriesTyped(job));
    EXPECT_EQ(form.PreviewKnown(job).points.size(), 16u);
    form.CheckFollow = false;
    ASSERT_TRUE(form.EntriesTyped(job));
    EXPECT_TRUE(form.PreviewKnown(job).points.empty());
    form.CheckFollow = true;
    form.Button1Click();
    form.FormClose();
    EXPECT_EQ(form.JobCounts.known, 16);
    EXPECT_EQ(form.JobCounts.marks, 0);
}

// A rectangle of the mark's size at a grid point: a mark when it lies along
// the grid, an ordinary figure when turned by an angle no line there gives.
TEST(FollowJob, AFigureTurnedByNoDirectionOfItsPointIsOrdinary) {
    const Drawing grid = TurnedGrid(7, 10);
    const Expected p = grid.points[5];
    const Kind& k = kKinds[0];
    for (const double turn : {7.0, 97.0, 20.0}) {
        const std::vector<std::u16string> mark = FixedMark(k, {p.x, p.y, turn});
        std::vector<std::string> lines;
        for (const std::u16string& l : mark) lines.push_back(ToUtf8(l));
        const Outcome r = RunOn(WithLines(grid.File(), lines), k, TPoints::Crossings, false, 0, true);
        EXPECT_EQ(r.counts.known, turn == 20.0 ? 0 : 1) << turn;
        if (turn != 20.0) EXPECT_EQ(r.counts.marks, 15) << turn;
        else EXPECT_GT(r.counts.marks, 16) << turn;  // its sides cross the grid
    }
}

// Without the box the angle entry turns every mark, as before.
TEST(FollowJob, WithoutTheBoxEveryMarkTakesTheEntry) {
    const Drawing grid = TurnedGrid(33.3, 10);
    std::vector<Expected> want = grid.points;
    for (Expected& e : want) e.angle = 12.5;
    const Outcome r = RunOn(grid.File(), kKinds[0], TPoints::Crossings, false, 12.5, false);
    ExpectMarks(r.written, kKinds[0], want, "fixed");
}

// Line 16 holds the box (1 on, 0 off; missing: off), after lines 12 to 15
// written as they would load when they were never used; a file that never
// held it and a box never ticked leave the file as long as it was.
TEST(FollowJob, TheBoxIsSettingsLineSixteen) {
    const std::vector<std::string> eleven{"50", "50", "0", "0", "0", "10", "10", "0", "0", "0", "0"};
    auto with = [&](const std::vector<std::string>& tail) { return Appended(eleven, tail); };
    struct Case {
        const char* what;
        std::vector<std::string> before;
        bool shown;                      // the box as the dialog opens
        std::optional<bool> ticked;      // what the user makes of it
        std::vector<std::string> after;  // lines 12 on
    };
    const Case cases[] = {
        {"eleven lines, untouched", eleven, false, std::nullopt, {}},
        {"eleven lines, ticked", eleven, false, true, {"", "1", "0", "", "1"}},
        {"numbering kept, ticked", with({"C", "7", "1"}), false, true, {"C", "7", "1", "", "1"}},
        {"symbol kept, ticked", with({"C", "7", "1", "杭"}), false, true, {"C", "7", "1", "杭", "1"}},
        {"on, untouched", with({"C", "7", "1", "杭", "1"}), true, std::nullopt, {"C", "7", "1", "杭", "1"}},
        {"on, cleared", with({"C", "7", "1", "杭", "1"}), true, false, {"C", "7", "1", "杭", "0"}},
        {"off stays written", with({"", "1", "0", "", "0"}), false, std::nullopt, {"", "1", "0", "", "0"}},
        {"not a 1 is off", with({"", "1", "0", "", "yes"}), false, std::nullopt, {"", "1", "0", "", "0"}},
    };
    for (const Case& c : cases) {
        ScratchFolder dir;
        dir.Write("JWC_TEMP.TXT", Utf8File({"-10 0 10 0", "0 -10 0 10"}));
        dir.Write("m716.dat", Utf8File(c.before));
        RecordingView view;
        TForm1 form(dir.ExePath(), view);
        form.FormShow();
        EXPECT_EQ(form.CheckFollow, c.shown) << c.what;
        if (c.ticked) form.CheckFollow = *c.ticked;
        form.Button1Click();
        form.FormClose();
        const std::vector<std::u16string> lines = DecodeText(dir.Read("m716.dat")).lines;
        ASSERT_EQ(lines.size(), 11 + c.after.size()) << c.what;
        for (size_t k = 0; k < c.after.size(); ++k)
            EXPECT_EQ(ToUtf8(lines[11 + k]), c.after[k]) << c.what << " line " << 12 + k;
    }
}

}  // namespace
