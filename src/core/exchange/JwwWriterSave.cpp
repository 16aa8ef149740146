// Writing the buffer into the exchange file.
#include <algorithm>
#include <exception>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

bool TJGdata::SaveTempFile(const std::u16string& fn, std::error_code* why) {
    bool written = false;
    try {
        const size_t n = t_MemN > 0 ? std::min(static_cast<size_t>(t_MemN), t_Mem.size()) : 0;
        // Encoded a piece at a time: a million rectangles need no second
        // copy of the whole buffer.
        written = n == 0 ? ReplaceFileAtomically(fn, EncodeLines({u"hq"}, MojiCode), why)
                         : ReplaceFileAtomically(fn, [&](const PieceSink& sink) {
                               return t_Mem.Encode(n, MojiCode, sink);
                           }, why);
    } catch (const std::exception&) {
        written = false;  // out of memory: treated like a failed write
        if (why != nullptr) *why = std::make_error_code(std::errc::not_enough_memory);
    }
    // The host must not read its own selection back as commands.
    if (!written && FileExistsS(fn)) DeleteFileS(fn);
    return written;
}
