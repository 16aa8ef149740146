#include "FuzzScratch.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "text/TextCodec.h"

std::u16string FuzzScratchFolder() {
    static const std::u16string folder = [] {
        auto dir = std::filesystem::temp_directory_path() / ("m716-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return FromUtf8(dir.string() + "/");
    }();
    return folder;
}

std::u16string FuzzScratchFile(const std::u16string& name, const uint8_t* data, size_t size) {
    const std::u16string path = FuzzScratchFolder() + name;
    std::ofstream out(ToUtf8(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}
