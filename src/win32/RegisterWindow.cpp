/*
 * Runs a dialog window over a form model. Run makes the model, then the window, copies the model's
 * state into the controls and pumps messages until the window is gone. Handle passes clicks and
 * selection changes to the model, which answers through ShowMessage, AskYesNo, FocusName and
 * CloseForm; these need hwnd_ and form_ to be set. The controls are made from kControls, and
 * LayOut places them again at each change of DPI. WM_NCDESTROY ends it all by clearing hwnd_ and
 * posting the quit message.
 */
#include "RegisterWindow.h"

#include "RegisterLayout.h"
#include "resource.h"
#include "WinDpi.h"
#include "WinText.h"

using namespace register_layout;
using form_layout::ScaleToDpi;

namespace {

COLORREF ToColorRef(form_layout::Rgb c) { return RGB(c.r, c.g, c.b); }

std::wstring WindowText(HWND h) {
    // One character more than the length, for the terminator GetWindowTextW writes. The second
    // resize cuts to the count really copied, since the reported length may be too large.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(h)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(h, text.data(), static_cast<int>(text.size()))));
    return text;
}

DWORD StyleOf(const Control& c) {
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    if (c.tabStop) style |= WS_TABSTOP;
    switch (c.kind) {
    // SS_NOPREFIX shows an ampersand in text set later as it stands; without it "A&B" would appear
    // as AB with the B underlined.
    case Kind::Label: return style | SS_LEFT | (form_layout::AccessKey(c.text) != 0 ? 0 : SS_NOPREFIX);
    case Kind::Edit: return style | ES_AUTOHSCROLL;
    // LBS_NOTIFY brings the LBN_SELCHANGE that Handle waits for. LBS_NOINTEGRALHEIGHT keeps the
    // height from the table, where the list box would otherwise shrink to whole rows.
    case Kind::List: return style | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER;
    case Kind::Button: return style | (c.id == kOk ? BS_DEFPUSHBUTTON | WS_GROUP : BS_PUSHBUTTON);
    case Kind::Memo: break;
    }
    return style;
}

const wchar_t* ClassOf(Kind kind) {
    switch (kind) {
    case Kind::Edit: return L"EDIT";
    case Kind::List: return L"LISTBOX";
    case Kind::Button: return L"BUTTON";
    default: return L"STATIC";
    }
}

}  // namespace

RegisterWindow::RegisterWindow(HINSTANCE instance) : instance_(instance) {
    formBrush_ = CreateSolidBrush(ToColorRef(form_layout::kFormColor));
}

RegisterWindow::~RegisterWindow() {
    // First, while the font and icons the window uses still exist and Handle can still take
    // WM_NCDESTROY. After a finished Run hwnd_ is already null.
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
    DeleteObject(font_);
    if (bigIcon_ != nullptr) DestroyIcon(bigIcon_);
    if (smallIcon_ != nullptr) DestroyIcon(smallIcon_);
    DeleteObject(formBrush_);
}

