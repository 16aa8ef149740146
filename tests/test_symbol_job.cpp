// The symbol mark end to end: the dialog's symbol row, its settings line,
// the refusals, and the job placing a registered pile symbol (a circle with
// a cross and a solid) on the floor plan, numbered or not, then running
// again on the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "RegisterFixture.h"
#include "SvgPathPoints.h"
#include "exchange/SecondSelection.h"
#include "marks/MarkForm.h"
#include "preview/Preview.h"
#include "preview/SvgPicture.h"

namespace {

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::string kFloorPlan = ReadFile(std::filesystem::path(M716_TEST_DATA) / "../../examples/floor-plan/JWC_TEMP.TXT");
const std::string kRoundPlan = ReadFile(std::filesystem::path(M716_TEST_DATA) / "../../examples/round-plan/JWC_TEMP.TXT");

// A pile: a circle of radius 300 with a cross and a filled quarter; its box
// is 600 x 600 about its centre.
const std::string kPile = Utf8File({"ci 0 0 300", "-300 0 300 0", "0 -300 0 300", "sl 0 0 300 0 0 300"});
// A footing: a rectangle 1200 x 800 with its diagonal.
const std::string kFooting =
    Utf8File({"-600 -400 600 -400", "600 -400 600 400", "600 400 -600 400", "-600 400 -600 -400", "-600 -400 600 400"});

const TLaunch kSymbol{TPoints::Crossings, TMark::Symbol};
const TLaunch kNumberedSymbol{TPoints::Crossings, TMark::Symbol, false, true};

// The executable's folder with the symbols registered there.
using SymbolFiles = std::vector<std::pair<std::string, std::string>>;
struct Folder {
    ScratchFolder dir;
    explicit Folder(const SymbolFiles& symbols = {{"杭", kPile}}) {
        if (!symbols.empty()) std::filesystem::create_directories(dir.Path("m716sym"));
        for (const auto& [name, bytes] : symbols) dir.Write("m716sym/" + name + ".txt", bytes);
    }
};

struct Entries {
    std::optional<std::u16string> symbol{};  // chosen by name; else as the dialog opens
    std::optional<std::u16string> width{}, height{}, angle{};
    std::optional<int32_t> ref{};
};

struct Outcome {
    bool closed = false;
    std::vector<std::u16string> messages;
    std::string written;  // the exchange file after the run
    TJobCounts counts;
    std::vector<TTableRow> table;
    std::u16string status;  // the label as the dialog opened
};

Outcome RunIn(Folder& f, const std::string& input, const TLaunch& launch, const Entries& e = {}) {
    f.dir.Write("JWC_TEMP.TXT", input);
    RecordingView view;
    TForm1 form(f.dir.ExePath(), view, launch);
    form.FormShow();
    const std::u16string status = form.LabelM;
    if (e.symbol) {
        EXPECT_TRUE(form.ChooseSymbol(*e.symbol));
    }
    if (e.width) form.Edit2 = *e.width;
    if (e.height) form.Edit3 = *e.height;
    if (e.angle) form.Edit4 = *e.angle;
    if (e.ref) form.ComboBox5.Select(*e.ref);
    form.Button1Click();
    if (!view.closed) form.Button2Click();
    form.FormClose();
    return {view.closed && form.OKflag, view.messages, f.dir.Read("JWC_TEMP.TXT"), form.JobCounts, form.JobTable, status};
}

// The lines of a file written by the job that are not drawing state.
std::vector<std::u16string> FigureLines(const std::string& written) {
    std::vector<std::u16string> out;
    for (const std::u16string& l : DecodeText(written).lines) {
        const bool state = l == u"bz" || l.rfind(u"lg", 0) == 0 || l.rfind(u"ly", 0) == 0 || l.rfind(u"lc", 0) == 0 ||
                           l.rfind(u"lt", 0) == 0 || l.rfind(u"lw", 0) == 0 || l.rfind(u"cn", 0) == 0 ||
                           l.rfind(u"pn", 0) == 0;
        if (!state) out.push_back(l);
    }
    return out;
}

// The figures a file written by the job holds, read back.
struct ReadBack {
    TJGdata g;
    explicit ReadBack(const std::string& written) {
        for (const std::u16string& l : DecodeText(written).lines) g.ReadTempLine(l);
    }
};

std::string WithLine(const std::string& file, const std::string& line) {
    return file + (file.ends_with("\r\n") ? "" : "\r\n") + line + "\r\n";
}

}  // namespace

