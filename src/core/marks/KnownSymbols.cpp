#include "marks/KnownSymbols.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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

bool Dimension(const TJwwEntAttr& a) { return (a.Attr & 4) != 0; }

// Every figure of a kind a symbol mark can hold, by kind in the order of
// the figure commands.
std::vector<TKey> KeysOf(const TJGdata& g) {
    std::vector<TKey> keys;
    // Order-list places: figures missing from the list come after it.
    std::vector<int64_t> rank[16];
    auto rankOf = [&](int32_t kind, int32_t i) -> int64_t {
        const std::vector<int64_t>& r = rank[kind];
        return static_cast<size_t>(i) < r.size() && r[static_cast<size_t>(i)] >= 0 ? r[static_cast<size_t>(i)]
                                                                                  : int64_t{1} << 40;
    };
    for (int32_t k = 0; k < g.EntN && k < static_cast<int32_t>(g.EntNo.size()); ++k) {
        const TJwwEntNo& e = g.EntNo[static_cast<size_t>(k)];
        if (e.yn < 1 || e.yn > 15 || e.no < 0 || e.no > (1 << 30)) continue;
        std::vector<int64_t>& r = rank[e.yn];
        if (r.size() <= static_cast<size_t>(e.no)) r.resize(static_cast<size_t>(e.no) + 1, -1);
        r[static_cast<size_t>(e.no)] = k;
    }
    auto add = [&](int32_t kind, int32_t i, const TJwwEntAttr& att, std::initializer_list<double> p,
                   std::initializer_list<double> s, const std::u16string* text = nullptr) {
        if (Dimension(att)) return;
        TKey key;
        key.kind = kind;
        for (double v : p) {
            if (!std::isfinite(v)) return;
            key.p[key.np++] = v;
        }
        key.np /= 2;
        for (double v : s) {
            if (!std::isfinite(v)) return;
            key.s[key.ns++] = v;
        }
        key.text = text;
        key.rank = rankOf(kind, i);
        key.index = i;
        keys.push_back(key);
    };
    for (int32_t i = 0; i < g.EntLineN; ++i) {
        const TJwwEntLine& e = g.EntLine[static_cast<size_t>(i)];
        add(kKindLine, i, e.att, {e.x1, e.y1, e.x2, e.y2}, {});
    }
    for (int32_t i = 0; i < g.EntCircN; ++i) {
        const TJwwEntCircle& e = g.EntCirc[static_cast<size_t>(i)];
        add(kKindCircle, i, e.att, {e.cx, e.cy}, {e.cr});
    }
    for (int32_t i = 0; i < g.EntArcN; ++i) {
        const TJwwEntArc& e = g.EntArc[static_cast<size_t>(i)];
        add(kKindArc, i, e.att, {e.cx, e.cy}, {e.cr, e.sa, e.ea, e.he, e.ka});
    }
    for (int32_t i = 0; i < g.EntPntN; ++i) {
        const TJwwEntPnt& e = g.EntPnt[static_cast<size_t>(i)];
        add(kKindPoint, i, e.att, {e.px, e.py}, {});
    }
    for (int32_t i = 0; i < g.EntTextN; ++i) {
        const TJwwEntText& e = g.EntText[static_cast<size_t>(i)];
        add(kKindText, i, e.att, {e.x1, e.y1}, {e.x2, e.y2}, &e.st);
    }
    for (int32_t i = 0; i < g.EntSld2N; ++i) {
        const TJwwEntSld2& e = g.EntSld2[static_cast<size_t>(i)];
        add(kKindSolid2, i, e.att, {e.x1, e.y1, e.x2, e.y2}, {});
    }
    for (int32_t i = 0; i < g.EntSld3N; ++i) {
        const TJwwEntSld3& e = g.EntSld3[static_cast<size_t>(i)];
        add(kKindSolid3, i, e.att, {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3}, {});
    }
    for (int32_t i = 0; i < g.EntSld4N; ++i) {
        const TJwwEntSld4& e = g.EntSld4[static_cast<size_t>(i)];
        add(kKindSolid4, i, e.att, {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4}, {});
    }
    for (int32_t i = 0; i < g.EntSldCN; ++i) {
        const TJwwEntSldC& e = g.EntSldC[static_cast<size_t>(i)];
        add(kKindSolidC, i, e.att, {e.cx, e.cy}, {e.cr, e.he, e.ka, e.sa, e.da, static_cast<double>(e.fl)});
    }
    for (int32_t i = 0; i < g.EntSldEN; ++i) {
        const TJwwEntSldC& e = g.EntSldE[static_cast<size_t>(i)];
        add(kKindSolidE, i, e.att, {e.cx, e.cy}, {e.cr, e.he, e.ka, e.sa, e.da, static_cast<double>(e.fl)});
    }
    for (int32_t i = 0; i < g.EntSldON; ++i) {
        const TJwwEntSldD& e = g.EntSldO[static_cast<size_t>(i)];
        add(kKindSolidO, i, e.att, {e.cx, e.cy}, {e.cr, e.he, e.ka, e.sa, e.da, e.ri});
    }
    for (int32_t i = 0; i < g.EntSldGN; ++i) {
        const TJwwEntSldD& e = g.EntSldG[static_cast<size_t>(i)];
        add(kKindSolidG, i, e.att, {e.cx, e.cy}, {e.cr, e.he, e.ka, e.sa, e.da, e.ri});
    }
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
    TKnownMarks out;
    out.lines.assign(static_cast<size_t>(std::max(store.EntLineN, 0)), false);
    out.circles.assign(static_cast<size_t>(std::max(store.EntCircN, 0)), false);
    out.arcs.assign(static_cast<size_t>(std::max(store.EntArcN, 0)), false);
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
    struct TFound {
        int64_t rank;
        T1pField p;
    };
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
    std::stable_sort(found.begin(), found.end(), [](const TFound& a, const TFound& b) { return a.rank < b.rank; });
    for (const TFound& f : found) out.points.push_back(f.p);
    return out;
}
