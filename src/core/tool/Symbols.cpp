// Stand-in until the symbol folder's reader lands (same interface).
#include "tool/Symbols.h"

#include <filesystem>
#include <algorithm>

#include "exchange/FigureExtent.h"
#include "text/TextCodec.h"

// Maps symbol names to text files in one folder and reads them back. ListSymbols walks that folder
// and passes each name to LoadSymbol, so a listed symbol is one that has just loaded, and its size
// comes from that load. Both build their paths through SymbolFolder, which appends to exeFolder
// directly: the caller's string must already end in a separator.
std::u16string SymbolFolder(const std::u16string& exeFolder) { return exeFolder + u"m716sym/"; }
std::u16string SymbolFile(const std::u16string& exeFolder, const std::u16string& name) {
    return SymbolFolder(exeFolder) + name + u".txt";
}

std::vector<TSymbolInfo> ListSymbols(const std::u16string& exeFolder) {
    std::vector<TSymbolInfo> out;
    std::error_code ec;
    const std::string dir = ToUtf8(SymbolFolder(exeFolder));
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(std::u8string(dir.begin(), dir.end())), ec)) {
        const std::u8string f = e.path().filename().u8string();
        // At least five bytes, so a file named just ".txt" gives no empty name.
        if (f.size() < 5 || f.substr(f.size() - 4) != u8".txt") continue;
        const std::u16string name = FromUtf8(std::string(f.begin(), f.end() - 4));
        TSymbol s;
        // An error code converts to true on failure, so unreadable files are skipped.
        if (LoadSymbol(exeFolder, name, s)) continue;
        out.push_back({name, s.w, s.h});
    }
    std::sort(out.begin(), out.end(), [](const TSymbolInfo& a, const TSymbolInfo& b) { return a.name < b.name; });
    return out;
}

std::error_code LoadSymbol(const std::u16string& exeFolder, const std::u16string& name, TSymbol& out) {
    auto g = std::make_unique<TJGdata>();
    std::error_code why;
    // An empty code means success to the caller, so a failure without a reason becomes io_error.
    if (!g->OpenTempFile(SymbolFile(exeFolder, name), &why)) return why ? why : std::make_error_code(std::errc::io_error);
    TExtent b;
    if (!FiguresExtent(*g, b) || (b.x1 - b.x0 <= 1e-10 && b.y1 - b.y0 <= 1e-10)) return std::make_error_code(std::errc::invalid_argument);
    out.name = name;
    out.w = b.x1 - b.x0;
    out.h = b.y1 - b.y0;
    out.figures = std::move(g);
    return {};
}
