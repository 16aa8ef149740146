// A fuzzed selection registered as a symbol through the registration
// dialog, then placed through the symbol job as `m716-host run --mark
// symbol` does it: read, stretched, turned into every mark, the symbols an
// earlier run placed recognised. The first byte picks the entries; the rest
// is the selection registered and, after the first NUL, the selection the
// symbol is placed on (without one, the same selection: its own figures
// looked at as marks drawn before).
// A selection the dialog refuses leaves no symbol, and the run refuses
// (exit 1); a refused run leaves the exchange file as it was; a run that
// goes writes an exchange file that ends with a complete line.
#include <cstdint>
#include <string_view>

#include "FuzzJobs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view all(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t cut = all.find('\0');
    const std::string_view symbol = all.substr(0, cut);
    const std::string_view selection = cut == std::string_view::npos ? all : all.substr(cut + 1);
    const TFuzzRun run = RunFuzzSymbolJob(data[0], symbol, selection);
    if (run.status != 0 && run.status != 1) __builtin_trap();
    if (!run.registered && run.status != 1) __builtin_trap();
    if (!run.readBack) __builtin_trap();
    const std::string& out = run.after;
    if (run.status == 1 && out != selection) __builtin_trap();
    if (run.status == 0 && (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0)) __builtin_trap();
    return 0;
}
