// StrToI and StrToF on arbitrary texts (as UTF-16 and as bytes), StrToF
// against from_chars on plain decimal texts, and the round trip of FToStr:
// every normal double comes back to the same 15 significant digits, in
// either width.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "helpers/MyFunc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::u16string text;
    for (size_t i = 0; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    std::u16string ascii(data, data + size);
    for (const std::u16string* s : {&text, &ascii}) {
        (void)StrToI(*s);
        const double f = StrToF(*s);
        if (!std::isfinite(f)) __builtin_trap();  // no infinity ever enters
    }

    // A plain decimal text that from_chars takes whole reads the same, bit
    // for bit: StrToF's short path must round exactly as it does.
    // The same bytes read as the bytes of a file give the same double.
    const std::string narrow(data, data + size);
    const double wide = StrToF(ascii), bytes = StrToF(std::string_view(narrow));
    if (std::memcmp(&wide, &bytes, sizeof wide) != 0) __builtin_trap();
    if (!narrow.empty() && narrow.find_first_not_of("0123456789.eE-") == std::string::npos) {
        double want = 0;
        const auto r = std::from_chars(narrow.data(), narrow.data() + narrow.size(), want);
        if (r.ec == std::errc() && r.ptr == narrow.data() + narrow.size() && std::isfinite(want)) {
            const double got = StrToF(ascii);
            if (std::memcmp(&got, &want, sizeof got) != 0) __builtin_trap();
        }
    }

    if (size >= 8) {
        double x;
        std::memcpy(&x, data, 8);
        if (std::isnormal(x)) {
            const std::u16string s = FToStr(x);
            std::string narrowText;
            AppendFToStr(narrowText, x);
            if (std::u16string(narrowText.begin(), narrowText.end()) != s) __builtin_trap();
            const double y = StrToF(s);
            // 15 digits of DBL_MAX round above the double range: those read as 0.
            const bool beyondRange = std::fabs(x) >= 1.797693134862315e308;
            if (!beyondRange && FToStr(y) != s) __builtin_trap();
            if (!beyondRange && std::fabs(y - x) > std::fabs(x) * 5.2e-15) __builtin_trap();
        }
    }
    return 0;
}
