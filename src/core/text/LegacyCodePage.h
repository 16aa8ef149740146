// The legacy (non-Unicode) code page of text files: the active ANSI code
// page on Windows, CP932 elsewhere. Internal to TextCodec.
#pragma once

#include <cstddef>
#include <string>

// Appends the decoded bytes; an invalid byte or pair becomes one
// replacement character and decoding goes on.
void DecodeLegacy(const char* bytes, size_t n, std::u16string& out);

// Appends the encoded text; a character the code page cannot hold becomes
// its default character '?'.
void EncodeLegacy(const char16_t* s, size_t n, std::string& out);
