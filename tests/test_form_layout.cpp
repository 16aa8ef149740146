// The form's layout table: what the Win32 window is built from.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "FormLayout.h"

using namespace form_layout;

namespace {

bool Overlap(const Region& a, const Region& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

bool Inside(const Region& inner, const Region& outer) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

bool operator==(const Region& a, const Region& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// 100 % to 300 %, the display scales Windows offers, and one odd value
constexpr int kDpis[] = {96, 97, 120, 144, 168, 192, 216, 240, 288};

}  // namespace

TEST(FormLayout, ScaleToDpiRoundsToTheNearestPixelHalvesAwayFromZero) {
    struct Case {
        int value, dpi, want;
    };
    const Case cases[] = {
        {450, 96, 450}, {450, 144, 675}, {230, 144, 345}, {189, 144, 284},  // 283.5
        {1, 144, 2},    {13, 120, 16},   {-13, 120, -16}, {-13, 144, -20},  // -19.5
        {-13, 168, -23}, {41, 168, 72},  {0, 288, 0},     {449, 97, 454},   // 453.68
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(ScaleToDpi(c.value, c.dpi), c.want) << " case " << i;
    }
}

// At 96 DPI the window is exactly the design.
TEST(FormLayout, At96DpiEveryRegionIsTheDesign) {
    EXPECT_TRUE(ScaleToDpi(kPanel1, 96) == kPanel1);
    EXPECT_TRUE(ScaleToDpi(kPanel2, 96) == kPanel2);
    for (const Control& c : kControls) EXPECT_TRUE(ScaleToDpi(ClientRect(c), 96) == ClientRect(c)) << c.name;
    EXPECT_EQ(FontHeightAt(96), kFontHeight);
    EXPECT_EQ(BevelWidth(96), 1);
}

TEST(FormLayout, At144DpiTheClientAreaIsHalfAsLargeAgain) {
    EXPECT_EQ(ScaleToDpi(kClientWidth, 144), 675);
    EXPECT_EQ(ScaleToDpi(kClientHeight, 144), 345);
    EXPECT_TRUE(ScaleToDpi(kPanel2, 144) == (Region{0, 284, 675, 61}));
}

// Never above the exact scale, so that a text that fits its box at 96 DPI
// fits the scaled box too.
TEST(FormLayout, FontHeightScalesRoundedTowardZero) {
    const std::pair<int, int> cases[] = {{96, -13}, {120, -16}, {144, -19}, {168, -22}, {192, -26}, {288, -39}};
    for (const auto& [dpi, height] : cases) EXPECT_EQ(FontHeightAt(dpi), height) << dpi;
}

TEST(FormLayout, PanelsTileTheClientAreaAtEveryDpi) {
    EXPECT_EQ(kPanel1.left, 0);
    EXPECT_EQ(kPanel1.top, 0);
    for (int dpi : kDpis) {
        const Region p1 = ScaleToDpi(kPanel1, dpi);
        const Region p2 = ScaleToDpi(kPanel2, dpi);
        const int width = ScaleToDpi(kClientWidth, dpi);
        EXPECT_EQ(p2.left, 0) << dpi;
        EXPECT_EQ(p1.width, width) << dpi;
        EXPECT_EQ(p2.width, width) << dpi;
        EXPECT_EQ(p2.top, p1.top + p1.height) << dpi;
        EXPECT_EQ(p2.top + p2.height, ScaleToDpi(kClientHeight, dpi)) << dpi;
    }
}

// Inside the panel's bevel, which is drawn beneath the controls and would be
// hidden where one covers it.
TEST(FormLayout, ControlsStayInsideTheirPanelsClearOfTheBevelAtEveryDpi) {
    for (const Control& c : kControls) {
        EXPECT_TRUE(c.panel == 1 || c.panel == 2) << c.name;
        for (int dpi : kDpis) {
            const Region p = ScaleToDpi(PanelOf(c), dpi);
            const int b = BevelWidth(dpi);
            const Region inner{p.left + b, p.top + b, p.width - 2 * b, p.height - 2 * b};
            EXPECT_TRUE(Inside(ScaleToDpi(ClientRect(c), dpi), inner)) << c.name << " at " << dpi;
        }
    }
}

// Windowed controls never cover each other at any scale; labels may lie under them (the
// drop-down list ComboBox5 reaches into LabelM), so they must be made last.
TEST(FormLayout, LabelsLieBeneathTheWindowedControls) {
    bool labelSeen = false;
    for (const Control& c : kControls) {
        if (c.kind == Kind::Label)
            labelSeen = true;
        else
            EXPECT_FALSE(labelSeen) << c.name << " is made after a label";
    }
    for (int dpi : kDpis) {
        for (const Control& a : kControls) {
            for (const Control& b : kControls) {
                if (&a >= &b || a.kind == Kind::Label || b.kind == Kind::Label) continue;
                EXPECT_FALSE(Overlap(ScaleToDpi(ClientRect(a), dpi), ScaleToDpi(ClientRect(b), dpi)))
                    << a.name << " and " << b.name << " at " << dpi;
            }
        }
    }
}

TEST(FormLayout, TabOrderFollowsThePanelsThenTheirControls) {
    std::vector<std::string> order;
    for (const Control& c : kControls)
        if (c.tabStop) order.push_back(c.name);
    const std::vector<std::string> expected{"ComboBox1", "ComboBox2", "Edit1",     "Edit2",
                                            "ComboBox3", "Edit3",     "ComboBox4", "Edit4",
                                            "ComboBox5", "Button1",   "Button2"};
    EXPECT_EQ(order, expected);
}

// Enter and Esc reach the buttons through the dialog identifiers 1 and 2.
TEST(FormLayout, IdentifiersAreUniqueAndTheButtonsAreOkAndCancel) {
    std::set<int> ids;
    for (const Control& c : kControls) EXPECT_TRUE(ids.insert(c.id).second) << c.name;
    EXPECT_EQ(kButton1, 1);
    EXPECT_EQ(kButton2, 2);
}
