// CP932 through iconv, outside Windows. iconv only fills two lookup tables
// once; decoding and encoding are table lookups, so an invalid byte never
// stops anything and ASCII costs no iconv call.
#ifndef _WIN32

#include <iconv.h>

#include <cerrno>

#include <cstdint>
#include <vector>

#include "text/AsciiRun.h"
#include "text/LegacyCodePage.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Both directions as flat tables. A zero entry means that there is no mapping, which is why U+0000
// needs no special mark: ASCII is handled before the tables are asked.
struct Cp932 {
    char16_t single[256] = {};  // 0: not a character by itself
    bool lead[256] = {};
    std::vector<char16_t> pair = std::vector<char16_t>(65536, 0);  // (lead << 8) | trail
    std::vector<uint16_t> encode = std::vector<uint16_t>(65536, 0);  // 0: unmappable

    Cp932() {
        for (int b = 0; b < 128; ++b) single[b] = static_cast<char16_t>(b);
        // If a converter can't be opened, its table keeps the ASCII part only: other bytes then
        // decode to the replacement character, and other characters encode to '?'.
        iconv_t dec = iconv_open("UTF-16LE", "CP932");
        iconv_t enc = iconv_open("CP932", "UTF-16LE");
        if (dec != reinterpret_cast<iconv_t>(-1)) {
            for (int b = 0x80; b < 256; ++b) {
                unsigned char in[1] = {static_cast<unsigned char>(b)};
                char16_t u = 0;
                int r = Convert(dec, in, 1, u);
                if (r == 1) single[b] = u;
                // Must be known for all bytes before the pairs are tried below, since only lead
                // bytes get a row there.
                lead[b] = r == -2;  // incomplete: waits for a trail byte
            }
            for (int l = 0x80; l < 256; ++l) {
                if (!lead[l]) continue;
                for (int t = 0x40; t < 256; ++t) {
                    unsigned char in[2] = {static_cast<unsigned char>(l), static_cast<unsigned char>(t)};
                    char16_t u = 0;
                    // Pairs that fail keep their 0, which DecodeLegacy takes as unmapped.
                    if (Convert(dec, in, 2, u) == 1) pair[(l << 8) | t] = u;
                }
            }
            iconv_close(dec);
        }
        for (int c = 0; c < 128; ++c) encode[c] = static_cast<uint16_t>(c);
        if (enc != reinterpret_cast<iconv_t>(-1)) {
            for (int c = 0x80; c < 65536; ++c) {
                // Half of a surrogate pair is no character by itself, so its entry stays 0.
                if (c >= 0xD800 && c <= 0xDFFF) continue;
                // Low byte first, as UTF-16LE wants it on any machine: U+3042 goes in as 42 30,
                // comes out as 82 A0 and is stored as 0x82A0.
                unsigned char in[2] = {static_cast<unsigned char>(c & 0xFF), static_cast<unsigned char>(c >> 8)};
                char out[4];
                char* ip = reinterpret_cast<char*>(in);
                char* op = out;
                size_t il = 2, ol = sizeof out;
                // Resets the converter, so that a character that failed before can't affect this
                // one.
                iconv(enc, nullptr, nullptr, nullptr, nullptr);
                if (iconv(enc, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) continue;
                size_t len = sizeof out - ol;
                auto b0 = static_cast<unsigned char>(out[0]);
                // A single zero byte would look the same as no mapping, so it isn't stored.
                if (len == 1 && b0 != 0) encode[c] = b0;
                if (len == 2) encode[c] = static_cast<uint16_t>((b0 << 8) | static_cast<unsigned char>(out[1]));
            }
            iconv_close(enc);
        }
    }

    // 1: one UTF-16 unit in u; -2: incomplete input; -1: invalid.
    static int Convert(iconv_t cd, unsigned char* in, size_t n, char16_t& u) {
        char out[8];
        char* ip = reinterpret_cast<char*>(in);
        char* op = out;
        size_t il = n, ol = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // EINVAL is iconv's sign for input that ends inside a character; a lone lead byte is
        // recognised by it. errno must be read before any other call.
        if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) return errno == EINVAL ? -2 : -1;
        // Exactly one UTF-16 unit from the whole input counts; a result of two units wouldn't fit
        // a table entry.
        if (sizeof out - ol != 2 || il != 0) return -1;
        u = static_cast<char16_t>(static_cast<unsigned char>(out[0]) | (static_cast<unsigned char>(out[1]) << 8));
        return 1;
    }
};

const Cp932& Tables() {
    // Built on first use and then kept; C++ makes other threads wait until the construction is
    // done.
    static const Cp932 tables;
    return tables;
}

}  // namespace

void DecodeLegacy(const char* bytes, size_t n, std::u16string& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    size_t i = AsciiPrefix(bytes, n);
    size_t base = out.size();
    // Appends behind what the caller already has, and the ASCII start is widened in one go.
    out.resize(base + i);
    for (size_t j = 0; j < i; ++j) out[base + j] = p[j];
    // Pure ASCII, and empty input too, returns before the tables are built.
    if (i == n) return;

    const Cp932& t = Tables();
    while (i < n) {
        unsigned char b = p[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
        } else if (t.lead[b]) {
            // A lead byte at the very end finds no partner and becomes a replacement character.
            // Nothing is carried over to the next call, so a text must not be split inside a pair.
            char16_t u = i + 1 < n ? t.pair[(b << 8) | p[i + 1]] : 0;
            if (u != 0) {
                out.push_back(u);
                i += 2;
            } else {
                // An unmapped pair with a proper trail byte is one bad
                // character; otherwise the next byte starts afresh.
                bool trail = i + 1 < n && p[i + 1] >= 0x40 && p[i + 1] != 0x7F && p[i + 1] <= 0xFC;
                out.push_back(kReplacement);
                // With 82 0A only the lead byte is used up, so the line feed survives; an unmapped
                // pair such as a lead byte with 0x40 is skipped whole.
                i += trail ? 2 : 1;
            }
        } else {
            out.push_back(t.single[b] != 0 ? t.single[b] : kReplacement);
            ++i;
        }
    }
}

void EncodeLegacy(const char16_t* s, size_t n, std::string& out) {
    // Fetched at the first character outside ASCII, so plain ASCII text never builds the tables.
    const Cp932* t = nullptr;
    for (size_t i = 0; i < n; ++i) {
        char16_t c = s[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        if (!t) t = &Tables();
        uint16_t e = (c >= 0xD800 && c <= 0xDFFF) ? 0 : t->encode[c];
        if (e == 0) {
            out.push_back('?');  // per UTF-16 unit, as Windows does for a surrogate pair
        } else if (e < 0x100) {
            out.push_back(static_cast<char>(e));
        } else {
            // The lead byte goes first: 0x82A0 is written as 82, then A0.
            out.push_back(static_cast<char>(e >> 8));
            out.push_back(static_cast<char>(e & 0xFF));
        }
    }
}

#endif
