// The active ANSI code page on Windows. ASCII runs skip the API calls.
#ifdef _WIN32

#include <windows.h>

#include <climits>

#include "text/AsciiRun.h"
#include "text/LegacyCodePage.h"

namespace {

// The API takes int lengths; convert in pieces that fit, cut only where the
// last byte cannot be a lead byte (ASCII or a line break sits there).
constexpr size_t kChunk = 1u << 28;

}  // namespace

void DecodeLegacy(const char* bytes, size_t n, std::u16string& out) {
    size_t i = 0;
    while (i < n) {
        size_t j = i + AsciiPrefix(bytes + i, n - i);
        size_t base = out.size();
        out.resize(base + (j - i));
        for (size_t k = i; k < j; ++k) out[base + (k - i)] = static_cast<unsigned char>(bytes[k]);
        i = j;
        if (i == n) break;
        // Non-ASCII run up to the next byte that cannot be a trail byte.
        while (j < n && (static_cast<unsigned char>(bytes[j]) >= 0x80 ||
                         (j > i && static_cast<unsigned char>(bytes[j]) >= 0x40))) {
            ++j;
            if (j - i >= kChunk) break;
        }
        int len = static_cast<int>(j - i);
        int wlen = MultiByteToWideChar(CP_ACP, 0, bytes + i, len, nullptr, 0);
        if (wlen > 0) {
            base = out.size();
            out.resize(base + static_cast<size_t>(wlen));
            MultiByteToWideChar(CP_ACP, 0, bytes + i, len, reinterpret_cast<wchar_t*>(&out[base]), wlen);
        } else {
            out.append(static_cast<size_t>(len), u'\uFFFD');
        }
        i = j;
    }
}

void EncodeLegacy(const char16_t* s, size_t n, std::string& out) {
    size_t i = 0;
    while (i < n) {
        size_t j = i;
        while (j < n && s[j] < 0x80) out.push_back(static_cast<char>(s[j++]));
        i = j;
        if (i == n) break;
        while (j < n && s[j] >= 0x80 && j - i < kChunk) ++j;
        // Keep a surrogate pair together.
        if (j < n && j - i >= kChunk && s[j - 1] >= 0xD800 && s[j - 1] <= 0xDBFF) --j;
        int len = static_cast<int>(j - i);
        const auto* w = reinterpret_cast<const wchar_t*>(s + i);
        // No best-fit look-alikes: what the code page cannot hold becomes '?'.
        int blen = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, w, len, nullptr, 0, nullptr, nullptr);
        if (blen > 0) {
            size_t base = out.size();
            out.resize(base + static_cast<size_t>(blen));
            WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, w, len, &out[base], blen, nullptr, nullptr);
        } else {
            out.append(static_cast<size_t>(len), '?');
        }
        i = j;
    }
}

#endif