// The row lists the symbols by name. Opened for the first time the first
// is chosen with its registered size in real-size millimetres; the one
// used last is chosen again with the sizes it was used with; choosing
// another gives its size.
TEST(SymbolJob, TheSymbolRowChoosesASymbolAndItsSize) {
    Folder f({{"杭", kPile}, {"footing", kFooting}, {"broken", "\xEF\xBB\xBFhello\r\n"}});
    f.dir.Write("JWC_TEMP.TXT", kFloorPlan);
    RecordingView view;
    {
        TForm1 form(f.dir.ExePath(), view, kSymbol);
        form.FormShow();
        EXPECT_EQ(form.ComboBox7.Items, (std::vector<std::u16string>{u"footing", u"杭"}));
        EXPECT_EQ(form.ComboBox7.ItemIndex, 0);
        EXPECT_EQ(form.Edit2, u"1200");
        EXPECT_EQ(form.Edit3, u"800");
        EXPECT_EQ(form.ComboBox3.ItemIndex, 1);
        EXPECT_EQ(form.ComboBox4.ItemIndex, 1);
        form.ComboBox7.Select(1);
        form.ComboBox7Change();
        EXPECT_EQ(form.Edit2, u"600");
        EXPECT_EQ(form.Edit3, u"600");
        EXPECT_FALSE(form.ChooseSymbol(u"broken"));
        EXPECT_EQ(form.ComboBox7.ItemIndex, 1);
        // Stretched before OK: the settings keep the sizes and the symbol.
        form.Edit2 = u"900";
        form.Button1Click();
        ASSERT_TRUE(view.closed);
        form.FormClose();
    }
    const std::vector<std::u16string> lines = DecodeText(f.dir.Read("m716.dat")).lines;
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[5], u"900");
    EXPECT_EQ(lines[14], u"杭");
    f.dir.Write("JWC_TEMP.TXT", kFloorPlan);
    TForm1 again(f.dir.ExePath(), view, kSymbol);
    again.FormShow();
    EXPECT_EQ(again.ComboBox7.ItemIndex, 1);
    EXPECT_EQ(again.Edit2, u"900");
    EXPECT_EQ(again.Edit3, u"600");
    // The units it was used with come back too.
    f.dir.Write("m716.dat", Utf8File({"50", "50", "0", "0", "0", "9", "6", "0", "0", "1", "4", "", "1", "0", "杭"}));
    TForm1 drawing(f.dir.ExePath(), view, kSymbol);
    drawing.FormShow();
    EXPECT_EQ(drawing.ComboBox7.ItemIndex, 1);
    EXPECT_EQ(drawing.Edit2, u"9");
    EXPECT_EQ(drawing.ComboBox3.ItemIndex, 0);
    EXPECT_EQ(drawing.ComboBox4.ItemIndex, 1);
    // Without the symbol mark the row is not there.
    TForm1 plain(f.dir.ExePath(), view);
    plain.FormShow();
    EXPECT_TRUE(plain.ComboBox7.Items.empty());
}

