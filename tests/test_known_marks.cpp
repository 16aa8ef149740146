// Recognising the marks of an earlier run among the selected figures: marks
// drawn as the job draws them and read back through the exchange-file
// records (15 digits), against the entries of the second run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "geometry/MyFuncGeometry.h"
#include "marks/KnownMarks.h"
#include "marks/MarkTolerance.h"

namespace {

using Lines = std::vector<std::u16string>;

// The mark's figures at p, as the job writes them: sides c0-c2, c2-c8,
// c8-c6, c6-c0; a circle, or the whole ellipse when w and h differ.
Lines DrawMark(const TMarkForm& f, double px, double py) {
    TJGdata g;
    if (f.mark == TMark::Circle) {
        double cx, cy;
        RefCorner(f.kt, 4, px, py, f.w, f.h, f.an, cx, cy);
        if (f.w == f.h) g.S_Circle(cx, cy, f.w / 2);
        else g.S_Arc(cx, cy, f.w / 2, 0, 360, f.h / f.w, f.an);
    } else {
        const int32_t c[5] = {0, 2, 8, 6, 0};
        for (int k = 0; k < 4; ++k) {
            double x1, y1, x2, y2;
            RefCorner(f.kt, c[k], px, py, f.w, f.h, f.an, x1, y1);
            RefCorner(f.kt, c[k + 1], px, py, f.w, f.h, f.an, x2, y2);
            g.S_Line(x1, y1, x2, y2);
        }
    }
    Lines out;
    for (int32_t i = 0; i < g.t_MemN; ++i) out.push_back(g.t_Mem[static_cast<size_t>(i)]);
    return out;
}

// "x1 y1 x2 y2" as "x2 y2 x1 y1".
std::u16string Reversed(const std::u16string& side) {
    const size_t a = side.find(u' '), b = side.find(u' ', a + 1);
    return side.substr(b + 1) + u" " + side.substr(0, b);
}

void Append(Lines& to, const Lines& more) { to.insert(to.end(), more.begin(), more.end()); }

std::unique_ptr<TJGdata> Read(const Lines& lines) {
    auto g = std::make_unique<TJGdata>();
    for (const std::u16string& l : lines) g->ReadTempLine(l);
    return g;
}

size_t Count(const std::vector<bool>& v) { return static_cast<size_t>(std::count(v.begin(), v.end(), true)); }

size_t Recognised(const TKnownMarks& k) { return Count(k.lines) + Count(k.circles) + Count(k.arcs); }

constexpr TMarkForm kRect{4, 2, 0, 0, TMark::Rectangle};
constexpr TMarkForm kCircle{3, 3, 0, 0, TMark::Circle};
constexpr TMarkForm kEllipse{4, 2, 0, 0, TMark::Circle};

TMarkForm With(TMarkForm f, double an, int32_t kt) {
    f.an = an;
    f.kt = kt;
    return f;
}

// Every mark, turned or not, at every reference point, at small and at
// large coordinates: its figures are recognised, the grid's segment is not,
// and the points come back in file order.
TEST(KnownMarks, EveryMarkAtEveryReferencePoint) {
    const TMarkForm forms[] = {kRect, kCircle, kEllipse};
    const double points[][4] = {{1.5, 2.25, 101.5, -7.75}, {1234567.891, -987654.321, 1234600.5, -987600.25}};
    for (const TMarkForm& base : forms) {
        for (double an : {0.0, 30.0, -123.456789}) {
            for (int32_t kt = 0; kt <= 8; ++kt) {
                for (const auto& p : points) {
                    const TMarkForm f = With(base, an, kt);
                    Lines file{u"lc3"};
                    // The segment the points lie on, between two marks.
                    file.push_back(FToStr(p[0]) + u" " + FToStr(p[1]) + u" " + FToStr(p[2]) + u" " + FToStr(p[3]));
                    Append(file, DrawMark(f, p[2], p[3]));
                    Append(file, DrawMark(f, p[0], p[1]));
                    const auto g = Read(file);
                    const TKnownMarks k = FindKnownMarks(*g, f);
                    const std::string what = "mark " + std::to_string(static_cast<int>(f.mark)) + " w " +
                                             std::to_string(f.w) + " an " + std::to_string(an) + " kt " +
                                             std::to_string(kt) + " at " + std::to_string(p[0]);
                    ASSERT_EQ(k.lines.size(), static_cast<size_t>(g->EntLineN)) << what;
                    ASSERT_EQ(k.circles.size(), static_cast<size_t>(g->EntCircN)) << what;
                    ASSERT_EQ(k.arcs.size(), static_cast<size_t>(g->EntArcN)) << what;
                    EXPECT_FALSE(k.lines[0]) << what;
                    EXPECT_EQ(Recognised(k), f.mark == TMark::Rectangle ? 8u : 2u) << what;
                    ASSERT_EQ(k.points.size(), 2u) << what;
                    // The mark at the segment's end came first in the file. The
                    // points carry the file's 15 digits: within 1e-10 only
                    // at small coordinates.
                    EXPECT_TRUE(MarkSamePoint(k.points[0].x, k.points[0].y, p[2], p[3])) << what;
                    EXPECT_TRUE(MarkSamePoint(k.points[1].x, k.points[1].y, p[0], p[1])) << what;
                }
            }
        }
    }
}

// Whatever order the sides come in, whichever way each runs, whatever
// attributes and curve they carry.
TEST(KnownMarks, SidesInAnyOrderAndDirectionWithAnyAttributes) {
    const TMarkForm f = With(kRect, 30, 4);
    Lines sides = DrawMark(f, 10, 20);
    ASSERT_EQ(sides.size(), 4u);
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        std::shuffle(sides.begin(), sides.end(), rng);
        Lines file{u"hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"};
        const char16_t* state[] = {u"lg3", u"ly5", u"lc7", u"lt4", u"lw9"};
        for (size_t s = 0; s < sides.size(); ++s) {
            std::u16string side = sides[s];
            if ((rng() & 1) != 0) side = Reversed(side);
            file.push_back(state[s]);
            if (s == 1) file.push_back(u"z1");
            if (s == 2) file.push_back(u"pl");
            file.push_back(side);
        }
        const auto g = Read(file);
        const TKnownMarks k = FindKnownMarks(*g, f);
        EXPECT_EQ(Count(k.lines), 4u) << "round " << round;
        ASSERT_EQ(k.points.size(), 1u) << "round " << round;
        EXPECT_TRUE(SamePoint(k.points[0].x, k.points[0].y, 10, 20)) << "round " << round;
    }
}

