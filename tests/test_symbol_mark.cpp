// The symbol mark at one point: where the symbol's figures go (against the
// placing formula worked out here, not the code's map), where its label
// stands, and which figures of a selection are the marks an earlier run drew.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WrittenLines.h"
#include "exchange/FigureExtent.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"
#include "marks/KnownMarks.h"
#include "marks/MarkForm.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A store of figures read from record lines, as the reader reads a file.
struct Figures {
    TJGdata g;
    TMarkSymbol symbol;
    explicit Figures(const std::vector<std::u16string>& lines) {
        for (const std::u16string& l : lines) g.ReadTempLine(l);
        FiguresExtent(g, symbol.box);
        symbol.figures = &g;
    }
};

struct Seg {
    double x1, y1, x2, y2;
};

std::vector<Seg> SegmentsOf(const Lines& lines) {
    TJGdata g;
    for (const std::u16string& l : lines) g.ReadTempLine(l);
    std::vector<Seg> out;
    for (int32_t i = 0; i < g.EntLineN; ++i) {
        const TJwwEntLine& s = g.EntLine[static_cast<size_t>(i)];
        out.push_back({s.x1, s.y1, s.x2, s.y2});
    }
    return out;
}

// q of the symbol (box centre m, box bw x bh) for a mark w x h turned by
// `an` with reference position kt on p: P + R(an)·(S·(q - m) - c), c the
// reference position of the w x h box from its centre.
void Expected(double qx, double qy, double mx, double my, double bw, double bh, double w, double h, double an,
              int32_t kt, double px, double py, double& x, double& y) {
    const double sx = w / bw, sy = h / bh;
    const double cx = (kt % 3 - 1) * w / 2, cy = (kt / 3 - 1) * h / 2;
    const double u = sx * (qx - mx) - cx, v = sy * (qy - my) - cy;
    const double a = an * kPi / 180;
    x = px + std::cos(a) * u - std::sin(a) * v;
    y = py + std::sin(a) * u + std::cos(a) * v;
}

}  // namespace

// Every reference position, three angles, the box stretched evenly and
// unevenly: each end of each segment where the formula puts it, in the
// symbol's order. The symbol's box is off its origin (centre (1, 1)), so a
// map that forgot the centre fails too.
TEST(SymbolMark, EveryEndLandsWhereTheFormulaPutsIt) {
    Figures tri({u"-3 -1 5 -1", u"5 -1 1 3", u"1 3 -3 -1"});  // box 8 x 4 about (1, 1)
    const double px = 12.5, py = -7.25;
    struct Size {
        double w, h;
    };
    for (const Size size : {Size{16, 8}, Size{6, 10}, Size{0.001, 2500}}) {
        for (const double an : {0.0, 30.0, -123.4}) {
            for (int32_t kt = 0; kt <= 8; ++kt) {
                const TMarkForm form{size.w, size.h, an, kt, TMark::Symbol, &tri.symbol};
                TJGdata out;
                const std::vector<Seg> got = SegmentsOf(Written(out, [&] { PutMark(out, form, px, py); }));
                const std::string what = "w " + std::to_string(size.w) + " h " + std::to_string(size.h) + " an " +
                                         std::to_string(an) + " kt " + std::to_string(kt);
                ASSERT_EQ(got.size(), 3u) << what;
                const double tol = 1e-9 * (1 + std::max({size.w, size.h, std::fabs(px), std::fabs(py)}));
                for (int32_t i = 0; i < 3; ++i) {
                    const TJwwEntLine& q = tri.g.EntLine[static_cast<size_t>(i)];
                    double x1, y1, x2, y2;
                    Expected(q.x1, q.y1, 1, 1, 8, 4, size.w, size.h, an, kt, px, py, x1, y1);
                    Expected(q.x2, q.y2, 1, 1, 8, 4, size.w, size.h, an, kt, px, py, x2, y2);
                    const Seg& s = got[static_cast<size_t>(i)];
                    EXPECT_NEAR(s.x1, x1, tol) << what << " segment " << i;
                    EXPECT_NEAR(s.y1, y1, tol) << what << " segment " << i;
                    EXPECT_NEAR(s.x2, x2, tol) << what << " segment " << i;
                    EXPECT_NEAR(s.y2, y2, tol) << what << " segment " << i;
                }
            }
        }
    }
}

