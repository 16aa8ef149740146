// The registration dialog in a scratch folder, with a view that records
// what it asks of the screen and answers its question as told.
#pragma once

#include <string>
#include <vector>

#include "DialogFixture.h"
#include "dialog/RegisterForm.h"

class RecordingRegisterView : public TRegisterView {
public:
    std::vector<std::u16string> messages;
    std::vector<std::u16string> questions;
    bool answer = true;  // what the user answers a question
    int focused = 0;     // times the name field took the focus
    bool closed = false;

    void ShowMessage(const std::u16string& text) override { messages.push_back(text); }
    bool AskYesNo(const std::u16string& text) override {
        questions.push_back(text);
        return answer;
    }
    void FocusName() override { ++focused; }
    void CloseForm() override { closed = true; }
};

// The dialog opened on `exchange` (the file's bytes) in `dir`, `name` typed
// and OK pressed.
struct Registration {
    RecordingRegisterView view;
    TRegisterForm form;
    Registration(const ScratchFolder& dir, const std::string& exchange, const std::u16string& name,
                 bool answer = true)
        : form(dir.ExePath(), view) {
        if (!exchange.empty()) dir.Write("JWC_TEMP.TXT", exchange);
        view.answer = answer;
        form.FormShow();
        form.EditName = name;
        form.Button1Click();
    }
};
