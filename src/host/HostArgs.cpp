/*
 * Gives the sub-commands one way to name the folder's files, report failures and write results.
 * The reporting functions print one message to stderr and, except for the warning, return the exit
 * status, so a command can end with a single return statement. Output goes either to a replaced
 * file or to stdout when the path is "-".
 */
#include "HostArgs.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "helpers/MyFunc.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"


int UsageError(const std::string& what) {
    const std::string line = "m716-host: " + what + "\nTry 'm716-host --help'.\n";
    std::fputs(line.c_str(), stderr);
    return 2;
}

namespace {
void Complain(const char* what, const std::u16string& path, const std::error_code& why) {
    const std::string line = std::string("m716-host: ") + what + ToUtf8(path) + ": " + ToUtf8(SystemReason(why)) + "\n";
    std::fputs(line.c_str(), stderr);
}
}  // namespace

int CannotRead(const std::u16string& path, const std::error_code& why) {
    Complain("cannot read ", path, why);
    return 1;
}

int CannotWrite(const std::u16string& path, const std::error_code& why) {
    Complain("cannot write ", path, why);
    return 1;
}

void WarnCannotWrite(const std::u16string& path, const std::error_code& why) {
    Complain("warning: cannot write ", path, why);
}



namespace {
// Adds a slash only where none ends the folder: "a" and "a/" both give "a/m716.exe", and an empty
// name gives "a/". The empty() test comes first because back() needs a character.
std::u16string InFolder(const std::string& folder, const char16_t* name) {
    std::u16string f = FromUtf8(folder);
    if (f.empty() || f.back() != u'/') f += u'/';
    return f + name;
}
}  // namespace

std::u16string ExePathIn(const std::string& folder) { return InFolder(folder, u"m716.exe"); }

std::u16string FolderIn(const std::string& folder) { return InFolder(folder, u""); }

std::u16string TempFileIn(const std::string& folder) { return InFolder(folder, u"JWC_TEMP.TXT"); }

std::optional<int> ParseIndex(const std::string& text, int lo, int hi) {
    size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    size_t digits = text.size() - start;
    // A lone "-" leaves no digits and is refused. Nine digits reach at most 999999999, which fits
    // a 32-bit int, so the conversion below cannot overflow.
    if (digits == 0 || digits > 9) return std::nullopt;
    for (size_t k = start; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    int v = StrToI(FromUtf8(text));
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

bool WriteOutput(const std::string& path, const std::string& bytes, std::error_code* why) {
    return WriteOutput(path, [&bytes](const PieceSink& sink) { return sink(bytes); }, why);
}

bool WriteOutput(const std::string& path, const std::function<bool(const PieceSink&)>& produce,
                 std::error_code* why) {
    if (path != "-") return ReplaceFileAtomically(FromUtf8(path), produce, why);
    // Cleared so that an error left from earlier work is not reported as the reason for this
    // write.
    errno = 0;
    const bool ok = produce([](std::string_view piece) {
        return std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size();
    });
    // Flushes even after a failed piece; buffered bytes may fail only here, so success needs both
    // the flush and the producer.
    if (std::fflush(stdout) == 0 && ok) return true;
    // Falls back to EIO when errno was never set, since an error code of 0 would read as no error.
    if (why != nullptr) *why = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    return false;
}

bool CanWriteOutput(const std::string& path, std::error_code* why) {
    return path == "-" || CanReplaceFile(FromUtf8(path), why);
}
