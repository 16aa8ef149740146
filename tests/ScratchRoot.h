// Where tests make their scratch folders: the build folder, or the folder
// that the unprivileged runs own (M716_SCRATCH).
#pragma once

#include <cstdlib>
#include <filesystem>

inline std::filesystem::path ScratchRoot() {
    const char* own = std::getenv("M716_SCRATCH");
    return own != nullptr && *own != '\0' ? std::filesystem::path(own) : std::filesystem::path(M716_BINARY_DIR);
}

// Permissions bind every user but the superuser; the tests that need them
// run once more as an unprivileged user (tests/run_unprivileged.sh).
inline bool PermissionsIgnored() {
#ifdef _WIN32
    return true;  // Windows ignores the read-only attribute on folders
#else
    return geteuid() == 0;
#endif
}
