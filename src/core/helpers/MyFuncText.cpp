// Text operations with 0-based indexes counted in UTF-16 units, and the
// packing of a colour value.
#include "helpers/MyFunc.h"

#include <string>

int32_t StrLen(const std::u16string& s) { return static_cast<int32_t>(s.size()); }

// The caller keeps 0 <= i < StrLen(s).
std::u16string CharAt(const std::u16string& s, int32_t i) {
    return std::u16string(1, s[static_cast<size_t>(i)]);
}

int32_t StrPos0(const std::u16string& sub, const std::u16string& s) {
    if (sub.empty() || s.empty()) return -1;
    size_t p = s.find(sub);
    return p == std::u16string::npos ? -1 : static_cast<int32_t>(p);
}

std::u16string SubStrFrom(const std::u16string& s, int32_t i) {
    if (i < 0) i = 0;
    if (static_cast<size_t>(i) >= s.size()) return {};
    return s.substr(static_cast<size_t>(i));
}

// A negative start counts as 0 without shortening the count.
std::u16string SubStr(const std::u16string& s, int32_t i, int32_t n) {
    if (i < 0) i = 0;
    if (n < 0 || static_cast<size_t>(i) >= s.size()) return {};
    return s.substr(static_cast<size_t>(i), static_cast<size_t>(n));
}

std::u16string DelSpace(const std::u16string& s) {
    std::u16string r;
    r.reserve(s.size());
    for (char16_t c : s)
        if (c != u'\u3000' && c > u' ') r.push_back(c);
    return r;
}

// Ordinal comparison of the whole text, as the callers' one-character texts
// need: printable ASCII or half-width katakana and punctuation.
bool IsHankaku(const std::u16string& s) {
    if (s.empty()) return false;
    return (s >= u" " && s <= u"~") || (s >= u"\uFF61" && s <= u"\uFF9F");
}

// The caller passes a non-empty text.
int32_t SurrogateKind(const std::u16string& s) {
    char16_t c = s[0];
    if (c >= 0xD800 && c <= 0xDBFF) return 1;
    if (c >= 0xDC00 && c <= 0xDFFF) return 2;
    return 0;
}

// Wraps like 32-bit integer arithmetic; no range checks on the parts.
int32_t MakeRGB(int32_t r, int32_t g, int32_t b) {
    uint32_t v = static_cast<uint32_t>(r) + static_cast<uint32_t>(g) * 256u +
                 static_cast<uint32_t>(b) * 65536u;
    return static_cast<int32_t>(v);
}
