// Files at the edge of the tool: whole-file reading and the all-or-nothing
// replacement of a file, with the system's reason for every failure.
#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "text/TextCodec.h"

// Whole file into `out`; false when it cannot be opened or read, with the
// system's reason in `why` when given.
bool ReadFileBytes(const std::u16string& path, std::string& out, std::error_code* why = nullptr);

// Opens `in` on an existing file for reading; otherwise false, with the
// system's reason in `why` when given.
bool OpenForReading(const std::u16string& path, std::ifstream& in, std::error_code* why = nullptr);

// Whether `path` is a file that can be opened for reading now; otherwise
// the system's reason in `why` when given.
bool CanReadFile(const std::u16string& path, std::error_code* why = nullptr);

// Writes `bytes` to a temporary file in the same folder and renames it over
// `path` in one step. On failure the temporary file is removed and false is
// returned, with the system's reason in `why` when given; `path` is left as
// it was. Temporary files of this naming that a killed run left in the
// folder are removed first (never one that a running writer still holds).
bool ReplaceFileAtomically(const std::u16string& path, std::string_view bytes,
                           std::error_code* why = nullptr);

// The same, with the bytes handed over by `produce` through the sink it is
// given; false from `produce` counts as a failed write.
bool ReplaceFileAtomically(const std::u16string& path, const std::function<bool(const PieceSink&)>& produce,
                           std::error_code* why = nullptr);

// Whether ReplaceFileAtomically could start on `path` now: the folder takes
// a new file and `path` is no folder. Leaves nothing behind.
bool CanReplaceFile(const std::u16string& path, std::error_code* why = nullptr);

// The system's text for a failure, for messages.
std::u16string SystemReason(const std::error_code& ec);

// Test hook: writes of ReplaceFileAtomically fail once `bytes` bytes have
// been written (a disk filling up mid-write); a negative value, the default,
// turns it off.
void SetWriteFailureAfter(long long bytes);
