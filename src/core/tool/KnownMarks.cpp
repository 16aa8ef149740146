#include "tool/KnownMarks.h"

#include <algorithm>
#include <cmath>

#include "geometry/EllipseArc.h"
#include "geometry/FigureTolerance.h"
#include "geometry/MyFuncGeometry.h"
#include "tool/MarkPointCells.h"
#include "tool/MarkTolerance.h"

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;
// The corners of a rectangle in the order the job writes its sides.
constexpr int32_t kCorners[4] = {0, 2, 8, 6};

// A recognised mark: its point, and where its first figure stands.
struct TFound {
    int64_t rank;
    T1pField p;
};

bool Dimension(const TJwwEntAttr& a) { return (a.Attr & 4) != 0; }

double Largest(double a, double b, double c, double d) {
    return std::max({std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(d)});
}

// The rectangles among the segments, by a hash of their ends. A mark's
// first figure is its segment of the lowest index: segments stand in the
// order list in array order.
class TRectangles {
public:
    TRectangles(const TJGdata& g, const TMarkForm& f)
        : g_(g), f_(f), n_(g.EntLineN), ends_(LargestOf(g, f), 2 * static_cast<size_t>(std::max(n_, 0))) {
        for (int32_t i = 0; i < n_; ++i) {
            const TJwwEntLine& s = Line(i);
            if (Dimension(s.att)) continue;
            ends_.Add(s.x1, s.y1, i);
            ends_.Add(s.x2, s.y2, i);
        }
        // The corners from the point, placed once: RefCorner is the point
        // plus these (to the last digits, well inside the tolerance).
        for (int k = 0; k < 4; ++k) RefCorner(f.kt, kCorners[k], 0, 0, f.w, f.h, f.an, dx_[k], dy_[k]);
        vx_ = dx_[1] - dx_[0], vy_ = dy_[1] - dy_[0];
    }

    // Every rectangle is found from its side c0-c2, whichever way round
    // that segment runs.
    void Find(std::vector<bool>& part, std::vector<TFound>& found) {
        for (int32_t i = 0; i < n_; ++i) {
            const TJwwEntLine& s = Line(i);
            if (Dimension(s.att)) continue;
            TryFrom(s.x1, s.y1, s.x2, s.y2, part, found);
            TryFrom(s.x2, s.y2, s.x1, s.y1, part, found);
        }
    }

private:
    static double LargestOf(const TJGdata& g, const TMarkForm& f) {
        double m = 0;
        for (int32_t i = 0; i < g.EntLineN; ++i) {
            const TJwwEntLine& s = g.EntLine[static_cast<size_t>(i)];
            const double v = Largest(s.x1, s.y1, s.x2, s.y2);
            if (std::isfinite(v)) m = std::max(m, v);
        }
        // The corners lie within w + h of the point, the point within w + h
        // of an end.
        return m + 2 * (f.w + f.h);
    }

    const TJwwEntLine& Line(int32_t i) const { return g_.EntLine[static_cast<size_t>(i)]; }

    void TryFrom(double ax, double ay, double bx, double by, std::vector<bool>& part, std::vector<TFound>& found) {
        // A quick look at the direction first; the sides are compared below.
        const double tol = 4 * MarkTolerance(Largest(ax, ay, bx, by));
        if (!(std::fabs(bx - ax - vx_) <= tol && std::fabs(by - ay - vy_) <= tol)) return;
        const double px = ax - dx_[0], py = ay - dy_[0];
        double cx[4], cy[4];
        for (int k = 0; k < 4; ++k) cx[k] = px + dx_[k], cy[k] = py + dy_[k];
        // The sides found, a few each (a side drawn twice is one side);
        // more than that, and they are looked up again when marked.
        TSides sides;
        for (int k = 0; k < 4; ++k)
            if (!Side(cx[k], cy[k], cx[(k + 1) % 4], cy[(k + 1) % 4], sides)) return;
        int64_t first = n_;
        for (int32_t j : sides.found) {
            part[static_cast<size_t>(j)] = true;
            first = std::min<int64_t>(first, j);
        }
        if (sides.overflow) {
            for (int k = 0; k < 4; ++k) Side(cx[k], cy[k], cx[(k + 1) % 4], cy[(k + 1) % 4], sides, &part, &first);
        }
        found.push_back(TFound{first, T1pField{px, py, 0}});
    }

    struct TSides {
        std::vector<int32_t> found;
        bool overflow = false;
    };

    // Whether a segment runs from corner A to corner B, either way; every
    // such segment goes to `sides` (up to a few a side), or with `part` is
    // marked and the first one's index kept. A side the job would not write
    // (no length) needs no segment.
    bool Side(double ax, double ay, double bx, double by, TSides& sides, std::vector<bool>* part = nullptr,
              int64_t* first = nullptr) const {
        if (PointsCoincide(ax, ay, bx, by)) return true;
        constexpr int kFew = 4;
        int found = 0;
        ends_.ForNear(ax, ay, [&](int32_t j) {
            const TJwwEntLine& s = Line(j);
            const bool same = (MarkSamePoint(s.x1, s.y1, ax, ay) && MarkSamePoint(s.x2, s.y2, bx, by)) ||
                              (MarkSamePoint(s.x2, s.y2, ax, ay) && MarkSamePoint(s.x1, s.y1, bx, by));
            if (!same) return;
            ++found;
            if (part) {
                (*part)[static_cast<size_t>(j)] = true;
                *first = std::min<int64_t>(*first, j);
            } else if (found <= kFew) {
                sides.found.push_back(j);
            } else {
                sides.overflow = true;
            }
        });
        return found > 0;
    }

