// Raw bytes as an exchange file, in every encoding: the reader must keep the
// store sound, and writing the store back must not fail either.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "exchange/JwwGaibu.h"
#include "FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u16string path = FuzzScratchFile(u"JWC_TEMP.TXT", data, size);
    TJGdata g;
    g.OpenTempFile(path);
    if (g.EntLineN < 0 || g.EntN < g.EntLineN) __builtin_trap();
    g.S_Init();
    g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
    g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
    return 0;
}
