#include "exchange/JwwReaderPieces.h"

#include <fstream>
#include <string_view>

#include "exchange/JwwReaderFields.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

namespace {
constexpr size_t kPiece = size_t{1} << 20;

// Length of the complete lines at the front of `bytes`: up to the last line
// break, but a CR at the very end may still get its LF from the next piece.
// Breaks are looked for from `from` on (an even offset): before it there are
// none but perhaps that last CR.
size_t CompleteLines(std::string_view bytes, TextEncoding encoding, size_t from) {
    if (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE) {
        const size_t low = encoding == TextEncoding::Utf16LE ? 0 : 1;
        const size_t n = bytes.size() & ~size_t{1};
        for (size_t k = n; k >= from + 2; k -= 2) {
            const char c = bytes[k - 2 + low], high = bytes[k - 1 - low];
            if (high == 0 && (c == '\n' || (c == '\r' && k < n))) return k;
        }
        return 0;
    }
    const std::string_view tail = bytes.substr(from);
    size_t last = tail.find_last_of("\r\n");
    if (last != std::string_view::npos && last + 1 == tail.size() && tail[last] == '\r')
        last = last == 0 ? std::string_view::npos : tail.find_last_of("\r\n", last - 1);
    return last == std::string_view::npos ? 0 : from + last + 1;
}

size_t MarkLength(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8: return 3;
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE: return 2;
        case TextEncoding::Legacy: break;
    }
    return 0;
}
}  // namespace

bool ReadTempFileInPieces(const std::u16string& fn, const std::function<void(const TJGdata&)>& each,
                          const TJGdata* header) {
    std::ifstream in;
    if (!OpenForReading(fn, in)) return false;

    TJGdata g;
    if (header) {
        g.LGrpScale = header->LGrpScale;
        g.Mojisyu = header->Mojisyu;
    }
    std::string bytes;
    bool first = true, end = false;
    TextEncoding encoding = TextEncoding::Legacy;
    while (!end) {
        const size_t kept = bytes.size();
        bytes.resize(kept + kPiece);
        in.read(bytes.data() + kept, static_cast<std::streamsize>(kPiece));
        bytes.resize(kept + static_cast<size_t>(in.gcount()));
        end = !in;
        size_t from = 0;
        if (first) {
            encoding = TextLineReader(bytes).Encoding();
            g.MojiCode = encoding == TextEncoding::Utf8;
            from = MarkLength(encoding);
            first = false;
        }
        const std::string_view rest = std::string_view(bytes).substr(from);
        // What was kept holds no line break but perhaps a CR at its end.
        const size_t searched = kept >= 2 ? (kept - 2) & ~size_t{1} : 0;
        const size_t complete = end ? rest.size() : CompleteLines(rest, encoding, searched);
        TextLineReader lines(rest.substr(0, complete), encoding);
        ReadTempLines(g, lines);
        each(g);
        g.ClearFigures();
        bytes.erase(0, from + complete);
    }
    return true;
}
