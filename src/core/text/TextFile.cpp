// Whole-file reading and the all-or-nothing replacement of a file.
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "helpers/LargeBlock.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// One limit for the whole process, but each TempFile compares it with its own count of written
// bytes.
std::atomic<long long> g_failAfter{-1};

// Call this directly after the failed call: another system call in between may overwrite the code.
std::error_code LastError() {
#ifdef _WIN32
    return {static_cast<int>(GetLastError()), std::system_category()};
#else
    return {errno, std::generic_category()};
#endif
}

std::error_code DiskFull() {
#ifdef _WIN32
    return {ERROR_DISK_FULL, std::system_category()};
#else
    return std::make_error_code(std::errc::no_space_on_device);
#endif
}

void Tell(std::error_code* why, std::error_code ec) {
    if (why != nullptr) *why = ec;
}

// The suffix of our temporary files: ".m716tmp" and a number.
constexpr std::u16string_view kTempMark = u".m716tmp";

// Accepts what CreateTemp builds, such as "out.csv.m716tmp42": something before the mark and one
// to nine digits after it. "out.csv.m716tmp" and "out.csv.m716tmp4a" are refused, so files of
// other naming are not deleted.
bool IsOurTempName(const std::u16string& name) {
    const size_t p = name.rfind(kTempMark);
    if (p == std::u16string::npos || p == 0) return false;
    const size_t digits = name.size() - p - kTempMark.size();
    if (digits == 0 || digits > 9) return false;
    for (size_t k = p + kTempMark.size(); k < name.size(); ++k)
        if (name[k] < u'0' || name[k] > u'9') return false;
    return true;
}

// Removes a temporary file that no writer holds any more. A writer keeps
// its file locked (POSIX) or open without delete sharing (Windows) until
// it has renamed it, so a file in use is never touched.
void RemoveIfAbandoned(const fs::path& p) {
#ifdef _WIN32
    DeleteFileW(p.c_str());
#else
    // O_NOFOLLOW refuses a link, and O_NONBLOCK keeps the open from hanging should the name have
    // become a pipe since the folder was read.
    const int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return;
    // LOCK_NB makes a lock held by a running writer fail at once instead of waiting for it. The
    // file is unlinked while our own lock is held; closing the descriptor releases that lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(p.c_str());
    ::close(fd);
#endif
}

// A run killed while it wrote leaves its temporary file; the next write
// into the folder takes it away.
void RemoveStaleTemps(const fs::path& target) {
    // Clearing is best effort: errors end or skip the walk but are not reported, so they cannot
    // stop the write that follows.
    std::error_code ec;
    fs::path folder = target.parent_path();
    // A bare name such as "out.csv" has an empty parent path, which cannot be walked; the file
    // lies in the current folder.
    if (folder.empty()) folder = ".";
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // A separate code from `ec`, so that one entry whose type cannot be read does not end the
        // walk. is_regular_file follows links, hence the second test.
        std::error_code sec;
        if (!it->is_regular_file(sec) || it->is_symlink(sec)) continue;
        if (IsOurTempName(it->path().filename().u16string())) RemoveIfAbandoned(it->path());
    }
}

