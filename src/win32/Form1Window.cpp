#include "Form1Window.h"

#include "FormLayout.h"
#include "resource.h"
#include "ScreenPlace.h"
#include "WinDpi.h"
#include "WinText.h"

#include "job/Numbering.h"

#include <commctrl.h>
#include <windowsx.h>
#include <cstring>
#include <imm.h>

using namespace form_layout;

namespace {

COLORREF ToColorRef(Rgb c) {
    return RGB(c.r, c.g, c.b);
}

std::wstring WindowText(HWND h) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(h)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(h, text.data(), static_cast<int>(text.size()))));
    return text;
}

DWORD StyleOf(const Control& c) {
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    if (c.tabStop) style |= WS_TABSTOP;
    switch (c.kind) {
    case Kind::Label:
        return style | (AccessKey(c.text) != 0 ? 0 : SS_NOPREFIX) | (c.id == kLabelM ? SS_CENTER : SS_LEFT);
    case Kind::Edit:
        return style | ES_AUTOHSCROLL;
    case Kind::List:
        return style | CBS_DROPDOWNLIST | WS_VSCROLL | (c.id == kComboBox1 ? WS_GROUP : 0);
    case Kind::Memo:
        return style | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | WS_VSCROLL;
    case Kind::Button:
        return style | (c.id == kButton1 ? BS_DEFPUSHBUTTON | WS_GROUP : BS_PUSHBUTTON);
    }
    return style;
}

const wchar_t* ClassOf(Kind kind) {
    switch (kind) {
    case Kind::Label: return L"STATIC";
    case Kind::Edit:
    case Kind::Memo: return L"EDIT";
    case Kind::List: return L"COMBOBOX";
    case Kind::Button: return L"BUTTON";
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
    SetWindowPos(combo, nullptr, place.left, place.top, place.width, height + 8 * static_cast<int>(item) + 2,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    RECT r{};
    GetWindowRect(combo, &r);
    LRESULT field = SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    for (int i = 0; i < 3 && field > 0 && r.bottom - r.top != height; ++i) {
        field += height - (r.bottom - r.top);
        if (field <= 0) break;
        SendMessageW(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
        GetWindowRect(combo, &r);
    }
}

// The window size for the scaled client area.
SIZE FormFrame(HWND form, int dpi, bool numbering, bool symbol) {
    return FrameSize(form, ClientWidthWithPane(ClientHeight(numbering, symbol), dpi),
                     ScaleToDpi(ClientHeight(numbering, symbol), dpi), dpi);
}

const TComboModel& ComboOf(const TForm1& f, int id) {
    switch (id) {
    case kComboBox1: return f.ComboBox1;
    case kComboBox2: return f.ComboBox2;
    case kComboBox3: return f.ComboBox3;
    case kComboBox4: return f.ComboBox4;
    case kComboBox5: return f.ComboBox5;
    case kComboBox7: return f.ComboBox7;
    default: return f.ComboBox6;
    }
}

const std::u16string& EditOf(const TForm1& f, int id) {
    switch (id) {
    case kEdit1: return f.Edit1;
    case kEdit2: return f.Edit2;
    case kEdit3: return f.Edit3;
    case kEdit4: return f.Edit4;
    case kEdit5: return f.Edit5;
    default: return f.Edit6;
    }
}

// Another program may hold the clipboard for a moment.
bool OpenClipboardSoon(HWND owner) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(owner)) return true;
        Sleep(20);
    }
    return false;
}

}  // namespace

Form1Window::Form1Window(HINSTANCE instance) : instance_(instance) {
    formBrush_ = CreateSolidBrush(ToColorRef(kFormColor));
    memoBrush_ = CreateSolidBrush(ToColorRef(kMemoColor));
}

Form1Window::~Form1Window() {
    if (hwnd_ != nullptr) DestroyWindow(hwnd_);
    DeleteObject(font_);
    if (bigIcon_ != nullptr) DestroyIcon(bigIcon_);
    if (smallIcon_ != nullptr) DestroyIcon(smallIcon_);
    DeleteObject(formBrush_);
    DeleteObject(memoBrush_);
}

