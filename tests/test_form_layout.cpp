// The form's layout table: what the Win32 window is built from.
#include <gtest/gtest.h>

#include <algorithm>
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

// Without numbering and with it (the launcher's /number), each without the
// symbol row and with it (/symbol).
struct Form {
    bool numbering, symbol;
};
constexpr Form kForms[] = {{false, false}, {true, false}, {false, true}, {true, true}};

std::string FormName(const Form& f) {
    return std::string(f.numbering ? " with numbering" : " without numbering") + (f.symbol ? ", the symbol row" : "");
}

// The controls made for the form, in creation order.
std::vector<const Control*> Made(const Form& f) {
    std::vector<const Control*> made;
    for (const Control& c : kControls)
        if (MadeIn(c, f.numbering, f.symbol)) made.push_back(&c);
    return made;
}

Region RectIn(const Control& c, const Form& f) { return ClientRect(c, f.numbering, f.symbol); }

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
    for (const Form& f : kForms)
        for (const Control& c : kControls)
            EXPECT_TRUE(ScaleToDpi(RectIn(c, f), 96) == RectIn(c, f)) << c.name;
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
    for (const Form& f : kForms) {
        EXPECT_EQ(Panel1(f.numbering, f.symbol).left, 0);
        EXPECT_EQ(Panel1(f.numbering, f.symbol).top, 0);
        for (int dpi : kDpis) {
            const Region p1 = ScaleToDpi(Panel1(f.numbering, f.symbol), dpi);
            const Region p2 = ScaleToDpi(Panel2(f.numbering, f.symbol), dpi);
            const int width = ScaleToDpi(kClientWidth, dpi);
            EXPECT_EQ(p2.left, 0) << dpi << FormName(f);
            EXPECT_EQ(p1.width, width) << dpi << FormName(f);
            EXPECT_EQ(p2.width, width) << dpi << FormName(f);
            EXPECT_EQ(p2.top, p1.top + p1.height) << dpi << FormName(f);
            EXPECT_EQ(p2.top + p2.height, ScaleToDpi(ClientHeight(f.numbering, f.symbol), dpi)) << dpi << FormName(f);
        }
    }
}

// The form without numbering is the one it always was; numbering adds a row
// between the lists and LabelM and moves nothing else but LabelM and the
// lower panel.
TEST(FormLayout, NumberingAddsOneRowAboveLabelM) {
    EXPECT_EQ(ClientHeight(false), 230);
    EXPECT_EQ(ClientHeight(true), 230 + kNumberRowHeight);
    EXPECT_TRUE(Panel1(false) == kPanel1);
    EXPECT_TRUE(Panel2(false) == kPanel2);
    int rowTop = ClientHeight(true), rowBottom = 0, fixedBottom = 0, labelMTop = 0;
    for (const Control& c : kControls) {
        if (c.row == Row::Symbol) continue;  // made with the symbol mark only
        const Region with = ClientRect(c, true);
        if (c.row == Row::Number && c.panel == 2) {
            // The coordinate table's box: beside the buttons, inside the lower panel.
            const Region panel = Panel2(true);
            EXPECT_GE(with.top, panel.top) << c.name;
            EXPECT_LE(with.top + with.height, panel.top + panel.height) << c.name;
            EXPECT_LE(with.left + with.width, panel.left + panel.width) << c.name;
            for (const Control& b : kControls) {
                if (b.id != kButton2) continue;
                const Region button = ClientRect(b, true);
                EXPECT_GE(with.left, button.left + button.width) << c.name;
            }
            continue;
        }
        if (c.row == Row::Number) {
            rowTop = std::min(rowTop, with.top);
            rowBottom = std::max(rowBottom, with.top + with.height);
            continue;
        }
        Region moved = ClientRect(c, false);
        if (c.panel == 2 || c.id == kLabelM) moved.top += kNumberRowHeight;
        EXPECT_TRUE(with == moved) << c.name;
        if (c.id == kLabelM) labelMTop = with.top;
        else if (c.panel == 1) fixedBottom = std::max(fixedBottom, with.top + with.height);
    }
    EXPECT_LE(rowBottom - rowTop, kNumberRowHeight) << "the row is taller than the room made for it";
    EXPECT_LE(fixedBottom, rowTop) << "a control above reaches into the row";
    EXPECT_LT(rowTop, labelMTop);
}

// The symbol row (/symbol) sits below the numbering row when there is one,
// in its place when not, and moves only LabelM and the lower panel, by its
// height.
TEST(FormLayout, TheSymbolRowComesBelowTheNumberingRow) {
    for (bool numbering : {false, true}) {
        const Form with{numbering, true}, without{numbering, false};
        EXPECT_EQ(ClientHeight(numbering, true), ClientHeight(numbering) + kSymbolRowHeight);
        int rowTop = ClientHeight(numbering, true), rowBottom = 0, aboveBottom = 0, labelMTop = 0;
        for (const Control& c : kControls) {
            if (!MadeIn(c, numbering, true)) continue;
            const Region r = RectIn(c, with);
            if (c.row == Row::Symbol) {
                rowTop = std::min(rowTop, r.top);
                rowBottom = std::max(rowBottom, r.top + r.height);
                continue;
            }
            Region moved = RectIn(c, without);
            if (c.panel == 2 || c.id == kLabelM) moved.top += kSymbolRowHeight;
            EXPECT_TRUE(r == moved) << c.name << FormName(with);
            if (c.id == kLabelM) labelMTop = r.top;
            else if (c.panel == 1 && c.id != kMemo1) aboveBottom = std::max(aboveBottom, r.top + r.height);
        }
        EXPECT_LE(rowBottom - rowTop, kSymbolRowHeight) << FormName(with);
        EXPECT_EQ(aboveBottom, rowTop) << "the symbol row does not follow the row above it" << FormName(with);
        EXPECT_LT(rowTop, labelMTop) << FormName(with);
    }
}

