// A dialog view that shows nothing: the benchmarks time the job, not a screen.
#pragma once

#include "dialog/Form1View.h"

class QuietView : public TForm1View {
public:
    void RepaintStatus(const std::u16string&) override {}
    void ShowMessage(const std::u16string&) override {}
    void FocusEdit(int) override {}
    void MoveWindow(int32_t, int32_t) override {}
    void GetWindowPos(int32_t& l, int32_t& t) override { l = t = 0; }
    void CloseForm() override {}
    bool CopyToClipboard(const std::u16string&) override { return true; }
};