// Figures that are nearly a mark are ordinary figures.
TEST(KnownMarks, NearMissesAreNoMarks) {
    struct Case {
        const char* what;
        TMarkForm drawn, entries;
        int drop;                 // a figure line left out, -1 for none
        const char16_t* before;   // a record before the figures
    };
    const TMarkForm bigger{4 + 1e-6, 2, 30, 4, TMark::Rectangle};
    const TMarkForm higher{4, 2 + 1e-6, 30, 4, TMark::Rectangle};
    const Case cases[] = {
        {"rectangle 1e-6 wider", bigger, With(kRect, 30, 4), -1, nullptr},
        {"rectangle 1e-6 higher", higher, With(kRect, 30, 4), -1, nullptr},
        {"rectangle at another angle", With(kRect, 31, 4), With(kRect, 30, 4), -1, nullptr},
        {"square for a rectangle", TMarkForm{4, 4, 0, 4, TMark::Rectangle}, With(kRect, 0, 4), -1, nullptr},
        {"the bottom side missing", With(kRect, 30, 4), With(kRect, 30, 4), 0, nullptr},
        {"the right side missing", With(kRect, 30, 4), With(kRect, 30, 4), 1, nullptr},
        {"the top side missing", With(kRect, 30, 4), With(kRect, 30, 4), 2, nullptr},
        {"the left side missing", With(kRect, 30, 4), With(kRect, 30, 4), 3, nullptr},
        {"a dimension side", With(kRect, 30, 4), With(kRect, 30, 4), -1, u"z3"},
        {"circle of another radius", TMarkForm{3 + 2e-9, 3 + 2e-9, 0, 4, TMark::Circle}, kCircle, -1, nullptr},
        {"circle for an ellipse", kCircle, kEllipse, -1, nullptr},
        {"ellipse at another tilt", With(kEllipse, 30.001, 4), With(kEllipse, 30, 4), -1, nullptr},
        {"ellipse of another flatness", TMarkForm{4, 2.001, 30, 4, TMark::Circle}, With(kEllipse, 30, 4), -1, nullptr},
        {"a dimension circle", kCircle, kCircle, -1, u"z3"},
        {"rectangle for a circle", kCircle, TMarkForm{3, 3, 0, 0, TMark::Rectangle}, -1, nullptr},
    };
    for (const Case& c : cases) {
        for (double at : {5.0, 4.0e6}) {
            Lines file;
            if (c.before) file.push_back(c.before);
            Lines figures = DrawMark(c.drawn, at, -at / 2);
            if (c.drop >= 0) figures.erase(figures.begin() + c.drop);
            Append(file, figures);
            const auto g = Read(file);
            const TKnownMarks k = FindKnownMarks(*g, c.entries);
            EXPECT_EQ(Recognised(k), 0u) << c.what << " at " << at;
            EXPECT_TRUE(k.points.empty()) << c.what << " at " << at;
        }
    }
}

