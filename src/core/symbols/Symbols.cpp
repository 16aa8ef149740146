/*
 * Builds paths inside the symbol folder and reads its files back as measured symbols. ListSymbols
 * walks the folder, turns file names into symbol names and passes each acceptable one to
 * LoadSymbol, so a listing reads whole files just to learn their sizes. Nothing is remembered
 * between calls.
 */
#include "symbols/Symbols.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "exchange/FigureExtent.h"
#include "text/TextFile.h"
#include "symbols/SymbolName.h"

namespace {
#ifdef _WIN32
constexpr char16_t kSeparator = u'\\';
#else
constexpr char16_t kSeparator = u'/';
#endif

// The figures of a symbol file hold a box with width or height.
constexpr double kNoExtent = 1e-10;

bool EndsWithTxt(const std::u16string& file) {
    if (file.size() < 4) return false;
    std::u16string ext = file.substr(file.size() - 4);
    for (char16_t& c : ext)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return ext == u".txt";
}
}  // namespace

std::u16string SymbolFolder(const std::u16string& exeFolder) { return exeFolder + u"m716sym" + kSeparator; }

std::u16string SymbolFile(const std::u16string& exeFolder, const std::u16string& name) {
    return SymbolFolder(exeFolder) + name + u".txt";
}

std::error_code LoadSymbol(const std::u16string& exeFolder, const std::u16string& name, TSymbol& out) {
    try {
        auto figures = std::make_unique<TJGdata>();
        std::error_code why;
        // OpenTempFile may fail and leave `why` at zero; the fallback keeps that failure from
        // being returned as success.
        if (!figures->OpenTempFile(SymbolFile(exeFolder, name), &why))
            return why ? why : std::make_error_code(std::errc::io_error);
        TExtent box;
        if (!FiguresExtent(*figures, box)) return std::make_error_code(std::errc::invalid_argument);
        const double w = box.x1 - box.x0, h = box.y1 - box.y0;
        // Refused only when both sides vanish: a level line of 50 by 0 passes, a lone point of 0
        // by 0 does not.
        if (w <= kNoExtent && h <= kNoExtent) return std::make_error_code(std::errc::invalid_argument);
        // Copying the name can throw, so it comes before the assignments that cannot.
        out.name = name;
        out.w = w;
        out.h = h;
        out.figures = std::move(figures);
        return {};
    } catch (const std::exception&) {
        return std::make_error_code(std::errc::not_enough_memory);
    }
}

std::vector<TSymbolInfo> ListSymbols(const std::u16string& exeFolder) {
    std::vector<TSymbolInfo> list;
    try {
        std::error_code ec;
        std::filesystem::directory_iterator it(std::filesystem::path(SymbolFolder(exeFolder)), ec);
        // A missing folder sets `ec` at construction, so the loop body never runs and the list
        // stays empty.
        for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            const std::u16string file = it->path().filename().u16string();
            if (!EndsWithTxt(file)) continue;
            const std::u16string name = file.substr(0, file.size() - 4);
            if (!SymbolNameRefusal(name).empty()) continue;
            TSymbol s;
            // A non-zero error code converts to true, so a symbol that fails to load is skipped.
            if (LoadSymbol(exeFolder, name, s)) continue;
            list.push_back({name, s.w, s.h});
        }
    } catch (const std::exception&) {
        // A folder that cannot be walked to its end lists what was read.
    }
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return list;
}
