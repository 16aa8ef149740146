#include "job/FollowingMarks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "exchange/TextTable.h"
#include "marks/MarkKeyCells.h"
#include "marks/MarkKeys.h"
#include "marks/MarkTolerance.h"

namespace {

// The sizes a turn leaves alone: a segment's length, a curve's semi-axes
// (smaller first).
int Sizes(const TKey& k, double (&out)[2]) {
    if (k.kind == kKindLine) {
        out[0] = std::hypot(k.p[2] - k.p[0], k.p[3] - k.p[1]);
        return 1;
    }
    if (k.kind == kKindCircle) {
        out[0] = k.s[0];
        return 1;
    }
    if (k.kind == kKindArc) {
        const double a = std::fabs(k.s[0]), b = std::fabs(k.s[0] * k.s[3]);
        out[0] = std::min(a, b);
        out[1] = std::max(a, b);
        return 2;
    }
    return 0;
}

double Magnitude(const TKey& k) {
    double m = 0;
    for (int j = 0; j < 2 * k.np; ++j) m = std::max(m, std::fabs(k.p[j]));
    return m;
}

// What a turn leaves alone of a figure, with the largest of its
// coordinates (for the tolerance): found once a figure.
struct TShape {
    int32_t kind = 0;
    double size[2] = {};
    int n = 0;
    double magnitude = 0;
    const std::u16string* text = nullptr;
};

TShape ShapeOf(const TKey& k) {
    TShape s{k.kind, {}, 0, Magnitude(k), k.text};
    s.n = Sizes(k, s.size);
    return s;
}

// Whether every figure is alike to both or to neither.
bool Same(const TShape& a, const TShape& b) {
    return a.kind == b.kind && a.n == b.n && a.size[0] == b.size[0] && a.size[1] == b.size[1] &&
           a.magnitude == b.magnitude && (a.text ? b.text && *a.text == *b.text : !b.text);
}

// Whether store figure `s` could be template figure `t` turned and moved.
bool Alike(const TShape& t, const TShape& s) {
    if (t.kind != s.kind) return false;
    if (t.text) return s.text && *t.text == *s.text;
    const double tol = 16 * MarkTolerance(std::max(s.magnitude, t.magnitude));
    for (int k = 0; k < t.n; ++k)
        if (!(std::fabs(t.size[k] - s.size[k]) <= tol)) return false;
    return true;
}

// Degrees into [0, 360).
double Turn(double deg) {
    double c = std::fmod(deg, 360.0);
    if (c < 0) c += 360.0;
    return c < 360.0 ? c + 0.0 : 0.0;
}

// The mark's figures at the origin for one angle, read back once.
struct TTemplate {
    std::unique_ptr<TJGdata> written = std::make_unique<TJGdata>();
    std::vector<TKey> keys;
};

}  // namespace

