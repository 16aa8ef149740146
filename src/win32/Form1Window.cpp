/*
 * Puts the TForm1 model on a Win32 window and keeps the two in step. Run builds the model with
 * this window as its view, makes the controls the launch calls for and copies the model into them.
 * From then on OnMessage copies the controls back before the model acts, and the model answers
 * through the view methods. previewShown_ and showingModel_ hold back that copying while the
 * window itself is filling controls. form_ has to exist before the layout is asked for, since the
 * layout depends on its Launch.
 */
#include "Form1Window.h"

#include "FormLayout.h"
#include "resource.h"
#include "ScreenPlace.h"
#include "frame/WinText.h"

#include "dialog/Unit1.h"
#include "job/Numbering.h"

#include <windowsx.h>
#include <cstring>
#include <imm.h>

using namespace form_layout;

namespace {

// Ids without a case of their own fall to ComboBox6, so a further combo box needs a case here or
// it would show that list.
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
    // At most ten tries 20 ms apart, so the window stalls for about 0.2 s before the copy is given
    // up.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(owner)) return true;
        Sleep(20);
    }
    return false;
}

}  // namespace

Form1Window::Form1Window(HINSTANCE instance) : DialogFrame(instance, IDD_FORM1, IDI_M716) {
    // Made once and kept until the destructor, because WM_CTLCOLORSTATIC hands out the same brush
    // each time and the system does not free it.
    memoBrush_ = CreateSolidBrush(ToColorRef(kMemoColor));
}

Form1Window::~Form1Window() {
    DeleteObject(memoBrush_);
}

int Form1Window::Run(const std::u16string& exePath, int showCommand, const TLaunch& launch) {
    form_ = std::make_unique<TForm1>(exePath, *this, launch);
    std::vector<frame_layout::Control> controls;
    for (const Control& c : kControls)
        if (MadeIn(c, Numbering(), SymbolRow())) controls.push_back(Framed(c, Numbering(), SymbolRow()));
    if (!Open(std::move(controls))) return 1;

    form_->FormShow();
    ModelToControls();
    pane_.Show(*form_);
    // Set only now: filling an edit field sends EN_CHANGE, and reading the controls back at that
    // point would overwrite model entries whose controls are still blank.
    previewShown_ = true;
    RepaintStatus(pane_.StatusText());
    Show(showCommand, kComboBox1);
    return MessageLoop();
}

// The wheel goes to the focus; over the pane it zooms there.
bool Form1Window::Intercept(const MSG& msg) {
    if (msg.message != WM_MOUSEWHEEL || pane_.Window() == nullptr) return false;
    // Wheel positions are screen coordinates, as is the result of GetWindowRect, so nothing is
    // converted. The signed macros keep negative positions right, as on a monitor left of the main
    // one.
    const POINT at{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    RECT r{};
    GetWindowRect(pane_.Window(), &r);
    if (!PtInRect(&r, at)) return false;
    pane_.Wheel(GET_WHEEL_DELTA_WPARAM(msg.wParam), at);
    return true;
}

bool Form1Window::Numbering() const {
    return form_->Launch.number;
}

bool Form1Window::SymbolRow() const {
    return form_->Launch.mark == TMark::Symbol;
}

std::u16string Form1Window::Title() const {
    return form_->Title();
}

SIZE Form1Window::ClientAt(int dpi) const {
    const int height = ClientHeight(Numbering(), SymbolRow());
    return {ClientWidthWithPane(height, dpi), ScaleToDpi(height, dpi)};
}

// ComboBox1 starts the group of the entries; LabelM is centred.
DWORD Form1Window::ExtraStyle(int id) const {
    if (id == kComboBox1) return WS_GROUP;
    if (id == kLabelM) return SS_CENTER;
    return 0;
}

void Form1Window::Made() {
    // Colour and line type are chosen from lists: no input method there.
    ImmAssociateContext(Item(kComboBox1), nullptr);
    ImmAssociateContext(Item(kComboBox2), nullptr);
    if (Numbering()) SendMessageW(Item(kEdit5), EM_LIMITTEXT, kPrefixMax, 0);
    // Made last: it takes no key, so the tab order stays the table's.
    pane_.Create(Instance(), Hwnd(), kPreviewPaneId);
}

void Form1Window::LaidOut(int dpi) {
    const Region pane = PaneAt(ClientHeight(Numbering(), SymbolRow()), dpi);
    pane_.Place(pane.left, pane.top, pane.width, pane.height, dpi);
}

// Raised bevels like the form's panels, in the system's 3D colours.
void Form1Window::PaintPanels() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(Hwnd(), &ps);
    for (const Region& panel : {Panel1(Numbering(), SymbolRow()), Panel2(Numbering(), SymbolRow())}) {
        const Region p = ScaleToDpi(panel, Dpi());
        RECT r{p.left, p.top, p.left + p.width, p.top + p.height};
        // Each pass draws a thin edge and BF_ADJUST shrinks r by it, so a bevel width of 2 gives
        // two nested rings.
        for (int i = 0; i < BevelWidth(Dpi()); ++i) DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
    }
    EndPaint(Hwnd(), &ps);
}