// Line 15 holds the symbol's name after the numbering lines (written as
// they would load when numbering was never used); the other marks keep it
// as it stands, and a file that never held it stays as long as it was.
TEST(SymbolJob, TheSymbolIsSettingsLineFifteen) {
    const std::vector<std::string> eleven{"50", "50", "0", "0", "0", "10", "10", "0", "0", "0", "0"};
    auto with = [&](const std::vector<std::string>& tail) { return Appended(eleven, tail); };
    struct Case {
        const char* what;
        std::vector<std::string> before;
        TLaunch launch;
        std::vector<std::string> after;  // lines 12 on
    };
    const TLaunch rectangle{}, numbered{TPoints::Crossings, TMark::Rectangle, false, true};
    const Case cases[] = {
        {"eleven lines, the symbol", eleven, kSymbol, {"", "1", "0", "杭"}},
        {"numbering kept, the symbol", with({"C", "7", "1"}), kSymbol, {"C", "7", "1", "杭"}},
        {"numbered symbol", with({"C", "7", "1", "old"}), kNumberedSymbol, {"C", "7", "1", "杭", "0", "0"}},
        {"rectangle keeps line 15", with({"C", "7", "1", "old"}), rectangle, {"C", "7", "1", "old"}},
        {"numbered rectangle keeps line 15", with({"C", "7", "1", "old"}), numbered, {"C", "7", "1", "old", "0", "0"}},
        {"rectangle, eleven lines", eleven, rectangle, {}},
    };
    for (const Case& c : cases) {
        Folder f;
        f.dir.Write("m716.dat", Utf8File(c.before));
        const Outcome r = RunIn(f, kFloorPlan, c.launch);
        ASSERT_TRUE(r.closed) << c.what;
        const std::vector<std::u16string> lines = DecodeText(f.dir.Read("m716.dat")).lines;
        ASSERT_EQ(lines.size(), 11 + c.after.size()) << c.what;
        for (size_t k = 0; k < c.after.size(); ++k) EXPECT_EQ(ToUtf8(lines[11 + k]), c.after[k]) << c.what << " line " << 12 + k;
    }
}

// No symbol, or one that cannot be read by the time OK is pressed: the user
// is told (naming the file) and nothing is written, the settings neither.
TEST(SymbolJob, WithoutAUsableSymbolNothingIsWritten) {
    {
        Folder none(SymbolFiles{});
        const Outcome r = RunIn(none, kFloorPlan, kSymbol);
        EXPECT_FALSE(r.closed);
        EXPECT_EQ(r.messages, std::vector<std::u16string>{u"記号が登録されていません（m716regist.bat で登録して下さい）"});
        EXPECT_EQ(r.written, kFloorPlan);
        EXPECT_FALSE(none.dir.Exists("m716.dat"));
    }
    for (const bool removed : {true, false}) {
        Folder f;
        f.dir.Write("JWC_TEMP.TXT", kFloorPlan);
        RecordingView view;
        TForm1 form(f.dir.ExePath(), view, kSymbol);
        form.FormShow();
        // The dialog read it as it opened; pressing OK reads it anew when
        // another was chosen.
        f.dir.Write("m716sym/footing.txt", kFooting);
        form.Symbols.push_back({u"footing", 1200, 800});
        form.ComboBox7.Items.push_back(u"footing");
        if (removed) std::filesystem::remove(f.dir.Path("m716sym/footing.txt"));
        else f.dir.Write("m716sym/footing.txt", Utf8File({"ch 0 0 1 0 text only"}));
        ASSERT_TRUE(form.ChooseSymbol(u"footing"));
        form.Button1Click();
        EXPECT_FALSE(view.closed) << removed;
        ASSERT_EQ(view.messages.size(), 1u) << removed;
        EXPECT_NE(view.messages[0].find(u"記号ファイル「" + FromUtf8(f.dir.Path("m716sym/footing.txt").string()) + u"」"),
                  std::u16string::npos)
            << ToUtf8(view.messages[0]);
        form.Button2Click();
        form.FormClose();
        EXPECT_EQ(f.dir.Read("JWC_TEMP.TXT"), kFloorPlan);
        EXPECT_FALSE(f.dir.Exists("m716.dat"));
    }
}

