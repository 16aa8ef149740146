// Figure commands into a sink: each command hands over its geometry after
// the checks that drop degenerate figures, and nothing reaches the output;
// a sink scope leaves the writer as if nothing had been written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WrittenLines.h"
#include "exchange/SinkScope.h"
#include "helpers/MyFunc.h"

namespace {
// Every call as a line of text: its kind and its numbers.
struct Recorder : TFigureSink {
    // Calls are kept in the order they arrive, so comparing the whole vector checks their order
    // and count as well as their numbers.
    std::vector<std::u16string> calls;
    static std::u16string Of(const char16_t* kind, std::initializer_list<double> v) {
        std::u16string s = kind;
        for (double d : v) s += u" " + FToStr(d);
        return s;
    }
    void Line(double a, double b, double c, double d) override { calls.push_back(Of(u"line", {a, b, c, d})); }
    // Whole circles arrive here too: S_Circle(5, 6, 2) is expected as "arc 5 6 2 0 360 1 0".
    void Arc(double x, double y, double r, double sa, double ea, double h, double ka) override {
        calls.push_back(Of(u"arc", {x, y, r, sa, ea, h, ka}));
    }
    void Point(double x, double y) override { calls.push_back(Of(u"point", {x, y})); }
    // The kind number goes through the same list as the coordinates; a double holds any int32_t
    // exactly, so nothing is lost. The text follows unquoted and unchanged.
    void Text(int32_t no, double x, double y, double dx, double dy, const std::u16string& m) override {
        calls.push_back(Of(u"text", {static_cast<double>(no), x, y, dx, dy}) + u" " + m);
    }
    // The corners come as two parallel arrays of n entries. They are interleaved into x y pairs,
    // so the number of pairs in the line also shows which n was passed.
    void Solid(const double* x, const double* y, int n) override {
        std::u16string s = u"solid";
        for (int k = 0; k < n; ++k) s += u" " + FToStr(x[k]) + u" " + FToStr(y[k]);
        calls.push_back(s);
    }
    // The kind is a single letter set after "s", so the calls read sc, se, so or sg, the same
    // words the written lines use.
    void CurvedSolid(char16_t kind, double x, double y, double r, double h, double ka, double sa, double da,
                     double ri) override {
        calls.push_back(std::u16string(u"s") + kind + Of(u"", {x, y, r, h, ka, sa, da, ri}));
    }
};

struct Case {
    const char* name;
    std::function<void(TJGdata&)> command;
    std::vector<std::u16string> calls;  // what the sink receives
};
}  // namespace

// A case with an empty list is a figure that must be dropped before the sink hears of it. The
// others also fix the reductions, such as a four-point solid with P2 = P3 arriving with three
// corners.
TEST(FigureSink, EachCommandHandsOverItsGeometryAndWritesNothing) {
    const Case cases[] = {
        {"segment", [](TJGdata& g) { g.S_Line(1, 2, 3, 4); }, {u"line 1 2 3 4"}},
        {"segment of no length", [](TJGdata& g) { g.S_Line(1, 2, 1, 2); }, {}},
        {"curve of segments", [](TJGdata& g) {
             // S_PLineSet only collects; the sink hears of the segments when S_PLine runs. It then
             // gets plain lines, without the "pl" and "#" that frame a curve in the output.
             g.S_PLineSet(0, 0, 1, 0);
             g.S_PLineSet(1, 0, 1, 1);
             g.S_PLine();
         }, {u"line 0 0 1 0", u"line 1 0 1 1"}},
        {"circle", [](TJGdata& g) { g.S_Circle(5, 6, 2); }, {u"arc 5 6 2 0 360 1 0"}},
        {"circle of no radius", [](TJGdata& g) { g.S_Circle(5, 6, 0); }, {}},
        {"arc", [](TJGdata& g) { g.S_Arc(5, 6, 2, 10, 80, 0.5, 30); }, {u"arc 5 6 2 10 80 0.5 30"}},
        {"flat arc", [](TJGdata& g) { g.S_Arc(5, 6, 2, 10, 80, 0, 30); }, {}},
        {"point", [](TJGdata& g) { g.S_Ten(1, 1); }, {u"point 1 1"}},
        {"marker point", [](TJGdata& g) { g.S_Mark(1, 1, 2, 0, 3); }, {u"point 1 1"}},
        {"text", [](TJGdata& g) { g.S_Text(0, 1, 2, 1, 0, u"C1"); }, {u"text 0 1 2 1 0 C1"}},
        {"blank text", [](TJGdata& g) { g.S_Text(0, 1, 2, 1, 0, u"  "); }, {}},
        {"dimension", [](TJGdata& g) { g.S_Dim(0, 0, 10, 0, 2, 1, 1, 0, u"10"); },
         {u"line 0 0 10 0", u"text -1 2 1 1 0 10"}},
        {"solid of two", [](TJGdata& g) { g.S_Solid2(0, 0, 1, 1); }, {u"solid 0 0 1 1"}},
        {"solid of three", [](TJGdata& g) { g.S_Solid3(0, 0, 1, 0, 0, 1); }, {u"solid 0 0 1 0 0 1"}},
        {"solid of four", [](TJGdata& g) { g.S_Solid4(0, 0, 1, 0, 1, 1, 0, 1); }, {u"solid 0 0 1 0 1 1 0 1"}},
        {"solid of four as three", [](TJGdata& g) { g.S_Solid4(0, 0, 1, 0, 1, 0, 0, 1); }, {u"solid 0 0 1 0 0 1"}},
        {"circular solid", [](TJGdata& g) { g.S_SolidC(1, 2, 3, 1, 0, 0, 360, 0); }, {u"sc 1 2 3 1 0 0 360 0"}},
        {"elliptic solid", [](TJGdata& g) { g.S_SolidD(1, 2, 3, 0.5, 0, 0, 360, 0); }, {u"se 1 2 3 0.5 0 0 360 0"}},
        {"ring", [](TJGdata& g) { g.S_SolidO(1, 2, 3, 1, 0, 0, 360, 1); }, {u"so 1 2 3 1 0 0 360 1"}},
        {"ring part", [](TJGdata& g) { g.S_SolidG(1, 2, 3, 1, 0, 0, 90, 1); }, {u"sg 1 2 3 1 0 0 90 1"}},
    };
    for (const Case& c : cases) {
        // A new writer and recorder for each case, so that neither buffered segments nor recorded
        // calls carry over into the next one.
        TJGdata g;
        g.S_Init();
        Recorder r;
        // Set directly, without a TSinkScope, so this test covers the hand-over alone. S_Init has
        // already run by then and stays out of what is measured.
        g.t_Sink = &r;
        const Lines written = Written(g, [&] { c.command(g); });
        EXPECT_TRUE(written.empty()) << c.name << ": " << (written.empty() ? "" : ToUtf8(written[0]));
        EXPECT_EQ(r.calls, c.calls) << c.name;
    }
}

