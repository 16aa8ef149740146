// Comparisons of long outputs that report where they part. EXPECT_EQ on two
// texts prints a diff of the whole, and for two texts of 300,000 lines that
// diff grew past 24 GB; a list prints only its first 32 entries, rarely the
// one that differs. These name the lengths and the first line that differs.
//   EXPECT_TRUE(SameText(written, expected)) << " case " << i;
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "text/TextCodec.h"

namespace same_text {

// About 100 units of the line around `column`, quoted, control characters
// (and bytes that are no UTF-8) escaped.
template <class Char>
std::string Around(std::basic_string_view<Char> line, size_t column) {
    const size_t from = column > 40 ? column - 40 : 0;
    const std::basic_string_view<Char> part = line.substr(from, 100);
    std::string shown;
    bool bytes = false;  // legacy code page or broken UTF-8: shown as bytes
    if constexpr (std::is_same_v<Char, char>) {
        shown = std::string(part);
        bytes = ToUtf8(FromUtf8(shown)) != shown;
    } else {
        shown = ToUtf8(std::u16string(part));
    }
    std::string out = from > 0 ? "..." : "";
    out += '"';
    for (const char c : shown) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7F || (bytes && u >= 0x80)) {
            const char* digits = "0123456789ABCDEF";
            out += std::string("\\x") + digits[u >> 4] + digits[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
    if (from + part.size() < line.size()) out += "...";
    return out;
}

// "line ..., column ...:" and both lines around where they part.
template <class Char>
std::string Parting(std::basic_string_view<Char> got, std::basic_string_view<Char> want) {
    const size_t column = static_cast<size_t>(std::mismatch(got.begin(), got.end(), want.begin(), want.end()).first -
                                              got.begin());
    return "column " + std::to_string(column + 1) + ":\n  got:  " + Around(got, column) +
           "\n  want: " + Around(want, column);
}

template <class Char>
testing::AssertionResult Same(std::basic_string_view<Char> got, std::basic_string_view<Char> want) {
    using View = std::basic_string_view<Char>;
    if (got == want) return testing::AssertionSuccess();
    const auto g = std::mismatch(got.begin(), got.end(), want.begin(), want.end()).first;
    // Up to the first difference both are the same, so the line starts at
    // the same place in both.
    const View before = got.substr(0, static_cast<size_t>(g - got.begin()));
    const size_t nl = before.rfind(Char('\n'));
    const size_t start = nl == View::npos ? 0 : nl + 1;
    // With its line end, so that a missing one shows.
    const auto lineOf = [start](View s) {
        const size_t end = s.find(Char('\n'), start);
        return s.substr(start, end == View::npos ? end : end + 1 - start);
    };
    const auto ends = [](View s) { return std::count(s.begin(), s.end(), Char('\n')); };
    return testing::AssertionFailure() << "lengths " << got.size() << " and " << want.size() << ", "
                                       << ends(got) << " and " << ends(want) << " line ends; they part in line "
                                       << ends(before) + 1 << ", " << Parting(lineOf(got), lineOf(want));
}

}  // namespace same_text

inline testing::AssertionResult SameText(std::string_view got, std::string_view want) {
    return same_text::Same(got, want);
}

inline testing::AssertionResult SameText(std::u16string_view got, std::u16string_view want) {
    return same_text::Same(got, want);
}

// Two lists of lines: a failure names the sizes and the first entry that
// differs.
template <class Line>
testing::AssertionResult SameLines(const std::vector<Line>& got, const std::vector<Line>& want) {
    const auto [g, w] = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
    if (g == got.end() && w == want.end()) return testing::AssertionSuccess();
    using View = std::basic_string_view<typename Line::value_type>;
    const size_t k = static_cast<size_t>(g - got.begin());
    auto failure = testing::AssertionFailure() << "sizes " << got.size() << " and " << want.size() << "; ";
    if (g == got.end() || w == want.end())
        return failure << "entry " << k << " only in " << (g == got.end() ? "want: " : "got: ")
                       << same_text::Around(View(g == got.end() ? *w : *g), 0);
    return failure << "they part at entry " << k << ", "
                   << same_text::Parting(View(*g), View(*w));
}