// An axis of no extent (a single straight line) takes the other axis's
// factor; an axis with extent keeps its own.
TEST(SymbolMark, AnAxisOfNoExtentTakesTheOtherAxissFactor) {
    struct Case {
        const char* what;
        std::vector<std::u16string> lines;
        double w, h, sx, sy;
    };
    const Case cases[] = {
        {"horizontal line", {u"-2 0 2 0"}, 8, 5, 2, 2},
        {"vertical line", {u"3 -1 3 4"}, 7, 10, 2, 2},
        {"within 1e-10 of flat", {u"-2 0 2 0.00000000001"}, 8, 5, 2, 2},
        {"1e-10 wide: no extent", {u"0 -1 0.0000000001 1"}, 7, 10, 5, 5},
        {"1e-10 high: no extent", {u"-1 0 1 0.0000000001"}, 10, 7, 5, 5},
        {"a box", {u"-2 -1 2 1"}, 8, 5, 2, 2.5},
        // Never registered: a symbol of no extent keeps its size.
        {"a point alone", {u"pt 1 2"}, 8, 5, 1, 1},
    };
    for (const Case& c : cases) {
        Figures f(c.lines);
        const TFigureMap map = SymbolMapAt(TMarkForm{c.w, c.h, 0, 4, TMark::Symbol, &f.symbol}, 0, 0);
        EXPECT_DOUBLE_EQ(map.sx, c.sx) << c.what;
        EXPECT_DOUBLE_EQ(map.sy, c.sy) << c.what;
    }
    // The single line stretched along its length, centred on the point.
    Figures line({u"-2 0 2 0"});
    TJGdata out;
    const TMarkForm form{8, 5, 90, 4, TMark::Symbol, &line.symbol};
    const std::vector<Seg> got = SegmentsOf(Written(out, [&] { PutMark(out, form, 10, 20); }));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_NEAR(got[0].x1, 10, 1e-12);
    EXPECT_NEAR(got[0].y1, 16, 1e-12);
    EXPECT_NEAR(got[0].x2, 10, 1e-12);
    EXPECT_NEAR(got[0].y2, 24, 1e-12);
}

// The label goes on the top right corner of the box the symbol is stretched
// into, as a rectangle's: never on the mark, whatever the symbol holds.
TEST(SymbolMark, TheLabelCornerIsTheRectangles) {
    Figures pile({u"ci 0 0 300", u"-300 0 300 0", u"0 -300 0 300"});
    for (const double an : {0.0, 30.0, -123.4}) {
        for (int32_t kt = 0; kt <= 8; ++kt) {
            const TMarkForm symbol{600, 400, an, kt, TMark::Symbol, &pile.symbol};
            const TMarkForm rectangle{600, 400, an, kt, TMark::Rectangle};
            double sx, sy, rx, ry, px, py;
            LabelCorner(symbol, 5, 7, sx, sy);
            LabelCorner(rectangle, 5, 7, rx, ry);
            EXPECT_EQ(sx, rx) << an << " " << kt;
            EXPECT_EQ(sy, ry) << an << " " << kt;
            TJGdata out;
            PutMarkForLabel(out, symbol, 5, 7, px, py);
            EXPECT_EQ(px, rx);
            EXPECT_EQ(py, ry);
        }
    }
}

// A symbol mark without figures draws nothing (and never crashes).
TEST(SymbolMark, NoFiguresNoCommands) {
    TJGdata out;
    const TMarkForm none{6, 6, 0, 4, TMark::Symbol, nullptr};
    EXPECT_TRUE(Written(out, [&] { PutMark(out, none, 1, 2); }).empty());
    EXPECT_TRUE(FindKnownMarks(out, none).points.empty());
}

namespace {

// The selection: the marks the job writes at `points`, read back, and the
// `extra` lines after them.
struct Selection {
    TJGdata g;
    Selection(const TMarkForm& form, const std::vector<T1pField>& points, const std::vector<std::u16string>& extra = {},
              const std::vector<std::u16string>& before = {}) {
        for (const std::u16string& l : before) g.ReadTempLine(l);
        TJGdata out;
        for (const T1pField& p : points) PutMark(out, form, p.x, p.y);
        for (const std::u16string& l : Buffered(out)) g.ReadTempLine(l);
        for (const std::u16string& l : extra) g.ReadTempLine(l);
    }
};

int32_t Count(const std::vector<bool>& v) { return static_cast<int32_t>(std::count(v.begin(), v.end(), true)); }

}  // namespace