// Inside a scope the state commands and figures go nowhere that stays;
// after it the writer writes what it would have written without it.
TEST(FigureSink, ScopeLeavesTheWriterAsItWas) {
    // Both writers get the same commands except for the scope, which only looked goes through;
    // plain is the reference for what the buffer should hold.
    TJGdata plain, looked;
    for (TJGdata* g : {&plain, &looked}) {
        g->S_Init();
        g->S_Col(2, 1);
        g->S_Line(0, 0, 1, 0);
    }
    Recorder r;
    {
        // The scope lasts until the closing brace, so it needs a name: an unnamed temporary would
        // end at its own semicolon and the commands below would reach the buffer.
        const TSinkScope look(looked, r);
        // These are the same values that both writers set after the scope. If the scope left one
        // of them behind as the current state, looked would skip that command later and miss a
        // line that plain has.
        looked.S_LGrp(3);
        looked.S_Lay(4);
        looked.S_Col(5, 1);
        looked.S_Ltp(2, 1);
        looked.S_Wid(7);
        looked.S_Mjs(3, 1, 1, 0, 2, 1);
        looked.S_Font(u"x");
        looked.S_Line(0, 0, 2, 0);
    }
    // Only the figure inside the scope is recorded: state commands make no call, and the segment
    // drawn before the scope went to the buffer.
    EXPECT_EQ(r.calls, (std::vector<std::u16string>{u"line 0 0 2 0"}));
    EXPECT_EQ(looked.t_Sink, nullptr);
    for (TJGdata* g : {&plain, &looked}) {
        g->S_LGrp(3);
        g->S_Lay(4);
        g->S_Col(5, 1);
        g->S_Ltp(2, 1);
        g->S_Wid(7);
        g->S_Mjs(3, 1, 1, 0, 2, 1);
        g->S_Font(u"x");
        // Returns to the colour in force before the scope, after a different one has been set, so
        // a stale remembered colour would show here too.
        g->S_Col(2, 1);
        g->S_Line(0, 0, 3, 0);
    }
    // Compares all that is buffered, including the lines from before the scope, which must have
    // survived it.
    EXPECT_EQ(Buffered(looked), Buffered(plain));
}

// The explicit text size and colour ("cn0 w h d c") one field at a time:
// a scope that changed it puts it back, so the same change after the scope
// is written again.
TEST(FigureSink, ScopePutsBackTheTextSizeField) {
    // Each row differs from the starting S_Mjs(0, 2, 2, 0, 1, 0) in exactly one field, so a field
    // that is not put back cannot be hidden by a change in another.
    struct Case {
        const char* field;
        double w, h, d;
        int32_t col;
    } const cases[] = {{"width", 3, 2, 0, 1}, {"height", 2, 3, 0, 1}, {"spacing", 2, 2, 1, 1}, {"colour", 2, 2, 0, 5}};
    for (const Case& c : cases) {
        TJGdata plain, looked;
        Recorder r;
        for (TJGdata* g : {&plain, &looked}) {
            g->S_Init();
            g->S_Mjs(0, 2, 2, 0, 1, 0);
        }
        {
            const TSinkScope look(looked, r);
            looked.S_Mjs(0, c.w, c.h, c.d, c.col, 0);
        }
        for (TJGdata* g : {&plain, &looked}) g->S_Mjs(0, c.w, c.h, c.d, c.col, 0);
        EXPECT_EQ(Buffered(looked), Buffered(plain)) << c.field;
        // The starting size and the changed one make two lines. Without this check the test would
        // also pass if both writers skipped the change.
        EXPECT_EQ(Buffered(plain).size(), 2u) << c.field;
    }
}

// A font told before the scope and another inside it: after the scope the
// writer knows the host still has the first, so a text asked for in the
// second is written after its font.
TEST(FigureSink, ScopePutsBackTheFontLastTold) {
    TJGdata plain, looked;
    Recorder r;
    for (TJGdata* g : {&plain, &looked}) {
        g->S_Init();
        g->S_Font(u"ＭＳ 明朝");
    }
    {
        const TSinkScope look(looked, r);
        looked.S_Font(u"ＭＳ ゴシック");
        looked.S_Text(0, 0, 0, 1, 0, u"a");
    }
    for (TJGdata* g : {&plain, &looked}) {
        g->S_Font(u"ＭＳ ゴシック");
        g->S_Text(0, 5, 5, 1, 0, u"b");
    }
    EXPECT_EQ(Buffered(looked), Buffered(plain));
    EXPECT_EQ(Buffered(plain)[1], u"cn\"$ＭＳ ゴシック");
}
