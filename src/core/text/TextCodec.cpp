// Text files at the edge of the tool: byte-order marks, UTF-8 and UTF-16,
// line ends. The legacy code page lives in LegacyCodePage*.cpp.
#include "text/TextCodec.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "text/AsciiRun.h"
#include "text/LegacyCodePage.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Invalid input becomes one U+FFFD per maximal ill-formed subpart.
void DecodeUtf8(const char* bytes, size_t n, std::u16string& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    size_t i = 0;
    while (i < n) {
        // ASCII run: widen in bulk.
        size_t j = i + AsciiPrefix(bytes + i, n - i);
        if (j > i) {
            size_t base = out.size();
            out.resize(base + (j - i));
            char16_t* d = &out[base];
            for (size_t k = i; k < j; ++k) *d++ = p[k];
            i = j;
            if (i == n) break;
        }
        unsigned char b = p[i];
        int need = 0;
        uint32_t cp = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
        // C0 and C1 could only start overlong forms, 80 to BF are trail bytes without a lead, and
        // F5 and up lie beyond U+10FFFF. All of these fall through to the last branch.
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            cp = b & 0x0F;
            // After E0, a second byte of 80 to 9F would spell a value below U+0800, which has a
            // shorter form. F0 has the same limit at 90.
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;  // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            cp = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            // F4 8F BF BF is U+10FFFF, the highest value a surrogate pair can carry.
            if (b == 0xF4) hi = 0x8F;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        size_t k = i + 1;
        bool ok = true;
        // k stops on the first byte that does not fit and leaves it unread. In E3 81 41 the 81
        // fits and the 41 does not, so E3 81 becomes one U+FFFD and decoding resumes at 'A'.
        for (int m = 0; m < need; ++m, ++k) {
            if (k >= n) {
                ok = false;
                break;
            }
            unsigned char c = p[k];
            bool inRange = m == 0 ? (c >= lo && c <= hi) : IsContinuation(c);
            if (!inRange) {
                ok = false;
                break;
            }
            // Each trail byte adds six bits: E3 81 82 goes 3, then 0xC1, then 0x3042.
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            i = k;  // the valid prefix is consumed with it
            continue;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here. Its upper ten bits, 0x3D, give D83D and its lower ten,
            // 0x200, give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i = k;
    }
}

// Lone surrogates become U+FFFD.
void EncodeUtf8(const char16_t* s, size_t n, std::string& out) {
    for (size_t i = 0; i < n; ++i) {
        uint32_t c = s[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        // The pair must lie within this call's text: a high surrogate in the last position counts
        // as lone, so callers must not cut between the halves.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        }
        // All multi-byte forms end with the low six bits. U+00E9 has written C3 above and gets A9
        // here.
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Byte encodings: CR and LF never occur inside a character (CP932 trail
// bytes start at 0x40), so lines are cut on the bytes before decoding.
template <class Decode>
void SplitBytes(const char* p, size_t n, std::vector<std::u16string>& lines, Decode decode) {
    size_t i = 0;
    while (i < n) {
        const void* lf = std::memchr(p + i, '\n', n - i);
        size_t end = lf ? static_cast<size_t>(static_cast<const char*>(lf) - p) : n;
        // The CR search ends at the LF, so a CR found here comes first and ends the line.
        const void* cr = std::memchr(p + i, '\r', end - i);
        if (cr) end = static_cast<size_t>(static_cast<const char*>(cr) - p);
        // Added even when the range is empty, so blank lines are kept. The decoders append, which
        // is why each line starts as a new string.
        lines.emplace_back();
        decode(p + i, end - i, lines.back());
        i = end;
        if (i < n) {
            if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') ++i;
            ++i;
        }
    }
}

// Builds all code units before looking for line ends, because a byte 0A may be half of another
// character: U+010A is stored as 0A 01 in little-endian order. Surrogates are copied without
// checking that they pair up.
void DecodeUtf16(const char* p, size_t n, bool bigEndian, std::vector<std::u16string>& lines) {
    std::u16string text;
    text.resize(n / 2);
    for (size_t k = 0; k < n / 2; ++k) {
        auto b0 = static_cast<unsigned char>(p[2 * k]);
        auto b1 = static_cast<unsigned char>(p[2 * k + 1]);
        text[k] = static_cast<char16_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0);
    }
    if (n % 2) text.push_back(kReplacement);  // a dangling odd byte
    size_t i = 0;
    const size_t m = text.size();
    while (i < m) {
        size_t end = i;
        while (end < m && text[end] != u'\r' && text[end] != u'\n') ++end;
        lines.emplace_back(text, i, end - i);
        i = end;
        if (i < m) {
            if (text[i] == u'\r' && i + 1 < m && text[i + 1] == u'\n') ++i;
            ++i;
        }
    }
}

}  // namespace

// Skips the mark before decoding, so it never shows up as U+FEFF in the first line. UTF-8 without
// a mark is read as legacy, and empty input gives Legacy with no lines.
DecodedText DecodeText(std::string_view bytes) {
    DecodedText result;
    const char* p = bytes.data();
    size_t n = bytes.size();
    auto starts = [&](const char* mark, size_t len) { return n >= len && std::memcmp(p, mark, len) == 0; };
    if (starts("\xEF\xBB\xBF", 3)) {
        result.encoding = TextEncoding::Utf8;
        SplitBytes(p + 3, n - 3, result.lines, DecodeUtf8);
    } else if (starts("\xFF\xFE", 2)) {
        result.encoding = TextEncoding::Utf16LE;
        DecodeUtf16(p + 2, n - 2, false, result.lines);
    } else if (starts("\xFE\xFF", 2)) {
        result.encoding = TextEncoding::Utf16BE;
        DecodeUtf16(p + 2, n - 2, true, result.lines);
    } else {
        result.encoding = TextEncoding::Legacy;
        SplitBytes(p, n, result.lines, DecodeLegacy);
    }
    return result;
}

// Makes the same choice as DecodeText. Without a mark, encoding_ keeps its default, Legacy, and no
// byte is removed.
TextLineReader::TextLineReader(std::string_view bytes) : rest_(bytes) {
    if (rest_.starts_with("\xEF\xBB\xBF")) {
        encoding_ = TextEncoding::Utf8;
        rest_.remove_prefix(3);
    } else if (rest_.starts_with("\xFF\xFE")) {
        encoding_ = TextEncoding::Utf16LE;
        rest_.remove_prefix(2);
    } else if (rest_.starts_with("\xFE\xFF")) {
        encoding_ = TextEncoding::Utf16BE;
        rest_.remove_prefix(2);
    }
}

// Byte encodings go through NextBytes and Decode; UTF-16 is read unit by unit from rest_. Either
// way the line and its break leave rest_ together, and at the end `line` is left as it was.
bool TextLineReader::Next(std::u16string& line) {
    if (ByteEncoding()) {
        std::string_view bytes;
        if (!NextBytes(bytes)) return false;
        Decode(bytes, line);
        return true;
    }
    if (rest_.empty()) return false;
    line.clear();
    const char* p = rest_.data();
    const size_t n = rest_.size();
    const bool big = encoding_ == TextEncoding::Utf16BE;
    // A dangling odd byte reads as one replacement character, as in DecodeText.
    auto unit = [&](size_t k) -> char16_t {
        if (k + 1 >= n) return kReplacement;
        auto b0 = static_cast<unsigned char>(p[k]);
        auto b1 = static_cast<unsigned char>(p[k + 1]);
        return static_cast<char16_t>(big ? (b0 << 8) | b1 : (b1 << 8) | b0);
    };
    size_t k = 0;
    char16_t c = 0;
    // c keeps the unit that stopped the loop, which the CR LF test below needs. With an odd
    // length, k can step one past n.
    while (k < n && (c = unit(k)) != u'\r' && c != u'\n') {
        line.push_back(c);
        k += 2;
    }
    size_t used = k;
    if (used < n) {
        used += 2;
        if (c == u'\r' && used < n && unit(used) == u'\n') used += 2;
    }
    // The clamp is for the odd byte: with 3 bytes left and no break, k ends at 4, and removing
    // more than the view holds is undefined.
    rest_.remove_prefix(std::min(used, n));
    return true;
}

// The result is a view into the caller's buffer, without its line break, and stays valid after
// later calls. An empty view with true is a blank line, not the end.
bool TextLineReader::NextBytes(std::string_view& bytes) {
    if (rest_.empty()) return false;
    const size_t end = LineBreakAt(rest_.data(), rest_.size());
    bytes = rest_.substr(0, end);
    size_t used = end;
    if (used < rest_.size()) used += rest_.substr(used).starts_with("\r\n") ? 2 : 1;
    rest_.remove_prefix(used);
    return true;
}

// Whatever is not UTF-8 is taken for legacy here, so UTF-16 must not reach it.
void TextLineReader::Decode(std::string_view bytes, std::u16string& line) const {
    line.clear();
    if (encoding_ == TextEncoding::Utf8)
        DecodeUtf8(bytes.data(), bytes.size(), line);
    else
        DecodeLegacy(bytes.data(), bytes.size(), line);
}

std::string EncodeLines(const std::vector<std::u16string>& lines, bool utf8WithMark) {
    std::string out;
    // Three bytes for the mark and two per line for CR LF, plus a quarter for characters of
    // several bytes. Two lines of 10 units give 27 and reserve 33; longer output merely grows the
    // string.
    size_t total = 3;
    for (const auto& line : lines) total += line.size() + 2;
    out.reserve(total + total / 4);
    EncodeLinesInPieces(lines, lines.size(), utf8WithMark, [&out](std::string_view piece) {
        out += piece;
        return true;
    });
    return out;
}

bool EncodeLinesInPieces(const std::vector<std::u16string>& lines, size_t n, bool utf8WithMark,
                         const PieceSink& sink) {
    PieceEncoder out(utf8WithMark, sink);
    n = std::min(n, lines.size());
    for (size_t i = 0; i < n; ++i)
        if (!out.Line(lines[i])) return false;
    // Lines since the last full piece are still held in the encoder; without this call they would
    // be lost.
    return out.Finish();
}

namespace {
// A threshold, not a limit: a piece is handed over after the line that reaches it, so it may be
// larger but always ends at a line end.
constexpr size_t kPiece = size_t{1} << 20;
}  // namespace

// The piece grows to its size as lines come: a file of a few lines needs
// no megabyte.
PieceEncoder::PieceEncoder(bool utf8WithMark, PieceSink sink) : sink_(std::move(sink)), utf8_(utf8WithMark) {
    // The mark waits in the buffer, so a file without lines still gets it from Finish.
    if (utf8_) piece_.append("\xEF\xBB\xBF");
}

bool PieceEncoder::Line(std::u16string_view line) {
    if (utf8_)
        EncodeUtf8(line.data(), line.size(), piece_);
    else
        EncodeLegacy(line.data(), line.size(), piece_);
    return EndLine();
}

// The bytes are not checked: the caller must keep out line breaks and anything from 80 up.
bool PieceEncoder::AsciiLine(std::string_view line) {
    piece_.append(line);
    return EndLine();
}

bool PieceEncoder::EndLine() {
    piece_.append("\r\n");
    if (piece_.size() >= kPiece) {
        // Once refused, the sink is not called again. The buffer is emptied all the same, so it
        // does not grow if the caller carries on.
        ok_ = ok_ && sink_(piece_);
        piece_.clear();
    }
    return ok_;
}

// Sends nothing when nothing is pending, so an empty legacy file never calls the sink, and a
// second call just repeats the result.
bool PieceEncoder::Finish() {
    if (ok_ && !piece_.empty()) ok_ = sink_(piece_);
    piece_.clear();
    return ok_;
}

std::string ToUtf8(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    EncodeUtf8(s.data(), s.size(), out);
    return out;
}

std::u16string FromUtf8(std::string_view s) {
    std::u16string out;
    // Enough for any input, since no UTF-8 sequence yields more units than it has bytes.
    out.reserve(s.size());
    DecodeUtf8(s.data(), s.size(), out);
    return out;
}