int RegisterWindow::Run(const std::u16string& exePath, int showCommand) {
    // The model must exist before the dialog: WM_INITDIALOG arrives inside CreateDialogParamW, and
    // CreateControls asks the model for the title.
    form_ = std::make_unique<TRegisterForm>(exePath, *this);
    CreateDialogParamW(instance_, MAKEINTRESOURCEW(IDD_REGISTER), nullptr, DialogProc,
                       reinterpret_cast<LPARAM>(this));
    if (hwnd_ == nullptr) return 1;
    form_->FormShow();
    ModelToControls();
    ShowWindow(hwnd_, showCommand);
    // WM_NEXTDLGCTL, unlike a bare SetFocus, also keeps the dialog manager's default button right.
    SendMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(kName)), TRUE);

    MSG msg;
    // Ends on WM_QUIT (0) and on an error (-1) alike.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // IsDialogMessageW turns Tab, Enter, Esc and access keys into dialog actions and
        // dispatches what it takes, so such a message must not be dispatched again.
        if (hwnd_ != nullptr && IsDialogMessageW(hwnd_, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

HWND RegisterWindow::Item(int id) const { return GetDlgItem(hwnd_, id); }

// Needs the window, since FrameSize reads its styles.
SIZE RegisterWindow::Frame(int dpi) const {
    return FrameSize(hwnd_, ScaleToDpi(kClientWidth, dpi), ScaleToDpi(kClientHeight, dpi), dpi);
}

void RegisterWindow::CreateControls() {
    SetWindowTextW(hwnd_, ToWide(form_->Title()).c_str());
    OwnDialogScaling(hwnd_);
    for (const Control& c : kControls) {
        const DWORD exStyle = c.kind == Kind::Edit ? WS_EX_CLIENTEDGE : 0;
        CreateWindowExW(exStyle, ClassOf(c.kind), reinterpret_cast<const wchar_t*>(c.text), StyleOf(c), 0, 0, 0,
                        0, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance_, nullptr);
    }
    // The controls were made with no size; LayOut places them and stores dpi_, which Frame uses
    // next.
    LayOut(WindowDpi(hwnd_));
    const SIZE frame = Frame(dpi_);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Centred on the work area of the main monitor.
    SetWindowPos(hwnd_, nullptr, work.left + (work.right - work.left - frame.cx) / 2,
                 work.top + (work.bottom - work.top - frame.cy) / 2, frame.cx, frame.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void RegisterWindow::LayOut(int dpi) {
    dpi_ = dpi;
    // The old font is deleted only after each control has the new one, as WM_SETFONT hands over
    // the handle and no copy.
    HFONT old = font_;
    font_ = CreateFontW(form_layout::FontHeightAt(dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                        reinterpret_cast<const wchar_t*>(form_layout::kFontFace));
    for (const Control& c : kControls) {
        const Region r = ScaleToDpi(c.place, dpi);
        HWND h = Item(c.id);
        SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        SetWindowPos(h, nullptr, r.left, r.top, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (old != nullptr) DeleteObject(old);
    const auto icon = [this, dpi](int metric, HICON& kept, WPARAM which) {
        const int size = MetricAtDpi(metric, dpi);
        auto* loaded = static_cast<HICON>(
            LoadImageW(instance_, MAKEINTRESOURCEW(IDI_M716), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        // On failure the former icon stays in use. Otherwise the new one is set before the old is
        // destroyed, so the window does not hold a dead handle.
        if (loaded == nullptr) return;
        SendMessageW(hwnd_, WM_SETICON, which, reinterpret_cast<LPARAM>(loaded));
        if (kept != nullptr) DestroyIcon(kept);
        kept = loaded;
    };
    icon(SM_CXICON, bigIcon_, ICON_BIG);
    icon(SM_CXSMICON, smallIcon_, ICON_SMALL);
    // WM_SETFONT was sent without a redraw, so everything is repainted once here.
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void RegisterWindow::ModelToControls() {
    HWND list = Item(kList);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    // The list box has no LBS_SORT, so a row's number is its index in ListItems; ListIndex and
    // ListClick rely on that.
    for (const std::u16string& name : form_->ListItems)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(name).c_str()));
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(form_->ListIndex), 0);
    SetWindowTextW(Item(kName), ToWide(form_->EditName).c_str());
    SetWindowTextW(Item(kContents), ToWide(form_->LabelContents).c_str());
    SetWindowTextW(Item(kLeftOut), ToWide(form_->LabelLeftOut).c_str());
    SetWindowTextW(Item(kSize), ToWide(form_->LabelSize).c_str());
}

// ---- the model's calls -------------------------------------------------------------

void RegisterWindow::ShowMessage(const std::u16string& text) {
    MessageBoxW(hwnd_, ToWide(text).c_str(), ToWide(form_->Title()).c_str(), MB_OK);
}

bool RegisterWindow::AskYesNo(const std::u16string& text) {
    // A box that could not be shown returns 0, which counts as no.
    return MessageBoxW(hwnd_, ToWide(text).c_str(), ToWide(form_->Title()).c_str(), MB_YESNO | MB_ICONQUESTION) ==
           IDYES;
}

void RegisterWindow::FocusName() {
    HWND edit = Item(kName);
    SendMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
    // Selects the whole text, so that typing replaces it.
    SendMessageW(edit, EM_SETSEL, 0, -1);
}

void RegisterWindow::CloseForm() {
    // closing_ stops a second call from destroying the window again while the first is still under
    // way. DestroyWindow handles WM_NCDESTROY before it returns, so hwnd_ is null afterwards.
    if (closing_ || hwnd_ == nullptr) return;
    closing_ = true;
    DestroyWindow(hwnd_);
}

// ---- messages ------------------------------------------------------------------------

INT_PTR CALLBACK RegisterWindow::DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_INITDIALOG) {
        auto* self = reinterpret_cast<RegisterWindow*>(lp);
        SetWindowLongPtrW(hwnd, DWLP_USER, lp);
        self->hwnd_ = hwnd;
        self->CreateControls();
        return TRUE;
    }
    // Messages sent before WM_INITDIALOG find no object here and get the default handling.
    auto* self = reinterpret_cast<RegisterWindow*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    return self != nullptr ? self->Handle(msg, wp, lp) : FALSE;
}

INT_PTR RegisterWindow::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_COMMAND:
        if (LOWORD(wp) == kList && HIWORD(wp) == LBN_SELCHANGE) {
            const LRESULT i = SendMessageW(Item(kList), LB_GETCURSEL, 0, 0);
            form_->ListClick(i == LB_ERR ? -1 : static_cast<int32_t>(i));
            // The other labels are not refreshed after a selection; just the name is copied back.
            SetWindowTextW(Item(kName), ToWide(form_->EditName).c_str());
            return TRUE;
        }
        // BN_CLICKED is 0, which the commands for Enter and Esc carry too, so these keys take the
        // same path as the buttons.
        if (HIWORD(wp) != BN_CLICKED) return FALSE;
        if (LOWORD(wp) == kOk) {
            // Typing is not followed as it happens, so the model gets the name here, before
            // Button1Click.
            form_->EditName = FromWide(WindowText(Item(kName)));
            form_->Button1Click();
            return TRUE;
        }
        if (LOWORD(wp) == kCancel) {  // also Esc
            form_->Button2Click();
            return TRUE;
        }
        return FALSE;
    case WM_CLOSE:  // close box, Alt+F4: nothing written
        form_->Button2Click();
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN:
        // The system does not free a brush returned here, so one brush serves for the object's
        // whole life.
        return reinterpret_cast<INT_PTR>(formBrush_);
    case WM_CTLCOLORSTATIC: {
        auto dc = reinterpret_cast<HDC>(wp);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        // The text background has to match the brush, or a box of another colour would show behind
        // the letters.
        SetBkColor(dc, ToColorRef(form_layout::kFormColor));
        return reinterpret_cast<INT_PTR>(formBrush_);
    }
    case WM_GETDPISCALEDSIZE:
        *reinterpret_cast<SIZE*>(lp) = Frame(static_cast<int>(wp));
        // A dialog procedure's return value only says that the message was handled; the message's
        // own result, that the size was filled in, goes through DWLP_MSGRESULT.
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_DPICHANGED: {
        const auto* place = reinterpret_cast<const RECT*>(lp);
        // LayOut stores the new DPI that Frame(dpi_) needs. Of the suggested rectangle just the
        // corner is used; the size follows from the layout.
        LayOut(LOWORD(wp));
        const SIZE frame = Frame(dpi_);
        SetWindowPos(hwnd_, nullptr, place->left, place->top, frame.cx, frame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        return TRUE;
    }
    case WM_NCDESTROY:
        SetWindowLongPtrW(hwnd_, DWLP_USER, 0);
        hwnd_ = nullptr;
        PostQuitMessage(0);
        return FALSE;
    default:
        return FALSE;
    }
}
