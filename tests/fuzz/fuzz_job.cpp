// A fuzzed exchange file through the whole job, as `m716-host run` does it:
// read, confirm, search, write. Afterwards the exchange file must be there
// and end with a complete line.
#include <cstdint>
#include <string>
#include <vector>

#include "Commands.h"
#include "FuzzScratch.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u16string path = FuzzScratchFile(u"JWC_TEMP.TXT", data, size);
    const std::string folder = ToUtf8(FuzzScratchFolder());
    // Both marks, with and without curves, numbered or not, chosen by the
    // input so that the corpus keeps every kind.
    const char* mark = size % 2 ? "circle" : "rectangle";
    std::vector<std::string> args{"run", folder, "--angle", "30", "--ref", "4", "--mark", mark, "--quiet"};
    if (size % 4 >= 2) args.push_back("--curves");
    if (size % 8 >= 4) args.insert(args.end(), {"--number", "--prefix", "C,\"", "--order", "bottom"});
    if (HostMain(args) != 0) __builtin_trap();
    std::string out;
    if (!ReadFileBytes(path, out)) __builtin_trap();
    if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0) __builtin_trap();
    return 0;
}
