#include "marks/KnownSymbols.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "exchange/FigureKinds.h"
#include "marks/KnownFound.h"
#include "marks/MarkPointCells.h"
#include "marks/MarkTolerance.h"

namespace {

// A figure as numbers: its points (moved with the mark) and its sizes and
// angles (not moved), with the text of a text.
struct TKey {
    int32_t kind = 0;
    double p[8] = {};
    int np = 0;
    double s[6] = {};
    int ns = 0;
    const std::u16string* text = nullptr;
    int64_t rank = 0;    // place in the store's order list
    int32_t index = 0;   // in the array of its kind
};

// A figure's sizes and angles: what does not move with the mark.
struct TSizes {
    double v[6];
    int n;
};
TSizes SizesOf(const TJwwEntCircle& e) { return {{e.cr}, 1}; }
TSizes SizesOf(const TJwwEntArc& e) { return {{e.cr, e.sa, e.ea, e.he, e.ka}, 5}; }
TSizes SizesOf(const TJwwEntText& e) { return {{e.x2, e.y2}, 2}; }
TSizes SizesOf(const TJwwEntSldC& e) { return {{e.cr, e.he, e.ka, e.sa, e.da, static_cast<double>(e.fl)}, 6}; }
TSizes SizesOf(const TJwwEntSldD& e) { return {{e.cr, e.he, e.ka, e.sa, e.da, e.ri}, 6}; }
template <class R>
TSizes SizesOf(const R&) {
    return {{}, 0};  // places only
}

const std::u16string* TextOf(const TJwwEntText& e) { return &e.st; }
template <class R>
const std::u16string* TextOf(const R&) {
    return nullptr;
}

// The kinds a symbol mark can hold, in the order of the figure commands.
constexpr int32_t kKinds[] = {kKindLine,   kKindCircle, kKindArc,    kKindPoint,  kKindText,  kKindSolid2,
                              kKindSolid3, kKindSolid4, kKindSolidC, kKindSolidE, kKindSolidO, kKindSolidG};

// Every figure of those kinds, kind by kind; a figure with a number that
// is not finite has none.
std::vector<TKey> KeysOf(const TJGdata& g) {
    std::vector<TKey> keys;
    const TOrderPlaces places(g);
    EachStored(g, kKinds, [&](int32_t kind, const auto& e, int32_t i) {
        if (DimensionPart(e.att)) return;
        TKey key;
        key.kind = kind;
        bool finite = true;
        EachPlace(e, [&](double x, double y) {
            finite = finite && std::isfinite(x) && std::isfinite(y);
            key.p[2 * key.np] = x;
            key.p[2 * key.np + 1] = y;
            ++key.np;
        });
        const TSizes s = SizesOf(e);
        for (int k = 0; k < s.n; ++k) {
            finite = finite && std::isfinite(s.v[k]);
            key.s[k] = s.v[k];
        }
        key.ns = s.n;
        if (!finite) return;
        key.text = TextOf(e);
        // Figures missing from the order list come after it.
        const int64_t at = places.At(kind, i);
        key.rank = at >= 0 ? at : int64_t{1} << 40;
        key.index = i;
        keys.push_back(key);
    });
    return keys;
}

// The symbol's figures as the job writes them at the origin, read back.
std::vector<TKey> TemplateKeys(const TMarkForm& form, TJGdata& written) {
    TJGdata out;
    out.S_Init();
    PutMark(out, form, 0, 0);
    for (int32_t k = 0; k < out.t_MemN && static_cast<size_t>(k) < out.t_Mem.size(); ++k)
        written.ReadTempLine(out.t_Mem[static_cast<size_t>(k)]);
    return KeysOf(written);
}

// Whether store figure `s` is template figure `t` moved by (px, py); a
// segment either way round.
bool Same(const TKey& t, const TKey& s, double px, double py) {
    if (t.kind != s.kind || t.np != s.np || t.ns != s.ns) return false;
    for (int k = 0; k < t.ns; ++k)
        if (!MarkNear(t.s[k], s.s[k])) return false;
    if (t.text && (!s.text || *t.text != *s.text)) return false;
    auto points = [&](bool reversed) {
        for (int k = 0; k < t.np; ++k) {
            const int j = reversed ? t.np - 1 - k : k;
            if (!MarkSamePoint(t.p[2 * j] + px, t.p[2 * j + 1] + py, s.p[2 * k], s.p[2 * k + 1])) return false;
        }
        return true;
    };
    return points(false) || (t.kind == kKindLine && points(true));
}

}  // namespace

TKnownMarks FindKnownSymbols(const TJGdata& store, const TMarkForm& form) {
    TKnownMarks out = NoKnownMarks(store);
    if (form.mark != TMark::Symbol || !form.symbol || !form.symbol->figures) return out;
    TJGdata written;
    const std::vector<TKey> tmpl = TemplateKeys(form, written);
    if (tmpl.empty()) return out;
    const std::vector<TKey> keys = KeysOf(store);

    // Every point of every figure files it, so that any of a template
    // figure's points finds it (a segment by either end).
    double largest = 0;
    for (const TKey& k : keys)
        for (int j = 0; j < 2 * k.np; ++j) largest = std::max(largest, std::fabs(k.p[j]));
    double reach = 0;
    for (const TKey& t : tmpl)
        for (int j = 0; j < 2 * t.np; ++j) reach = std::max(reach, std::fabs(t.p[j]));
    TMarkPointCells cells(largest + reach, 2 * keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const TKey& k = keys[i];
        cells.Add(k.p[0], k.p[1], static_cast<int32_t>(i));
        if (k.kind == kKindLine) cells.Add(k.p[2], k.p[3], static_cast<int32_t>(i));
    }
    // The figures of `t` at p: each store figure there once.
    auto each = [&](const TKey& t, double px, double py, auto&& f) {
        int32_t last = -1;
        cells.ForNear(t.p[0] + px, t.p[1] + py, [&](int32_t id) {
            if (id == last) return;
            last = id;
            if (Same(t, keys[static_cast<size_t>(id)], px, py)) f(keys[static_cast<size_t>(id)]);
        });
    };

    // Candidates: where the store holds the template's first figure.
    const TKey& first = tmpl.front();
    std::vector<TFound> found;
    TMarkPointSet tried(largest + reach, keys.size());
    for (const TKey& k : keys) {
        if (k.kind != first.kind) continue;
        for (int end = 0; end < (k.kind == kKindLine ? 2 : 1); ++end) {
            const double px = k.p[2 * end] - first.p[0], py = k.p[2 * end + 1] - first.p[1];
            if (!Same(first, k, px, py) || tried.Contains(px, py)) continue;
            tried.Add(px, py);
            bool all = true;
            for (size_t t = 0; t < tmpl.size() && all; ++t) {
                bool there = false;
                each(tmpl[t], px, py, [&](const TKey&) { there = true; });
                all = there;
            }
            if (!all) continue;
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
