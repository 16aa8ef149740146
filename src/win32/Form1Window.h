// The form as a native window on the tool's frame: binds the controls to the
// TForm1 model and answers the model's calls. No decisions are made here.
#pragma once

#include "dialog/Form1View.h"

#include "PreviewPane.h"
#include "frame/DialogFrame.h"

#include <memory>
#include <string>

class TForm1;
struct TLaunch;

class Form1Window final : public DialogFrame, public TForm1View {
public:
    explicit Form1Window(HINSTANCE instance);
    ~Form1Window() override;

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
    std::u16string Title() const override;
    SIZE ClientAt(int dpi) const override;
    DWORD ExtraStyle(int id) const override;
    void Made() override;
    void LaidOut(int dpi) override;
    std::optional<INT_PTR> OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;
    bool Intercept(const MSG& msg) override;

    void PaintPanels();
    void ModelToControls();
    void ControlsToModel();
    bool Numbering() const;  // the launcher's /number: the numbering row is made
    bool SymbolRow() const;  // the launcher's /symbol: the symbol row is made
    void SymbolChosen();     // ComboBox7's selection changed
    void EntriesChanged();

    HBRUSH memoBrush_ = nullptr;
    std::unique_ptr<TForm1> form_;
    // The preview beside the entries; made after the form, gone before it.
    PreviewPane pane_;
    bool previewShown_ = false;
    bool showingModel_ = false;  // SymbolChosen is setting the fields
};
