// Splitting one exchange-file line into fields.
#include "exchange/JwwReaderFields.h"

#include <array>
#include <string_view>

namespace {
// Only ASCII is special; everything from U+0080 up (full-width letters,
// U+3000, surrogates, paired or not) joins the field as it stands.
inline bool PlainHead(char16_t c) { return c > u' ' && c != u'"' && c != u'='; }
}  // namespace

void SplitFields(const std::u16string& line, TJwwFields& fl) {
    const char16_t* p = line.data();
    const size_t len = line.size();
    int32_t cur = 0;
    fl.f[0].clear();
    size_t i = 0;
    bool tail = false;

    while (i < len) {
        const char16_t c = p[i];
        if (PlainHead(c)) {
            size_t j = i + 1;
            while (j < len && PlainHead(p[j])) ++j;
            fl.f[static_cast<size_t>(cur)].append(p + i, j - i);
            i = j;
            continue;
        }
        ++i;
        if (c == u'"') {
            tail = true;
            break;
        }
        if (c == u'=') {
            fl.f[static_cast<size_t>(cur)].push_back(c);
            tail = true;
            break;
        }
        if (c == u' ' || c == u'\t') {
            if (fl.f[static_cast<size_t>(cur)].empty()) continue;
            if (cur + 1 == TJwwFields::kMax) break;  // no room for more fields
            ++cur;
            fl.f[static_cast<size_t>(cur)].clear();
        }
        // other control characters are dropped
    }

    if (tail) {
        std::u16string& f = fl.f[static_cast<size_t>(cur)];
        while (i < len) {
            size_t j = i;
            while (j < len && p[j] >= u' ') ++j;
            f.append(p + i, j - i);
            i = j + 1;  // skip the control character, if any
        }
    }
    fl.n = cur + 1;
}

namespace {
template <class Char>
bool Blank(Char c) { return c == ' ' || c == '\t'; }

constexpr std::array<bool, 128> kNumberChars = [] {
    std::array<bool, 128> t{};
    for (char c : std::string_view("0123456789.-+eE")) t[static_cast<size_t>(c)] = true;
    return t;
}();
bool NumberChar(char16_t c) { return c < 128 && kNumberChars[c]; }
bool NumberChar(char c) { return c >= 0 && kNumberChars[static_cast<size_t>(c)]; }

// No record keyword starts with a digit, a sign, a point or "e", and none
// of these is special to SplitFields.
template <class Char>
bool FourNumbersOf(std::basic_string_view<Char> line, std::basic_string_view<Char> (&f)[4]) {
    const size_t n = line.size();
    size_t i = 0;
    while (i < n && Blank(line[i])) ++i;
    int k = 0;
    while (i < n) {
        const size_t start = i;
        while (i < n && NumberChar(line[i])) ++i;
        if (i == start || k == 4) return false;
        f[k++] = line.substr(start, i - start);
        if (i == n) break;
        if (!Blank(line[i])) return false;
        while (i < n && Blank(line[i])) ++i;
        if (i == n) return false;  // a blank at the end starts a fifth, empty field
    }
    return k == 4;
}
}  // namespace

bool FourNumbers(std::u16string_view line, std::u16string_view (&f)[4]) { return FourNumbersOf(line, f); }

bool FourNumbers(std::string_view line, std::string_view (&f)[4]) { return FourNumbersOf(line, f); }
