/*
 * Paints a child window in two layers and turns mouse input into changes of the preview's view.
 * The figures go into a cached bitmap; each paint copies that bitmap to a second one, draws the
 * marks and the frame over it and then copies the result to the screen. Zoom, pan, fit and a new
 * size change the view and mark the cache as out of date, so the next paint redraws it. The window
 * is created first, and the size and DPI last placed are what a newly shown preview is fitted to.
 */
#include "PreviewPane.h"

#include "frame/FrameLayout.h"
#include "frame/WinText.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr wchar_t kClass[] = L"M716PreviewPane";
constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kTakingPart = RGB(64, 64, 64);
constexpr COLORREF kOthers = RGB(192, 192, 192);
constexpr COLORREF kMarks = RGB(224, 0, 0);
constexpr COLORREF kStaleMarks = RGB(160, 160, 160);
constexpr COLORREF kFrame = RGB(128, 128, 128);
// GDI takes 32-bit coordinates; a zoom far in keeps them well inside.
constexpr double kCoordinateMax = 1e7;

// Clamps before rounding because LONG has 32 bits: 2.5e9 would not fit, and becomes 10000000 here.
LONG ToPixel(double v) {
    return static_cast<LONG>(std::lround(std::clamp(v, -kCoordinateMax, kCoordinateMax)));
}

// Polylines as GDI takes them; lines of one point are left out.
void ToGdi(const TPanePolylines& lines, std::vector<POINT>& points, std::vector<DWORD>& counts) {
    points.clear();
    counts.clear();
    points.reserve(lines.pts.size());
    counts.reserve(lines.counts.size());
    // The points of all lines lie end to end, so this start index also moves past the lines that
    // are skipped. With counts 3, 1, 2 the points 0 to 2 and 4 to 5 are copied and the counts
    // become 3, 2.
    size_t at = 0;
    for (const uint32_t n : lines.counts) {
        // PolyPolyline needs at least two points in each polyline.
        if (n >= 2) {
            for (uint32_t k = 0; k < n; ++k) points.push_back({ToPixel(lines.pts[at + k].x), ToPixel(lines.pts[at + k].y)});
            counts.push_back(n);
        }
        at += n;
    }
}

void Polylines(HDC dc, const TPanePolylines& lines, COLORREF colour, std::vector<POINT>& points,
               std::vector<DWORD>& counts) {
    ToGdi(lines, points, counts);
    if (counts.empty()) return;
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    PolyPolyline(dc, points.data(), counts.data(), static_cast<DWORD>(counts.size()));
    // The pen has to leave the device context before it can be deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
}
}  // namespace

PreviewPane::~PreviewPane() {
    // DestroyWindow sends WM_NCDESTROY before it returns, which clears hwnd_. If the parent has
    // already destroyed the pane, hwnd_ is null here and nothing is destroyed twice.
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
    FreeBitmaps();
    if (labelFont_ != nullptr) DeleteObject(labelFont_);
}

// Paint makes missing bitmaps again at the current size, so this has to run whenever the size
// changes.
void PreviewPane::FreeBitmaps() {
    if (figures_ != nullptr) DeleteObject(figures_);
    if (back_ != nullptr) DeleteObject(back_);
    figures_ = back_ = nullptr;
    figuresValid_ = false;
}

void PreviewPane::Create(HINSTANCE instance, HWND parent, int id) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // Without this style the window gets no WM_LBUTTONDBLCLK, and the double-click that fits the
    // view would not work.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_CROSS);
    wc.lpszClassName = kClass;
    RegisterClassExW(&wc);  // a second registration fails harmlessly
    // No WS_TABSTOP: the pane takes no key.
    hwnd_ = CreateWindowExW(0, kClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 1, 1, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
}

void PreviewPane::Show(TForm1& form) {
    preview_ = std::make_unique<TPreview>(form);
    preview_->FitTo(width_, height_, PaneMarginAt(dpi_));
    ViewChanged();
}