// A whole ellipse stands for the circle and the turned ellipse for itself
// however the record states it: start and end anywhere 360 apart, the axes
// swapped (flatness 2 and a quarter turn), half a turn more. An arc is none.
TEST(KnownMarks, TheSameCurveInOtherWords) {
    struct Case {
        const char16_t* record;
        TMarkForm entries;
        bool mark;
    };
    const Case cases[] = {
        {u"ci 0 0 1.5 0 360 1 77", TMarkForm{3, 3, 0, 4, TMark::Circle}, true},
        {u"ci 0 0 2 45 405 0.5 30", TMarkForm{4, 2, 30, 4, TMark::Circle}, true},
        {u"ci 0 0 1 0 360 2 120", TMarkForm{4, 2, 30, 4, TMark::Circle}, true},
        {u"ci 0 0 2 0 360 0.5 210", TMarkForm{4, 2, 30, 4, TMark::Circle}, true},
        {u"ci 0 0 2 0 360 -0.5 30", TMarkForm{4, 2, 30, 4, TMark::Circle}, true},
        {u"ci 0 0 1.5 0 359 1 0", TMarkForm{3, 3, 0, 4, TMark::Circle}, false},
        {u"ci 0 0 2 0 180 0.5 30", TMarkForm{4, 2, 30, 4, TMark::Circle}, false},
    };
    for (const Case& c : cases) {
        const auto g = Read({c.record});
        const TKnownMarks k = FindKnownMarks(*g, c.entries);
        EXPECT_EQ(Recognised(k), c.mark ? 1u : 0u) << std::string(c.record, c.record + 0) << &c - cases;
    }
}

// The first run's marks drawn with another reference point have the same
// figures: they are recognised at the point the current entries place them
// on, which holds no grid point, so the grid point still gets its mark.
TEST(KnownMarks, AnotherReferencePointGivesItsOwnPoint) {
    for (const TMarkForm drawn : {With(kRect, 30, 4), With(kEllipse, 30, 4)}) {
        const auto g = Read(DrawMark(drawn, 100, 200));
        TMarkForm now = drawn;
        now.kt = 0;
        const TKnownMarks k = FindKnownMarks(*g, now);
        EXPECT_EQ(Recognised(k), drawn.mark == TMark::Rectangle ? 4u : 1u);
        ASSERT_EQ(k.points.size(), 1u);
        double x0, y0;
        RefCorner(4, 0, 100, 200, drawn.w, drawn.h, drawn.an, x0, y0);
        EXPECT_NEAR(k.points[0].x, x0, 1e-9);
        EXPECT_NEAR(k.points[0].y, y0, 1e-9);
        EXPECT_FALSE(SamePoint(k.points[0].x, k.points[0].y, 100, 200));
    }
}

