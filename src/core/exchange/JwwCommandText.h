// Pieces of output lines shared by the state and figure commands.
#pragma once

#include <cstdint>
#include <string>

#include "helpers/MyFunc.h"

// Layer group and layer numbers: the 32-bit pattern in upper-case hex,
// no prefix, no leading zeros.  LayerHex(-1) == u"FFFFFFFF".
inline std::u16string LayerHex(int32_t v) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    uint32_t u = static_cast<uint32_t>(v);
    char16_t buf[8];
    int n = 0;
    do {
        buf[7 - n++] = kDigits[u & 0xFu];
        u >>= 4;
    } while (u != 0);
    return std::u16string(buf + 8 - n, buf + 8);
}

// A text carried inside a command loses its control characters: a line
// break there would start a command of its own in the host. The reader
// drops them too, so nothing visible changes.
inline std::u16string CommandText(const std::u16string& s) {
    std::u16string r;
    r.reserve(s.size());
    for (char16_t c : s)
        if (c >= 0x20) r.push_back(c);
    return r;
}

// Room for one blank and a real number of fifteen digits with sign, point
// and exponent; lines are reserved with it to be built without regrowing.
inline constexpr size_t kRealWidth = 24;

// One blank, then the real number.
inline void AppendReal(std::u16string& line, double v) {
    line.push_back(u' ');
    AppendFToStr(line, v);
}

inline void AppendInt(std::u16string& line, int32_t v) {
    line.push_back(u' ');
    line += IToStr(v);
}

// A keyword followed by real numbers: Fields(u"pt", 1.0, 2.0) == u"pt 1 2".
template <class... R>
std::u16string Fields(const char16_t* keyword, R... v) {
    std::u16string line;
    line.reserve(4 + sizeof...(v) * kRealWidth);
    line += keyword;
    (AppendReal(line, static_cast<double>(v)), ...);
    return line;
}
