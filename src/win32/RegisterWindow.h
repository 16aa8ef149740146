// The registration dialog (m716regist.bat, "/register") as a native window:
// binds its controls to the TRegisterForm model and answers the model's
// calls. No decisions are made here.
#pragma once

#include "dialog/RegisterForm.h"

#include "WinHeaders.h"

#include <memory>
#include <string>

class RegisterWindow final : public TRegisterView {
public:
    explicit RegisterWindow(HINSTANCE instance);
    ~RegisterWindow() override;
    RegisterWindow(const RegisterWindow&) = delete;
    RegisterWindow& operator=(const RegisterWindow&) = delete;

    // Shows the dialog for the executable at `exePath` and runs the message
    // loop until it has closed; returns the process exit code.
    int Run(const std::u16string& exePath, int showCommand);

    void ShowMessage(const std::u16string& text) override;
    bool AskYesNo(const std::u16string& text) override;
    void FocusName() override;
    void CloseForm() override;

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    INT_PTR Handle(UINT msg, WPARAM wp, LPARAM lp);
    void CreateControls();
    void LayOut(int dpi);
    SIZE Frame(int dpi) const;
    void ModelToControls();
    HWND Item(int id) const;

    HINSTANCE instance_;
    HWND hwnd_ = nullptr;
    int dpi_ = 96;
    HFONT font_ = nullptr;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    HBRUSH formBrush_ = nullptr;
    bool closing_ = false;
    std::unique_ptr<TRegisterForm> form_;
};
