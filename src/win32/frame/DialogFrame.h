// What every window of the tool does, once: a modeless dialog from its
// resource frame (an empty template), its controls made from a table of
// places at 96 DPI, their font, the icons and the form's colour owned here
// and laid out again at each change of DPI, and the message loop. A window
// derived from it keeps only its controls' contents, its model's calls and
// what it alone paints.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/FrameLayout.h"
#include "frame/WinHeaders.h"

inline COLORREF ToColorRef(frame_layout::Rgb c) {
    return RGB(c.r, c.g, c.b);
}

class DialogFrame {
public:
    DialogFrame(const DialogFrame&) = delete;
    DialogFrame& operator=(const DialogFrame&) = delete;

protected:
    // `dialog` and `icon` are the resource ids of the frame's template and
    // of the window's icon.
    DialogFrame(HINSTANCE instance, int dialog, int icon);
    virtual ~DialogFrame();

    // Makes the window and its `controls`, in their order, laid out at the
    // window's DPI and sized; false when no window could be made.
    bool Open(std::vector<frame_layout::Control> controls);
    // Shows the window with the focus on the control `focus`.
    void Show(int showCommand, int focus);
    // Runs the message loop until the window has closed; the exit code.
    int MessageLoop();

    // ---- what the window says of itself ----------------------------------------
    // The caption, also that of every message box.
    virtual std::u16string Title() const = 0;
    // The client area's size at `dpi`.
    virtual SIZE ClientAt(int dpi) const = 0;
    // Where the window opens, for its size `frame`: the top left corner.
    virtual POINT FirstPlace(SIZE /*frame*/) const { return {0, 0}; }
    // Style bits of a control beyond those of its kind.
    virtual DWORD ExtraStyle(int /*id*/) const { return 0; }
    // The controls are made, not yet laid out: what else the window makes.
    virtual void Made() {}
    // The table is laid out at `dpi`: what the window places itself.
    virtual void LaidOut(int /*dpi*/) {}
    // A message the window answers itself, before the frame's own answer.
    virtual std::optional<INT_PTR> OnMessage(UINT msg, WPARAM wp, LPARAM lp) = 0;
    // A queued message the window takes before the dialog manager; true
    // when taken.
    virtual bool Intercept(const MSG& /*msg*/) { return false; }

    // ---- for the window ----------------------------------------------------------
    HINSTANCE Instance() const { return instance_; }
    HWND Hwnd() const { return hwnd_; }
    HWND Item(int id) const { return GetDlgItem(hwnd_, id); }
    int Dpi() const { return dpi_; }
    std::u16string Text(int id) const;
    void SetText(int id, const std::u16string& text);
    // The selection of a list (either kind); -1 for none.
    int32_t Selected(int id) const;
    void Focus(int id);
    // A message box captioned with the title, of `type` (MB_OK …); its answer.
    int Message(const std::u16string& text, UINT type);
    // Closing: false when the window is already closing or gone. Once it
    // is, Destroy takes the window away.
    bool StartClosing();
    bool Closing() const { return closing_; }
    void Destroy();

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    INT_PTR Handle(UINT msg, WPARAM wp, LPARAM lp);
    void Init(HWND hwnd);
    void LayOut(int dpi);
    SIZE Frame(int dpi) const;
    const frame_layout::Control* Find(int id) const;

    HINSTANCE instance_;
    int dialog_;
    int icon_;
    std::vector<frame_layout::Control> controls_;
    HWND hwnd_ = nullptr;
    int dpi_ = 96;
    HFONT font_ = nullptr;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    HBRUSH formBrush_ = nullptr;
    bool closing_ = false;
};