// The pile at every crossing of the floor plan with its registered size,
// in the dialog's line colour, type and width (its solid too, its points
// in the point colour of the line colour): its centre on each crossing.
TEST(SymbolJob, ThePileAtEveryCrossingOfTheFloorPlan) {
    Folder f;
    f.dir.Write("m716.dat", Utf8File({"50", "50", "3", "2", "25", "10", "10", "0", "0", "0", "4"}));
    const Outcome r = RunIn(f, kFloorPlan, kSymbol);
    ASSERT_TRUE(r.closed);
    EXPECT_EQ(r.counts.marks, 8);
    EXPECT_EQ(r.counts.crossings, 19);
    const std::vector<std::u16string> lines = DecodeText(r.written).lines;
    // The state before the first figure: the dialog's colour, type, width.
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::u16string& l) { return l.rfind(u"ci", 0) == 0; });
    const std::vector<std::u16string> state(lines.begin(), first);
    for (const char16_t* want : {u"lc3", u"lt2", u"lw25", u"pn3"})
        EXPECT_NE(std::find(state.begin(), state.end(), want), state.end()) << ToUtf8(want);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::u16string& l) { return l.rfind(u"lc", 0) == 0; }), 1);
    // An SXF colour of the list: the points take the code the lines do.
    {
        Folder sxf;
        sxf.dir.Write("m716.dat", Utf8File({"50", "50", "12", "0", "0", "10", "10", "0", "0", "0", "4"}));
        const std::vector<std::u16string> l = DecodeText(RunIn(sxf, kFloorPlan, kSymbol).written).lines;
        const auto lc = std::find_if(l.begin(), l.end(), [](const std::u16string& x) { return x.rfind(u"lc", 0) == 0; });
        const auto pn = std::find_if(l.begin(), l.end(), [](const std::u16string& x) { return x.rfind(u"pn", 0) == 0; });
        ASSERT_TRUE(lc != l.end() && pn != l.end());
        EXPECT_EQ(pn->substr(2), lc->substr(2));
        EXPECT_NE(lc->substr(2), u"12");
    }
    ReadBack back(r.written);
    ASSERT_EQ(back.g.EntCircN, 8);
    ASSERT_EQ(back.g.EntLineN, 16);
    ASSERT_EQ(back.g.EntSld3N, 8);
    for (int32_t i = 0; i < 8; ++i) {
        const TJwwEntCircle& c = back.g.EntCirc[static_cast<size_t>(i)];
        EXPECT_EQ(c.cr, 300);
        EXPECT_EQ(c.att.Col, 3);
        EXPECT_EQ(back.g.EntSld3[static_cast<size_t>(i)].att.Col, 3);
        // The quarter's corner on the centre, its other corners 300 right and up.
        const TJwwEntSld3& s = back.g.EntSld3[static_cast<size_t>(i)];
        EXPECT_EQ(s.x1, c.cx);
        EXPECT_EQ(s.y1, c.cy);
        EXPECT_EQ(s.x2, c.cx + 300);
        EXPECT_EQ(s.y3, c.cy + 300);
    }
    // The same points as the plain centred rectangles.
    Folder g(SymbolFiles{});
    g.dir.Write("m716.dat", Utf8File({"50", "50", "0", "0", "0", "600", "600", "0", "1", "1", "4"}));
    const Outcome rect = RunIn(g, kFloorPlan, TLaunch{});
    ReadBack rb(rect.written);
    ASSERT_EQ(rb.g.EntLineN, 32);
    for (int32_t i = 0; i < 8; ++i) {
        const TJwwEntLine& bottom = rb.g.EntLine[static_cast<size_t>(4 * i)];
        EXPECT_EQ(back.g.EntCirc[static_cast<size_t>(i)].cx, bottom.x1 + 300) << i;
        EXPECT_EQ(back.g.EntCirc[static_cast<size_t>(i)].cy, bottom.y1 + 300) << i;
    }
}

// Stretched and turned with the bottom left corner on the point: the box
// stands exactly where the rectangle of the same entries stands.
TEST(SymbolJob, StretchedAndTurnedTheBoxIsTheRectangle) {
    const Entries e{u"footing", u"600", u"200", u"30", 0};
    Folder f({{"footing", kFooting}});
    const Outcome s = RunIn(f, kFloorPlan, kSymbol, e);
    ASSERT_TRUE(s.closed);
    Folder g(SymbolFiles{});
    g.dir.Write("m716.dat", Utf8File({"50", "50", "0", "0", "0", "600", "200", "30", "1", "1", "0"}));
    const Outcome r = RunIn(g, kFloorPlan, TLaunch{});
    ASSERT_TRUE(r.closed);
    ReadBack sym(s.written), rect(r.written);
    ASSERT_EQ(sym.g.EntLineN, 5 * 8);
    ASSERT_EQ(rect.g.EntLineN, 4 * 8);
    for (int32_t m = 0; m < 8; ++m)
        for (int32_t k = 0; k < 4; ++k) {
            const TJwwEntLine& a = sym.g.EntLine[static_cast<size_t>(5 * m + k)];
            const TJwwEntLine& b = rect.g.EntLine[static_cast<size_t>(4 * m + k)];
            EXPECT_NEAR(a.x1, b.x1, 1e-9) << m << " " << k;
            EXPECT_NEAR(a.y1, b.y1, 1e-9) << m << " " << k;
            EXPECT_NEAR(a.x2, b.x2, 1e-9) << m << " " << k;
            EXPECT_NEAR(a.y2, b.y2, 1e-9) << m << " " << k;
        }
}

