// The pieces of numbered marks on their own: reading order, the prefix,
// where a label stands, the three-decimal numbers and the two tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <limits>
#include <memory>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "text/TextCodec.h"
#include "job/CoordinateTable.h"
#include "marks/MarkForm.h"
#include "job/Numbering.h"

namespace {

// The labels (1-based positions of the points) in number order.
std::vector<int32_t> Order(const std::vector<T1pField>& pts, double band, TNumberOrder order) {
    std::vector<int32_t> out;
    for (int32_t k : ReadingOrder(pts.data(), static_cast<int32_t>(pts.size()), band, order)) out.push_back(k + 1);
    return out;
}

TEST(ReadingOrder, RowsFromTheTopOrTheBottom) {
    // A 3 x 3 grid listed in a scrambled order; point k is at its label.
    //   7 8 9        y = 20
    //   4 5 6        y = 10
    //   1 2 3        y = 0
    const std::vector<T1pField> grid{{10, 10}, {0, 20}, {20, 0}, {0, 0}, {20, 20}, {10, 0}, {0, 10}, {20, 10}, {10, 20}};
    // Positions 1..9 above hold: 5, 7, 3, 1, 9, 2, 4, 6, 8.
    EXPECT_EQ(Order(grid, 2.5, TNumberOrder::FromTop), (std::vector<int32_t>{2, 9, 5, 7, 1, 8, 4, 6, 3}));
    EXPECT_EQ(Order(grid, 2.5, TNumberOrder::FromBottom), (std::vector<int32_t>{4, 6, 3, 7, 1, 8, 2, 9, 5}));
}

TEST(ReadingOrder, ARowIsWithinTheBandOfItsFirstPoint) {
    struct Case {
        const char* what;
        std::vector<T1pField> pts;
        double band;
        TNumberOrder order;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        // y differs by less than the band: one row, left to right.
        {"within the band", {{10, 0}, {0, 0.4}}, 0.5, TNumberOrder::FromTop, {2, 1}},
        {"on the band's edge", {{10, 0}, {0, 0.5}}, 0.5, TNumberOrder::FromTop, {2, 1}},
        // by more: two rows, the higher first.
        {"beyond the band", {{0, 0}, {10, 0.6}}, 0.5, TNumberOrder::FromTop, {2, 1}},
        {"beyond the band, from the bottom", {{0, 0}, {10, 0.6}}, 0.5, TNumberOrder::FromBottom, {1, 2}},
        // The band is measured from the row's first point, not chained on.
        {"no chaining", {{0, 0}, {10, 0.4}, {20, 0.8}}, 0.5, TNumberOrder::FromTop, {2, 3, 1}},
        // Equal x: the higher first from the top, the lower from the bottom.
        {"tie in x from the top", {{5, 0}, {5, 0.3}}, 0.5, TNumberOrder::FromTop, {2, 1}},
        {"tie in x from the bottom", {{5, 0.3}, {5, 0}}, 0.5, TNumberOrder::FromBottom, {2, 1}},
        {"nothing", {}, 1, TNumberOrder::FromTop, {}},
        // The point higher on the right starts the row; the left one on
        // the band's edge below it is still in the row, and comes first.
        {"higher on the right, on the edge", {{0, 0}, {10, 0.5}}, 0.5, TNumberOrder::FromTop, {1, 2}},
        {"lower on the right, on the edge, from the bottom", {{0, 0}, {10, -0.5}}, 0.5, TNumberOrder::FromBottom,
         {1, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(Order(c.pts, c.band, c.order), c.expected) << c.what;
}

// Order() on a thread of its own, given a few seconds: a row that never
// ends must fail here, at once, not hang the run until ctest gives up.
std::vector<int32_t> OrderInTime(const std::vector<T1pField>& pts, double band, TNumberOrder order) {
    auto done = std::make_shared<std::promise<std::vector<int32_t>>>();
    std::future<std::vector<int32_t>> result = done->get_future();
    std::thread([done, pts, band, order] { done->set_value(Order(pts, band, order)); }).detach();
    if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the numbering did not end within 5 seconds";
        std::fflush(stdout);
        std::_Exit(1);  // the thread still runs: nothing else can end it
    }
    return result.get();
}

TEST(ReadingOrder, APointThatIsNoNumberKeepsTheOrderSound) {
    const double nan = std::nan("");
    const std::vector<T1pField> pts{{0, 0}, {nan, 1}, {1, nan}, {2, 0}};
    std::vector<int32_t> got = OrderInTime(pts, 0.5, TNumberOrder::FromTop);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(std::vector<int32_t>(got.begin(), got.begin() + 2), (std::vector<int32_t>{2, 1}));
    // From either end, whatever row the NaN point would start: every point
    // once, promptly.
    for (TNumberOrder order : {TNumberOrder::FromTop, TNumberOrder::FromBottom}) {
        const std::vector<T1pField> sets[] = {pts, {{nan, nan}}, {{0, nan}, {0, 0}}, {{nan, 0}, {0, 0}}};
        for (const std::vector<T1pField>& p : sets) {
            got = OrderInTime(p, 0.5, order);
            std::sort(got.begin(), got.end());
            std::vector<int32_t> all(p.size());
            std::iota(all.begin(), all.end(), 1);
            EXPECT_EQ(got, all) << (order == TNumberOrder::FromTop ? "from the top" : "from the bottom");
        }
    }
}

TEST(Prefix, ControlCharactersGoAndThirtyTwoUnitsStay) {
    EXPECT_EQ(CleanPrefix(u"C"), u"C");
    EXPECT_EQ(CleanPrefix(u"柱\t-\r\n"), u"柱-");
    EXPECT_EQ(CleanPrefix(u"\x7f\u0085A"), u"A");
    EXPECT_EQ(CleanPrefix(std::u16string(40, u'x')), std::u16string(32, u'x'));
    // A pair of surrogates that does not fit whole is dropped whole.
    EXPECT_EQ(CleanPrefix(std::u16string(31, u'x') + u"\U0001F600"), std::u16string(31, u'x'));
    // One that fits is kept whole, at the end as anywhere.
    EXPECT_EQ(CleanPrefix(std::u16string(30, u'x') + u"\U0001F600"), std::u16string(30, u'x') + u"\U0001F600");
    EXPECT_EQ(CleanPrefix(u"\U0001F600C"), u"\U0001F600C");
    // Above the C1 controls every character is printable: the no-break
    // space, U+00A1 and on.
    EXPECT_EQ(CleanPrefix(u"\u009f\u00a0\u00a1\u00ff"), u"\u00a0\u00a1\u00ff");
    EXPECT_EQ(LabelText(u"C", 12), u"C12");
    EXPECT_EQ(LabelText(u"", 0), u"0");
}

TEST(LabelCorner, TheTopRightCornerOfTheMarksBox) {
    struct Case {
        const char* what;
        TMarkForm form;
        double x, y, lx, ly;
    };
    const double r3 = std::sqrt(3.0);
    const Case cases[] = {
        {"rectangle, bottom left on the point", {10, 4, 0, 0, TMark::Rectangle}, 1, 2, 11, 6},
        {"rectangle, centred", {10, 4, 0, 4, TMark::Rectangle}, 0, 0, 5, 2},
        // Turned by 30 about its bottom left corner: x is greatest at the
        // bottom right corner, y at the top right one.
        {"turned rectangle", {10, 4, 30, 0, TMark::Rectangle}, 0, 0, 5 * r3, 5 + 2 * r3},
        {"circle", {6, 6, 45, 4, TMark::Circle}, 0, 0, 3, 3},
        // A round mark by another reference point: the box of the circle
        // where the point places it, not a box around the point.
        {"circle, bottom left on the point", {6, 6, 0, 0, TMark::Circle}, 1, 2, 7, 8},
        {"circle, top right on the point", {6, 6, 0, 8, TMark::Circle}, 1, 2, 1, 2},
        {"ellipse, bottom centre on the point", {10, 4, 0, 1, TMark::Circle}, 0, 0, 5, 4},
        // The ellipse 10 x 4 turned by 90 stands 4 wide and 10 high.
        {"turned ellipse", {10, 4, 90, 4, TMark::Circle}, 0, 0, 2, 5},
        // Turned by 30: half-widths hypot(5 cos, 2 sin), hypot(5 sin, 2 cos).
        {"ellipse at 30", {10, 4, 30, 4, TMark::Circle}, 0, 0, std::hypot(2.5 * r3, 1.0), std::hypot(2.5, r3)},
    };
    for (const Case& c : cases) {
        double lx, ly;
        LabelCorner(c.form, c.x, c.y, lx, ly);
        EXPECT_NEAR(lx, c.lx, 1e-12) << c.what;
        EXPECT_NEAR(ly, c.ly, 1e-12) << c.what;
    }
}

TEST(FToFixed, ThreeDecimalsAndNoNegativeZero) {
    struct Case {
        double v;
        const char16_t* text;
    };
    const Case cases[] = {{0, u"0.000"},           {-0.0, u"0.000"},          {1234.5678, u"1234.568"},
                          {-1234.5678, u"-1234.568"}, {-0.0004, u"0.000"},  {0.0005, u"0.001"},
                          {1e20, u"100000000000000000000.000"}, {-3600, u"-3600.000"}};
    for (const Case& c : cases) EXPECT_EQ(FToFixed(c.v, 3), c.text) << c.v;
}

TEST(CoordinateTable, TabsForTheClipboardCsvForAFile) {
    const std::vector<TTableRow> rows{{1, 0, 5400}, {2, 3600.25, -0.5}};
    EXPECT_EQ(TableText(u"C", rows), u"番号\tX\tY\r\nC1\t0.000\t5400.000\r\nC2\t3600.250\t-0.500\r\n");
    EXPECT_EQ(TableCsv(u"C", rows), "\xEF\xBB\xBF番号,X,Y\r\nC1,0.000,5400.000\r\nC2,3600.250,-0.500\r\n");
    // A Japanese prefix in UTF-8; a comma or a quote makes the field quoted.
    EXPECT_EQ(TableCsv(u"柱", {{7, 1, 2}}), "\xEF\xBB\xBF番号,X,Y\r\n柱7,1.000,2.000\r\n");
    EXPECT_EQ(TableCsv(u"A,\"B\"", {{1, 1, 2}}), "\xEF\xBB\xBF番号,X,Y\r\n\"A,\"\"B\"\"1\",1.000,2.000\r\n");
    EXPECT_EQ(TableCsv(u"A\"", {{1, 1, 2}}), "\xEF\xBB\xBF番号,X,Y\r\n\"A\"\"1\",1.000,2.000\r\n");
    EXPECT_EQ(TableText(u"", {}), u"番号\tX\tY\r\n");
}

TEST(CoordinateTable, TheClipboardTextIsNoCsv) {
    // A quote or a comma in the prefix pastes as it stands.
    EXPECT_EQ(TableText(u"A,\"B\"", {{1, 1, 2}}), u"番号\tX\tY\r\nA,\"B\"1\t1.000\t2.000\r\n");
    EXPECT_EQ(TableText(u"\"", {{3, 0, 0}}), u"番号\tX\tY\r\n\"3\t0.000\t0.000\r\n");
}

TEST(CoordinateTable, NumbersAsFToFixedWritesThem) {
    // The table writes its numbers on its own; they read as FToFixed's.
    struct Case {
        double v;
        const char* text;
    };
    const Case cases[] = {
        {-0.0004, "0.000"},
        {-0.0, "0.000"},
        {-0.0005, "-0.001"},
        {-1234.5678, "-1234.568"},
        {1e30, "1000000000000000019884624838656.000"},
        {-1e30, "-1000000000000000019884624838656.000"},
        // No point the job marks is ever one of these; should one come, it
        // is written, not left out.
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::nan(""), "NAN"},
    };
    for (const Case& c : cases) {
        const std::string t(c.text);
        const std::u16string u = FromUtf8(t);
        EXPECT_EQ(TableText(u"P", {{1, c.v, c.v}}), u"番号\tX\tY\r\nP1\t" + u + u"\t" + u + u"\r\n") << c.v;
        EXPECT_EQ(TableCsv(u"P", {{1, c.v, c.v}}), "\xEF\xBB\xBF番号,X,Y\r\nP1," + t + "," + t + "\r\n") << c.v;
    }
    // Halves of a thousandth, their neighbours, and both sides of the
    // largest value rounded without the library, against FToFixed.
    std::vector<double> near;
    for (const double base : {0.0, 2.0, 1234.0, 98765.4321, 562949953421.0, 1e15})
        for (int k = -3000; k <= 3000; k += 7) {
            const double v = base + k * 0.0005;
            near.insert(near.end(), {v, -v, std::nextafter(v, 0.0), std::nextafter(v, 1e300)});
        }
    for (const double v : near)
        ASSERT_EQ(TableText(u"", {{1, v, 0}}), u"番号\tX\tY\r\n1\t" + FToFixed(v, 3) + u"\t0.000\r\n") << v;
    // The longest a finite coordinate can be, every digit of it.
    const double most = -std::numeric_limits<double>::max();
    ASSERT_EQ(FToFixed(most, 3).size(), 314u);
    EXPECT_EQ(TableText(u"", {{1, most, 0}}), u"番号\tX\tY\r\n1\t" + FToFixed(most, 3) + u"\t0.000\r\n");
}

}  // namespace
