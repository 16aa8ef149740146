// File and keyboard utilities: the platform edge of MyFunc.
#include "helpers/MyFunc.h"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

bool (*g_escProbe)() = nullptr;

bool PlatformEscPressed() {
#ifdef _WIN32
    return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0;
#else
    return false;  // no keyboard to poll outside Windows
#endif
}

}  // namespace

// A symbolic link counts as the file it points to; a folder is no file.
bool FileExistsS(const std::u16string& name) {
    if (name.empty()) return false;
    try {
        std::error_code ec;
        return std::filesystem::is_regular_file(std::filesystem::path(name), ec);
    } catch (...) {
        return false;  // a name that is no valid path
    }
}

// Every refusal answers false (missing file or folder, denied, in use, bad
// or too long a name, a folder); nothing is thrown.
bool DeleteFileS(const std::u16string& name) {
    if (name.empty()) return false;
    try {
#ifdef _WIN32
        std::wstring w(name.begin(), name.end());
        return DeleteFileW(w.c_str()) != 0;
#else
        std::filesystem::path p(name);
        std::error_code ec;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(p, ec))) return false;
        return std::filesystem::remove(p, ec) && !ec;
#endif
    } catch (...) {
        return false;
    }
}

bool EscPressed() { return g_escProbe ? g_escProbe() : PlatformEscPressed(); }

void SetEscProbe(bool (*probe)()) { g_escProbe = probe; }
