#include "marks/KnownMarks.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

#include "exchange/TextTable.h"
#include "geometry/EllipseArc.h"
#include "geometry/FigureTolerance.h"
#include "geometry/MyFuncGeometry.h"
#include "marks/KnownFound.h"
#include "marks/KnownSymbols.h"
#include "marks/MarkPointCells.h"
#include "marks/MarkTolerance.h"

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;
// The corners of a rectangle in the order the job writes its sides.
constexpr int32_t kCorners[4] = {0, 2, 8, 6};

// The rectangles among the segments. Every segment that runs as side k of
// the mark (c0-c2, c2-c8, c8-c6, c6-c0, either way round) names the point
// the mark would stand on; a point named by all four sides is a mark. The
// names are sorted by x, runs of the same x by y: the same point comes out
// as a run of neighbours (a mark's sides meet next to each other in
// memory, not scattered over a hash table: that was three times slower).
class TRectangles {
public:
    TRectangles(const TJGdata& g, const TMarkForm& f, const std::vector<bool>& table)
        : g_(g), n_(std::max(g.EntLineN, 0)), w_(f.w), h_(f.h), table_(table) {
        // The corners from the point, placed once: RefCorner is the point
        // plus these (to the last digits, well inside the tolerance).
        for (int k = 0; k < 4; ++k) RefCorner(f.kt, kCorners[k], 0, 0, f.w, f.h, f.an, dx_[k], dy_[k]);
    }

    void Find(std::vector<bool>& part, std::vector<TFound>& found) {
        // A side of a mark names two points: its own mark's, and read the
        // other way round that of the mark beside it (opposite sides run
        // alike).
        std::vector<TName> names;
        names.reserve(2 * static_cast<size_t>(n_));
        for (int32_t j = 0; j < n_; ++j) {
            const TJwwEntLine& s = g_.EntLine[static_cast<size_t>(j)];
            if (DimensionPart(s.att) || table_[static_cast<size_t>(j)] || !AllFinite(s.x1, s.y1, s.x2, s.y2)) continue;
            // Only a segment as long as a side can be one (its ends may each
            // be a tolerance off).
            const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
            const double off = 4 * MarkTolerance(std::max({std::fabs(s.x1), std::fabs(s.y1), std::fabs(s.x2),
                                                           std::fabs(s.y2), w_, h_}));
            if (!(std::fabs(length - w_) <= off) && !(std::fabs(length - h_) <= off)) continue;
            for (int8_t k = 0; k < 4; ++k) {
                Name(s.x1, s.y1, s.x2, s.y2, k, j, names);
                Name(s.x2, s.y2, s.x1, s.y1, k, j, names);
            }
        }
        std::sort(names.begin(), names.end(), [](const TName& a, const TName& b) { return a.x < b.x; });
        for (size_t col = 0; col < names.size();) {
            const size_t end = RunEnd(names, col, &TName::x);
            std::sort(names.begin() + static_cast<std::ptrdiff_t>(col), names.begin() + static_cast<std::ptrdiff_t>(end),
                      [](const TName& a, const TName& b) { return a.y < b.y; });
            for (size_t at = col; at < end;) {
                const size_t stop = RunEnd(names, at, &TName::y, end);
                Mark(names, at, stop, part, found);
                at = stop;
            }
            col = end;
        }
    }

private:
    // A segment read as side k of the mark on (x, y).
    struct TName {
        double x, y;
        int32_t j;
        int8_t k;
    };

    // Whether a-b runs as side k (corner k to corner k + 1) of some mark:
    // then that mark's point.
    void Name(double ax, double ay, double bx, double by, int8_t k, int32_t j, std::vector<TName>& names) const {
        const int next = (k + 1) % 4;
        const double px = ax - dx_[k], py = ay - dy_[k];
        if (!MarkSamePoint(bx - dx_[next], by - dy_[next], px, py)) return;
        names.push_back(TName{px, py, j, k});
    }

    // The end of the run from `from` whose coordinate steps by no more than
    // the tolerance from name to name.
    static size_t RunEnd(const std::vector<TName>& names, size_t from, double TName::*c, size_t end = SIZE_MAX) {
        end = std::min(end, names.size());
        size_t k = from + 1;
        while (k < end && MarkNear(names[k - 1].*c, names[k].*c)) ++k;
        return k;
    }

