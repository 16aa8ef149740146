// Length of the leading ASCII run of a byte range, eight bytes at a time:
// the fast path of the text decoders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

inline size_t AsciiPrefix(const char* p, size_t n) {
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (w & 0x8080808080808080u) break;
    }
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80) ++i;
    return i;
}
