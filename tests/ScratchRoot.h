// Where tests make their scratch files. Every test owns its folders, named
// for it under the build folder (or under the folder that the unprivileged
// runs own, M716_SCRATCH): ctest runs each case as a process of its own,
// many at once, so no two cases may share a path.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "text/TextCodec.h"

#ifndef _WIN32
#include <unistd.h>
#endif

inline std::filesystem::path ScratchRoot() {
    const char* own = std::getenv("M716_SCRATCH");
    return own != nullptr && *own != '\0' ? std::filesystem::path(own) : std::filesystem::path(M716_BINARY_DIR);
}

// "Suite.Name" of the running test, a parameterised one's slashes made
// underscores; "no-test" outside any.
inline std::string RunningTestName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (info == nullptr) return "no-test";
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name)
        if (c == '/' || c == '\\') c = '_';
    return name;
}

// A folder of the running test's own, made fresh (whatever an earlier run
// left there goes) and removed with the object: scratch/Suite.Name, then
// scratch/Suite.Name-2 for the test's second one, and so on.
class ScratchFolder {
public:
    ScratchFolder() {
        const std::string test = RunningTestName();
        const int n = ++Made()[test];
        path_ = ScratchRoot() / "scratch" / (n == 1 ? test : test + "-" + std::to_string(n));
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Dir() const { return path_; }
    std::filesystem::path Path(const std::string& name) const { return path_ / name; }
    // The executable and settings file of a dialog run from this folder.
    std::u16string ExePath() const { return FromUtf8(Path("m716.exe").string()); }
    std::u16string DatFile() const { return FromUtf8(Path("m716.dat").string()); }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    // How many folders each test has made in this process.
    static std::map<std::string, int>& Made() {
        static std::map<std::string, int> made;
        return made;
    }
    std::filesystem::path path_;
};

// The running test's folder for helpers that write files on its behalf:
// made on the first call in a test, removed when the program ends.
inline const std::filesystem::path& TestScratch() {
    static std::map<std::string, std::unique_ptr<ScratchFolder>> folders;
    auto& f = folders[RunningTestName()];
    if (!f) f = std::make_unique<ScratchFolder>();
    return f->Dir();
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
