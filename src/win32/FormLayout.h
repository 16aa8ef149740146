// The form as data, in pixels at 96 DPI: the two panels, every control with
// its position inside its panel, and the order in which the controls are made.
// At other DPIs the window scales it with ScaleToDpi.
// Creation order is the tab order and the z-order (the first made lies on
// top). Labels come after the windowed controls they touch, so that they lie
// beneath them as graphic labels do: the edge of ComboBox5, or of ComboBox6
// with numbering, reaches into LabelM. A label with an access key comes just
// before its control: the key moves the focus to the next tab stop.
// With numbering (the launcher's /number) one row more sits above LabelM:
// Panel1 and the client area grow by its height and LabelM and Panel2 move
// down; the memo keeps its place. With the symbol mark (/symbol) the
// symbol row sits below it (or in its place without numbering) the same way.
// Numbering also makes the check box of the coordinate table, beside the
// buttons (the numbering row has no room left).
// No platform header here, so that tests can read the table.
#pragma once

#include "frame/FrameLayout.h"

namespace form_layout {

using frame_layout::AccessKey;
using frame_layout::FontHeightAt;
using frame_layout::kFontHeight;
using frame_layout::Kind;
using frame_layout::Region;
using frame_layout::ScaleToDpi;

inline constexpr int kClientWidth = 450;
inline constexpr int kClientHeight = 230;

inline constexpr frame_layout::Rgb kMemoColor{187, 235, 244};

inline constexpr Region kPanel1{0, 0, 450, 189};
inline constexpr Region kPanel2{0, 189, 450, 41};
inline constexpr int kNumberRowHeight = 24;
inline constexpr int kSymbolRowHeight = 24;

// Control identifiers; the two buttons are the dialog's OK and Cancel.
enum Id : int {
    kButton1 = frame_layout::kOk,
    kButton2 = frame_layout::kCancel,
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
    kEdit5,
    kEdit6,
    kComboBox6,
    kLabel11,
    kLabel12,
    kLabel13,
    kComboBox7,
    kLabel14,
    kCheckBox1,
    kCheckBox2,
};

// Where a control is with numbering.
enum class Row {
    Fixed,        // where it is without
    Number,       // in the numbering row, made only with numbering
    BelowNumber,  // moved down by the numbering row and the symbol row
    Symbol,       // in the symbol row, made only with the symbol mark, below the numbering row
};

struct Control {
    int id;
    const char* name;  // the control's name in the design
    Kind kind;
    int panel;  // 1 or 2
    int left, top, width, height;  // inside the panel
    const char16_t* text;
    bool tabStop;
    Row row = Row::Fixed;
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
    {kCheckBox2, "CheckBox2", Kind::Check, 1, 159, 154, 86, 18, u"線に沿う(&L)", true},
    {kComboBox5, "ComboBox5", Kind::List, 1, 64, 152, 89, 24, u"", true},
    {kLabel11, "Label11", Kind::Label, 1, 8, 180, 74, 16, u"接頭文字(&P)", false, Row::Number},
    {kEdit5, "Edit5", Kind::Edit, 1, 84, 176, 58, 21, u"", true, Row::Number},
    {kLabel12, "Label12", Kind::Label, 1, 148, 180, 74, 16, u"開始番号(&S)", false, Row::Number},
    {kEdit6, "Edit6", Kind::Edit, 1, 224, 176, 56, 21, u"", true, Row::Number},
    {kLabel13, "Label13", Kind::Label, 1, 288, 180, 54, 16, u"順序(&O)", false, Row::Number},
    {kComboBox6, "ComboBox6", Kind::List, 1, 346, 176, 98, 24, u"", true, Row::Number},
    {kLabel14, "Label14", Kind::Label, 1, 8, 180, 54, 16, u"記号(&K)", false, Row::Symbol},
    {kComboBox7, "ComboBox7", Kind::List, 1, 64, 176, 181, 24, u"", true, Row::Symbol},
    {kMemo1, "Memo1", Kind::Memo, 1, 251, 8, 193, 161, u"", false},
    {kButton1, "Button1", Kind::Button, 2, 4, 4, 85, 35, u"ＯＫ (&Y)", true},
    {kButton2, "Button2", Kind::Button, 2, 100, 4, 130, 35, u"キャンセル (&N)", true},
    {kCheckBox1, "CheckBox1", Kind::Check, 2, 244, 12, 140, 18, u"座標表を作図(&T)", true, Row::Number},
    {kLabel1, "Label1", Kind::Label, 1, 8, 12, 30, 16, u"線色", false},
    {kLabel3, "Label3", Kind::Label, 1, 8, 36, 30, 16, u"線種", false},
    {kLabel9, "Label9", Kind::Label, 1, 8, 60, 30, 16, u"線幅", false},
    {kLabel10, "Label10", Kind::Label, 1, 159, 58, 85, 16, u"1/100mm単位", false},
    {kLabel2, "Label2", Kind::Label, 1, 8, 84, 30, 16, u"横幅", false},
    {kLabel5, "Label5", Kind::Label, 1, 8, 108, 30, 16, u"縦高", false},
    {kLabel4, "Label4", Kind::Label, 1, 8, 132, 30, 16, u"角度", false},
    {kLabel6, "Label6", Kind::Label, 1, 159, 131, 85, 16, u"°(反時計回り)", false},
    {kLabel7, "Label7", Kind::Label, 1, 8, 156, 45, 16, u"基準点", false},
    {kLabelM, "LabelM", Kind::Label, 1, 1, 172, 448, 16, u"LabelM", false, Row::BelowNumber},
};

// The height the optional rows add.
inline constexpr int RowsHeight(bool numbering, bool symbol) {
    return (numbering ? kNumberRowHeight : 0) + (symbol ? kSymbolRowHeight : 0);
}

inline constexpr int ClientHeight(bool numbering, bool symbol = false) {
    return kClientHeight + RowsHeight(numbering, symbol);
}

inline constexpr Region Panel1(bool numbering, bool symbol = false) {
    return {kPanel1.left, kPanel1.top, kPanel1.width, kPanel1.height + RowsHeight(numbering, symbol)};
}

inline constexpr Region Panel2(bool numbering, bool symbol = false) {
    return {kPanel2.left, kPanel2.top + RowsHeight(numbering, symbol), kPanel2.width, kPanel2.height};
}

inline constexpr bool MadeIn(const Control& c, bool numbering, bool symbol = false) {
    return (numbering || c.row != Row::Number) && (symbol || c.row != Row::Symbol);
}

inline constexpr Region PanelOf(const Control& c, bool numbering, bool symbol = false) {
    return c.panel == 2 ? Panel2(numbering, symbol) : Panel1(numbering, symbol);
}

// The control's rectangle in the form's client area.
inline constexpr Region ClientRect(const Control& c, bool numbering, bool symbol = false) {
    const Region p = PanelOf(c, numbering, symbol);
    int down = 0;
    if (c.row == Row::BelowNumber) down = RowsHeight(numbering, symbol);
    if (c.row == Row::Symbol) down = RowsHeight(numbering, false);
    return {p.left + c.left, p.top + c.top + down, c.width, c.height};
}

// The control as the frame makes it, where it is with numbering and the
// symbol row or without.
inline constexpr frame_layout::Control Framed(const Control& c, bool numbering, bool symbol) {
    return {c.id, c.kind, ClientRect(c, numbering, symbol), c.text, c.tabStop};
}

// Width of the panels' raised bevel, one pixel in the design: whole pixels of
// the design (1 up to 191 DPI, 2 from 192), so that its lines stay crisp and
// clear of LabelM, which keeps one design pixel from the panel's edge.
inline constexpr int BevelWidth(int dpi) {
    return dpi < 192 ? 1 : dpi / 96;
}

// The preview pane: right of the panels (and so of the memo), the client
// area's full height, square, at every DPI; the client area widens by it.
// `clientHeight` is the height of the panels at 96 DPI (ClientHeight).
inline constexpr Region PaneAt(int clientHeight, int dpi) {
    const int side = ScaleToDpi(clientHeight, dpi);
    return {ScaleToDpi(kClientWidth, dpi), 0, side, side};
}
inline constexpr int ClientWidthWithPane(int clientHeight, int dpi) {
    const Region pane = PaneAt(clientHeight, dpi);
    return pane.left + pane.width;
}

}  // namespace form_layout
