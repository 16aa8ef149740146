// The registration dialog as a model: the selection the host wrote becomes a
// symbol under the name typed, m716sym/NAME.txt beside the executable. The
// exchange file is left as the host wrote it, so that the host draws
// nothing. Whatever needs a screen goes through TRegisterView.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "dialog/RegisterView.h"
#include "exchange/JwwGaibu.h"
#include "symbols/SymbolFigures.h"
#include "symbols/Symbols.h"

// The caption, also that of every message box.
extern const std::u16string kRegisterTitle;  // "m716－記号を登録"

class TRegisterForm {
public:
    // `exePath` is the full path of the running executable: the exchange
    // file and the symbol folder are beside it.
    TRegisterForm(const std::u16string& exePath, TRegisterView& view);

    // ---- the controls, as the user sees them ------------------------------------
    std::u16string EditName;                // 記号名(&N)
    std::vector<std::u16string> ListItems;  // the registered symbols, by name
    int32_t ListIndex = -1;
    std::u16string LabelContents;  // "線分：N　円弧：M　ソリッド：S　文字：T　点：P"
    std::u16string LabelLeftOut;   // the dimensions and blocks left out, empty when none
    std::u16string LabelSize;      // "大きさ：W × H mm"
    std::u16string Title() const { return kRegisterTitle; }

    // ---- what the dialog found and did ----------------------------------------------
    std::u16string ExeFolder;  // with its trailing separator
    TSymbolCounts Counts;
    double SymbolW = 0, SymbolH = 0;  // the box of the symbol, real-size mm
    std::unique_ptr<TJGdata> Symbol;   // the figures as they are written
    // Why the exchange file could not be read; empty when it was.
    std::error_code TempFileReadError;
    // The file the last OK wrote, empty until one was written; and what a
    // failed write could not write, with the system's reason.
    std::u16string WrittenFile;
    std::error_code SymbolFileError;

    // ---- operations -------------------------------------------------------------------
    // Reads the exchange file and the symbol folder, fills the controls.
    void FormShow();
    // A symbol chosen in the list: its name goes into the field, to be replaced.
    void ListClick(int32_t index);
    // OK: the selection, then the name, are checked; a name in use is
    // replaced only when the user agrees; then the file is written and the
    // form closes. Every refusal is told and leaves the form open, nothing
    // written.
    void Button1Click();
    void Button2Click();  // cancel: nothing is written

    // Why the current selection cannot become a symbol, empty when it can.
    std::u16string SelectionRefusal() const;

private:
    TRegisterView& view_;
};
