// Small pieces shared by the sub-commands: the usage text, the folder that
// plays the executable's folder, and strict parsing of option values.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TextCodec.h"

// The text of --help.
extern const char* const kUsage;

// Prints "m716-host: <what>" and a hint to --help on stderr; returns 2.
int UsageError(const std::string& what);

// Whether --help or -h is among the arguments.
bool WantsHelp(const std::vector<std::string>& args);

// An existing folder given on the command line (UTF-8).
bool IsFolder(const std::string& folder);

// The executable the folder stands for: FOLDER/m716.exe.
std::u16string ExePathIn(const std::string& folder);

// The exchange file of the folder: FOLDER/JWC_TEMP.TXT.
std::u16string TempFileIn(const std::string& folder);

// A decimal integer from lo to hi, optional "-", at most nine digits.
std::optional<int> ParseIndex(const std::string& text, int lo, int hi);

// Writes `bytes` to the file (safely replaced) or, for "-", to stdout.
bool WriteOutput(const std::string& path, const std::string& bytes);
// The same for bytes that `produce` hands to its sink piece by piece; false
// from `produce` counts as a failed write.
bool WriteOutput(const std::string& path, const std::function<bool(const PieceSink&)>& produce);