void Form1Window::ModelToControls() {
    for (int id : {kComboBox1, kComboBox2, kComboBox3, kComboBox4, kComboBox5, kComboBox6, kComboBox7}) {
        HWND h = Item(id);
        if (h == nullptr) continue;  // not made without numbering or the symbol mark
        const TComboModel& m = ComboOf(*form_, id);
        // Redrawing is off while the list is emptied and refilled, to avoid flicker; what changed
        // meanwhile was not painted, hence the InvalidateRect at the end.
        SendMessageW(h, WM_SETREDRAW, FALSE, 0);
        SendMessageW(h, CB_RESETCONTENT, 0, 0);
        for (const std::u16string& item : m.Items)
            SendMessageW(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
        SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(m.ItemIndex), 0);
        SendMessageW(h, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(h, nullptr, TRUE);
    }
    for (int id : {kEdit1, kEdit2, kEdit3, kEdit4, kEdit5, kEdit6})
        if (Item(id) != nullptr) SetText(id, EditOf(*form_, id));
    SendMessageW(Item(kCheckBox2), BM_SETCHECK, form_->CheckFollow ? BST_CHECKED : BST_UNCHECKED, 0);

    std::u16string memo;
    for (const std::u16string& line : TForm1::MemoLines()) {
        // An edit control needs CR LF for a line break; the pair goes between lines, not after the
        // last.
        if (!memo.empty()) memo += u"\r\n";
        memo += line;
    }
    SetText(kMemo1, memo);
    SetText(kLabelM, form_->LabelM);
    if (HWND box = Item(kCheckBox1)) SendMessageW(box, BM_SETCHECK, form_->CheckBox1 ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Reads what the user sees into the model. Entries whose controls were not made for this launch
// are skipped, so the model keeps its own values for them instead of taking in blanks.
void Form1Window::ControlsToModel() {
    form_->ComboBox1.ItemIndex = Selected(kComboBox1);
    form_->ComboBox2.ItemIndex = Selected(kComboBox2);
    form_->ComboBox3.ItemIndex = Selected(kComboBox3);
    form_->ComboBox4.ItemIndex = Selected(kComboBox4);
    form_->ComboBox5.ItemIndex = Selected(kComboBox5);
    form_->Edit1 = Text(kEdit1);
    form_->Edit2 = Text(kEdit2);
    form_->Edit3 = Text(kEdit3);
    form_->Edit4 = Text(kEdit4);
    form_->CheckFollow = SendMessageW(Item(kCheckBox2), BM_GETCHECK, 0, 0) == BST_CHECKED;
    if (SymbolRow()) form_->ComboBox7.ItemIndex = Selected(kComboBox7);
    if (!Numbering()) return;
    form_->ComboBox6.ItemIndex = Selected(kComboBox6);
    form_->Edit5 = Text(kEdit5);
    form_->Edit6 = Text(kEdit6);
    form_->CheckBox1 = SendMessageW(Item(kCheckBox1), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// A symbol chosen: the model sets width and height, the fields show them.
void Form1Window::SymbolChosen() {
    form_->ComboBox7.ItemIndex = Selected(kComboBox7);
    form_->ComboBox7Change();
    // The fields follow the model; their change notes must not read the
    // units back before these are set too.
    showingModel_ = true;
    SetText(kEdit2, form_->Edit2);
    SetText(kEdit3, form_->Edit3);
    SendMessageW(Item(kComboBox3), CB_SETCURSEL, static_cast<WPARAM>(form_->ComboBox3.ItemIndex), 0);
    SendMessageW(Item(kComboBox4), CB_SETCURSEL, static_cast<WPARAM>(form_->ComboBox4.ItemIndex), 0);
    // Cleared before OnMessage goes on to EntriesChanged, which then redraws once for the whole
    // change.
    showingModel_ = false;
}

// Every entry that changes the marks redraws them; the status line tells the counts.
void Form1Window::EntriesChanged() {
    // Change notes are ignored before the first preview, during closing and while SymbolChosen is
    // filling the fields.
    if (!previewShown_ || Closing() || showingModel_) return;
    ControlsToModel();
    if (pane_.EntriesChanged()) RepaintStatus(pane_.StatusText());
}

// ---- the model's calls -------------------------------------------------------------

void Form1Window::RepaintStatus(const std::u16string& text) {
    SetText(kLabelM, text);
    // RDW_UPDATENOW paints the label at once, so the text shows even if the thread stays busy and
    // fetches no message for a while.
    RedrawWindow(Item(kLabelM), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void Form1Window::ShowMessage(const std::u16string& text) {
    Message(text, MB_OK);
}

void Form1Window::FocusEdit(int edit) {
    static constexpr int kEdits[] = {kEdit1, kEdit2, kEdit3, kEdit4, kEdit5, kEdit6};
    // Fields count from 1, so 2 means kEdit2 at index 1; 0 or a number above 6 leaves the focus
    // alone.
    if (edit >= 1 && edit <= 6) Focus(kEdits[edit - 1]);
}

void Form1Window::MoveWindow(int32_t left, int32_t top) {
    RECT r{};
    GetWindowRect(Hwnd(), &r);
    const POINT p = PlaceOnScreen(left, top, r.right - r.left, r.bottom - r.top);
    SetWindowPos(Hwnd(), nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form1Window::GetWindowPos(int32_t& left, int32_t& top) {
    RECT r{};
    GetWindowRect(Hwnd(), &r);
    left = r.left;
    top = r.top;
}

// Serves both the model's own call and WM_CLOSE, and goes on only if StartClosing agrees.
// FormClose comes before the look at TempFileError so that an error it sets is told too, and the
// message comes before Destroy while there is still a window to show it from.
void Form1Window::CloseForm() {
    if (!StartClosing()) return;
    form_->FormClose();
    if (form_->TempFileError) ShowMessage(form_->TempFileErrorText());
    Destroy();
}

bool Form1Window::CopyToClipboard(const std::u16string& text) {
    const std::wstring wide = ToWide(text);
    // The terminating zero counts too: 3 characters take (3 + 1) * 2 = 8 bytes. The block is
    // movable because SetClipboardData requires that.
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
    if (!OpenClipboardSoon(Hwnd())) {
        GlobalFree(memory);
        return false;
    }
    // The clipboard owns the memory once SetClipboardData has taken it.
    const bool copied = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    // The block is still ours if EmptyClipboard or SetClipboardData failed.
    if (!copied) GlobalFree(memory);
    return copied;
}

// ---- messages ------------------------------------------------------------------------

std::optional<INT_PTR> Form1Window::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    // An empty result leaves the message to the frame; a value means it was dealt with here.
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
        // The box kCheckBox1 has no branch below: a click on it redraws nothing, and its state is
        // picked up the next time ControlsToModel runs.
        if (HIWORD(wp) != BN_CLICKED) return FALSE;
        if (LOWORD(wp) == kCheckBox2) {  // 線に沿う: the marks turned otherwise
            EntriesChanged();
            return TRUE;
        }
        if (LOWORD(wp) == kButton1) {
            // The model works on its own fields, not on the controls, so they are brought up to
            // date before the click is passed on.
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
    case WM_CTLCOLORSTATIC:  // the memo, since it is read-only; the labels are the frame's
        if (reinterpret_cast<HWND>(lp) != Item(kMemo1)) return std::nullopt;
        SetTextColor(reinterpret_cast<HDC>(wp), GetSysColor(COLOR_WINDOWTEXT));
        // The colour behind the letters and the returned brush have to match, or the text would
        // stand on strips of another colour.
        SetBkColor(reinterpret_cast<HDC>(wp), ToColorRef(kMemoColor));
        return reinterpret_cast<INT_PTR>(memoBrush_);
    case WM_PAINT:
        PaintPanels();
        return TRUE;
    default:
        return std::nullopt;
    }
}