    // Names of one point (a run in x and y): a mark when every side is
    // there. Every segment among them belongs to it, duplicates too.
    void Mark(const std::vector<TName>& names, size_t from, size_t to, std::vector<bool>& part,
              std::vector<TFound>& found) const {
        const TName& p = names[from];
        unsigned sides = 0;
        for (size_t k = from; k < to; ++k)
            if (MarkSamePoint(names[k].x, names[k].y, p.x, p.y)) sides |= 1u << names[k].k;
        if (sides != 15u) return;
        int64_t first = n_;
        for (size_t k = from; k < to; ++k) {
            if (!MarkSamePoint(names[k].x, names[k].y, p.x, p.y)) continue;
            part[static_cast<size_t>(names[k].j)] = true;
            first = std::min<int64_t>(first, names[k].j);
        }
        found.push_back(TFound{first, T1pField{p.x, p.y, 0}});
    }

    const TJGdata& g_;
    const int32_t n_;
    const double w_, h_;
    const std::vector<bool>& table_;  // the coordinate tables' segments
    double dx_[4] = {}, dy_[4] = {};  // the corners from the point, in the order of the sides
};

// Semi-axes a >= b and the tilt of a, in degrees.
struct TShape {
    double a, b, tilt;
};

TShape ShapeOf(double r1, double r2, double tilt) {
    return r2 > r1 ? TShape{r2, r1, tilt + 90} : TShape{r1, r2, tilt};
}

// The same curve: the same semi-axes and, unless it is a circle, the same
// tilt up to a half turn (measured by how far the tilt moves the curve).
bool SameShape(const TShape& s, const TShape& t) {
    if (!MarkNear(s.a, t.a) || !MarkNear(s.b, t.b)) return false;
    if (MarkNear(t.a, t.b)) return true;
    const double d = std::remainder(s.tilt - t.tilt, 180.0) * kDeg;
    return std::fabs(d) * (t.a - t.b) <= MarkTolerance(t.a);
}

// Order-list places of the circles and arcs; those missing from the list
// come after it.
std::vector<int64_t> Ranks(const TOrderPlaces& places, int32_t kind, int32_t count, int64_t after) {
    std::vector<int64_t> rank(static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < rank.size(); ++i) {
        const int64_t k = places.At(kind, static_cast<int32_t>(i));
        rank[i] = k >= 0 ? k : after + static_cast<int64_t>(i);
    }
    return rank;
}

void FindCircles(const TJGdata& g, const TMarkForm& f, TKnownMarks& out, std::vector<TFound>& found) {
    // The figure the job writes: S_Circle(w / 2), or S_Arc with flatness h / w.
    const double r = f.w / 2, he = f.w == f.h ? 1.0 : f.h / f.w;
    const TShape mark = ShapeOf(r, r * he, f.w == f.h ? 0.0 : f.an);
    double d4x, d4y;
    RefCorner(f.kt, 4, 0, 0, f.w, f.h, f.an, d4x, d4y);
    auto at = [&](double cx, double cy, const TShape& shape, int64_t rank) {
        if (!SameShape(shape, mark)) return false;
        const double px = cx - d4x, py = cy - d4y;
        double jx, jy;
        RefCorner(f.kt, 4, px, py, f.w, f.h, f.an, jx, jy);
        if (!MarkSamePoint(jx, jy, cx, cy)) return false;
        found.push_back(TFound{rank, T1pField{px, py, 0}});
        return true;
    };
    const int64_t entN = std::max(g.EntN, 0);
    const TOrderPlaces places(g);
    const std::vector<int64_t> circleRank = Ranks(places, kKindCircle, g.EntCircN, entN);
    const std::vector<int64_t> arcRank = Ranks(places, kKindArc, g.EntArcN, entN + std::max(g.EntCircN, 0));
    for (int32_t i = 0; i < g.EntCircN; ++i) {
        const TJwwEntCircle& c = g.EntCirc[static_cast<size_t>(i)];
        if (DimensionPart(c.att) || !AllFinite(c.cx, c.cy, c.cr) || RadiusVanishes(c.cr)) continue;
        out.circles[static_cast<size_t>(i)] =
            at(c.cx, c.cy, ShapeOf(c.cr, c.cr, 0), circleRank[static_cast<size_t>(i)]);
    }
    for (int32_t i = 0; i < g.EntArcN; ++i) {
        const TJwwEntArc& a = g.EntArc[static_cast<size_t>(i)];
        TEllipseArc e;
        if (DimensionPart(a.att) || !MakeEllipseArc(a.cx, a.cy, a.cr, a.he, a.sa, a.ea, a.ka, e) || !e.whole) continue;
        out.arcs[static_cast<size_t>(i)] =
            at(a.cx, a.cy, ShapeOf(a.cr, a.cr * std::fabs(a.he), a.ka), arcRank[static_cast<size_t>(i)]);
    }
}

