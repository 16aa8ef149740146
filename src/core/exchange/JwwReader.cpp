// Loading the exchange file and dispatching each line to its record.
#include "exchange/JwwGaibu.h"

#include <algorithm>

#include "exchange/JwwReaderFields.h"
#include "helpers/LargeBlock.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

namespace {
constexpr size_t kKeepChars = 1 << 16;

// One scratch per thread: the field strings keep their buffers between lines.
TJwwFields& Scratch() {
    thread_local TJwwFields fields;
    return fields;
}
}  // namespace

namespace {
// Most exchange files are mostly segments: room for one per line up front
// spares the copies of a growing array. Capacity only: lengths still follow
// the growth rule, and untouched capacity costs no memory.
void ReserveForLines(TJGdata& g, const std::string& bytes) {
    const size_t lines = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    const size_t want = static_cast<size_t>(g.EntLineN) + lines + 1000;
    g.EntLine.reserve(want);
    g.EntNo.reserve(static_cast<size_t>(g.EntN) + lines + 1000);
    AdviseCapacity(g.EntLine);
    AdviseCapacity(g.EntNo);
}
}  // namespace

bool TJGdata::OpenTempFile(const std::u16string& fn, std::error_code* why) {
    MojiCode = false;
    std::string bytes;
    if (!ReadFileBytes(fn, bytes, why)) return false;
    // Line by line from the bytes: the file never exists as a list of lines.
    TextLineReader lines(bytes);
    MojiCode = lines.Encoding() == TextEncoding::Utf8;
    ReserveForLines(*this, bytes);
    ReadTempLines(*this, lines);
    return true;
}

void ReadTempLines(TJGdata& g, TextLineReader& lines) {
    std::u16string line;
    if (!lines.ByteEncoding()) {
        while (lines.Next(line)) g.ReadTempLine(line);
        return;
    }
    std::string_view bytes, f[4];
    while (lines.NextBytes(bytes)) {
        if (FourNumbers(bytes, f)) {
            ReadSegment(g, StrToF(f[0]), StrToF(f[1]), StrToF(f[2]), StrToF(f[3]));
            continue;
        }
        lines.Decode(bytes, line);
        g.ReadTempLine(line);
    }
}

void TJGdata::ReadTempLine(const std::u16string& line) {
    // Nearly every line of a large file is a segment: straight to its
    // record, without the field strings.
    std::u16string_view numbers[4];
    if (FourNumbers(line, numbers)) {
        ReadSegment(*this, StrToF(numbers[0]), StrToF(numbers[1]), StrToF(numbers[2]), StrToF(numbers[3]));
        return;
    }
    TJwwFields& fl = Scratch();
    SplitFields(line, fl);
    if (fl.n == 1 && fl.f[0].empty()) return;
    if (!ReadStateRecord(*this, fl) && !ReadFigureRecord(*this, fl) && fl.n == 4)
        ReadSegmentRecord(*this, fl);
    // A freak long line must not keep its buffers for the thread's life.
    for (int32_t k = 0; k < fl.n; ++k) {
        std::u16string& f = fl.f[static_cast<size_t>(k)];
        if (f.capacity() > kKeepChars) std::u16string().swap(f);
    }
}