void PreviewPane::Place(int left, int top, int width, int height, int dpi) {
    dpi_ = dpi;
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    FreeBitmaps();
    if (labelFont_ != nullptr) DeleteObject(labelFont_);
    // A negative height asks for the height of the characters, not of the whole text cell.
    labelFont_ = CreateFontW(-frame_layout::ScaleToDpi(10, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, reinterpret_cast<const wchar_t*>(frame_layout::kFontFace));
    SetWindowPos(hwnd_, nullptr, left, top, width_, height_, SWP_NOZORDER | SWP_NOACTIVATE);
    if (preview_) preview_->FitTo(width_, height_, PaneMarginAt(dpi_));
    ViewChanged();
}

bool PreviewPane::EntriesChanged() {
    if (!preview_) return false;
    // A copy, since Update may change the view in place and the comparison below needs the old
    // state.
    const TPaneView before = preview_->view;
    const bool valid = preview_->Update();
    // Only the marks are painted again (the figures' bitmap stays), unless
    // the marks already there changed, or the view did (the coordinate
    // table's frame appearing or going fits it again).
    if (!(preview_->view == before)) ViewChanged();
    else InvalidateRect(hwnd_, nullptr, FALSE);
    return valid;
}

std::u16string PreviewPane::StatusText() const {
    return preview_ ? preview_->StatusText() : std::u16string();
}

void PreviewPane::Wheel(int delta, POINT screen) {
    if (!preview_ || delta == 0) return;
    // The wheel position comes in screen coordinates, while the view zooms about a point in the
    // pane.
    ScreenToClient(hwnd_, &screen);
    // The division is done in double so that part steps of a fine wheel count: a delta of 120
    // zooms by kWheelZoom, 60 by its square root and -120 by its reciprocal.
    preview_->view.ZoomAbout(screen.x, screen.y, std::pow(kWheelZoom, delta / static_cast<double>(WHEEL_DELTA)));
    ViewChanged();
}

// Nothing is drawn here; several changes before the next WM_PAINT cost one redraw of the figures.
void PreviewPane::ViewChanged() {
    figuresValid_ = false;
    if (hwnd_ != nullptr) InvalidateRect(hwnd_, nullptr, FALSE);
}

void PreviewPane::DrawFigures(HDC dc) {
    RECT all{0, 0, width_, height_};
    HBRUSH white = CreateSolidBrush(kBackground);
    FillRect(dc, &all, white);
    DeleteObject(white);
    if (!preview_) return;
    preview_->FiguresToPane(taking_, others_);
    // The others are drawn first, so that the figures taking part lie on top where they cross.
    Polylines(dc, others_, kOthers, points_, counts_);
    Polylines(dc, taking_, kTakingPart, points_, counts_);
}

void PreviewPane::DrawMarks(HDC dc) {
    if (!preview_) return;
    if (!preview_->HasFigures()) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, kFrame);
        HGDIOBJ old = SelectObject(dc, labelFont_);
        RECT all{0, 0, width_, height_};
        const std::wstring text = ToWide(TPreview::EmptyText());
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &all, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(dc, old);
        return;
    }
    const COLORREF colour = preview_->Stale() ? kStaleMarks : kMarks;
    preview_->MarksToPane(marks_, labels_);
    Polylines(dc, marks_, colour, points_, counts_);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    // A label's point is the lower left corner of its text. The alignment needs no reset, as Paint
    // makes a new device context each time.
    SetTextAlign(dc, TA_LEFT | TA_BOTTOM);
    HGDIOBJ old = SelectObject(dc, labelFont_);
    for (const TPaneLabel& l : labels_) {
        const std::wstring text = ToWide(l.text);
        TextOutW(dc, ToPixel(l.at.x), ToPixel(l.at.y), text.c_str(), static_cast<int>(text.size()));
    }
    SelectObject(dc, old);
}

void PreviewPane::Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    // Catches figures that changed while the view stayed the same, when EntriesChanged merely asks
    // for a repaint.
    if (preview_ && preview_->FiguresVersion() != figuresVersion_) figuresValid_ = false;
    HDC figuresDc = CreateCompatibleDC(dc);
    HDC backDc = CreateCompatibleDC(dc);
    // Made from the window's device context, because a new memory context holds a monochrome
    // bitmap and would give monochrome ones.
    if (figures_ == nullptr) figures_ = CreateCompatibleBitmap(dc, width_, height_);
    if (back_ == nullptr) back_ = CreateCompatibleBitmap(dc, width_, height_);
    HGDIOBJ oldFigures = SelectObject(figuresDc, figures_);
    HGDIOBJ oldBack = SelectObject(backDc, back_);
    if (!figuresValid_) {
        DrawFigures(figuresDc);
        figuresValid_ = true;
        figuresVersion_ = preview_ ? preview_->FiguresVersion() : -1;
    }
    // The marks go onto this copy and not into figures_, so they can change without the figures
    // being drawn again.
    BitBlt(backDc, 0, 0, width_, height_, figuresDc, 0, 0, SRCCOPY);
    DrawMarks(backDc);
    // A thin frame, as around the memo.
    HBRUSH frame = CreateSolidBrush(kFrame);
    RECT all{0, 0, width_, height_};
    FrameRect(backDc, &all, frame);
    DeleteObject(frame);
    BitBlt(dc, 0, 0, width_, height_, backDc, 0, 0, SRCCOPY);
    // The bitmaps outlive these contexts and must be deselected, since DeleteObject fails on a
    // bitmap that is still selected.
    SelectObject(figuresDc, oldFigures);
    SelectObject(backDc, oldBack);
    DeleteDC(figuresDc);
    DeleteDC(backDc);
    EndPaint(hwnd_, &ps);
}

LRESULT CALLBACK PreviewPane::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* self = static_cast<PreviewPane*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        // Set here because messages reach Handle before CreateWindowExW has returned the handle.
        self->hwnd_ = hwnd;
    }
    auto* self = reinterpret_cast<PreviewPane*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(hwnd, msg, wp, lp);
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
    }
    return self->Handle(msg, wp, lp);
}

LRESULT PreviewPane::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    HWND hwnd = hwnd_;
    switch (msg) {
    case WM_ERASEBKGND:
        return 1;  // the paint covers every pixel
    case WM_PAINT:
        Paint();
        return 0;
    case WM_MOUSEWHEEL:
        Wheel(GET_WHEEL_DELTA_WPARAM(wp), POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        return 0;
    case WM_LBUTTONDOWN:
        dragging_ = true;
        dragFrom_ = {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        // With the capture the drag goes on outside the pane, where the coordinates can be
        // negative; the GET_X_LPARAM and GET_Y_LPARAM macros keep the sign.
        SetCapture(hwnd_);
        return 0;
    case WM_MOUSEMOVE:
        if (dragging_ && preview_) {
            const POINT at{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            preview_->view.Pan(at.x - dragFrom_.x, at.y - dragFrom_.y);
            // Each move pans by the step since the last one: a drag from x 10 through 14 to 20
            // pans by 4 and then by 6.
            dragFrom_ = at;
            ViewChanged();
        }
        return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        if (dragging_) {
            // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED straight back here;
            // that message then finds no drag. When another window takes the capture, the drag
            // ends without a release.
            dragging_ = false;
            if (msg == WM_LBUTTONUP) ReleaseCapture();
        }
        return 0;
    case WM_LBUTTONDBLCLK:
        if (preview_) {
            preview_->Fit();
            ViewChanged();
        }
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
}