int Form1Window::Run(const std::u16string& exePath, int showCommand, const TLaunch& launch) {
    form_ = std::make_unique<TForm1>(exePath, *this, launch);
    CreateDialogParamW(instance_, MAKEINTRESOURCEW(IDD_FORM1), nullptr, DialogProc,
                       reinterpret_cast<LPARAM>(this));
    if (hwnd_ == nullptr) return 1;

    form_->FormShow();
    ModelToControls();
    pane_.Show(*form_);
    previewShown_ = true;
    RepaintStatus(pane_.StatusText());
    ShowWindow(hwnd_, showCommand);
    SendMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(kComboBox1)), TRUE);

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // The wheel goes to the focus; over the pane it zooms there.
        if (msg.message == WM_MOUSEWHEEL && pane_.Window() != nullptr) {
            const POINT at{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
            RECT r{};
            GetWindowRect(pane_.Window(), &r);
            if (PtInRect(&r, at)) {
                pane_.Wheel(GET_WHEEL_DELTA_WPARAM(msg.wParam), at);
                continue;
            }
        }
        if (hwnd_ != nullptr && IsDialogMessageW(hwnd_, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

HWND Form1Window::Item(int id) const {
    return GetDlgItem(hwnd_, id);
}

bool Form1Window::Numbering() const {
    return form_->Launch.number;
}

bool Form1Window::SymbolRow() const {
    return form_->Launch.mark == TMark::Symbol;
}

void Form1Window::CreateControls() {
    SetWindowTextW(hwnd_, ToWide(form_->Title()).c_str());
    OwnDialogScaling(hwnd_);
    for (const Control& c : kControls) {
        if (!MadeIn(c, Numbering(), SymbolRow())) continue;
        const DWORD exStyle = c.kind == Kind::Edit || c.kind == Kind::Memo ? WS_EX_CLIENTEDGE : 0;
        CreateWindowExW(exStyle, ClassOf(c.kind), reinterpret_cast<const wchar_t*>(c.text), StyleOf(c), 0,
                        0, 0, 0, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance_,
                        nullptr);
    }
    // Colour and line type are chosen from lists: no input method there.
    ImmAssociateContext(Item(kComboBox1), nullptr);
    ImmAssociateContext(Item(kComboBox2), nullptr);
    if (Numbering()) SendMessageW(Item(kEdit5), EM_LIMITTEXT, kPrefixMax, 0);
    // Made last: it takes no key, so the tab order stays the table's.
    pane_.Create(instance_, hwnd_, kPreviewPaneId);

    LayOut(WindowDpi(hwnd_));
    const SIZE frame = FormFrame(hwnd_, dpi_, Numbering(), SymbolRow());
    SetWindowPos(hwnd_, nullptr, 0, 0, frame.cx, frame.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The layout table, font and icons at `dpi`. The window's own size and place
// are the caller's: set on creation, where Windows suggests on a change of DPI.
void Form1Window::LayOut(int dpi) {
    dpi_ = dpi;
    HFONT old = font_;
    font_ = CreateFontW(FontHeightAt(dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, reinterpret_cast<const wchar_t*>(kFontFace));
    for (const Control& c : kControls) {
        if (!MadeIn(c, Numbering(), SymbolRow())) continue;
        HWND h = Item(c.id);
        const Region r = ScaleToDpi(ClientRect(c, Numbering(), SymbolRow()), dpi);
        SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        if (c.kind == Kind::List)
            FitList(h, r);
        else
            SetWindowPos(h, nullptr, r.left, r.top, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (old != nullptr) DeleteObject(old);
    const Region pane = PaneAt(ClientHeight(Numbering(), SymbolRow()), dpi);
    pane_.Place(pane.left, pane.top, pane.width, pane.height, dpi);

    const auto icon = [this, dpi](int metric, HICON& kept, WPARAM which) {
        const int size = MetricAtDpi(metric, dpi);
        auto* loaded = static_cast<HICON>(
            LoadImageW(instance_, MAKEINTRESOURCEW(IDI_M716), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        if (loaded == nullptr) return;
        SendMessageW(hwnd_, WM_SETICON, which, reinterpret_cast<LPARAM>(loaded));
        if (kept != nullptr) DestroyIcon(kept);
        kept = loaded;
    };
    icon(SM_CXICON, bigIcon_, ICON_BIG);
    icon(SM_CXSMICON, smallIcon_, ICON_SMALL);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Raised bevels like the form's panels, in the system's 3D colours.
void Form1Window::PaintPanels() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    for (const Region& panel : {Panel1(Numbering(), SymbolRow()), Panel2(Numbering(), SymbolRow())}) {
        const Region p = ScaleToDpi(panel, dpi_);
        RECT r{p.left, p.top, p.left + p.width, p.top + p.height};
        for (int i = 0; i < BevelWidth(dpi_); ++i) DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
    }
    EndPaint(hwnd_, &ps);
}

void Form1Window::ModelToControls() {
    for (int id : {kComboBox1, kComboBox2, kComboBox3, kComboBox4, kComboBox5, kComboBox6, kComboBox7}) {
        HWND h = Item(id);
        if (h == nullptr) continue;  // not made without numbering or the symbol mark
        const TComboModel& m = ComboOf(*form_, id);
        SendMessageW(h, WM_SETREDRAW, FALSE, 0);
        SendMessageW(h, CB_RESETCONTENT, 0, 0);
        for (const std::u16string& item : m.Items)
            SendMessageW(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
        SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(m.ItemIndex), 0);
        SendMessageW(h, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(h, nullptr, TRUE);
    }
    for (int id : {kEdit1, kEdit2, kEdit3, kEdit4, kEdit5, kEdit6})
        if (HWND h = Item(id)) SetWindowTextW(h, ToWide(EditOf(*form_, id)).c_str());

    std::u16string memo;
    for (const std::u16string& line : TForm1::MemoLines()) {
        if (!memo.empty()) memo += u"\r\n";
        memo += line;
    }
    SetWindowTextW(Item(kMemo1), ToWide(memo).c_str());
    SetWindowTextW(Item(kLabelM), ToWide(form_->LabelM).c_str());
}

void Form1Window::ControlsToModel() {
    const auto index = [this](int id) {
        const LRESULT i = SendMessageW(Item(id), CB_GETCURSEL, 0, 0);
        return i == CB_ERR ? -1 : static_cast<int32_t>(i);
    };
    form_->ComboBox1.ItemIndex = index(kComboBox1);
    form_->ComboBox2.ItemIndex = index(kComboBox2);
    form_->ComboBox3.ItemIndex = index(kComboBox3);
    form_->ComboBox4.ItemIndex = index(kComboBox4);
    form_->ComboBox5.ItemIndex = index(kComboBox5);
    form_->Edit1 = FromWide(WindowText(Item(kEdit1)));
    form_->Edit2 = FromWide(WindowText(Item(kEdit2)));
    form_->Edit3 = FromWide(WindowText(Item(kEdit3)));
    form_->Edit4 = FromWide(WindowText(Item(kEdit4)));
    if (SymbolRow()) form_->ComboBox7.ItemIndex = index(kComboBox7);
    if (!Numbering()) return;
    form_->ComboBox6.ItemIndex = index(kComboBox6);
    form_->Edit5 = FromWide(WindowText(Item(kEdit5)));
    form_->Edit6 = FromWide(WindowText(Item(kEdit6)));
}

// A symbol chosen: the model sets width and height, the fields show them.
void Form1Window::SymbolChosen() {
    const LRESULT i = SendMessageW(Item(kComboBox7), CB_GETCURSEL, 0, 0);
    form_->ComboBox7.ItemIndex = i == CB_ERR ? -1 : static_cast<int32_t>(i);
    form_->ComboBox7Change();
    // The fields follow the model; their change notes must not read the
    // units back before these are set too.
    showingModel_ = true;
    SetWindowTextW(Item(kEdit2), ToWide(form_->Edit2).c_str());
    SetWindowTextW(Item(kEdit3), ToWide(form_->Edit3).c_str());
    SendMessageW(Item(kComboBox3), CB_SETCURSEL, static_cast<WPARAM>(form_->ComboBox3.ItemIndex), 0);
    SendMessageW(Item(kComboBox4), CB_SETCURSEL, static_cast<WPARAM>(form_->ComboBox4.ItemIndex), 0);
    showingModel_ = false;
}

// Every entry that changes the marks redraws them; the status line tells the counts.
void Form1Window::EntriesChanged() {
    if (!previewShown_ || closing_ || showingModel_) return;
    ControlsToModel();
    if (pane_.EntriesChanged()) RepaintStatus(pane_.StatusText());
}

// ---- the model's calls -------------------------------------------------------------

void Form1Window::RepaintStatus(const std::u16string& text) {
    HWND label = Item(kLabelM);
    SetWindowTextW(label, ToWide(text).c_str());
    RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void Form1Window::ShowMessage(const std::u16string& text) {
    MessageBoxW(hwnd_, ToWide(text).c_str(), ToWide(form_->Title()).c_str(), MB_OK);
}

void Form1Window::FocusEdit(int edit) {
    static constexpr int kEdits[] = {kEdit1, kEdit2, kEdit3, kEdit4, kEdit5, kEdit6};
    if (edit < 1 || edit > 6) return;
    HWND h = Item(kEdits[edit - 1]);
    if (h != nullptr) SendMessageW(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(h), TRUE);
}

void Form1Window::MoveWindow(int32_t left, int32_t top) {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    const POINT p = PlaceOnScreen(left, top, r.right - r.left, r.bottom - r.top);
    SetWindowPos(hwnd_, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form1Window::GetWindowPos(int32_t& left, int32_t& top) {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    left = r.left;
    top = r.top;
}

void Form1Window::CloseForm() {
    if (closing_ || hwnd_ == nullptr) return;
    closing_ = true;
    form_->FormClose();
    if (form_->TempFileError) ShowMessage(form_->TempFileErrorText());
    DestroyWindow(hwnd_);
}

bool Form1Window::CopyToClipboard(const std::u16string& text) {
    const std::wstring wide = ToWide(text);
    const size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) return false;
    void* p = GlobalLock(memory);
    if (p == nullptr) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(p, wide.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboardSoon(hwnd_)) {
        GlobalFree(memory);
        return false;
    }
    // The clipboard owns the memory once SetClipboardData has taken it.
    const bool copied = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!copied) GlobalFree(memory);
    return copied;
}

// ---- messages ------------------------------------------------------------------------

INT_PTR CALLBACK Form1Window::DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_INITDIALOG) {
        auto* self = reinterpret_cast<Form1Window*>(lp);
        SetWindowLongPtrW(hwnd, DWLP_USER, lp);
        self->hwnd_ = hwnd;
        self->CreateControls();
        return TRUE;
    }
    auto* self = reinterpret_cast<Form1Window*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    return self != nullptr ? self->Handle(msg, wp, lp) : FALSE;
}

INT_PTR Form1Window::Handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_COMMAND:
        if (LOWORD(wp) == kComboBox7 && HIWORD(wp) == CBN_SELCHANGE) {
            SymbolChosen();
            EntriesChanged();
            return TRUE;
        }
        if (HIWORD(wp) == EN_CHANGE || HIWORD(wp) == CBN_SELCHANGE) {
            EntriesChanged();
            return FALSE;
        }
        if (HIWORD(wp) != BN_CLICKED) return FALSE;
        if (LOWORD(wp) == kButton1) {
            ControlsToModel();
            form_->Button1Click();
            return TRUE;
        }
        if (LOWORD(wp) == kButton2) {  // also Esc
            ControlsToModel();
            form_->Button2Click();
            return TRUE;
        }
        return FALSE;
    case WM_CLOSE:  // close box, Alt+F4: ends without the job
        CloseForm();
        return TRUE;
    case WM_CTLCOLORDLG:
        return reinterpret_cast<INT_PTR>(formBrush_);
    case WM_CTLCOLORSTATIC: {  // labels, and the memo since it is read-only
        auto dc = reinterpret_cast<HDC>(wp);
        const bool memo = reinterpret_cast<HWND>(lp) == Item(kMemo1);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, ToColorRef(memo ? kMemoColor : kFormColor));
        return reinterpret_cast<INT_PTR>(memo ? memoBrush_ : formBrush_);
    }
    case WM_CTLCOLORBTN:
        return reinterpret_cast<INT_PTR>(formBrush_);
    case WM_PAINT:
        PaintPanels();
        return TRUE;
    case WM_GETDPISCALEDSIZE: {  // the size for the new DPI, so that Windows places it right
        *reinterpret_cast<SIZE*>(lp) = FormFrame(hwnd_, static_cast<int>(wp), Numbering(), SymbolRow());
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
        return TRUE;
    }
    case WM_DPICHANGED: {  // another monitor or display scale: where Windows suggests
        const auto* place = reinterpret_cast<const RECT*>(lp);
        LayOut(LOWORD(wp));
        const SIZE frame = FormFrame(hwnd_, dpi_, Numbering(), SymbolRow());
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
