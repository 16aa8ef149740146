// The symbol row of the dialog (with the symbol mark): the registered
// symbols, the one chosen, and reading it for the job.
#include <algorithm>

#include "exchange/FigureExtent.h"
#include "text/TextFile.h"
#include "dialog/Unit1.h"

void TForm1::ShowSymbols() {
    Symbols = ListSymbols(ExeFolder);
    ComboBox7.Items.clear();
    for (const TSymbolInfo& s : Symbols) ComboBox7.Items.push_back(s.name);
    ComboBox7.ItemIndex = -1;
    symbol_.reset();
    if (Symbols.empty()) return;
    // The last one used keeps the sizes the user gave it; another is chosen
    // with its own.
    if (!ChooseSymbol(symbolName)) {
        ComboBox7.Select(0);
        ComboBox7Change();
    } else {
        Edit2 = FToStr(sx);
        Edit3 = FToStr(sy);
        ComboBox3.Select(un1 == 1 ? 1 : 0);
        ComboBox4.Select(un2 == 1 ? 1 : 0);
    }
    // For the marks an earlier run drew; one that cannot be read is told on OK.
    std::error_code why;
    LoadMarkSymbol(ComboBox7.Items[static_cast<size_t>(ComboBox7.ItemIndex)], why);
}

void TForm1::ComboBox7Change() {
    const int32_t k = ComboBox7.ItemIndex;
    if (k < 0 || static_cast<size_t>(k) >= Symbols.size()) return;
    Edit2 = FToStr(Symbols[static_cast<size_t>(k)].w);
    Edit3 = FToStr(Symbols[static_cast<size_t>(k)].h);
    ComboBox3.Select(1);
    ComboBox4.Select(1);
    // The preview draws the symbol chosen; one that cannot be read draws
    // nothing and is told on OK.
    std::error_code why;
    LoadMarkSymbol(Symbols[static_cast<size_t>(k)].name, why);
}

bool TForm1::ChooseSymbol(const std::u16string& name) {
    const auto it = std::find_if(Symbols.begin(), Symbols.end(), [&](const TSymbolInfo& s) { return s.name == name; });
    if (it == Symbols.end()) return false;
    ComboBox7.Select(static_cast<int32_t>(it - Symbols.begin()));
    ComboBox7Change();
    return true;
}

bool TForm1::LoadMarkSymbol(const std::u16string& name, std::error_code& why) {
    if (symbol_ && symbol_->name == name) return true;
    symbol_.reset();
    auto s = std::make_unique<TSymbol>();
    why = LoadSymbol(ExeFolder, name, *s);
    if (why || !s->figures) return false;
    markSymbol_ = TMarkSymbol{s->figures.get(), {}};
    FiguresExtent(*s->figures, markSymbol_.box);
    symbol_ = std::move(s);
    return true;
}

// The symbol chosen, read: else the user is told and nothing is written.
bool TForm1::AcceptSymbol() {
    if (Launch.mark != TMark::Symbol) return true;
    const int32_t k = ComboBox7.ItemIndex;
    if (k < 0 || static_cast<size_t>(k) >= ComboBox7.Items.size()) {
        view_.ShowMessage(u"記号が登録されていません（m716regist.bat で登録して下さい）");
        return false;
    }
    const std::u16string& name = ComboBox7.Items[static_cast<size_t>(k)];
    std::error_code why;
    if (!LoadMarkSymbol(name, why)) {
        const std::u16string reason =
            why == std::errc::invalid_argument ? u"記号にできる図形がありません。" : SystemReason(why);
        view_.ShowMessage(u"記号ファイル「" + SymbolFile(ExeFolder, name) + u"」を読み込めませんでした。\n" + reason);
        return false;
    }
    symbolName = name;
    return true;
}
