// Re-emitting a whole exchange file: the work behind `m716-host reemit`,
// kept here so that tests reach it without the command line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

struct TReemitJob {
    std::u16string folder;  // holds JWC_TEMP.TXT
    std::u16string out;     // file to write; empty: the folder's JWC_TEMP.TXT
    bool polyline = false;  // S_EntAllp instead of S_EntAll
    // a1..a8 of the walkers: --lgrp --lay --col --ltp --wid --text-col
    // --text-base --solid-col; -1 keeps each figure's own.
    std::array<int32_t, 8> a{-1, -1, -1, -1, -1, -1, -1, -1};
};

// Reads the arguments that follow "reemit". On a usage error (unknown
// option, missing or non-integer value, no folder, a second folder) returns
// false and says why in `error`.
//   {u"dir", u"--col", u"5", u"--polyline"} -> folder "dir", a[2] = 5, polyline
bool ParseReemitArgs(const std::vector<std::u16string>& args, TReemitJob& job,
                     std::u16string& error);

// Whether StrToI accepts `s` as an integer (it reads bad syntax as 0, so
// "0" and "x" are otherwise indistinguishable).
bool IsIntegerText(const std::u16string& s);

enum class TReemitResult { Done, CannotRead, CannotWrite };

// Reads `in` into a fresh store, re-emits every figure with the overrides
// and writes the commands to `out` (which may be `in`). Nothing is written
// when `in` cannot be read. The system's reason for a failure goes to `why`.
TReemitResult ReemitFile(const std::u16string& in, const std::u16string& out, bool polyline,
                         const std::array<int32_t, 8>& a, std::error_code* why = nullptr);
