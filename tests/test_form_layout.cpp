// The form's layout table: what the Win32 window is built from.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../src/win32/FormLayout.h"

using namespace form_layout;

namespace {

bool Overlap(const Region& a, const Region& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

}  // namespace

TEST(FormLayout, PanelsTileTheClientArea) {
    EXPECT_EQ(kPanel1.left, 0);
    EXPECT_EQ(kPanel1.top, 0);
    EXPECT_EQ(kPanel2.left, 0);
    EXPECT_EQ(kPanel1.width, kClientWidth);
    EXPECT_EQ(kPanel2.width, kClientWidth);
    EXPECT_EQ(kPanel2.top, kPanel1.top + kPanel1.height);
    EXPECT_EQ(kPanel2.top + kPanel2.height, kClientHeight);
}

TEST(FormLayout, ControlsStayInsideTheirPanels) {
    for (const Control& c : kControls) {
        const Region& p = PanelOf(c);
        EXPECT_TRUE(c.panel == 1 || c.panel == 2) << c.name;
        EXPECT_GE(c.left, 0) << c.name;
        EXPECT_GE(c.top, 0) << c.name;
        EXPECT_LE(c.left + c.width, p.width) << c.name;
        EXPECT_LE(c.top + c.height, p.height) << c.name;
    }
}

// Windowed controls never cover each other; labels may lie under them (the
// drop-down list ComboBox5 reaches into LabelM), so they must be made last.
TEST(FormLayout, LabelsLieBeneathTheWindowedControls) {
    bool labelSeen = false;
    for (const Control& c : kControls) {
        if (c.kind == Kind::Label)
            labelSeen = true;
        else
            EXPECT_FALSE(labelSeen) << c.name << " is made after a label";
    }
    for (const Control& a : kControls) {
        for (const Control& b : kControls) {
            if (&a >= &b || a.kind == Kind::Label || b.kind == Kind::Label) continue;
            EXPECT_FALSE(Overlap(ClientRect(a), ClientRect(b))) << a.name << " and " << b.name;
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
