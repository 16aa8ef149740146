// The pieces of numbered marks on their own: reading order, the prefix,
// where a label stands, the three-decimal numbers and the two tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "text/TextCodec.h"
#include "tool/CoordinateTable.h"
#include "tool/MarkForm.h"
#include "tool/Numbering.h"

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
    };
    for (const Case& c : cases) EXPECT_EQ(Order(c.pts, c.band, c.order), c.expected) << c.what;
}

TEST(ReadingOrder, APointThatIsNoNumberKeepsTheOrderSound) {
    const double nan = std::nan("");
    const std::vector<T1pField> pts{{0, 0}, {nan, 1}, {1, nan}, {2, 0}};
    std::vector<int32_t> got = Order(pts, 0.5, TNumberOrder::FromTop);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(std::vector<int32_t>(got.begin(), got.begin() + 2), (std::vector<int32_t>{2, 1}));
}

TEST(Prefix, ControlCharactersGoAndThirtyTwoUnitsStay) {
    EXPECT_EQ(CleanPrefix(u"C"), u"C");
    EXPECT_EQ(CleanPrefix(u"柱\t-\r\n"), u"柱-");
    EXPECT_EQ(CleanPrefix(u"\x7f\u0085A"), u"A");
    EXPECT_EQ(CleanPrefix(std::u16string(40, u'x')), std::u16string(32, u'x'));
    // A pair of surrogates that does not fit whole is dropped whole.
    EXPECT_EQ(CleanPrefix(std::u16string(31, u'x') + u"\U0001F600"), std::u16string(31, u'x'));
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

}  // namespace