// Numbered: each pile followed by its label on the top right corner of its
// box, in reading order; the table has a row a pile.
TEST(SymbolJob, NumberedPilesAndTheirTable) {
    Folder f;
    f.dir.Write("m716.dat", Utf8File({"50", "50", "0", "0", "0", "10", "10", "0", "0", "0", "4", "P", "1", "0"}));
    const Outcome r = RunIn(f, kFloorPlan, kNumberedSymbol);
    ASSERT_TRUE(r.closed);
    ASSERT_EQ(r.counts.marks, 8);
    ASSERT_EQ(r.table.size(), 8u);
    ReadBack back(r.written);
    ASSERT_EQ(back.g.EntTextN, 8);
    for (int32_t i = 0; i < 8; ++i) {
        const TJwwEntText& t = back.g.EntText[static_cast<size_t>(i)];
        const TTableRow& row = r.table[static_cast<size_t>(i)];
        EXPECT_EQ(t.st, u"P" + IToStr(i + 1));
        EXPECT_EQ(row.no, i + 1);
        EXPECT_EQ(t.x1, row.x + 300) << i;
        EXPECT_EQ(t.y1, row.y + 300) << i;
        // The pile of that row is centred on its point.
        EXPECT_EQ(back.g.EntCirc[static_cast<size_t>(i)].cx, row.x) << i;
        EXPECT_EQ(back.g.EntCirc[static_cast<size_t>(i)].cy, row.y) << i;
    }
}

namespace {
struct Placing {
    const char* name;
    Entries entries;
};
const Placing kPlacings[] = {
    {"the pile as registered", {}},
    {"the pile stretched and turned", {u"杭", u"900", u"400", u"30", 7}},
    {"the footing turned by -123.4", {u"footing", std::nullopt, std::nullopt, u"-123.4", 2}},
};
}  // namespace

// Run, rebuild the selection, run again: every pile is recognised, nothing
// is drawn twice; a line added gets marks only where it adds points.
TEST(SymbolJob, ASecondRunRecognisesEveryMark) {
    for (const Placing& p : kPlacings) {
        for (TPoints points : {TPoints::Crossings, TPoints::Ends, TPoints::Both}) {
            for (bool curves : {false, true}) {
                for (bool number : {false, true}) {
                    const std::string what = std::string(p.name) + " points " +
                                             std::to_string(static_cast<int>(points)) + (curves ? " curves" : "") +
                                             (number ? " numbered" : "");
                    const TLaunch launch{points, TMark::Symbol, curves, number};
                    const std::string plan = curves ? kRoundPlan : kFloorPlan;
                    Folder f({{"杭", kPile}, {"footing", kFooting}});
                    const Outcome first = RunIn(f, plan, launch, p.entries);
                    ASSERT_TRUE(first.closed) << what;
                    ASSERT_GT(first.counts.marks, 0) << what;
                    const int32_t marked = first.counts.marks + first.counts.known;
                    // The dialog opens on the symbol and sizes the first run used.
                    const std::string again = SecondSelection(plan, first.written);
                    const Outcome second = RunIn(f, again, launch);
                    EXPECT_EQ(second.counts.known, marked) << what;
                    EXPECT_EQ(second.counts.marks, 0) << what;
                    EXPECT_TRUE(FigureLines(second.written).empty()) << what;
                    EXPECT_NE(second.status.find(u"　既存：" + IToStr(marked)), std::u16string::npos)
                        << what << " " << ToUtf8(second.status);
                    if (number) continue;
                    const std::string line = "-1000 2000 12000 2000";
                    const Outcome full = RunIn(f, WithLine(plan, line), launch);
                    const Outcome added = RunIn(f, WithLine(again, line), launch);
                    EXPECT_EQ(added.counts.known, marked) << what;
                    EXPECT_EQ(added.counts.marks, full.counts.marks - first.counts.marks) << what;
                    EXPECT_GT(added.counts.marks, 0) << what;
                }
            }
        }
    }
}