// The marks the entries would draw are found at their points, in the order
// of their first figures, and all their figures with them; what differs in
// any figure is no mark.
TEST(SymbolMark, KnownMarksAreAllTheirFiguresAtOnePoint) {
    Figures pile({u"ci 0 0 300", u"-300 0 300 0", u"0 -300 0 300", u"ci 0 0 100 0 180 1 0"});
    const TMarkForm form{600, 400, 30, 1, TMark::Symbol, &pile.symbol};
    const std::vector<T1pField> at{{100, 200, 0}, {-5000, 12.5, 0}, {3456789.25, -2345678.5, 0}};
    {
        Selection s(form, at, {u"0 0 1000 1000"});
        const TKnownMarks k = FindKnownMarks(s.g, form);
        ASSERT_EQ(k.points.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(k.points[i].x, at[i].x, 1e-8) << i;
            EXPECT_NEAR(k.points[i].y, at[i].y, 1e-8) << i;
        }
        EXPECT_EQ(Count(k.lines), 6);  // the extra segment is no part
        EXPECT_FALSE(k.lines.back());
        EXPECT_EQ(Count(k.arcs), 6);   // the ellipse and the half ellipse
    }
    struct Case {
        const char* what;
        std::vector<std::u16string> extra;  // after the three marks
        TMarkForm other;                    // looked for instead
        int32_t known;
    };
    TMarkForm larger = form, turned = form, moved = form, rectangle = form;
    larger.w = 600.001;
    turned.an = 31;
    moved.kt = 4;
    rectangle.mark = TMark::Rectangle;
    const Case cases[] = {
        {"the same entries", {}, form, 3},
        {"another width", {}, larger, 0},
        {"another angle", {}, turned, 0},
        // The reference point moves the marks' points, not their figures.
        {"another reference point", {}, moved, 3},
        {"the rectangle of the box", {}, rectangle, 0},
    };
    for (const Case& c : cases) {
        Selection s(form, at, c.extra);
        EXPECT_EQ(static_cast<int32_t>(FindKnownMarks(s.g, c.other).points.size()), c.known) << c.what;
    }
}

