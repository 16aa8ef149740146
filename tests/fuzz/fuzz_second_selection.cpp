// Two fuzzed exchange files as a run's input and output: the second
// selection made of them must read back, its figures at least those of the
// input.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzScratch.h"
#include "exchange/JwwGaibu.h"
#include "exchange/SecondSelection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    // The first NUL splits the input from the output; without one, halves.
    const size_t nul = all.find('\0');
    const size_t cut = nul == std::string_view::npos ? size / 2 : nul;
    const std::string_view before = all.substr(0, cut), after = all.substr(std::min(cut + 1, size));
    const std::string second = SecondSelection(before, after);
    const std::u16string first = FuzzScratchFile(u"before.txt", data, cut);
    const std::u16string both = FuzzScratchFile(u"second.txt", reinterpret_cast<const uint8_t*>(second.data()),
                                                second.size());
    TJGdata a, b;
    a.OpenTempFile(first);
    b.OpenTempFile(both);
    if (b.EntLineN < a.EntLineN || b.EntCircN < a.EntCircN || b.EntTextN < a.EntTextN) __builtin_trap();
    return 0;
}
