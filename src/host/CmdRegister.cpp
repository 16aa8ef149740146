// register FOLDER --name NAME [--replace]: the registration dialog opened in
// FOLDER, the name typed, OK; symbols FOLDER: the registered symbols.
#include <cstdio>
#include <string>

#include "Commands.h"
#include "HostArgs.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"
#include "dialog/RegisterForm.h"
#include "symbols/Symbols.h"

namespace {

// The registration dialog on a terminal: messages go to stderr, the
// question is answered by --replace.
class RegisterConsoleView : public TRegisterView {
public:
    explicit RegisterConsoleView(bool replace) : replace_(replace) {}
    void ShowMessage(const std::u16string& text) override { std::fputs((ToUtf8(text) + "\n").c_str(), stderr); }
    bool AskYesNo(const std::u16string&) override {
        // Set whatever the answer is, so that CmdRegister can tell afterwards that the dialog got
        // as far as its question.
        asked_ = true;
        return replace_;
    }
    void FocusName() override {}
    void CloseForm() override { closed_ = true; }
    bool Asked() const { return asked_; }
    bool Closed() const { return closed_; }

private:
    bool replace_;
    bool asked_ = false;
    bool closed_ = false;
};

constexpr TOption kRegisterOptions[] = {
    {"--name", "TEXT", "the symbol's name (required): at most 32 characters,\nnone of \\ / : * ? \" < > |"},
    {"--replace", "", "replace a symbol of that name (the dialog asks)"},
};

}  // namespace

const TCommand kRegisterCommand{
    "register", "FOLDER --name NAME [--replace]",
    "Opens the registration dialog (m716regist.bat) in FOLDER, types the name\n"
    "and presses OK: the figures of FOLDER/JWC_TEMP.TXT become the symbol\n"
    "FOLDER/m716sym/NAME.txt, in real-size mm about the centre of their box.\n"
    "JWC_TEMP.TXT is left as it is. A name or a selection the dialog refuses:\n"
    "exit 1 with its message, nothing written; a name in use without\n"
    "--replace: exit 2, nothing written.",
    kRegisterOptions};

const TCommand kSymbolsCommand{
    "symbols", "FOLDER",
    "Lists the symbols registered in FOLDER/m716sym, one a line by name:\n"
    "NAME<TAB>WIDTH<TAB>HEIGHT, the registered size in real-size mm.",
    {}};

// Drives the form as a user would and works out the exit status from what the view recorded: a
// closed form gives 0, a question asked without a file error gives 2, and whatever else kept the
// form open gives 1. A missing --name is refused before the form is made.
int CmdRegister(const TArgs& a) {
    const auto name = a.Text("--name");
    if (!name) return UsageError("register needs --name NAME");
    RegisterConsoleView view(a.Has("--replace"));
    TRegisterForm form(ExePathIn(a.folder), view);
    form.FormShow();
    // Checked between opening and typing, since the error can only be known once FormShow has run;
    // an exchange file that cannot be read ends the command here with status 1.
    if (form.TempFileReadError) return CannotRead(TempFileIn(a.folder), form.TempFileReadError);
    form.EditName = FromUtf8(*name);
    form.Button1Click();
    if (view.Closed()) {
        const std::string line = "registered " + *name + ", " + ToUtf8(FToStr(form.SymbolW)) + " x " +
                                 ToUtf8(FToStr(form.SymbolH)) + " mm: " + ToUtf8(form.WrittenFile) + "\n";
        std::fputs(line.c_str(), stdout);
        return 0;
    }
    // The question alone does not decide the status: with --replace the answer is yes, and if the
    // write then fails and the form stays open, SymbolFileError sends the case on to 1.
    if (view.Asked() && !form.SymbolFileError) {
        std::fputs(("m716-host: the symbol '" + *name + "' exists; --replace replaces it\n").c_str(), stderr);
        return 2;
    }
    return 1;  // the dialog's message is out
}

// The lines are gathered first and put out in one go. A folder without symbols prints nothing and
// still returns 0.
int CmdSymbols(const TArgs& a) {
    std::string out;
    for (const TSymbolInfo& s : ListSymbols(FolderIn(a.folder)))
        out += ToUtf8(s.name) + "\t" + ToUtf8(FToStr(s.w)) + "\t" + ToUtf8(FToStr(s.h)) + "\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
