/*
 * Checks a symbol name against the rules in turn and returns the message for the first one broken,
 * or an empty string when none is. The test for an empty name has to stay first, because the later
 * ones read the first and last character.
 */
#include "symbols/SymbolName.h"

#include <string_view>

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\u3000'; }

int32_t Characters(const std::u16string& s) {
    int32_t n = 0;
    for (char16_t c : s)
        if (c < 0xDC00 || c > 0xDFFF) ++n;  // a low surrogate ends a character begun before it
    return n;
}

// Only a to z change; full-width letters stay as they are.
char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

// Windows takes the part before the first dot, blanks at its end dropped,
// as the device whatever follows.
bool IsDeviceName(const std::u16string& name) {
    // Without a dot the whole name is taken. "con .txt" becomes "con ", then "con", and is refused
    // as CON.
    std::u16string base = name.substr(0, name.find(u'.'));
    while (!base.empty() && IsBlank(base.back())) base.pop_back();
    for (char16_t& c : base) c = Upper(c);
    if (base == u"CON" || base == u"PRN" || base == u"AUX" || base == u"NUL") return true;
    // The length test comes first, so that base[3] exists. "com1.dat" is refused, while "COM0" and
    // "COM10" pass.
    return base.size() == 4 && (base.starts_with(u"COM") || base.starts_with(u"LPT")) && base[3] >= u'1' &&
           base[3] <= u'9';
}

}  // namespace

std::u16string SymbolNameRefusal(const std::u16string& name) {
    if (name.empty()) return u"記号名を入力して下さい";
    if (Characters(name) > kSymbolNameMax) return u"記号名は 32 文字までです";
    constexpr std::u16string_view kForbidden = u"\\/:*?\"<>|";
    for (char16_t c : name) {
        if (c < 0x20 || c == 0x7F) return u"記号名に制御文字は使えません";
        if (kForbidden.find(c) != std::u16string_view::npos)
            return u"記号名に次の文字は使えません： \\ / : * ? \" < > |";
    }
    // Blanks and dots inside the name are allowed.
    if (IsBlank(name.front()) || IsBlank(name.back()) || name.front() == u'.' || name.back() == u'.')
        return u"記号名の最初と最後に空白や「.」は使えません";
    if (IsDeviceName(name)) return u"「" + name + u"」は Windows の予約名のため記号名に使えません";
    return {};
}
