// Raw bytes as the settings file: showing the dialog must give sound fields
// and edit texts whatever the file holds.
#include <cmath>
#include <cstdint>

#include "FuzzScratch.h"
#include "dialog/Unit1.h"

namespace {
struct NullView : TForm1View {
    void RepaintStatus(const std::u16string&) override {}
    void ShowMessage(const std::u16string&) override {}
    void FocusEdit(int) override {}
    void MoveWindow(int32_t, int32_t) override {}
    // Gives the dialog a defined position, since both are output parameters.
    void GetWindowPos(int32_t& l, int32_t& t) override { l = t = 0; }
    void CloseForm() override {}
    bool CopyToClipboard(const std::u16string&) override { return true; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Must come before the settings file is written, because emptying the folder would delete it.
    FuzzFreshScratch();
    FuzzScratchFile(u"m716.dat", data, size);
    NullView view;
    TForm1 form(FuzzScratchFolder() + u"m716.exe", view);
    form.FormShow();
    // The finite test is needed beside the sign test: NaN < 0 is false, so NaN would pass the
    // latter alone.
    if (!std::isfinite(form.sx) || form.sx < 0 || !std::isfinite(form.sy) || form.sy < 0) __builtin_trap();
    if (!std::isfinite(form.an)) __builtin_trap();
    // The lists keep these lengths whatever the settings file holds.
    if (form.ComboBox1.Items.size() != 266 || form.ComboBox2.Items.size() != 51) __builtin_trap();
    form.Button2Click();
    form.FormClose();
    return 0;
}
