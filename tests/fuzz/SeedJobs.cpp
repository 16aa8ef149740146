// m716_fuzz_seeds CORPUS FILE...: seeds the job targets' corpora with each
// file as it is and with what the job wrote from it, for every variant of
// the harness's entries:
//   fuzz_job               variant + file, variant + the run's output
//   fuzz_symbol_job        variant + file (registered and placed on itself),
//                          variant + file NUL the output (symbols placed before)
//   fuzz_second_selection  file NUL the output (a run's input and output)
// Each seed is named by a hash of its bytes, so none overwrites another.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzJobs.h"

namespace {

std::string Hex64(uint64_t h) {
    static const char digits[] = "0123456789abcdef";
    std::string s(16, '0');
    for (int k = 15; k >= 0; --k, h >>= 4) s[static_cast<size_t>(k)] = digits[h & 15];
    return s;
}

// FNV-1a: stable from one build to the next, unlike std::hash.
std::string NameOf(const std::string& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return Hex64(h);
}

void Put(const std::filesystem::path& dir, const std::string& bytes) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / NameOf(bytes), std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: m716_fuzz_seeds CORPUS FILE...\n", stderr);
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    int seeds = 0;
    for (int k = 2; k < argc; ++k) {
        std::ifstream in(argv[k], std::ios::binary);
        const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (int v = 0; v < kFuzzVariants; ++v) {
            const std::string variant(1, static_cast<char>(v));
            Put(corpus / "fuzz_job", variant + file);
            const TFuzzRun job = RunFuzzJob(static_cast<uint8_t>(v), file);
            if (job.status == 0 && job.readBack) {
                Put(corpus / "fuzz_job", variant + job.after);
                Put(corpus / "fuzz_second_selection", file + '\0' + job.after);
                seeds += 2;
            }
            Put(corpus / "fuzz_symbol_job", variant + file);
            const TFuzzRun symbol = RunFuzzSymbolJob(static_cast<uint8_t>(v), file, file);
            if (symbol.status == 0 && symbol.readBack) {
                Put(corpus / "fuzz_symbol_job", variant + file + '\0' + symbol.after);
                ++seeds;
            }
            seeds += 2;
        }
    }
    std::printf("%d seeds from %d files\n", seeds, argc - 2);
    return 0;
}