namespace {

// The marks among the figures but the segments of `table`, which take no
// part.
TKnownMarks FollowingMarks(const TJGdata& store, const TMarkForm& form, const TPointSearch& search,
                           const std::vector<bool>& table) {
    TKnownMarks out;
    out.lines.assign(static_cast<size_t>(std::max(store.EntLineN, 0)), false);
    out.circles.assign(static_cast<size_t>(std::max(store.EntCircN, 0)), false);
    out.arcs.assign(static_cast<size_t>(std::max(store.EntArcN, 0)), false);
    if (!(form.w > kMarkAbsolute && form.h > kMarkAbsolute && std::isfinite(form.w + form.h))) return out;
    if (form.mark == TMark::Symbol && !(form.symbol && form.symbol->figures)) return out;

    std::map<double, TTemplate> templates;
    auto templateAt = [&](double an) -> const std::vector<TKey>& {
        auto [it, added] = templates.try_emplace(an);
        if (added) {
            TMarkForm at = form;
            at.an = an;
            it->second.keys = TemplateKeys(at, *it->second.written);
        }
        return it->second.keys;
    };
    const std::vector<TKey>& upright = templateAt(0);
    if (upright.empty()) return out;

    // The figures that could be parts of a mark; none, and there is no mark
    // (a first run costs no more than this pass).
    std::vector<TShape> shapes;  // each once: a square's four sides are one
    for (const TKey& t : upright) {
        const TShape shape = ShapeOf(t);
        if (std::none_of(shapes.begin(), shapes.end(), [&shape](const TShape& s) { return Same(s, shape); }))
            shapes.push_back(shape);
    }
    std::vector<TKey> parts;
    TKnownMarks shaped = out;
    for (size_t j = 0; j < table.size() && j < shaped.lines.size(); ++j) shaped.lines[j] = table[j];
    EachKey(store, [&](const TKey& k) {
        if (k.kind == kKindLine && static_cast<size_t>(k.index) < table.size() && table[static_cast<size_t>(k.index)])
            return;
        const TShape shape = ShapeOf(k);
        if (!std::any_of(shapes.begin(), shapes.end(), [&shape](const TShape& t) { return Alike(t, shape); })) return;
        parts.push_back(k);
        const size_t i = static_cast<size_t>(k.index);
        if (k.kind == kKindLine) shaped.lines[i] = true;
        if (k.kind == kKindCircle) shaped.circles[i] = true;
        if (k.kind == kKindArc) shaped.arcs[i] = true;
    });
    if (parts.empty()) return out;

    // The points and their directions among the other figures.
    const TFoundPoints found =
        FindJobPoints(store, TPointSearch{search.points, search.curves, true}, shaped, [](const std::u16string&) {});

    const TMarkKeyCells cells(parts, 0);
    // The parts that are template figure `t` at p, each once (by index in `parts`).
    auto each = [&](const TKey& t, double px, double py, auto&& f) { cells.ForEachAt(t, px, py, f); };
    struct TFound {
        int64_t rank;
        T1pField p;
        double an;
    };
    std::vector<TFound> marks;
    // By part: the points whose mark at the angle they choose it is part of.
    std::vector<std::vector<int32_t>> claimed(parts.size());
    // Whether the mark turned by `an` stands at point k; with `other`, only
    // when it is not all the figures of one other point's mark at the angle
    // that point chooses (where a mark's corner is the next point, the next
    // point's mark turned by a half turn would be the same figures).
    auto markAt = [&](size_t k, double an, bool other, TFound& mark) {
        const T1pField& p = found.points[k];
        const std::vector<TKey>& tmpl = templateAt(an);
        if (tmpl.empty()) return false;
        std::vector<int32_t> owners, those;
        for (size_t t = 0; t < tmpl.size(); ++t) {
            bool there = false;
            those.clear();
            each(tmpl[t], p.x, p.y, [&](size_t i) {
                there = true;
                those.insert(those.end(), claimed[i].begin(), claimed[i].end());
            });
            if (!there) return false;
            if (t == 0) owners = those;
            else std::erase_if(owners, [&](int32_t q) { return std::find(those.begin(), those.end(), q) == those.end(); });
        }
        if (other && !owners.empty()) return false;
        for (const TKey& t : tmpl)
            each(t, p.x, p.y, [&](size_t i) {
                const TKey& s = parts[i];
                mark.rank = std::min(mark.rank, s.rank);
                if (!other) claimed[i].push_back(static_cast<int32_t>(k));
                const size_t j = static_cast<size_t>(s.index);
                if (s.kind == kKindLine) out.lines[j] = true;
                if (s.kind == kKindCircle) out.circles[j] = true;
                if (s.kind == kKindArc) out.arcs[j] = true;
            });
        return true;
    };
    std::vector<char> marked(found.points.size(), 0);
    std::vector<TFound> at(found.points.size(), TFound{INT64_MAX, {}, 0});
    // First at the angle the entry chooses, then at the others the figures give.
    for (size_t k = 0; k < found.points.size(); ++k) {
        at[k].p = found.points[k];
        at[k].an = found.AngleAt(k, form.an);
        marked[k] = markAt(k, at[k].an, false, at[k]);
    }
    for (size_t k = 0; k < found.points.size(); ++k) {
        if (marked[k]) continue;
        for (int32_t d = found.directionStart[k]; d < found.directionStart[k + 1] && !marked[k]; ++d)
            for (const double an : {Turn(found.directions[static_cast<size_t>(d)]),
                                    Turn(found.directions[static_cast<size_t>(d)] + 180)}) {
                if (an == at[k].an || !markAt(k, an, true, at[k])) continue;
                at[k].an = an;
                marked[k] = 1;
                break;
            }
    }
    for (size_t k = 0; k < at.size(); ++k)
        if (marked[k]) marks.push_back(at[k]);
    std::stable_sort(marks.begin(), marks.end(), [](const TFound& a, const TFound& b) { return a.rank < b.rank; });
    for (const TFound& m : marks) {
        out.points.push_back(m.p);
        out.angles.push_back(m.an);
    }
    return out;
}

}  // namespace

TKnownMarks FindFollowingMarks(const TJGdata& store, const TMarkForm& form, const TPointSearch& search) {
    TDrawnTables tables = FindDrawnTables(store, PointTableHeader());
    TKnownMarks out = FollowingMarks(store, form, search, tables.lines);
    for (size_t j = 0; j < tables.lines.size() && j < out.lines.size(); ++j)
        if (tables.lines[j]) out.lines[j] = true;
    out.tableTexts = std::move(tables.texts);
    return out;
}
