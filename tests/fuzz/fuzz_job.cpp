// A fuzzed exchange file through the whole job, as `m716-host run` does it:
// read, confirm, search, write. The first byte picks the entries (both
// marks, with and without curves, numbered or not, the table drawn or
// not), the rest is the file;
// the corpus is seeded with the job's own output for the same entries, so
// that marks and labels drawn before are there to be recognised.
// Afterwards the exchange file must be there and end with a complete line.
#include <cstdint>
#include <string_view>

#include "FuzzJobs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const TFuzzRun run = RunFuzzJob(data[0], {reinterpret_cast<const char*>(data + 1), size - 1});
    if (run.status != 0 || !run.readBack) __builtin_trap();
    const std::string& out = run.after;
    if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0) __builtin_trap();
    return 0;
}