    const TJGdata& g_;
    const TMarkForm& f_;
    const int32_t n_;
    TMarkPointCells ends_;
    double dx_[4] = {}, dy_[4] = {};  // the corners from the point, in the order of the sides
    double vx_ = 0, vy_ = 0;    // side c0-c2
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
std::vector<int64_t> Ranks(const TJGdata& g, int32_t kind, int32_t count, int64_t after) {
    std::vector<int64_t> rank(static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < rank.size(); ++i) rank[i] = after + static_cast<int64_t>(i);
    for (int32_t k = 0; k < g.EntN && k < static_cast<int32_t>(g.EntNo.size()); ++k) {
        const TJwwEntNo& e = g.EntNo[static_cast<size_t>(k)];
        if (e.yn == kind && e.no >= 0 && e.no < count) rank[static_cast<size_t>(e.no)] = k;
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
    const std::vector<int64_t> circleRank = Ranks(g, kKindCircle, g.EntCircN, entN);
    const std::vector<int64_t> arcRank = Ranks(g, kKindArc, g.EntArcN, entN + std::max(g.EntCircN, 0));
    for (int32_t i = 0; i < g.EntCircN; ++i) {
        const TJwwEntCircle& c = g.EntCirc[static_cast<size_t>(i)];
        if (Dimension(c.att) || !AllFinite(c.cx, c.cy, c.cr) || RadiusVanishes(c.cr)) continue;
        out.circles[static_cast<size_t>(i)] =
            at(c.cx, c.cy, ShapeOf(c.cr, c.cr, 0), circleRank[static_cast<size_t>(i)]);
    }
    for (int32_t i = 0; i < g.EntArcN; ++i) {
        const TJwwEntArc& a = g.EntArc[static_cast<size_t>(i)];
        TEllipseArc e;
        if (Dimension(a.att) || !MakeEllipseArc(a.cx, a.cy, a.cr, a.he, a.sa, a.ea, a.ka, e) || !e.whole) continue;
        out.arcs[static_cast<size_t>(i)] =
            at(a.cx, a.cy, ShapeOf(a.cr, a.cr * std::fabs(a.he), a.ka), arcRank[static_cast<size_t>(i)]);
    }
}

// The points in the order of their first figures, each once.
std::vector<T1pField> Distinct(std::vector<TFound>& found) {
    std::stable_sort(found.begin(), found.end(), [](const TFound& a, const TFound& b) { return a.rank < b.rank; });
    double largest = 0;
    for (const TFound& x : found) largest = std::max({largest, std::fabs(x.p.x), std::fabs(x.p.y)});
    TMarkPointCells seen(largest, found.size());
    std::vector<T1pField> points;
    for (const TFound& x : found) {
        bool known = false;
        seen.ForNear(x.p.x, x.p.y, [&](int32_t k) {
            const T1pField& q = points[static_cast<size_t>(k)];
            known = known || MarkSamePoint(q.x, q.y, x.p.x, x.p.y);
        });
        if (known) continue;
        seen.Add(x.p.x, x.p.y, static_cast<int32_t>(points.size()));
        points.push_back(x.p);
    }
    return points;
}

}  // namespace

TKnownMarks FindKnownMarks(const TJGdata& store, const TMarkForm& form) {
    TKnownMarks out;
    out.lines.assign(static_cast<size_t>(std::max(store.EntLineN, 0)), false);
    out.circles.assign(static_cast<size_t>(std::max(store.EntCircN, 0)), false);
    out.arcs.assign(static_cast<size_t>(std::max(store.EntArcN, 0)), false);
    // A mark of no width or height is no rectangle and no curve the host draws.
    if (!(form.w > kMarkAbsolute && form.h > kMarkAbsolute && std::isfinite(form.w + form.h + form.an))) return out;
    std::vector<TFound> found;
    if (form.mark == TMark::Circle) FindCircles(store, form, out, found);
    else TRectangles(store, form).Find(out.lines, found);
    out.points = Distinct(found);
    return out;
}

int32_t LargestKnownLabel(const TJGdata& store, const TMarkForm& form, const std::vector<T1pField>& points,
                          const std::u16string& prefix) {
    if (points.empty() || store.EntTextN <= 0) return -1;
    std::vector<T1pField> corners;
    double largest = 0;
    for (const T1pField& p : points) {
        T1pField c;
        LabelCorner(form, p.x, p.y, c.x, c.y);
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) continue;
        largest = std::max({largest, std::fabs(c.x), std::fabs(c.y)});
        corners.push_back(c);
    }
    // Room beyond the largest corner for a text within the tolerance of it.
    TMarkPointCells cells(largest + MarkTolerance(largest) * 4, corners.size());
    for (size_t k = 0; k < corners.size(); ++k) cells.Add(corners[k].x, corners[k].y, static_cast<int32_t>(k));

    int32_t best = -1;
    for (int32_t i = 0; i < store.EntTextN; ++i) {
        const TJwwEntText& t = store.EntText[static_cast<size_t>(i)];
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
        bool placed = false;
        cells.ForNear(t.x1, t.y1, [&](int32_t k) {
            const T1pField& c = corners[static_cast<size_t>(k)];
            placed = placed || MarkSamePoint(c.x, c.y, t.x1, t.y1);
        });
        if (placed) best = no;
    }
    return best;
}
