/*
 * Turns a table of controls into a live dialog and runs it until it is gone. Open creates the
 * window, and WM_INITDIALOG arrives inside that call: DialogProc ties the object to the window,
 * and Init makes, lays out and places everything. Later messages pass through Handle, which asks
 * the derived window's OnMessage first. A change of DPI runs LayOut again with a new font and
 * icons. WM_NCDESTROY clears hwnd_ and posts the quit message that ends MessageLoop.
 */
#include "frame/DialogFrame.h"

#include <commctrl.h>

#include <utility>

#include "frame/WinDpi.h"
#include "frame/WinText.h"

using namespace frame_layout;

namespace {

DWORD StyleOf(const Control& c) {
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    if (c.tabStop) style |= WS_TABSTOP;
    switch (c.kind) {
    // A label without an access key in the table shows any '&' of a text set later as it is,
    // instead of underlining the next character.
    case Kind::Label: return style | SS_LEFT | (AccessKey(c.text) != 0 ? 0 : SS_NOPREFIX);
    case Kind::Edit: return style | ES_AUTOHSCROLL;
    case Kind::List: return style | CBS_DROPDOWNLIST | WS_VSCROLL;
    // Without LBS_NOTIFY the list would send no LBN_SELCHANGE; LBS_NOINTEGRALHEIGHT keeps the
    // table's height from being cut to whole rows.
    case Kind::ListBox: return style | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER;
    case Kind::Memo: return style | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | WS_VSCROLL;
    case Kind::Button: return style | (c.id == kOk ? BS_DEFPUSHBUTTON | WS_GROUP : BS_PUSHBUTTON);
    case Kind::Check: return style | BS_AUTOCHECKBOX;
    }
    return style;
}

const wchar_t* ClassOf(Kind kind) {
    switch (kind) {
    case Kind::Label: return L"STATIC";
    case Kind::Edit:
    case Kind::Memo: return L"EDIT";
    case Kind::List: return L"COMBOBOX";
    case Kind::ListBox: return L"LISTBOX";
    case Kind::Button:
    case Kind::Check: return L"BUTTON";
    }
    return L"STATIC";
}

// The selection field of a drop-down list gets the height of `place`
// whatever the theme makes of the font; the list below shows 8 entries. The
// field height set and the one read back may differ by some padding (Wine),
// so the value set is corrected by what the window really became.
void FitList(HWND combo, const Region& place) {
    const int height = place.height;
    const LRESULT item = SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0);
    SendMessageW(combo, CB_SETMINVISIBLE, 8, 0);
    // The height given to a combo box includes its dropped list, while GetWindowRect on the closed
    // box gives the field alone. With a place 21 high and rows of 16, 21 + 128 + 2 = 151 is set.
    SetWindowPos(combo, nullptr, place.left, place.top, place.width, height + 8 * static_cast<int>(item) + 2,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    RECT r{};
    GetWindowRect(combo, &r);
    LRESULT field = SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    // If 21 is wanted, the window came out 24 and the field reads 18, the next value set is 18 +
    // (21 - 24) = 15. Three rounds at most, so a theme that never settles cannot hold the loop.
    for (int i = 0; i < 3 && field > 0 && r.bottom - r.top != height; ++i) {
        field += height - (r.bottom - r.top);
        if (field <= 0) break;
        SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
        GetWindowRect(combo, &r);
    }
}

}  // namespace

DialogFrame::DialogFrame(HINSTANCE instance, int dialog, int icon)
    : instance_(instance), dialog_(dialog), icon_(icon) {
    formBrush_ = CreateSolidBrush(ToColorRef(kFormColor));
}

DialogFrame::~DialogFrame() {
    if (hwnd_ != nullptr) {
        // The window derived from this one is gone already: no more messages for it.
        SetWindowLongPtrW(hwnd_, DWLP_USER, 0);
        DestroyWindow(hwnd_);
    }
    // The controls draw with this font and the window with the icons and brush, so they are
    // released only after the window.
    DeleteObject(font_);
    if (bigIcon_ != nullptr) DestroyIcon(bigIcon_);
    if (smallIcon_ != nullptr) DestroyIcon(smallIcon_);
    DeleteObject(formBrush_);
}

