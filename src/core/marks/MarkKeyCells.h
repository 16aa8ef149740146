// Store figures filed by their points, for finding where a mark's figures
// stand without comparing every pair: the known-symbol search and the
// search for marks that follow the lines ask, for each figure of the mark
// placed at a point, which store figures are that figure there.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "marks/MarkKeys.h"
#include "marks/MarkPointCells.h"

class TMarkKeyCells {
public:
    // `keys` outlive the cells; `reach`: how far from a point the figures
    // asked for may stand (the largest coordinate of a mark about its point).
    TMarkKeyCells(const std::vector<TKey>& keys, double reach) : keys_(keys), cells_(Largest(keys) + reach, 2 * keys.size()) {
        // A figure is filed by its first point, a segment by either end, so
        // that a template figure finds it whichever way round it was written.
        for (size_t i = 0; i < keys.size(); ++i) {
            const TKey& k = keys[i];
            cells_.Add(k.p[0], k.p[1], static_cast<int32_t>(i));
            if (k.kind == kKindLine) cells_.Add(k.p[2], k.p[3], static_cast<int32_t>(i));
        }
    }

    // Calls f(i) once for each key i that is template figure `t` moved by
    // (px, py) (SameKey).
    template <class F>
    void ForEachAt(const TKey& t, double px, double py, F&& f) const {
        int32_t last = -1;
        cells_.ForNear(t.p[0] + px, t.p[1] + py, [&](int32_t id) {
            if (id == last) return;
            last = id;
            if (SameKey(t, keys_[static_cast<size_t>(id)], px, py)) f(static_cast<size_t>(id));
        });
    }

    // The largest magnitude of the keys' coordinates.
    static double Largest(const std::vector<TKey>& keys) {
        double largest = 0;
        for (const TKey& k : keys)
            for (int j = 0; j < 2 * k.np; ++j) largest = std::max(largest, std::fabs(k.p[j]));
        return largest;
    }

private:
    const std::vector<TKey>& keys_;
    TMarkPointCells cells_;
};
