// Writing the buffer into the exchange file.
#include <algorithm>
#include <exception>
#include <vector>

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "TextCodec.h"

namespace {

// Encodes the first `n` lines of `mem` without copying them: the unused
// tail (empty lines) is cut off for the call and put back afterwards.
std::string EncodeBuffer(std::vector<std::u16string>& mem, size_t n, bool utf8) {
    const size_t length = mem.size();
    mem.resize(n);
    struct Restore {
        std::vector<std::u16string>& mem;
        size_t length;
        ~Restore() { mem.resize(length); }
    } restore{mem, length};
    return EncodeLines(mem, utf8);
}

}  // namespace

bool TJGdata::SaveTempFile(const std::u16string& fn) {
    bool written = false;
    try {
        const size_t n = t_MemN > 0 ? std::min(static_cast<size_t>(t_MemN), t_Mem.size()) : 0;
        const std::string bytes =
            n == 0 ? EncodeLines({u"hq"}, MojiCode) : EncodeBuffer(t_Mem, n, MojiCode);
        written = ReplaceFileAtomically(fn, bytes);
    } catch (const std::exception&) {
        written = false;  // out of memory: treated like a failed write
    }
    // The host must not read its own selection back as commands.
    if (!written && FileExistsS(fn)) DeleteFileS(fn);
    return written;
}