bool DialogFrame::Open(std::vector<Control> controls) {
    // Stored before the window is created, since Init reads the table during CreateDialogParamW.
    controls_ = std::move(controls);
    CreateDialogParamW(instance_, MAKEINTRESOURCEW(dialog_), nullptr, DialogProc, reinterpret_cast<LPARAM>(this));
    return hwnd_ != nullptr;
}

void DialogFrame::Show(int showCommand, int focus) {
    ShowWindow(hwnd_, showCommand);
    Focus(focus);
}

int DialogFrame::MessageLoop() {
    MSG msg;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (Intercept(msg)) continue;
        // A message the dialog manager takes (Tab, Enter, Esc, access keys) has been dealt with
        // and must not be dispatched again. hwnd_ is null between WM_NCDESTROY and the quit
        // message.
        if (hwnd_ != nullptr && IsDialogMessageW(hwnd_, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

// The controls from the table, then the window's own; laid out at the
// window's DPI, which the dialog manager is kept from scaling again.
void DialogFrame::Init(HWND hwnd) {
    hwnd_ = hwnd;
    SetWindowTextW(hwnd_, ToWide(Title()).c_str());
    OwnDialogScaling(hwnd_);
    // Made without size or place; LayOut, which finds them by id, supplies both.
    for (const Control& c : controls_) {
        const DWORD exStyle = c.kind == Kind::Edit || c.kind == Kind::Memo ? WS_EX_CLIENTEDGE : 0;
        CreateWindowExW(exStyle, ClassOf(c.kind), reinterpret_cast<const wchar_t*>(c.text),
                        StyleOf(c) | ExtraStyle(c.id), 0, 0, 0, 0, hwnd_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance_, nullptr);
    }
    Made();
    // LayOut sets dpi_, which Frame needs, and FirstPlace needs the frame's size, so the order is
    // fixed.
    LayOut(WindowDpi(hwnd_));
    const SIZE frame = Frame(dpi_);
    const POINT at = FirstPlace(frame);
    SetWindowPos(hwnd_, nullptr, at.x, at.y, frame.cx, frame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The table, font and icons at `dpi`. The window's own size and place are
// the caller's: set on creation, where Windows suggests on a change of DPI.
void DialogFrame::LayOut(int dpi) {
    dpi_ = dpi;
    // The old font stays alive until every control in the table has the new one.
    HFONT old = font_;
    font_ = CreateFontW(FontHeightAt(dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                        reinterpret_cast<const wchar_t*>(kFontFace));
    for (const Control& c : controls_) {
        HWND h = Item(c.id);
        const Region r = ScaleToDpi(c.place, dpi);
        // Sent before the control is sized, because FitList measures rows whose height follows
        // from the font. FALSE leaves the painting to the single RedrawWindow at the end.
        SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        if (c.kind == Kind::List)
            FitList(h, r);
        else
            SetWindowPos(h, nullptr, r.left, r.top, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (old != nullptr) DeleteObject(old);
    LaidOut(dpi);

    const auto icon = [this, dpi](int metric, HICON& kept, WPARAM which) {
        const int size = MetricAtDpi(metric, dpi);
        auto* loaded = static_cast<HICON>(
            LoadImageW(instance_, MAKEINTRESOURCEW(icon_), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        // If loading fails, the former icon stays in use; otherwise it is destroyed only once the
        // window has the new one.
        if (loaded == nullptr) return;
        SendMessageW(hwnd_, WM_SETICON, which, reinterpret_cast<LPARAM>(loaded));
        if (kept != nullptr) DestroyIcon(kept);
        kept = loaded;
    };
    icon(SM_CXICON, bigIcon_, ICON_BIG);
    icon(SM_CXSMICON, smallIcon_, ICON_SMALL);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The window size for the scaled client area.
SIZE DialogFrame::Frame(int dpi) const {
    const SIZE client = ClientAt(dpi);
    return FrameSize(hwnd_, client.cx, client.cy, dpi);
}

const Control* DialogFrame::Find(int id) const {
    for (const Control& c : controls_)
        if (c.id == id) return &c;
    return nullptr;
}

std::u16string DialogFrame::Text(int id) const {
    HWND h = Item(id);
    // One more for the terminating null; the resize then cuts to what was really copied. Three
    // characters need a buffer of 4 and come back as 3.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(h)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(h, text.data(), static_cast<int>(text.size()))));
    return FromWide(text);
}

void DialogFrame::SetText(int id, const std::u16string& text) {
    SetWindowTextW(Item(id), ToWide(text).c_str());
}

int32_t DialogFrame::Selected(int id) const {
    // List boxes and combo boxes answer different messages, so the kind in the table decides which
    // is sent.
    const Control* c = Find(id);
    const bool box = c != nullptr && c->kind == Kind::ListBox;
    const LRESULT i = SendMessageW(Item(id), box ? LB_GETCURSEL : CB_GETCURSEL, 0, 0);
    return i == (box ? LB_ERR : CB_ERR) ? -1 : static_cast<int32_t>(i);
}

void DialogFrame::Focus(int id) {
    // Unlike a bare SetFocus, this message also keeps the dialog's default button right. TRUE says
    // that wParam is a window handle. An unknown id changes nothing.
    if (HWND h = Item(id)) SendMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(h), TRUE);
}

int DialogFrame::Message(const std::u16string& text, UINT type) {
    return MessageBoxW(hwnd_, ToWide(text).c_str(), ToWide(Title()).c_str(), type);
}

bool DialogFrame::StartClosing() {
    if (closing_ || hwnd_ == nullptr) return false;
    // Never reset, so closing starts once in the object's life.
    closing_ = true;
    return true;
}

void DialogFrame::Destroy() {
    DestroyWindow(hwnd_);
}

// ---- messages ------------------------------------------------------------------------

INT_PTR CALLBACK DialogFrame::DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_INITDIALOG) {
        SetWindowLongPtrW(hwnd, DWLP_USER, lp);
        reinterpret_cast<DialogFrame*>(lp)->Init(hwnd);
        return TRUE;
    }
    // Still 0 for messages that come before WM_INITDIALOG, and 0 again once the object has let go
    // of the window; these get the default handling.
    auto* self = reinterpret_cast<DialogFrame*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    return self != nullptr ? self->Handle(msg, wp, lp) : FALSE;
}

INT_PTR DialogFrame::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    // An engaged FALSE is an answer too and ends here; only nullopt lets the frame go on.
    if (const std::optional<INT_PTR> answer = OnMessage(msg, wp, lp)) return *answer;
    switch (msg) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN:
        return reinterpret_cast<INT_PTR>(formBrush_);
    // A read-only edit, as a Memo is, sends this message as well and gets the same colours.
    case WM_CTLCOLORSTATIC: {  // the labels
        auto dc = reinterpret_cast<HDC>(wp);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, ToColorRef(kFormColor));
        return reinterpret_cast<INT_PTR>(formBrush_);
    }
    case WM_GETDPISCALEDSIZE:  // the size for the new DPI, so that Windows places it right
        *reinterpret_cast<SIZE*>(lp) = Frame(static_cast<int>(wp));
        // The return value only says that the message was handled; the result itself travels in
        // DWLP_MSGRESULT.
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_DPICHANGED: {  // another monitor or display scale: where Windows suggests
        const auto* place = reinterpret_cast<const RECT*>(lp);
        LayOut(LOWORD(wp));
        // Only the place is taken from the suggested rectangle. The size is computed anew, so that
        // the client area fits the table at the new DPI.
        const SIZE frame = Frame(dpi_);
        SetWindowPos(hwnd_, nullptr, place->left, place->top, frame.cx, frame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        return TRUE;
    }
    case WM_NCDESTROY:
        // Must come before hwnd_ is cleared, as it still needs the handle.
        SetWindowLongPtrW(hwnd_, DWLP_USER, 0);
        hwnd_ = nullptr;
        PostQuitMessage(0);
        return FALSE;
    default:
        return FALSE;
    }
}