// The marks of another symbol, or of the same one at another size, are
// ordinary figures: their crossings get piles of their own.
TEST(SymbolJob, MarksOfAnotherSymbolOrSizeAreNotKnown) {
    Folder f({{"杭", kPile}, {"footing", kFooting}});
    const Outcome piles = RunIn(f, kFloorPlan, kSymbol, {u"杭"});
    const std::string again = SecondSelection(kFloorPlan, piles.written);
    struct Case {
        const char* what;
        Entries entries;
    };
    const Case cases[] = {
        {"another symbol", {u"footing", u"600", u"600"}},
        {"1e-6 larger", {u"杭", u"600.000001", u"600"}},
        {"another angle", {u"杭", u"600", u"600", u"1"}},
    };
    for (const Case& c : cases) {
        const Outcome r = RunIn(f, again, kSymbol, c.entries);
        EXPECT_EQ(r.counts.known, 0) << c.what;
        EXPECT_GT(r.counts.marks, 8) << c.what;
    }
}

// Three symbols of one size: the dialog opens on one, the user chooses a
// second and then a third; the marks recognised are the third's, in the
// pane as the dialog looks and in what OK writes.
TEST(SymbolJob, ChoosingAnotherSymbolOfTheSameSizeRecognisesItsMarks) {
    const std::string square = Utf8File({"-300 -300 300 -300", "300 -300 300 300", "300 300 -300 300", "-300 300 -300 -300"});
    const std::string diamond = Utf8File({"0 -300 300 0", "300 0 0 300", "0 300 -300 0", "-300 0 0 -300"});
    Folder f({{"a", square}, {"b", kPile}, {"c", diamond}});
    const Outcome piles = RunIn(f, kFloorPlan, kSymbol, {u"b"});
    ASSERT_GT(piles.counts.marks, 0);
    RunIn(f, kFloorPlan, kSymbol, {u"a"});  // the dialog now opens on a
    f.dir.Write("JWC_TEMP.TXT", SecondSelection(kFloorPlan, piles.written));
    RecordingView view;
    TForm1 form(f.dir.ExePath(), view, kSymbol);
    form.FormShow();
    ASSERT_EQ(form.ComboBox7.ItemIndex, 0);
    TMarkJob job;
    for (const char16_t* name : {u"c", u"b"}) {
        ASSERT_TRUE(form.ChooseSymbol(name));
        ASSERT_TRUE(form.EntriesTyped(job));
        EXPECT_EQ(form.PreviewKnown(job).points.size(), name[0] == u'b' ? static_cast<size_t>(piles.counts.marks) : 0u)
            << ToUtf8(name);
    }
    form.Button1Click();
    ASSERT_TRUE(view.closed);
    form.FormClose();
    EXPECT_EQ(form.JobCounts.known, piles.counts.marks);
    EXPECT_EQ(form.JobCounts.marks, 0);
}