// A mark drawn twice is one mark with all its figures; two marks touching
// along a side drawn once are both marks; a third side of a missing mark
// beside them is not.
TEST(KnownMarks, SharedAndRepeatedFigures) {
    const TMarkForm square{2, 2, 0, 0, TMark::Rectangle};
    Lines twice = DrawMark(square, 0, 0);
    Append(twice, DrawMark(square, 0, 0));
    Append(twice, DrawMark(kCircle, 0, 0));
    Append(twice, DrawMark(kCircle, 0, 0));
    auto g = Read(twice);
    TKnownMarks k = FindKnownMarks(*g, square);
    EXPECT_EQ(Count(k.lines), 8u);
    EXPECT_EQ(k.points.size(), 1u);
    k = FindKnownMarks(*g, kCircle);
    EXPECT_EQ(Count(k.circles), 2u);
    EXPECT_EQ(k.points.size(), 1u);

    // Squares at (0, 0) and (2, 0): the side x = 2 once, and a lone side
    // of the square at (4, 0).
    g = Read({u"0 0 2 0", u"2 0 2 2", u"2 2 0 2", u"0 2 0 0", u"2 0 4 0", u"4 0 4 2", u"4 2 2 2", u"4 0 6 0"});
    k = FindKnownMarks(*g, square);
    EXPECT_EQ(Count(k.lines), 7u);
    EXPECT_FALSE(k.lines[7]);
    ASSERT_EQ(k.points.size(), 2u);
    EXPECT_TRUE(SamePoint(k.points[0].x, k.points[0].y, 0, 0));
    EXPECT_TRUE(SamePoint(k.points[1].x, k.points[1].y, 2, 0));
}

// Ends within 1e-10 of the corners, on either side: the side found by
// lies on round coordinates, the others just off them (the corners of the
// square sit on the borders of the search's cells); farther off they are
// other segments.
TEST(KnownMarks, EndsWithinTheToleranceOnEitherSide) {
    const TMarkForm square{2, 2, 0, 0, TMark::Rectangle};
    for (double d : {4e-11, -4e-11, 3e-10, -3e-10}) {
        TJGdata g;
        g.A_Line(0, 0, 2, 0);
        g.A_Line(2 + d, d, 2 + d, 2 + d);
        g.A_Line(2 + d, 2 + d, d, 2 + d);
        g.A_Line(d, 2 + d, d, d);
        const TKnownMarks k = FindKnownMarks(g, square);
        EXPECT_EQ(Count(k.lines), std::fabs(d) < 1e-10 ? 4u : 0u) << d;
    }
}

// Points come in the order of their marks' first figures in the file,
// wherever the side a rectangle is found by stands, and circles and whole
// ellipses in one order.
TEST(KnownMarks, PointsInTheOrderOfTheFirstFigures) {
    const TMarkForm square{2, 2, 0, 0, TMark::Rectangle};
    Lines a = DrawMark(square, 0, 0);
    Lines file(a.begin() + 1, a.end());
    Append(file, DrawMark(square, 10, 0));
    file.push_back(a[0]);
    auto g = Read(file);
    TKnownMarks k = FindKnownMarks(*g, square);
    ASSERT_EQ(k.points.size(), 2u);
    EXPECT_EQ(k.points[0].x, 0.0);
    EXPECT_EQ(k.points[1].x, 10.0);

    g = Read({u"ci 5 0 1.5 0 360 1 0", u"ci 0 0 1.5"});
    k = FindKnownMarks(*g, TMarkForm{3, 3, 0, 4, TMark::Circle});
    ASSERT_EQ(k.points.size(), 2u);
    EXPECT_EQ(k.points[0].x, 5.0);
    EXPECT_EQ(k.points[1].x, 0.0);
}

// Sizes that vanish make no marks, however many zero-length figures lie
// about.
TEST(KnownMarks, VanishingSizeRecognisesNothing) {
    const auto g = Read({u"0 0 0 0", u"ci 0 0 0"});
    for (TMark m : {TMark::Rectangle, TMark::Circle}) {
        const TKnownMarks k = FindKnownMarks(*g, TMarkForm{0, 0, 0, 0, m});
        EXPECT_EQ(Recognised(k), 0u);
        EXPECT_TRUE(k.points.empty());
    }
}