// One handle to the temporary file; Write honours the test hook.
class TempFile {
public:
    // Creates a new file that did not exist before, held against the
    // clearing of abandoned temporary files until it is closed.
    bool Create(const fs::path& p) {
#ifdef _WIN32
        // Share mode 0 keeps others from opening or deleting the file while the handle lives;
        // CREATE_NEW fails if the name is taken.
        h_ = CreateFileW(p.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h_ == INVALID_HANDLE_VALUE) error_ = LastError();
        return h_ != INVALID_HANDLE_VALUE;
#else
        // O_EXCL makes the open fail on an existing name, so two writers cannot end up with the
        // same temporary file.
        fd_ = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            error_ = LastError();
            return false;
        }
        ::flock(fd_, LOCK_EX | LOCK_NB);  // a new file: nobody else holds it
        return true;
#endif
    }

    // With a limit of 10, 8 bytes already written and a piece of 5, `left` is 2: two bytes go to
    // the file, then the call fails as a full disk would, leaving a partly written piece.
    bool Write(const char* data, size_t n) {
        long long limit = g_failAfter.load();
        size_t allowed = n;
        if (limit >= 0) {
            long long left = limit - written_;
            if (left < static_cast<long long>(n)) allowed = left > 0 ? static_cast<size_t>(left) : 0;
        }
        if (!WriteAll(data, allowed)) return false;
        written_ += static_cast<long long>(allowed);
        if (allowed != n) error_ = DiskFull();
        return allowed == n;
    }

    // Flushes to the disk; false when that fails.
    bool Sync() {
#ifdef _WIN32
        const bool ok = h_ != INVALID_HANDLE_VALUE && FlushFileBuffers(h_) != 0;
#else
        const bool ok = fd_ >= 0 && ::fsync(fd_) == 0;
#endif
        if (!ok) error_ = LastError();
        return ok;
    }

    // False when closing fails (a late write error of some file systems).
    bool Close() {
#ifdef _WIN32
        if (h_ == INVALID_HANDLE_VALUE) return false;
        const bool ok = CloseHandle(h_) != 0;
        // Cleared even when closing failed, so that the destructor does not close the handle a
        // second time.
        h_ = INVALID_HANDLE_VALUE;
#else
        if (fd_ < 0) return false;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
#endif
        if (!ok) error_ = LastError();
        return ok;
    }

    // Why the last step failed.
    std::error_code Error() const { return error_; }

    // Covers early returns and exceptions. It only closes the file; removing it is left to the
    // code that created it.
    ~TempFile() {
#ifdef _WIN32
        if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
#else
        if (fd_ >= 0) ::close(fd_);
#endif
    }

private:
    // A system call may take fewer bytes than offered, so the loop advances by what was really
    // written until nothing is left.
    bool WriteAll(const char* data, size_t n) {
        while (n > 0) {
#ifdef _WIN32
            // WriteFile takes a 32-bit length, so large data goes in pieces of at most 1 GiB: 2.5
            // GiB needs at least three calls.
            DWORD piece = n > (1u << 30) ? (1u << 30) : static_cast<DWORD>(n);
            DWORD done = 0;
            const bool wrote = WriteFile(h_, data, piece, &done, nullptr) != 0;
#else
            ssize_t done = ::write(fd_, data, n > (1u << 30) ? (1u << 30) : n);
            // Interrupted by a signal before any byte was written: the same piece is tried again.
            if (done < 0 && errno == EINTR) continue;
            const bool wrote = done >= 0;
#endif
            if (!wrote) {
                error_ = LastError();
                return false;
            }
            // No progress without an error would repeat forever, so it is treated as a full disk.
            if (done == 0) {
                error_ = DiskFull();
                return false;
            }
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
    std::error_code error_;
};

bool RenameOver(const fs::path& from, const fs::path& to, std::error_code& why) {
#ifdef _WIN32
    // Without write-through the call could return before the move has reached the disk.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    why = LastError();
    return false;
#else
    // rename replaces an existing target in one step and clears `why` on success.
    fs::rename(from, to, why);
    return !why;
#endif
}

// Shared by all threads, so concurrent writes draw different numbers. Every process starts at 0,
// so clashes between processes are still possible; exclusive creation in CreateTemp settles those.
std::atomic<unsigned> g_tempCounter{0};


// A path ReplaceFileAtomically may take: named, and no folder.
bool ReplaceableTarget(const std::u16string& path, std::error_code* why) {
    if (path.empty()) {
        Tell(why, std::make_error_code(std::errc::no_such_file_or_directory));
        return false;
    }
    std::error_code ec;
    // `ec` is not consulted: a target that does not exist yet is no folder and is accepted.
    if (fs::is_directory(fs::path(path), ec)) {
        Tell(why, std::make_error_code(std::errc::is_a_directory));
        return false;
    }
    return true;
}

}  // namespace

void SetWriteFailureAfter(long long bytes) { g_failAfter.store(bytes); }

