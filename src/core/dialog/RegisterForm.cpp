/*
 * Turns the host's selection into a symbol when the form is shown and writes it to its file on OK.
 * FormShow has to run first, because Button1Click judges and writes the counts, size and figures
 * it left, without reading the exchange file again. Each refusal returns before the write.
 */
#include "dialog/RegisterForm.h"

#include <exception>

#include "helpers/MyFunc.h"
#include "text/TextFile.h"
#include "dialog/ExeFolder.h"
#include "symbols/SymbolName.h"

const std::u16string kRegisterTitle = u"m716－記号を登録";

namespace {
// A box below this in both directions is a point: no symbol can be stretched from it.
constexpr double kNoExtent = 1e-10;
}  // namespace

TRegisterForm::TRegisterForm(const std::u16string& exePath, TRegisterView& view) : view_(view) {
    ExeFolder = FolderOf(exePath);
}

void TRegisterForm::FormShow() {
    ListItems.clear();
    for (const TSymbolInfo& s : ListSymbols(ExeFolder)) ListItems.push_back(s.name);
    // The list was just refilled, so an old index could now mean another symbol.
    ListIndex = -1;
    WrittenFile.clear();

    TJGdata selection;
    TempFileReadError.clear();
    selection.OpenTempFile(ExeFolder + u"JWC_TEMP.TXT", &TempFileReadError);
    Counts = CountSymbolFigures(selection);
    Symbol = std::make_unique<TJGdata>();
    // Without a symbol the size becomes 0 × 0, which SelectionRefusal turns away even when figures
    // were counted.
    if (!MakeSymbol(selection, *Symbol, SymbolW, SymbolH)) SymbolW = SymbolH = 0;
    LabelContents = SymbolContentsText(Counts);
    LabelLeftOut = SymbolLeftOutText(Counts);
    LabelSize = SymbolSizeText(SymbolW, SymbolH);
}

void TRegisterForm::ListClick(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(ListItems.size())) return;
    ListIndex = index;
    EditName = ListItems[static_cast<size_t>(index)];
}

std::u16string TRegisterForm::SelectionRefusal() const {
    // Tested first, since a failed read can also leave nothing counted and would pass for an empty
    // selection.
    if (TempFileReadError) return u"JWC_TEMP.TXT を読み込めませんでした。\n" + SystemReason(TempFileReadError);
    if (Counts.Kept() == 0) return u"記号にできる図形がありません（線分・円弧・ソリッド・文字・点を範囲選択して下さい）";
    // Both must be tiny: a horizontal line of 50 × 0 still passes.
    if (SymbolW <= kNoExtent && SymbolH <= kNoExtent)
        return u"記号の大きさがありません（文字以外の図形に幅も高さもありません）";
    return {};
}

void TRegisterForm::Button1Click() {
    SymbolFileError.clear();
    if (const std::u16string why = SelectionRefusal(); !why.empty()) {
        view_.ShowMessage(why);
        return;
    }
    if (const std::u16string why = SymbolNameRefusal(EditName); !why.empty()) {
        view_.ShowMessage(why);
        view_.FocusName();
        return;
    }
    const std::u16string file = SymbolFile(ExeFolder, EditName);
    if (FileExistsS(file) && !view_.AskYesNo(u"「" + EditName + u"」を置き換えますか")) {
        view_.FocusName();
        return;
    }
    if (!WriteSymbolFile(file, *Symbol, &SymbolFileError)) {
        // The write can fail without giving a system code; io_error then keeps SymbolFileError
        // from reading as success.
        if (!SymbolFileError) SymbolFileError = std::make_error_code(std::errc::io_error);
        view_.ShowMessage(u"記号ファイル " + file + u" を書き込めませんでした。\n" + SystemReason(SymbolFileError));
        return;
    }
    WrittenFile = file;
    view_.CloseForm();
}

void TRegisterForm::Button2Click() { view_.CloseForm(); }
