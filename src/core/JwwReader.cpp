// Loading the exchange file and dispatching each line to its record.
#include <utility>

#include "JwwGaibu.h"
#include "JwwReaderFields.h"
#include "MyFunc.h"
#include "TextCodec.h"

namespace {
// One scratch per thread: the field strings keep their buffers between lines.
TJwwFields& Scratch() {
    thread_local TJwwFields fields;
    return fields;
}
}  // namespace

bool TJGdata::OpenTempFile(const std::u16string& fn) {
    MojiCode = false;
    if (!FileExistsS(fn)) return false;
    DecodedText text;
    {
        std::string bytes;
        if (!ReadFileBytes(fn, bytes)) return false;
        text = DecodeText(bytes);
    }  // the raw bytes go before the lines are read
    MojiCode = text.encoding == TextEncoding::Utf8;
    for (std::u16string& line : text.lines) {
        ReadTempLine(line);
        std::u16string().swap(line);  // the store grows as the lines go
    }
    return true;
}

void TJGdata::ReadTempLine(const std::u16string& line) {
    TJwwFields& fl = Scratch();
    SplitFields(line, fl);
    if (fl.n == 1 && fl.f[0].empty()) return;
    if (ReadStateRecord(*this, fl)) return;
    if (ReadFigureRecord(*this, fl)) return;
    if (fl.n == 4) ReadSegmentRecord(*this, fl);
}
