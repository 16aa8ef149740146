/*
 * Finds symbol marks by trying moves: the symbol's figures at the origin form a template, and a
 * store figure equal to its first figure gives a move (px, py) to test. The whole template is
 * looked up at that move through hashed cells, once to test that nothing is missing and once more
 * to flag the figures found. The flags are indexed by a figure's place in the array of its kind,
 * and the points are ordered at the end by the ranks gathered on the way.
 */
#include "marks/KnownSymbols.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "exchange/FigureKinds.h"
#include "marks/KnownFound.h"
#include "marks/MarkKeyCells.h"
#include "marks/MarkKeys.h"
#include "marks/MarkPointCells.h"
#include "marks/MarkTolerance.h"


TKnownMarks FindKnownSymbols(const TJGdata& store, const TMarkForm& form) {
    TKnownMarks out = NoKnownMarks(store);
    if (form.mark != TMark::Symbol || !form.symbol || !form.symbol->figures) return out;
    // Must live as long as tmpl, whose keys point to the texts held here.
    TJGdata written;
    const std::vector<TKey> tmpl = TemplateKeys(form, written);
    if (tmpl.empty()) return out;
    const std::vector<TKey> keys = KeysOf(store);

    const double largest = TMarkKeyCells::Largest(keys), reach = TMarkKeyCells::Largest(tmpl);
    const TMarkKeyCells cells(keys, reach);
    // The figures of `t` at p: each store figure there once.
    auto each = [&](const TKey& t, double px, double py, auto&& f) {
        cells.ForEachAt(t, px, py, [&](size_t i) { f(keys[i]); });
    };

    // Candidates: where the store holds the template's first figure.
    const TKey& first = tmpl.front();
    std::vector<TFound> found;
    // A move is a store coordinate less a template one, so its magnitude is at most largest +
    // reach.
    TMarkPointSet tried(largest + reach, keys.size());
    for (const TKey& k : keys) {
        if (k.kind != first.kind) continue;
        // Either end of a stored segment may be the template's first point. For a template from
        // (0, 0) to (2, 0) and a stored segment from (7, 5) to (5, 5), end 0 gives the move (7,
        // 5), which fails, and end 1 gives (5, 5), which matches reversed.
        for (int end = 0; end < (k.kind == kKindLine ? 2 : 1); ++end) {
            const double px = k.p[2 * end] - first.p[0], py = k.p[2 * end + 1] - first.p[1];
            if (!SameKey(first, k, px, py) || tried.Contains(px, py)) continue;
            // Noted before the test, so a duplicate of the first figure neither repeats a failed
            // search nor lists the point twice.
            tried.Add(px, py);
            bool all = true;
            for (size_t t = 0; t < tmpl.size() && all; ++t) {
                bool there = false;
                each(tmpl[t], px, py, [&](const TKey&) { there = true; });
                all = there;
            }
            if (!all) continue;
            // The mark takes the smallest rank among its figures, duplicates included.
            int64_t rank = INT64_MAX;
            for (const TKey& t : tmpl)
                each(t, px, py, [&](const TKey& s) {
                    rank = std::min(rank, s.rank);
                    const size_t i = static_cast<size_t>(s.index);
                    if (s.kind == kKindLine) out.lines[i] = true;
                    if (s.kind == kKindCircle) out.circles[i] = true;
                    if (s.kind == kKindArc) out.arcs[i] = true;
                });
            found.push_back(TFound{rank, T1pField{px, py, 0}});
        }
    }
    out.points = InFoundOrder(found);
    return out;
}
