/*
 * Passes text and selections between the registration dialog's controls and its model. Run creates
 * the model before the window, because the caption is asked of the model while the window is being
 * made. After FormShow, ModelToControls copies the model's fields out; from then on OnMessage
 * hands over list picks and clicks, and the model acts back through ShowMessage, AskYesNo,
 * FocusName and CloseForm.
 */
#include "RegisterWindow.h"

#include "RegisterLayout.h"
#include "resource.h"
#include "frame/WinText.h"

#include "dialog/RegisterForm.h"

#include <iterator>
#include <vector>

using namespace register_layout;

RegisterWindow::RegisterWindow(HINSTANCE instance) : DialogFrame(instance, IDD_REGISTER, IDI_M716) {}

RegisterWindow::~RegisterWindow() = default;

int RegisterWindow::Run(const std::u16string& exePath, int showCommand) {
    form_ = std::make_unique<TRegisterForm>(exePath, *this);
    if (!Open(std::vector<Control>(std::begin(kControls), std::end(kControls)))) return 1;
    form_->FormShow();
    ModelToControls();
    Show(showCommand, kName);
    return MessageLoop();
}

std::u16string RegisterWindow::Title() const {
    return form_->Title();
}

SIZE RegisterWindow::ClientAt(int dpi) const {
    return {ScaleToDpi(kClientWidth, dpi), ScaleToDpi(kClientHeight, dpi)};
}

// Centred on the work area of the main monitor.
POINT RegisterWindow::FirstPlace(SIZE frame) const {
    // On a work area of 1920 x 1040 at (0, 0), a frame of 336 x 296 opens at (792, 372).
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return {work.left + (work.right - work.left - frame.cx) / 2, work.top + (work.bottom - work.top - frame.cy) / 2};
}

void RegisterWindow::ModelToControls() {
    HWND list = Item(kList);
    // Emptied first, or a second call would list every name twice.
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::u16string& name : form_->ListItems)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(name).c_str()));
    // StyleOf gives the list no LBS_SORT, so rows keep the order of ListItems and the index fits
    // both. LB_SETCURSEL sends no LBN_SELCHANGE, so ListClick does not run from here.
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(form_->ListIndex), 0);
    SetText(kName, form_->EditName);
    SetText(kContents, form_->LabelContents);
    SetText(kLeftOut, form_->LabelLeftOut);
    SetText(kSize, form_->LabelSize);
}

// ---- the model's calls -------------------------------------------------------------

void RegisterWindow::ShowMessage(const std::u16string& text) {
    Message(text, MB_OK);
}

bool RegisterWindow::AskYesNo(const std::u16string& text) {
    return Message(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void RegisterWindow::FocusName() {
    Focus(kName);
    SendMessageW(Item(kName), EM_SETSEL, 0, -1);
}

void RegisterWindow::CloseForm() {
    // Only the first call gets past StartClosing; a repeated one does nothing.
    if (StartClosing()) Destroy();
}

// ---- messages ------------------------------------------------------------------------

std::optional<INT_PTR> RegisterWindow::OnMessage(UINT msg, WPARAM wp, LPARAM) {
    switch (msg) {
    case WM_COMMAND:
        if (LOWORD(wp) == kList && HIWORD(wp) == LBN_SELCHANGE) {
            form_->ListClick(Selected(kList));
            SetText(kName, form_->EditName);
            return TRUE;
        }
        // BN_CLICKED is 0, which is also the high word when the dialog manager turns Enter or Esc
        // into a command.
        if (HIWORD(wp) != BN_CLICKED) return FALSE;
        if (LOWORD(wp) == kOk) {
            // Typing does not reach the model by itself, so the name is fetched just before the
            // model works with it.
            form_->EditName = Text(kName);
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
    default:
        return std::nullopt;
    }
}
