// UTF-16 text between the model (std::u16string) and the W functions
// (wchar_t is 16 bits on Windows).
#pragma once

#include <string>

inline std::wstring ToWide(const std::u16string& s) {
    return std::wstring(s.begin(), s.end());
}

inline std::u16string FromWide(const std::wstring& s) {
    return std::u16string(s.begin(), s.end());
}
