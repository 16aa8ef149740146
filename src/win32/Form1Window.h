// The form as a native window: binds the controls to the TForm1 model and
// answers the model's calls. No decisions are made here.
#pragma once

#include "dialog/Unit1.h"

#include "PreviewPane.h"
#include "WinHeaders.h"

#include <memory>
#include <string>

class Form1Window final : public TForm1View {
public:
    explicit Form1Window(HINSTANCE instance);
    ~Form1Window() override;
    Form1Window(const Form1Window&) = delete;
    Form1Window& operator=(const Form1Window&) = delete;

    // Shows the form for the executable at `exePath`, as `launch` chose,
    // and runs the message loop until the form has closed; returns the
    // process exit code.
    int Run(const std::u16string& exePath, int showCommand, const TLaunch& launch);

    void RepaintStatus(const std::u16string& text) override;
    void ShowMessage(const std::u16string& text) override;
    void FocusEdit(int edit) override;
    void MoveWindow(int32_t left, int32_t top) override;
    void GetWindowPos(int32_t& left, int32_t& top) override;
    void CloseForm() override;
    bool CopyToClipboard(const std::u16string& text) override;

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    INT_PTR Handle(UINT msg, WPARAM wp, LPARAM lp);
    void CreateControls();
    void LayOut(int dpi);
    void PaintPanels();
    void ModelToControls();
    void ControlsToModel();
    HWND Item(int id) const;
    bool Numbering() const;  // the launcher's /number: the numbering row is made
    bool SymbolRow() const;  // the launcher's /symbol: the symbol row is made
    void SymbolChosen();     // ComboBox7's selection changed

    HINSTANCE instance_;
    HWND hwnd_ = nullptr;
    int dpi_ = 96;
    HFONT font_ = nullptr;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    HBRUSH formBrush_ = nullptr;
    HBRUSH memoBrush_ = nullptr;
    bool closing_ = false;
    std::unique_ptr<TForm1> form_;
    // The preview beside the entries; made after the form, gone before it.
    void EntriesChanged();
    PreviewPane pane_;
    bool previewShown_ = false;
    bool showingModel_ = false;  // SymbolChosen is setting the fields
};
