// The form as data, in pixels at 96 DPI: the two panels, every control with
// its position inside its panel, and the order in which the controls are made.
// At other DPIs the window scales it with ScaleToDpi.
// Windowed controls come first and in tab order (creation order is the tab
// order); the labels come last so that they lie beneath every other control,
// as graphic labels do: ComboBox5's dropped-down edge reaches into LabelM.
// No platform header here, so that tests can read the table.
#pragma once

namespace form_layout {

inline constexpr int kClientWidth = 450;
inline constexpr int kClientHeight = 230;
inline constexpr int kFontHeight = -13;  // CreateFont height: 13-pixel characters
inline constexpr char16_t kFontFace[] = u"Tahoma";

struct Rgb {
    int r, g, b;
};
inline constexpr Rgb kFormColor{192, 220, 192};  // clMoneyGreen
inline constexpr Rgb kMemoColor{187, 235, 244};

struct Region {
    int left, top, width, height;
};
inline constexpr Region kPanel1{0, 0, 450, 189};
inline constexpr Region kPanel2{0, 189, 450, 41};

enum class Kind { Label, Edit, List, Memo, Button };

// Control identifiers; the two buttons are the dialog's OK and Cancel.
enum Id : int {
    kButton1 = 1,  // IDOK
    kButton2 = 2,  // IDCANCEL
    kComboBox1 = 101,
    kComboBox2,
    kComboBox3,
    kComboBox4,
    kComboBox5,
    kEdit1,
    kEdit2,
    kEdit3,
    kEdit4,
    kMemo1,
    kLabelM,
    kLabel1,
    kLabel2,
    kLabel3,
    kLabel4,
    kLabel5,
    kLabel6,
    kLabel7,
    kLabel9,
    kLabel10,
};

struct Control {
    int id;
    const char* name;  // the control's name in the design
    Kind kind;
    int panel;  // 1 or 2
    int left, top, width, height;  // inside the panel
    const char16_t* text;
    bool tabStop;
};

inline constexpr Control kControls[] = {
    {kComboBox1, "ComboBox1", Kind::List, 1, 48, 8, 197, 24, u"", true},
    {kComboBox2, "ComboBox2", Kind::List, 1, 48, 32, 197, 24, u"", true},
    {kEdit1, "Edit1", Kind::Edit, 1, 48, 56, 105, 21, u"", true},
    {kEdit2, "Edit2", Kind::Edit, 1, 48, 80, 105, 21, u"", true},
    {kComboBox3, "ComboBox3", Kind::List, 1, 160, 80, 85, 24, u"", true},
    {kEdit3, "Edit3", Kind::Edit, 1, 48, 104, 105, 21, u"", true},
    {kComboBox4, "ComboBox4", Kind::List, 1, 159, 104, 86, 24, u"", true},
    {kEdit4, "Edit4", Kind::Edit, 1, 48, 128, 105, 21, u"", true},
    {kComboBox5, "ComboBox5", Kind::List, 1, 64, 152, 89, 24, u"", true},
    {kMemo1, "Memo1", Kind::Memo, 1, 251, 8, 193, 161, u"", false},
    {kButton1, "Button1", Kind::Button, 2, 4, 4, 85, 35, u"ＯＫ (&Y)", true},
    {kButton2, "Button2", Kind::Button, 2, 100, 4, 130, 35, u"キャンセル (&N)", true},
    {kLabel1, "Label1", Kind::Label, 1, 8, 12, 30, 16, u"線色", false},
    {kLabel3, "Label3", Kind::Label, 1, 8, 36, 30, 16, u"線種", false},
    {kLabel9, "Label9", Kind::Label, 1, 8, 60, 30, 16, u"線幅", false},
    {kLabel10, "Label10", Kind::Label, 1, 159, 58, 85, 16, u"1/100mm単位", false},
    {kLabel2, "Label2", Kind::Label, 1, 8, 84, 30, 16, u"横幅", false},
    {kLabel5, "Label5", Kind::Label, 1, 8, 108, 30, 16, u"縦高", false},
    {kLabel4, "Label4", Kind::Label, 1, 8, 132, 30, 16, u"角度", false},
    {kLabel6, "Label6", Kind::Label, 1, 159, 131, 85, 16, u"°(反時計回り)", false},
    {kLabel7, "Label7", Kind::Label, 1, 8, 156, 45, 16, u"基準点", false},
    {kLabelM, "LabelM", Kind::Label, 1, 1, 172, 448, 16, u"LabelM", false},
};

inline constexpr const Region& PanelOf(const Control& c) {
    return c.panel == 2 ? kPanel2 : kPanel1;
}

// The control's rectangle in the form's client area.
inline constexpr Region ClientRect(const Control& c) {
    const Region& p = PanelOf(c);
    return {p.left + c.left, p.top + c.top, c.width, c.height};
}

// A length of the table at `dpi`: value * dpi / 96 to the nearest pixel,
// halves away from zero as MulDiv rounds them. 450 at 144 DPI is 675, 13 is 20
// and -13 is -20.
inline constexpr int ScaleToDpi(int value, int dpi) {
    const long long scaled = 2LL * value * dpi;
    return static_cast<int>(scaled >= 0 ? (scaled + 96) / 192 : -((-scaled + 96) / 192));
}

// A rectangle at `dpi`. Its edges are scaled, not its size, so that regions
// that touch at 96 DPI still touch and never overlap: the panels tile the
// client area at every scale. (0, 189, 450, 41) at 144 DPI is (0, 284, 675, 61).
inline constexpr Region ScaleToDpi(const Region& r, int dpi) {
    const int left = ScaleToDpi(r.left, dpi);
    const int top = ScaleToDpi(r.top, dpi);
    return {left, top, ScaleToDpi(r.left + r.width, dpi) - left,
            ScaleToDpi(r.top + r.height, dpi) - top};
}

// The font's height at `dpi`, rounded toward zero, unlike the boxes around
// the texts: rounded to the nearest, it can outgrow them (-20 at 144 DPI clips
// the end of Label10's "1/100mm単位", which nearly fills the label at 96 DPI).
// -13 at 144 DPI is -19.
inline constexpr int FontHeightAt(int dpi) {
    return kFontHeight * dpi / 96;
}

// Width of the panels' raised bevel, one pixel in the design: whole pixels of
// the design (1 up to 191 DPI, 2 from 192), so that its lines stay crisp and
// clear of LabelM, which keeps one design pixel from the panel's edge.
inline constexpr int BevelWidth(int dpi) {
    return dpi < 192 ? 1 : dpi / 96;
}

}  // namespace form_layout
