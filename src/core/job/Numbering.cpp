#include "job/Numbering.h"

#include <algorithm>
#include <cmath>

#include "helpers/LargeBlock.h"

namespace {
// NaN sorts as the lowest value, so that the sort stays a strict order
// (such a point is never marked, but the order must not break on it).
double Key(double v) {
    return std::isnan(v) ? -HUGE_VAL : v;
}
}  // namespace

std::vector<int32_t> ReadingOrder(const T1pField* pts, int32_t n, double band, TNumberOrder order) {
    // Up is the direction the rows are taken in: +1 from the top, -1 from
    // the bottom; the first row holds the point furthest up. The keys sit
    // beside their positions: a sort that looked them up through the
    // positions spent its time waiting for the points.
    const double up = order == TNumberOrder::FromBottom ? -1.0 : 1.0;
    struct TKeyed {
        double height, x;
        int32_t k;
    };
    std::vector<TKeyed> keyed;
    keyed.reserve(static_cast<size_t>(std::max(n, 0)));
    AdviseCapacity(keyed);
    for (int32_t k = 0; k < n; ++k) keyed.push_back({up * Key(pts[k].y), Key(pts[k].x), k});
    std::sort(keyed.begin(), keyed.end(), [](const TKeyed& a, const TKeyed& b) {
        if (a.height != b.height) return a.height > b.height;
        return a.x < b.x;
    });
    // The remaining points are always the tail of that list, so each row
    // is the next run of points within the band of the run's first. A row
    // of one height is in order already.
    const auto inRow = [](const TKeyed& a, const TKeyed& b) {
        if (a.x != b.x) return a.x < b.x;
        if (a.height != b.height) return a.height > b.height;
        return a.k < b.k;
    };
    for (auto row = keyed.begin(); row != keyed.end();) {
        const double top = row->height;
        auto end = row;
        while (end != keyed.end() && end->height >= top - band) ++end;
        if (!std::is_sorted(row, end, inRow)) std::sort(row, end, inRow);
        row = end;
    }
    std::vector<int32_t> idx;
    idx.reserve(keyed.size());
    AdviseCapacity(idx);
    for (const TKeyed& e : keyed) idx.push_back(e.k);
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
