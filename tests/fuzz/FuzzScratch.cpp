/*
 * Keeps one temporary folder per process, with the process id in its name so that fuzzers running
 * side by side do not share files. It is created on first use and removed at normal exit.
 */
#include "FuzzScratch.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "text/TextCodec.h"

namespace {
// The process's own folder, removed when the fuzzer ends.
struct OwnFolder {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("m716-fuzz-" + std::to_string(getpid()));
    OwnFolder() { std::filesystem::create_directories(dir); }
    ~OwnFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

const OwnFolder& Own() {
    static const OwnFolder own;
    return own;
}
}  // namespace

std::u16string FuzzScratchFolder() {
    static const std::u16string folder = FromUtf8(Own().dir.string() + "/");
    return folder;
}

std::u16string FuzzFreshScratch() {
    const std::filesystem::path& dir = Own().dir;
    std::error_code ec;
    // A failed removal is passed over here, but a failed create_directories throws.
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    return FuzzScratchFolder();
}

std::u16string FuzzScratchFile(const std::u16string& name, const uint8_t* data, size_t size) {
    const std::u16string path = FuzzScratchFolder() + name;
    // Truncating matters when a name is used again: a shorter input must not keep the tail of a
    // longer one.
    std::ofstream out(ToUtf8(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}
