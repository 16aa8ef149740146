// Runs of bytes eight at a time: the fast paths of the text decoders.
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

// Index of the first CR or LF, n when there is none.
inline size_t LineBreakAt(const char* p, size_t n) {
    constexpr uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
    auto hasZeroByte = [](uint64_t v) { return (v - kOnes) & ~v & kHighs; };
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (hasZeroByte(w ^ (kOnes * '\r')) | hasZeroByte(w ^ (kOnes * '\n'))) break;
    }
    while (i < n && p[i] != '\r' && p[i] != '\n') ++i;
    return i;
}