bool OpenForReading(const std::u16string& path, std::ifstream& in, std::error_code* why) {
    if (path.empty()) {
        Tell(why, std::make_error_code(std::errc::no_such_file_or_directory));
        return false;
    }
    const fs::path p(path);
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec);
    // Checked before opening because some systems let a stream open a folder and fail only at the
    // first read, and opening a pipe could block.
    if (!fs::is_regular_file(st)) {
        Tell(why, ec ? ec
                     : std::make_error_code(fs::is_directory(st) ? std::errc::is_a_directory
                                                                 : std::errc::no_such_file_or_directory));
        return false;
    }
    // Streams give no reason for a failed open, so errno is used; it is zeroed first because an
    // older failure's value would otherwise be reported.
    errno = 0;
    in.open(p, std::ios::binary);
    if (in) return true;
    Tell(why, errno != 0 ? std::error_code(errno, std::generic_category())
                         : std::make_error_code(std::errc::permission_denied));
    return false;
}

bool ReadFileBytes(const std::u16string& path, std::string& out, std::error_code* why) {
    out.clear();
    try {
        std::ifstream in;
        if (!OpenForReading(path, in, why)) return false;
        in.seekg(0, std::ios::end);
        auto size = static_cast<std::streamoff>(in.tellg());
        // tellg returns -1 on failure, which would become a huge size once cast to size_t.
        if (size < 0) {
            Tell(why, std::make_error_code(std::errc::io_error));
            return false;
        }
        in.seekg(0, std::ios::beg);
        // The order matters: reserve obtains the block, AdviseCapacity sees it while still
        // unwritten, and resize then fills it with zeros.
        out.reserve(static_cast<size_t>(size));
        AdviseCapacity(out);
        out.resize(static_cast<size_t>(size));
        // A read that ends early, for instance because the file shrank after it was measured,
        // counts as a failure; `out` is emptied so no partial content remains.
        if (size > 0 && !in.read(out.data(), size)) {
            out.clear();
            Tell(why, std::make_error_code(std::errc::io_error));
            return false;
        }
        return true;
    } catch (const std::bad_alloc&) {
        out.clear();
        Tell(why, std::make_error_code(std::errc::not_enough_memory));
        return false;
    } catch (...) {
        out.clear();
        Tell(why, std::make_error_code(std::errc::invalid_argument));
        return false;
    }
}

bool CanReadFile(const std::u16string& path, std::error_code* why) {
    try {
        std::ifstream in;
        return OpenForReading(path, in, why);
    } catch (...) {
        Tell(why, std::make_error_code(std::errc::invalid_argument));
        return false;
    }
}

bool ReplaceFileAtomically(const std::u16string& path, std::string_view bytes, std::error_code* why) {
    // The bytes go over as a single piece. An empty view still succeeds and leaves an empty file.
    return ReplaceFileAtomically(path, [bytes](const PieceSink& sink) { return sink(bytes); }, why);
}

namespace {

// Creates the temporary file beside `target` under a name no one uses yet.
bool CreateTemp(TempFile& file, const fs::path& target, fs::path& temp) {
    std::error_code ec;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Reset on every attempt, since the suffix is appended in place. For "out.csv" and counter
        // 7 the result is "out.csv.m716tmp7"; the modulo keeps the number within five digits,
        // which IsOurTempName recognises.
        temp = target;
        temp += std::u16string(kTempMark) + IToStr(static_cast<int32_t>(g_tempCounter.fetch_add(1) % 100000));
        if (file.Create(temp)) return true;
        // If the name exists, it was a clash and the next number is worth trying; otherwise
        // creation failed for a reason that would repeat.
        if (!fs::exists(temp, ec)) return false;  // no folder, no right to create
    }
    return false;
}

}  // namespace

