// Small pieces shared by the sub-commands: the files of the folder that
// plays the executable's folder, their messages, and strict parsing of
// option values.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "text/TextCodec.h"

// Prints "m716-host: <what>" and a hint to --help on stderr; returns 2.
int UsageError(const std::string& what);

// "m716-host: cannot read PATH: REASON" on stderr; returns 1.
int CannotRead(const std::u16string& path, const std::error_code& why);

// "m716-host: cannot write PATH: REASON" on stderr; returns 1.
int CannotWrite(const std::u16string& path, const std::error_code& why);

// The same as a warning, for a file whose loss leaves the job done.
void WarnCannotWrite(const std::u16string& path, const std::error_code& why);

// The executable the folder stands for: FOLDER/m716.exe.
std::u16string ExePathIn(const std::string& folder);

// The folder itself as the executable's folder: FOLDER/ (its separator last).
std::u16string FolderIn(const std::string& folder);

// The exchange file of the folder: FOLDER/JWC_TEMP.TXT.
std::u16string TempFileIn(const std::string& folder);

// A decimal integer from lo to hi, optional "-", at most nine digits.
std::optional<int> ParseIndex(const std::string& text, int lo, int hi);

// Writes `bytes` to the file (safely replaced) or, for "-", to stdout.
bool WriteOutput(const std::string& path, const std::string& bytes, std::error_code* why = nullptr);
// The same for bytes that `produce` hands to its sink piece by piece; false
// from `produce` counts as a failed write.
bool WriteOutput(const std::string& path, const std::function<bool(const PieceSink&)>& produce,
                 std::error_code* why = nullptr);

// Whether WriteOutput could write `path` now; nothing is left behind.
bool CanWriteOutput(const std::string& path, std::error_code* why);
