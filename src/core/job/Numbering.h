// How the marked points are numbered: in reading order, row by row, and
// the labels that carry the numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "helpers/MyFunc.h"

// The order of the rows; the dialog's list positions.
enum class TNumberOrder : int32_t {
    FromTop,     // "左上から": rows from the top
    FromBottom,  // "左下から": rows from the bottom
};

inline constexpr int32_t kFirstNoMax = 999999;
inline constexpr size_t kPrefixMax = 32;  // UTF-16 units

// The positions of pts[0..n) in number order. From the top: the highest
// point not yet numbered starts a row; the row is every remaining point
// whose y lies within `band` of it, numbered from left to right (equal x:
// the higher first); then the next row. From the bottom the same with the
// lowest point first, and the lower first at equal x. Sorts once:
// n log n.
std::vector<int32_t> ReadingOrder(const T1pField* pts, int32_t n, double band, TNumberOrder order);

// A prefix as the labels use it: control characters dropped, at most
// kPrefixMax units kept (never half a surrogate pair).
std::u16string CleanPrefix(const std::u16string& text);

// "C" and 12 give "C12".
std::u16string LabelText(const std::u16string& prefix, int32_t no);
