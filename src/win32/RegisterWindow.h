// The registration dialog (m716regist.bat, "/register") as a native window
// on the tool's frame: binds its controls to the TRegisterForm model and
// answers the model's calls. No decisions are made here.
#pragma once

#include "dialog/RegisterView.h"

#include "frame/DialogFrame.h"

#include <memory>
#include <string>

class TRegisterForm;

class RegisterWindow final : public DialogFrame, public TRegisterView {
public:
    explicit RegisterWindow(HINSTANCE instance);
    ~RegisterWindow() override;

    // Shows the dialog for the executable at `exePath` and runs the message
    // loop until it has closed; returns the process exit code.
    int Run(const std::u16string& exePath, int showCommand);

    void ShowMessage(const std::u16string& text) override;
    bool AskYesNo(const std::u16string& text) override;
    void FocusName() override;
    void CloseForm() override;

private:
    std::u16string Title() const override;
    SIZE ClientAt(int dpi) const override;
    POINT FirstPlace(SIZE frame) const override;
    std::optional<INT_PTR> OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;
    void ModelToControls();

    std::unique_ptr<TRegisterForm> form_;
};
