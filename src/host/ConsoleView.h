// The dialog's screen on a terminal: messages go to stderr, the window
// stays where the settings put it, and nothing is painted.
#pragma once

#include <string>

#include "dialog/Form1View.h"

class ConsoleView : public TForm1View {
public:
    void RepaintStatus(const std::u16string& text) override;
    void ShowMessage(const std::u16string& text) override;
    void FocusEdit(int edit) override;
    void MoveWindow(int32_t left, int32_t top) override;
    void GetWindowPos(int32_t& left, int32_t& top) override;
    void CloseForm() override;
    // No clipboard here: the table goes to a file (run --table) instead.
    bool CopyToClipboard(const std::u16string&) override { return true; }

    bool Closed() const { return closed_; }
    // The edit field the dialog sent the focus to last (0 none).
    int Focused() const { return focused_; }

private:
    bool closed_ = false;
    int focused_ = 0;
    int32_t left_ = 0;
    int32_t top_ = 0;
};