namespace {
// Points in the frame of the mark's rectangle (centre c, turned by an
// degrees): all inside the w x h rectangle, and reaching each of its sides.
void ExpectFillsTheRectangle(const std::vector<XY>& pts, XY c, double an, double w, double h, const std::string& what) {
    ASSERT_FALSE(pts.empty()) << what;
    const double t = an * 3.14159265358979323846 / 180;
    double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
    for (const XY& p : pts) {
        const double dx = p.x - c.x, dy = p.y - c.y;
        const double u[2] = {std::cos(t) * dx + std::sin(t) * dy, -std::sin(t) * dx + std::cos(t) * dy};
        for (int k = 0; k < 2; ++k) lo[k] = std::min(lo[k], u[k]), hi[k] = std::max(hi[k], u[k]);
    }
    constexpr double kInside = 1e-6, kReach = 0.02;  // the outlines are polygons on the curve
    EXPECT_GE(lo[0], -w / 2 - kInside) << what;
    EXPECT_LE(hi[0], w / 2 + kInside) << what;
    EXPECT_GE(lo[1], -h / 2 - kInside) << what;
    EXPECT_LE(hi[1], h / 2 + kInside) << what;
    EXPECT_LT(lo[0], -w / 2 + kReach) << what;
    EXPECT_GT(hi[0], w / 2 - kReach) << what;
    EXPECT_LT(lo[1], -h / 2 + kReach) << what;
    EXPECT_GT(hi[1], h / 2 - kReach) << what;
}
}  // namespace

// A sector solid spans "da" from "sa" everywhere: registered, its box is
// that of the quarter from 30 degrees (tilted by 20: from 50 to 140);
// placed stretched and turned (the map shifts its angles), the record the
// job writes, the pane's outline and the SVG picture all fill the mark's
// rectangle and stay inside it.
TEST(SymbolJob, ASectorSolidSpansItsAngleFromItsStartEverywhere) {
    Folder f(SymbolFiles{});
    const Registration r(f.dir, Utf8File({"sc 0 0 10 1 20 30 90 0"}), u"扇");
    ASSERT_TRUE(r.view.closed);
    const double deg = 3.14159265358979323846 / 180;
    EXPECT_NEAR(r.form.SymbolW, 10 * (std::cos(50 * deg) - std::cos(140 * deg)), 1e-9);
    EXPECT_NEAR(r.form.SymbolH, 10, 1e-9);  // the centre .. the top at 90

    f.dir.Write("JWC_TEMP.TXT", Utf8File({"-50 0 50 0", "0 -50 0 50"}));
    RecordingView view;
    TForm1 form(f.dir.ExePath(), view, kSymbol);
    form.FormShow();
    ASSERT_TRUE(form.ChooseSymbol(u"扇"));
    const double w = 20, h = 8, an = 45;  // stretched unevenly, turned
    form.Edit2 = FToStr(w);
    form.Edit3 = FToStr(h);
    form.Edit4 = FToStr(an);
    form.ComboBox3.Select(0);
    form.ComboBox4.Select(0);
    form.ComboBox5.Select(4);

    TPreview p(form);
    p.FitTo(300, 300, kPaneMargin);
    ASSERT_EQ(p.Marks().Curves().size(), 1u);
    TPanePolylines pane;
    std::vector<TPaneLabel> labels;
    p.MarksToPane(pane, labels);
    // The pane draws a sector's arc; its centre is the sector's corner.
    std::vector<XY> shown{{p.Marks().Curves()[0].x, p.Marks().Curves()[0].y}};
    for (const TPanePt& q : pane.pts) {
        const TPanePt d = p.view.ToDrawing(q.x, q.y);
        shown.push_back({d.x, d.y});
    }
    ExpectFillsTheRectangle(shown, {0, 0}, an, w, h, "the pane");

    form.Button1Click();
    ASSERT_TRUE(view.closed);
    form.FormClose();
    const ReadBack placed(f.dir.Read("JWC_TEMP.TXT"));
    ASSERT_EQ(placed.g.EntSldCN, 1);
    const TJwwEntSldC& s = placed.g.EntSldC[0];
    std::vector<XY> record{{s.cx, s.cy}};
    for (int k = 0; k <= 720; ++k) {
        const double t = (s.sa + s.da * k / 720) * deg, ka = s.ka * deg;
        const double u = s.cr * std::cos(t), v = s.cr * s.he * std::sin(t);
        record.push_back({s.cx + u * std::cos(ka) - v * std::sin(ka), s.cy + u * std::sin(ka) + v * std::cos(ka)});
    }
    ExpectFillsTheRectangle(record, {0, 0}, an, w, h, "the record written");
    ExpectFillsTheRectangle(FilledPathPoints(DrawSvg({{&placed.g, ""}})), {0, 0}, an, w, h, "the picture");
}