bool ReplaceFileAtomically(const std::u16string& path, const std::function<bool(const PieceSink&)>& produce,
                           std::error_code* why) {
    // Declared outside the try so that the handlers below know whether there is a file to remove,
    // and which.
    fs::path temp;
    bool created = false;
    try {
        if (!ReplaceableTarget(path, why)) return false;
        const fs::path target(path);
        std::error_code ec;
        RemoveStaleTemps(target);
        TempFile file;
        created = CreateTemp(file, target, temp);
        if (!created) {
            Tell(why, file.Error() ? file.Error() : std::make_error_code(std::errc::file_exists));
            return false;
        }
        // Success is what `produce` returns, so it must return false once the sink has refused a
        // piece; returning true would let a cut file replace the target.
        bool ok = produce([&file](std::string_view piece) { return file.Write(piece.data(), piece.size()); });
        std::error_code failure = ok ? std::error_code() : file.Error();
        // No error in the file means `produce` gave up by itself, which still needs a non-zero
        // reason.
        if (!ok && !failure) failure = std::make_error_code(std::errc::io_error);
        // Flushed before the rename, or a crash could leave the target's name on contents that
        // never reached the disk.
        if (ok && !file.Sync()) {
            ok = false;
            failure = file.Error();
        }
#ifdef _WIN32
        // Windows renames no file that is still open.
        if (!file.Close() && ok) {
            // Recorded only if all went well so far, so the first failure is the one reported.
            ok = false;
            failure = file.Error();
        }
        ok = ok && RenameOver(temp, target, failure);
#else
        // Keep the target's permissions on the new file. Renamed while still
        // open, so that its lock keeps the clearing of abandoned files away
        // until it has its name.
        if (ok) {
            // A new target has no permissions to copy and keeps those of creation. Failing to copy
            // them does not stop the replacement.
            auto st = fs::status(target, ec);
            if (!ec && fs::exists(st)) fs::permissions(temp, st.permissions(), ec);
        }
        ok = ok && RenameOver(temp, target, failure);
        file.Close();
#endif
        if (!ok) {
            // The outcome of the removal goes to `ec` and is ignored, so it cannot hide `failure`.
            fs::remove(temp, ec);
            Tell(why, failure);
        }
        return ok;
    } catch (const std::bad_alloc&) {
        std::error_code ec;
        // Unwinding has already destroyed `file` and closed its handle, without which Windows
        // would refuse the removal.
        if (created) fs::remove(temp, ec);
        Tell(why, std::make_error_code(std::errc::not_enough_memory));
        return false;
    } catch (...) {
        std::error_code ec;
        if (created) fs::remove(temp, ec);
        Tell(why, std::make_error_code(std::errc::io_error));
        return false;
    }
}

bool CanReplaceFile(const std::u16string& path, std::error_code* why) {
    try {
        if (!ReplaceableTarget(path, why)) return false;
        const fs::path target(path);
        std::error_code ec;
        TempFile file;
        fs::path temp;
        // Creating a real file tests the folder's rights and state directly. The rename is not
        // tried, so a target that another program holds open may still refuse it later.
        if (!CreateTemp(file, target, temp)) {
            Tell(why, file.Error() ? file.Error() : std::make_error_code(std::errc::file_exists));
            return false;
        }
        // Closed first because Windows does not delete a file held open without delete sharing.
        file.Close();
        fs::remove(temp, ec);
        return true;
    } catch (...) {
        Tell(why, std::make_error_code(std::errc::invalid_argument));
        return false;
    }
}

std::u16string SystemReason(const std::error_code& ec) {
#ifdef _WIN32
    // Only codes of this category are Windows error numbers; std::errc values belong to the
    // generic category and take their text from message() below.
    if (ec.category() == std::system_category()) {
        wchar_t* text = nullptr;
        const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                           FORMAT_MESSAGE_IGNORE_INSERTS,
                                       nullptr, static_cast<DWORD>(ec.value()), 0,
                                       reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        // On failure `n` is 0 and `text` stays null: the reason is empty, LocalFree accepts null,
        // and message() supplies the text.
        std::u16string reason(text, text + n);
        LocalFree(text);
        // System messages usually end in a line break, which would split the sentence they are put
        // into.
        while (!reason.empty() && (reason.back() == u'\n' || reason.back() == u'\r' || reason.back() == u' '))
            reason.pop_back();
        if (!reason.empty()) return reason;
    }
#endif
    return FromUtf8(ec.message());
}
