// The runs of the job targets, shared with the seed maker (SeedJobs.cpp):
// the corpus is seeded with what these very entries write, so that the
// fuzzer starts from marks, labels and symbols that they recognise, however
// the job changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// An input's first byte picks the entries; its low four bits count.
inline constexpr int kFuzzVariants = 16;

struct TFuzzRun {
    bool registered = false;  // the symbol job: the registration dialog wrote the symbol
    int status = 0;           // m716-host's exit status
    bool readBack = false;    // the exchange file could be read after the run
    std::string after;        // the exchange file after the run
};

// `file` as the host's exchange file through `m716-host run` in a fresh
// folder, with the entries `variant` names: bit 0 circles or rectangles,
// bit 1 curves taking part, bit 2 numbered (a prefix that needs quoting,
// from the bottom), bit 3 the marks following the lines (and, numbered,
// the coordinate table drawn).
TFuzzRun RunFuzzJob(uint8_t variant, std::string_view file);

// `symbol` as the selection of the registration dialog, registered as "s"
// in a fresh folder; then `selection` as the exchange file through
// `m716-host run --mark symbol --symbol s`, with the entries `variant`
// names: bit 0 stretched unevenly and turned, bit 1 curves, bit 2 numbered,
// bit 3 the marks following the lines (and, numbered, the coordinate
// table drawn).
TFuzzRun RunFuzzSymbolJob(uint8_t variant, std::string_view symbol, std::string_view selection);