// The points in the order of their first figures, each once (`distinct`:
// they are already).
std::vector<T1pField> Distinct(std::vector<TFound>& found, bool distinct) {
    std::vector<T1pField> points = InFoundOrder(found);
    if (distinct) return points;
    double largest = 0;
    for (const T1pField& p : points) largest = std::max({largest, std::fabs(p.x), std::fabs(p.y)});
    TMarkPointSet seen(largest, points.size());
    for (const T1pField& p : points)
        if (!seen.Contains(p.x, p.y)) seen.Add(p.x, p.y);
    return seen.Points();
}

}  // namespace

const std::vector<std::u16string>& PointTableHeader() {
    static const std::vector<std::u16string> header{u"番号", u"X", u"Y"};
    return header;
}

namespace {
TKnownMarks FindMarks(const TJGdata& store, const TMarkForm& form, const std::vector<bool>& table) {
    TKnownMarks out = NoKnownMarks(store);
    // A mark of no width or height is no rectangle and no curve the host draws.
    if (!(form.w > kMarkAbsolute && form.h > kMarkAbsolute && std::isfinite(form.w + form.h + form.an))) return out;
    if (form.mark == TMark::Symbol) return FindKnownSymbols(store, form);
    std::vector<TFound> found;
    if (form.mark == TMark::Circle) FindCircles(store, form, out, found);
    else TRectangles(store, form, table).Find(out.lines, found);
    // The rectangles come one a point: the names of a point are one run.
    out.points = Distinct(found, form.mark != TMark::Circle);
    return out;
}
}  // namespace

TKnownMarks FindKnownMarks(const TJGdata& store, const TMarkForm& form) {
    TDrawnTables tables = FindDrawnTables(store, PointTableHeader());
    TKnownMarks out = FindMarks(store, form, tables.lines);
    out.lines.resize(tables.lines.size(), false);
    for (size_t j = 0; j < tables.lines.size(); ++j)
        if (tables.lines[j]) out.lines[j] = true;
    out.tableTexts = std::move(tables.texts);
    return out;
}

int32_t LargestKnownLabel(const TJGdata& store, const TMarkForm& form, const std::vector<T1pField>& points,
                          const std::u16string& prefix, const std::vector<bool>& tableTexts,
                          const std::vector<double>* angles) {
    if (points.empty() || store.EntTextN <= 0) return -1;
    std::vector<T1pField> corners;
    TMarkForm at = form;
    for (size_t k = 0; k < points.size(); ++k) {
        const T1pField& p = points[k];
        if (angles && k < angles->size()) at.an = (*angles)[k];
        T1pField c;
        LabelCorner(at, p.x, p.y, c.x, c.y);
        if (std::isfinite(c.x) && std::isfinite(c.y)) corners.push_back(c);
    }
    const TMarkPointSet labelCorners(corners);

    int32_t best = -1;
    for (int32_t i = 0; i < store.EntTextN; ++i) {
        const TJwwEntText& t = store.EntText[static_cast<size_t>(i)];
        if (static_cast<size_t>(i) < tableTexts.size() && tableTexts[static_cast<size_t>(i)]) continue;
        const std::u16string& s = t.st;
        const size_t digits = s.size() - std::min(s.size(), prefix.size());
        if (s.size() <= prefix.size() || digits > 9 || s.compare(0, prefix.size(), prefix) != 0) continue;
        int32_t no = 0;
        bool number = true;
        for (size_t k = prefix.size(); k < s.size() && number; ++k) {
            number = s[k] >= u'0' && s[k] <= u'9';
            no = no * 10 + (s[k] - u'0');
        }
        if (!number || no <= best) continue;
        if (labelCorners.Contains(t.x1, t.y1)) best = no;
    }
    return best;
}
