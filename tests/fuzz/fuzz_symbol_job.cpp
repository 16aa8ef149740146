// A fuzzed file as a registered symbol and as the selection at once, through
// the symbol job as `m716-host run --mark symbol` does it: the symbol read,
// stretched and turned into every mark, its own figures looked at as marks
// drawn before. The run either refuses the symbol (exit 1, nothing written)
// or writes an exchange file that ends with a complete line.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Commands.h"
#include "FuzzScratch.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u16string path = FuzzScratchFile(u"JWC_TEMP.TXT", data, size);
    const std::string folder = ToUtf8(FuzzScratchFolder());
    std::filesystem::create_directories(std::filesystem::path(FuzzScratchFolder()) / "m716sym");
    FuzzScratchFile(u"m716sym/s.txt", data, size);
    // Stretched unevenly and turned, or at its own size; numbered or not.
    std::vector<std::string> args{"run", folder, "--mark", "symbol", "--symbol", "s", "--ref", "7", "--quiet"};
    if (size % 2) args.insert(args.end(), {"--width", "3", "--height", "0.5", "--angle", "-123.4"});
    if (size % 4 >= 2) args.push_back("--curves");
    if (size % 8 >= 4) args.push_back("--number");
    const int rc = HostMain(args);
    if (rc != 0 && rc != 1) __builtin_trap();
    if (rc == 1) return 0;
    std::string out;
    if (!ReadFileBytes(path, out)) __builtin_trap();
    if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0) __builtin_trap();
    return 0;
}