// Inside the panel's bevel, which is drawn beneath the controls and would be
// hidden where one covers it.
TEST(FormLayout, ControlsStayInsideTheirPanelsClearOfTheBevelAtEveryDpi) {
    for (const Form& f : kForms) {
        for (const Control* c : Made(f)) {
            EXPECT_TRUE(c->panel == 1 || c->panel == 2) << c->name;
            for (int dpi : kDpis) {
                const Region p = ScaleToDpi(PanelOf(*c, f.numbering, f.symbol), dpi);
                const int b = BevelWidth(dpi);
                const Region inner{p.left + b, p.top + b, p.width - 2 * b, p.height - 2 * b};
                EXPECT_TRUE(Inside(ScaleToDpi(RectIn(*c, f), dpi), inner))
                    << c->name << " at " << dpi << FormName(f);
            }
        }
    }
}

// Windowed controls never cover each other at any scale. A label may lie
// under one (the drop-down lists reach into LabelM) only when made after it,
// as the one made first lies on top.
TEST(FormLayout, LabelsLieBeneathTheWindowedControls) {
    for (const Form& f : kForms) {
        const std::vector<const Control*> made = Made(f);
        for (int dpi : kDpis) {
            for (size_t i = 0; i < made.size(); ++i) {
                for (size_t k = i + 1; k < made.size(); ++k) {
                    const Control& a = *made[i];
                    const Control& b = *made[k];
                    if (a.kind == Kind::Label && b.kind == Kind::Label) continue;
                    if (b.kind == Kind::Label) continue;  // b beneath a
                    EXPECT_FALSE(Overlap(ScaleToDpi(RectIn(a, f), dpi), ScaleToDpi(RectIn(b, f), dpi)))
                        << a.name << " covers " << b.name << " at " << dpi << FormName(f);
                }
            }
        }
    }
}

TEST(FormLayout, TabOrderFollowsThePanelsThenTheirControls) {
    const std::vector<std::string> plain{"ComboBox1", "ComboBox2", "Edit1",     "Edit2",     "ComboBox3",
                                         "Edit3",     "ComboBox4", "Edit4",     "CheckBox2", "ComboBox5",
                                         "Button1",   "Button2"};
    std::vector<std::string> numbered = plain;
    numbered.insert(numbered.begin() + 10, {"Edit5", "Edit6", "ComboBox6"});
    numbered.push_back("CheckBox1");  // beside the buttons, after them
    for (const Form& f : kForms) {
        std::vector<std::string> want = f.numbering ? numbered : plain;
        // The symbol row after the numbering row, before the buttons.
        if (f.symbol) want.insert(want.end() - (f.numbering ? 3 : 2), "ComboBox7");
        std::vector<std::string> order;
        for (const Control* c : Made(f))
            if (c->tabStop) order.push_back(c->name);
        EXPECT_EQ(order, want) << FormName(f);
    }
}

// Alt and a label's key reach the control the label names: the next tab stop
// after the label in creation order, in the label's row to its right. The keys
// are unique among the form's texts, buttons included.
TEST(FormLayout, AccessKeysFocusTheControlBesideTheirLabel) {
    const Form every{true, true};
    const std::vector<const Control*> made = Made(every);
    std::set<char16_t> keys;
    int labelled = 0;
    for (size_t i = 0; i < made.size(); ++i) {
        const Control& c = *made[i];
        const char16_t key = AccessKey(c.text);
        if (key == 0) continue;
        EXPECT_TRUE(keys.insert(static_cast<char16_t>(key | 0x20)).second) << c.name << " repeats a key";
        if (c.kind != Kind::Label) continue;
        ++labelled;
        ASSERT_LT(i + 1, made.size()) << c.name;
        const Control& next = *made[i + 1];
        EXPECT_TRUE(next.tabStop) << c.name << " is followed by " << next.name;
        const Region label = RectIn(c, every);
        const Region field = RectIn(next, every);
        EXPECT_GE(field.left, label.left + label.width) << c.name << " and " << next.name;
        EXPECT_TRUE(label.top < field.top + field.height && field.top < label.top + label.height)
            << c.name << " and " << next.name << " are not in one row";
    }
    EXPECT_EQ(labelled, 4);
    EXPECT_EQ(AccessKey(u"順序(&O)"), u'O');
    EXPECT_EQ(AccessKey(u"1/100mm単位"), 0);
}

// Enter and Esc reach the buttons through the dialog identifiers 1 and 2.
TEST(FormLayout, IdentifiersAreUniqueAndTheButtonsAreOkAndCancel) {
    std::set<int> ids;
    for (const Control& c : kControls) EXPECT_TRUE(ids.insert(c.id).second) << c.name;
    EXPECT_EQ(kButton1, 1);
    EXPECT_EQ(kButton2, 2);
}
