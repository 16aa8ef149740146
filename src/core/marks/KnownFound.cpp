/*
 * Ranks figures by their place in the store's order list and puts recognised marks into that
 * order. TOrderPlaces inverts the list once, so that each later lookup is a plain index.
 */
#include "marks/KnownFound.h"

#include <algorithm>

#include "exchange/FigureKinds.h"

TKnownMarks NoKnownMarks(const TJGdata& store) {
    TKnownMarks out;
    out.lines.assign(static_cast<size_t>(std::max(store.EntLineN, 0)), false);
    out.circles.assign(static_cast<size_t>(std::max(store.EntCircN, 0)), false);
    out.arcs.assign(static_cast<size_t>(std::max(store.EntArcN, 0)), false);
    return out;
}

std::vector<T1pField> InFoundOrder(std::vector<TFound>& found) {
    // This reorders the caller's own vector too.
    std::stable_sort(found.begin(), found.end(), [](const TFound& a, const TFound& b) { return a.rank < b.rank; });
    std::vector<T1pField> points;
    points.reserve(found.size());
    for (const TFound& x : found) points.push_back(x.p);
    return points;
}

TOrderPlaces::TOrderPlaces(const TJGdata& g) {
    // Every slot starts at -1, which At returns for a figure the list never names.
    for (int32_t kind = 1; kind < 16; ++kind)
        WithKind(kind, [&](auto, auto count) { places_[kind].assign(static_cast<size_t>(std::max(g.*count, 0)), -1); });
    // Both limits hold, as EntN may differ from the length of the list.
    for (int32_t k = 0; k < g.EntN && k < static_cast<int32_t>(g.EntNo.size()); ++k) {
        const TJwwEntNo& e = g.EntNo[static_cast<size_t>(k)];
        // The kind indexes places_, so one outside 1 to 15 must be dropped before the lookup.
        if (e.yn < 1 || e.yn > 15 || e.no < 0) continue;
        std::vector<int64_t>& p = places_[e.yn];
        if (static_cast<size_t>(e.no) < p.size()) p[static_cast<size_t>(e.no)] = k;
    }
}

int64_t TOrderPlaces::At(int32_t kind, int32_t i) const {
    if (kind < 1 || kind > 15 || i < 0) return -1;
    const std::vector<int64_t>& p = places_[kind];
    return static_cast<size_t>(i) < p.size() ? p[static_cast<size_t>(i)] : -1;
}
