// Helpers shared by the whole tool: the only conversions between numbers and
// text, text operations with 0-based UTF-16 indexes, and file and keyboard
// utilities. The plane geometry of the same family is in
// geometry/MyFuncGeometry.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One drawn crossing point of the mark job; `mode` stays 0.
struct T1pField {
    double x = 0.0;
    double y = 0.0;
    int32_t mode = 0;
};

// ---- numbers <-> text -------------------------------------------------------

// Leading blanks, optional sign, decimal in the 32-bit range or a hex prefix
// ("$", "x", "X", "0x", "0X") with at most 8 significant digits; anything
// else (trailing blank included) gives 0.  StrToI(u"$1A") == 26.
int32_t StrToI(const std::u16string& s);
std::u16string IToStr(int32_t v);

// Leading blanks, optional sign, digits with an optional "." and exponent;
// "." whatever the locale. Invalid texts and values beyond the double range
// give 0.  StrToF(u" -2.25e2") == -225.
double StrToF(std::u16string_view s);
// The same for a text of bytes (ASCII), as it stands in a file.
double StrToF(std::string_view s);

// 15 significant digits of the exact value, half up on the 16th digit;
// positional for -3 <= E <= 15, else scientific ("1.5E-7", "1E15").
std::u16string FToStr(double v);

// `decimals` digits after the point, rounded to the nearest (the exact
// binary value decides), never in scientific form; no "-" for a value that
// rounds to zero. FToFixed(-1234.5678, 3) == u"-1234.568".
std::u16string FToFixed(double v, int decimals);

// Whether StrToI reads `s` as an integer, not as bad syntax: StrToI gives 0
// for both, so "0" and "x" are otherwise alike.
bool IsIntegerText(const std::u16string& s);

// FToStr appended to `out` without a string of its own: a million segments
// are four million numbers.
inline constexpr size_t kFToStrMax = 24;  // "-0.000123456789012345", "-1.23456789012345E-308"
void AppendFToStr(std::u16string& out, double v);
// The same as narrow characters, for output that is bytes (pictures).
void AppendFToStr(std::string& out, double v);

// ---- text -------------------------------------------------------------------

int32_t StrLen(const std::u16string& s);
std::u16string CharAt(const std::u16string& s, int32_t i);
// Note the order: the text searched for comes first. -1 when absent or empty.
int32_t StrPos0(const std::u16string& sub, const std::u16string& s);
std::u16string SubStrFrom(const std::u16string& s, int32_t i);
std::u16string SubStr(const std::u16string& s, int32_t i, int32_t n);
// Drops U+3000, U+0020 and every unit below U+0020.
std::u16string DelSpace(const std::u16string& s);
bool IsHankaku(const std::u16string& s);
// 1 high surrogate, 2 low surrogate, 0 otherwise (first unit only).
int32_t SurrogateKind(const std::u16string& s);

// ---- files and keyboard -------------------------------------------------------

bool FileExistsS(const std::u16string& name);
bool DeleteFileS(const std::u16string& name);
// Whether Esc is held down right now (asynchronous key state).
bool EscPressed();
// Replaces the key probe behind EscPressed (tests, headless front ends);
// nullptr restores the platform's own probe.
void SetEscProbe(bool (*probe)());

int32_t MakeRGB(int32_t r, int32_t g, int32_t b);
