// Whole-file reading and the all-or-nothing replacement of a file.
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "LargeBlock.h"
#include "MyFunc.h"
#include "TextCodec.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace fs = std::filesystem;

namespace {

// Byte limit that each TempFile applies to its own total; a negative value means no limit.
std::atomic<long long> g_failAfter{-1};

// One handle to the temporary file; Write honours the test hook.
class TempFile {
public:
    // Creates a new file that did not exist before.
    bool Create(const fs::path& p) {
#ifdef _WIN32
        // CREATE_NEW fails when the name is taken, so a file that is already there is never
        // truncated; the POSIX branch gets the same from O_EXCL.
        h_ = CreateFileW(p.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        return h_ != INVALID_HANDLE_VALUE;
#else
        fd_ = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return fd_ >= 0;
#endif
    }

    // Stops at the limit the way a full disk would, leaving a partial file: with a limit of 10 and
    // 8 bytes already written, a piece of 5 puts 2 bytes on disk and returns false.
    bool Write(const char* data, size_t n) {
        long long limit = g_failAfter.load();
        size_t allowed = n;
        if (limit >= 0) {
            long long left = limit - written_;
            if (left < static_cast<long long>(n)) allowed = left > 0 ? static_cast<size_t>(left) : 0;
        }
        if (!WriteAll(data, allowed)) return false;
        written_ += static_cast<long long>(allowed);
        return allowed == n;
    }

    // Flushes to the disk and closes; false when either fails.
    bool Close() {
#ifdef _WIN32
        if (h_ == INVALID_HANDLE_VALUE) return false;
        bool ok = FlushFileBuffers(h_) != 0;
        // The close comes first in the expression so that it runs even after a failed flush.
        ok = CloseHandle(h_) != 0 && ok;
        h_ = INVALID_HANDLE_VALUE;
#else
        if (fd_ < 0) return false;
        bool ok = ::fsync(fd_) == 0;
        ok = ::close(fd_) == 0 && ok;
        fd_ = -1;
#endif
        return ok;
    }

    // Reached with an open handle when an exception unwinds ReplaceFileAtomically; the handle is
    // then closed before the catch block removes the file, which Windows would refuse while it is
    // open.
    ~TempFile() {
#ifdef _WIN32
        if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
#else
        if (fd_ >= 0) ::close(fd_);
#endif
    }

private:
    bool WriteAll(const char* data, size_t n) {
        while (n > 0) {
#ifdef _WIN32
            // WriteFile takes a 32-bit count, so large data goes out in pieces of at most 1 GiB;
            // the loop also picks up after a short write.
            DWORD piece = n > (1u << 30) ? (1u << 30) : static_cast<DWORD>(n);
            DWORD done = 0;
            if (!WriteFile(h_, data, piece, &done, nullptr) || done == 0) return false;
#else
            ssize_t done = ::write(fd_, data, n > (1u << 30) ? (1u << 30) : n);
            // A signal interrupted the call before anything was written, so the same piece is
            // tried again.
            if (done < 0 && errno == EINTR) continue;
            if (done <= 0) return false;
#endif
            data += done;
            n -= static_cast<size_t>(done);
        }
        return true;
    }

#ifdef _WIN32
    HANDLE h_ = INVALID_HANDLE_VALUE;
#else
    int fd_ = -1;
#endif
    long long written_ = 0;
};

bool RenameOver(const fs::path& from, const fs::path& to) {
#ifdef _WIN32
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
#endif
}

std::atomic<unsigned> g_tempCounter{0};

}  // namespace

void SetWriteFailureAfter(long long bytes) { g_failAfter.store(bytes); }

// On every false return `out` is empty; an empty file gives true with an empty `out`.
bool ReadFileBytes(const std::u16string& path, std::string& out) {
    out.clear();
    if (path.empty()) return false;
    try {
        fs::path p(path);
        std::error_code ec;
        if (!fs::is_regular_file(p, ec)) return false;
        std::ifstream in(p, std::ios::binary);
        if (!in) return false;
        in.seekg(0, std::ios::end);
        auto size = static_cast<std::streamoff>(in.tellg());
        if (size < 0) return false;
        in.seekg(0, std::ios::beg);
        // Reserving first means the resize below keeps the block that AdviseCapacity was given.
        out.reserve(static_cast<size_t>(size));
        AdviseCapacity(out);
        out.resize(static_cast<size_t>(size));
        if (size > 0 && !in.read(out.data(), size)) {
            out.clear();
            return false;
        }
        return true;
    } catch (...) {
        out.clear();
        return false;
    }
}

bool ReplaceFileAtomically(const std::u16string& path, std::string_view bytes) {
    return ReplaceFileAtomically(path, [bytes](const PieceSink& sink) { return sink(bytes); });
}

// Writes a temporary file beside the target, flushes and closes it, then renames it over the
// target. The target keeps its old content until that rename, and being in the same folder keeps
// the rename on one volume.
bool ReplaceFileAtomically(const std::u16string& path, const std::function<bool(const PieceSink&)>& produce) {
    if (path.empty()) return false;
    fs::path temp;
    bool created = false;
    try {
        fs::path target(path);
        std::error_code ec;
        if (fs::is_directory(target, ec)) return false;
        TempFile file;
        for (int attempt = 0; attempt < 100 && !created; ++attempt) {
            temp = target;
            temp += u".m716tmp" + IToStr(static_cast<int32_t>(g_tempCounter.fetch_add(1) % 100000));
            created = file.Create(temp);
            // A taken name leads to the next counter value; any other failure would repeat, so it
            // ends the attempts.
            if (!created && !fs::exists(temp, ec)) return false;  // no folder, no right to create
        }
        if (!created) return false;
        // The sink reports a failed piece only to `produce`, which must pass the false on in its
        // own result.
        bool ok = produce([&file](std::string_view piece) { return file.Write(piece.data(), piece.size()); });
        ok = file.Close() && ok;
#ifndef _WIN32
        // Keep the target's permissions on the new file.
        if (ok) {
            // A target that does not exist yet leaves the new file with the mode it was created
            // with.
            auto st = fs::status(target, ec);
            if (!ec && fs::exists(st)) fs::permissions(temp, st.permissions(), ec);
        }
#endif
        ok = ok && RenameOver(temp, target);
        if (!ok) fs::remove(temp, ec);
        return ok;
    } catch (...) {
        std::error_code ec;
        // Without `created`, `temp` may name a file that belongs to someone else.
        if (created) fs::remove(temp, ec);
        return false;
    }
}
