#include "job/Numbering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {
// NaN sorts as the lowest value, so that the sort stays a strict order
// (such a point is never marked, but the order must not break on it).
double Key(double v) {
    return std::isnan(v) ? -HUGE_VAL : v;
}
}  // namespace

std::vector<int32_t> ReadingOrder(const T1pField* pts, int32_t n, double band, TNumberOrder order) {
    std::vector<int32_t> idx(static_cast<size_t>(std::max(n, 0)));
    std::iota(idx.begin(), idx.end(), 0);
    // Up is the direction the rows are taken in: +1 from the top, -1 from
    // the bottom; the first row holds the point furthest up.
    const double up = order == TNumberOrder::FromBottom ? -1.0 : 1.0;
    auto height = [&](int32_t k) { return up * Key(pts[k].y); };
    auto x = [&](int32_t k) { return Key(pts[k].x); };
    std::sort(idx.begin(), idx.end(), [&](int32_t a, int32_t b) {
        if (height(a) != height(b)) return height(a) > height(b);
        return x(a) < x(b);
    });
    // The remaining points are always the tail of that list, so each row
    // is the next run of points within the band of the run's first.
    for (auto row = idx.begin(); row != idx.end();) {
        const double top = height(*row);
        auto end = row;
        while (end != idx.end() && height(*end) >= top - band) ++end;
        std::sort(row, end, [&](int32_t a, int32_t b) {
            if (x(a) != x(b)) return x(a) < x(b);
            if (height(a) != height(b)) return height(a) > height(b);
            return a < b;
        });
        row = end;
    }
    return idx;
}

std::u16string CleanPrefix(const std::u16string& text) {
    std::u16string out;
    for (char16_t c : text) {
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) continue;
        if (out.size() == kPrefixMax) break;
        out += c;
    }
    // A high surrogate whose partner did not fit would be no character.
    if (!out.empty() && out.back() >= 0xD800 && out.back() <= 0xDBFF) out.pop_back();
    return out;
}

std::u16string LabelText(const std::u16string& prefix, int32_t no) {
    return prefix + IToStr(no);
}