// A 300 x 300 grid with the first run's 90,000 rectangles: every mark is
// found, no grid line is a side, and the search stays linear.
TEST(KnownMarks, LargeGridIsLinear) {
    const TMarkForm f{2, 1, 15, 4, TMark::Rectangle};
    TJGdata g;
    constexpr int kN = 300;
    for (int i = 0; i < kN; ++i) {
        g.A_Line(i * 10.0, -5, i * 10.0, kN * 10.0);
        g.A_Line(-5, i * 10.0, kN * 10.0, i * 10.0);
    }
    for (int i = 0; i < kN; ++i) {
        for (int j = 0; j < kN; ++j) {
            const int32_t c[5] = {0, 2, 8, 6, 0};
            for (int s = 0; s < 4; ++s) {
                double x1, y1, x2, y2;
                RefCorner(f.kt, c[s], i * 10.0, j * 10.0, f.w, f.h, f.an, x1, y1);
                RefCorner(f.kt, c[s + 1], i * 10.0, j * 10.0, f.w, f.h, f.an, x2, y2);
                g.A_Line(x1, y1, x2, y2);
            }
        }
    }
    // Processor time: other tests running beside this one do not count.
    const std::clock_t start = std::clock();
    const TKnownMarks k = FindKnownMarks(g, f);
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_EQ(Count(k.lines), static_cast<size_t>(4 * kN * kN));
    for (int i = 0; i < 2 * kN; ++i) EXPECT_FALSE(k.lines[static_cast<size_t>(i)]) << "grid line " << i;
    EXPECT_EQ(k.points.size(), static_cast<size_t>(kN * kN));
    // A fraction of a second here, over a second with the sanitizers;
    // comparing every mark with every segment would take half a minute.
    EXPECT_LT(seconds, 20.0);
    std::printf("FindKnownMarks: %d segments in %.3f s\n", g.EntLineN, seconds);
}

// The largest label among the recognised marks: a text on the top right
// corner of a mark's box that reads the prefix and then digits; any other
// text, or one elsewhere, is no label.
TEST(KnownMarks, TheLargestLabelStandsOnAMarksCorner) {
    // Marks with their bottom left corner on (10, 20) and (30, 20): the
    // rectangle's corners are (14, 22) and (34, 22); the circle's box
    // (3 across, about (11.5, 21.5)) has (13, 23) and (33, 23).
    const std::vector<T1pField> points{{10, 20, 0}, {30, 20, 0}};
    struct Case {
        const char* what;
        TMarkForm form;
        Lines texts;
        int32_t largest;
    };
    const Case cases[] = {
        {"no text", kRect, {}, -1},
        {"one label", kRect, {u"ch 14 22 1 0 \"C7"}, 7},
        {"seven digits", kRect, {u"ch 14 22 1 0 \"C1000000"}, 1000000},
        {"nine digits", kRect, {u"ch 34 22 1 0 \"C123456789"}, 123456789},
        {"ten digits", kRect, {u"ch 14 22 1 0 \"C1234567890"}, -1},
        {"the largest of two, whatever their order", kRect, {u"ch 34 22 1 0 \"C12", u"ch 14 22 1 0 \"C3"}, 12},
        {"a label on no mark's corner", kRect, {u"ch 14 22 1 0 \"C3", u"ch 20 22 1 0 \"C50"}, 3},
        {"a label on the point", kRect, {u"ch 10 20 1 0 \"C50"}, -1},
        {"another prefix", kRect, {u"ch 14 22 1 0 \"P7", u"ch 34 22 1 0 \"CC8"}, -1},
        {"no digits, or more than digits", kRect, {u"ch 14 22 1 0 \"C", u"ch 34 22 1 0 \"C7a"}, -1},
        {"a circle's box", kCircle, {u"ch 33 23 1 0 \"C4"}, 4},
        {"a box around the point, not the circle's", kCircle, {u"ch 11.5 21.5 1 0 \"C4"}, -1},
    };
    for (const Case& c : cases) {
        const auto g = Read(c.texts);
        EXPECT_EQ(LargestKnownLabel(*g, c.form, points, u"C"), c.largest) << c.what;
    }
    // No marks, no labels.
    const auto g = Read({u"ch 14 22 1 0 \"C7"});
    EXPECT_EQ(LargestKnownLabel(*g, kRect, {}, u"C"), -1);
    // Without a prefix the digits alone are the label.
    EXPECT_EQ(LargestKnownLabel(*g, kRect, points, u""), -1);
    EXPECT_EQ(LargestKnownLabel(*Read({u"ch 14 22 1 0 \"17"}), kRect, points, u""), 17);
}

}  // namespace