// One figure short, or one of them a dimension: no mark. Reversed segments,
// other attributes and a mark drawn twice: one mark, all figures its own.
TEST(SymbolMark, AMarkIsEveryFigureOfTheSymbol) {
    Figures pile({u"-300 0 300 0", u"0 -300 0 300", u"ci 0 0 300"});
    const TMarkForm form{6, 6, 0, 4, TMark::Symbol, &pile.symbol};
    // The job's figures at (10, 20): the two segments and the circle.
    const std::vector<std::u16string> segH{u"7 20 13 20"}, segV{u"10 17 10 23"}, circle{u"ci 10 20 3"};
    auto with = [](std::initializer_list<std::vector<std::u16string>> parts) {
        std::vector<std::u16string> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    struct Case {
        const char* what;
        std::vector<std::u16string> lines;
        int32_t known, lines_, circles;
    };
    const Case cases[] = {
        {"all three", with({segH, segV, circle}), 1, 2, 1},
        {"in another order, a segment reversed", with({circle, {u"10 23 10 17"}, segH}), 1, 2, 1},
        {"other colour, type and layer", with({{u"lc3", u"lt2", u"ly5"}, segH, segV, circle}), 1, 2, 1},
        {"drawn twice", with({segH, segV, circle, segH, circle}), 1, 3, 2},
        {"the circle missing", with({segH, segV}), 0, 0, 0},
        {"a segment missing", with({segH, circle}), 0, 0, 0},
        {"a segment a dimension", with({segH, circle, {u"z3"}, segV}), 0, 0, 0},
        {"a segment 1e-6 off", with({segH, circle, {u"10 17.000001 10 23"}}), 0, 0, 0},
    };
    for (const Case& c : cases) {
        TJGdata g;
        for (const std::u16string& l : c.lines) g.ReadTempLine(l);
        const TKnownMarks k = FindKnownMarks(g, form);
        EXPECT_EQ(static_cast<int32_t>(k.points.size()), c.known) << c.what;
        EXPECT_EQ(Count(k.lines), c.lines_) << c.what;
        EXPECT_EQ(Count(k.circles), c.circles) << c.what;
        if (c.known == 1) {
            EXPECT_NEAR(k.points[0].x, 10, 1e-12) << c.what;
            EXPECT_NEAR(k.points[0].y, 20, 1e-12) << c.what;
        }
    }
}

// Texts are part of the mark by place, direction and text; the points of
// the marks come in the order of their first figures in the file, whichever
// figure is met first.
TEST(SymbolMark, TextsCountAndTheOrderIsTheFilesOrder) {
    Figures tag({u"-300 0 300 0", u"ci 0 0 300", u"ch 0 0 1 0 P"});
    const TMarkForm form{6, 6, 0, 4, TMark::Symbol, &tag.symbol};
    auto written = [&](double x, double y) {
        TJGdata out;
        return Written(out, [&] { PutMark(out, form, x, y); });
    };
    const Lines a = written(10, 20), b = written(50, 60);
    auto pick = [](const Lines& lines, const char16_t* head) {
        Lines out;
        for (const std::u16string& l : lines)
            if (l.rfind(head, 0) == 0) out.push_back(l);
        return out;
    };
    // A's circle, B's segment, circle and text, A's text and segment: B's
    // segment is met first, A's first figure comes first.
    auto segment = [](const Lines& lines) {
        Lines out;
        for (const std::u16string& l : lines)
            if (!l.empty() && (l[0] == u'-' || (l[0] >= u'0' && l[0] <= u'9'))) out.push_back(l);
        return out;
    };
    TJGdata g;
    for (const Lines& part : {pick(a, u"ci"), segment(b), pick(b, u"ci"), pick(b, u"ch"), pick(a, u"ch"), segment(a)})
        for (const std::u16string& l : part) g.ReadTempLine(l);
    ASSERT_EQ(g.EntTextN, 2);
    const TKnownMarks k = FindKnownMarks(g, form);
    ASSERT_EQ(k.points.size(), 2u);
    EXPECT_NEAR(k.points[0].x, 10, 1e-12);
    EXPECT_NEAR(k.points[1].x, 50, 1e-12);

    // Another text, or the text turned: no mark.
    for (const char16_t* other : {u"ch 10 20 1 0 Q", u"ch 10 20 0 1 P", u"ch 10.5 20 1 0 P"}) {
        TJGdata h;
        for (const Lines& part : {segment(a), pick(a, u"ci"), Lines{other}})
            for (const std::u16string& l : part) h.ReadTempLine(l);
        EXPECT_TRUE(FindKnownMarks(h, form).points.empty()) << ToUtf8(other);
    }
}

// The segments of each curve go out framed by "pl" and "#", one block a
// curve: a block is closed before a plain segment and before the next curve.
TEST(SymbolMark, EachCurveIsABlockOfItsOwn) {
    Figures f({u"pl", u"0 0 1 0", u"1 0 1 1", u"#", u"pl", u"2 0 3 0", u"3 0 3 1", u"#", u"0 2 3 2"});
    ASSERT_EQ(f.g.EntLineN, 5);
    const TMarkForm form{3, 2, 0, 4, TMark::Symbol, &f.symbol};
    TJGdata out;
    Lines shape;
    for (const std::u16string& l : Written(out, [&] { PutMark(out, form, 0, 0); })) {
        if (l == u"pl" || l == u"#") shape.push_back(l);
        else if (!l.empty() && (l[0] == u'-' || (l[0] >= u'0' && l[0] <= u'9'))) shape.push_back(u"-");
    }
    EXPECT_EQ(shape, (Lines{u"pl", u"-", u"-", u"#", u"pl", u"-", u"-", u"#", u"-"}));
}

// Every size field of a curve or ring counts: one of them other than the
// symbol's placed one makes the figure no part of a mark (so the point gets
// its symbol); the same fields are the mark.
TEST(SymbolMark, EverySizeFieldOfACurveCounts) {
    Figures f({u"-300 0 300 0", u"ci 0 0 300 10 200 0.5 20", u"so 0 0 200 0.8 15 30 90 100"});
    const TMarkForm form{600, 400, 30, 4, TMark::Symbol, &f.symbol};
    struct Case {
        const char* what;
        void (*change)(TJGdata&);
    } const cases[] = {
        {"as placed", [](TJGdata&) {}},
        {"arc radius", [](TJGdata& g) { g.EntArc[0].cr += 0.01; }},
        {"arc start", [](TJGdata& g) { g.EntArc[0].sa += 0.01; }},
        {"arc end", [](TJGdata& g) { g.EntArc[0].ea += 0.01; }},
        {"arc flatness", [](TJGdata& g) { g.EntArc[0].he += 0.01; }},
        {"arc tilt", [](TJGdata& g) { g.EntArc[0].ka += 0.01; }},
        {"ring radius", [](TJGdata& g) { g.EntSldO[0].cr += 0.01; }},
        {"ring flatness", [](TJGdata& g) { g.EntSldO[0].he += 0.01; }},
        {"ring tilt", [](TJGdata& g) { g.EntSldO[0].ka += 0.01; }},
        {"ring start", [](TJGdata& g) { g.EntSldO[0].sa += 0.01; }},
        {"ring sweep", [](TJGdata& g) { g.EntSldO[0].da += 0.01; }},
        {"ring inner radius", [](TJGdata& g) { g.EntSldO[0].ri += 0.01; }},
    };
    for (const Case& c : cases) {
        Selection s(form, {{10, 20, 0}});
        ASSERT_EQ(s.g.EntArcN, 1) << c.what;
        ASSERT_EQ(s.g.EntSldON, 1) << c.what;
        c.change(s.g);
        EXPECT_EQ(FindKnownMarks(s.g, form).points.size(), &c == cases ? 1u : 0u) << c.what;
    }
}
