// What TRegisterForm asks of its screen. The Win32 window and the command
// line implement it; the model calls nothing of theirs but this.
#pragma once

#include <string>

class TRegisterView {
public:
    virtual ~TRegisterView() = default;
    // A plain message box captioned with the title, one OK button.
    virtual void ShowMessage(const std::u16string& text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool AskYesNo(const std::u16string& text) = 0;
    // The name field takes the focus, its text selected.
    virtual void FocusName() = 0;
    // Closes the form.
    virtual void CloseForm() = 0;
};
