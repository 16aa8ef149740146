// What every window of the tool is built from, as data in pixels at 96 DPI:
// its controls (the kind, the place in the client area, the text), its
// colour and font, and how a length of the design scales to another DPI.
// Each window's own table (FormLayout.h, RegisterLayout.h) says which
// controls it has; DialogFrame makes and lays them out.
// No platform header here, so that tests can read the tables.
#pragma once

namespace frame_layout {

struct Rgb {
    int r, g, b;
};
inline constexpr Rgb kFormColor{192, 220, 192};  // clMoneyGreen

inline constexpr int kFontHeight = -13;  // CreateFont height: 13-pixel characters
inline constexpr char16_t kFontFace[] = u"Tahoma";

struct Region {
    int left, top, width, height;
};

// List is a drop-down list (a combo box), ListBox a list always open, Check
// a check box that ticks itself.
enum class Kind { Label, Edit, List, ListBox, Memo, Button, Check };

// The dialog identifiers of the two buttons that Enter and Esc reach.
inline constexpr int kOk = 1;      // IDOK
inline constexpr int kCancel = 2;  // IDCANCEL

// One control as the frame makes it. Creation order is the tab order and
// the z-order (the first made lies on top).
struct Control {
    int id;
    Kind kind;
    Region place;  // in the client area
    const char16_t* text;
    bool tabStop;
};

// The character after the label's '&', which Alt types; 0 for none.
inline constexpr char16_t AccessKey(const char16_t* text) {
    for (; *text != u'\0'; ++text)
        if (*text == u'&' && text[1] != u'\0') return text[1];
    return 0;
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

}  // namespace frame_layout
