// FindDrawnTables: the tables BufferTextTable drew, found again from their
// header text and their frame's top-left corner.
#include <algorithm>
#include <cmath>

#include "exchange/TextTable.h"

namespace {
// The file's 15 digits: coordinates that were one number when drawn agree
// to about that, relative to their size.
double Tol(double a, double b = 0) {
    return 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

bool Finite(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// A horizontal segment by its left end, a vertical one by its top end.
struct TSide {
    double x, y, length;
};

// The sides sorted by `key`, found again within a tolerance.
class TSides {
public:
    explicit TSides(double (*key)(const TSide&)) : key_(key) {}
    void Add(const TSide& s) { sides_.push_back(s); }
    void Sort() {
        std::sort(sides_.begin(), sides_.end(), [this](const TSide& a, const TSide& b) { return key_(a) < key_(b); });
    }
    // Every side whose key lies within `tol` of k.
    template <class Fn>
    void Near(double k, double tol, Fn each) const {
        auto it = std::lower_bound(sides_.begin(), sides_.end(), k - tol,
                                   [this](const TSide& s, double v) { return key_(s) < v; });
        for (; it != sides_.end() && key_(*it) <= k + tol; ++it) each(*it);
    }

private:
    double (*key_)(const TSide&);
    std::vector<TSide> sides_;
};

// A text's start point, and its place in the store.
struct TAt {
    double x, y;
    int32_t i;
};
}  // namespace

TDrawnTables FindDrawnTables(const TJGdata& g, const std::vector<std::u16string>& header) {
    TDrawnTables out;
    const size_t lineN = static_cast<size_t>(std::max(g.EntLineN, 0));
    const size_t textN = static_cast<size_t>(std::max(g.EntTextN, 0));
    out.lines.assign(lineN, false);
    out.texts.assign(textN, false);
    if (header.empty() || textN == 0 || lineN == 0) return out;

    // The top-left corner lies on the ray from the header text's start
    // point through (-1, 3): H/2 to the left, 3H/2 up; so y + 3x is the
    // same for both.
    TSides tops([](const TSide& s) { return s.y + 3 * s.x; });
    TSides lefts([](const TSide& s) { return s.x; });
    for (size_t j = 0; j < lineN; ++j) {
        const TJwwEntLine& s = g.EntLine[j];
        if (!Finite(s.x1, s.y1, s.x2, s.y2)) continue;
        const double tol = Tol(std::max(std::fabs(s.x1), std::fabs(s.x2)), std::max(std::fabs(s.y1), std::fabs(s.y2)));
        if (std::fabs(s.y1 - s.y2) <= tol && std::fabs(s.x1 - s.x2) > tol)
            tops.Add({std::min(s.x1, s.x2), s.y1, std::fabs(s.x1 - s.x2)});
        else if (std::fabs(s.x1 - s.x2) <= tol && std::fabs(s.y1 - s.y2) > tol)
            lefts.Add({s.x1, std::max(s.y1, s.y2), std::fabs(s.y1 - s.y2)});
    }
    tops.Sort();
    lefts.Sort();

    // The texts by base line, then from left to right.
    std::vector<TAt> texts;
    texts.reserve(textN);
    for (size_t i = 0; i < textN; ++i) {
        const TJwwEntText& t = g.EntText[i];
        if (std::isfinite(t.x1) && std::isfinite(t.y1)) texts.push_back({t.x1, t.y1, static_cast<int32_t>(i)});
    }
    std::sort(texts.begin(), texts.end(), [](const TAt& a, const TAt& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    // Whether a text reading `m` starts on base line y between x0 and x1.
    auto textOn = [&](const std::u16string& m, double y, double x0, double x1) {
        const double tol = Tol(y, std::max(std::fabs(x0), std::fabs(x1)));
        auto it = std::lower_bound(texts.begin(), texts.end(), y - tol, [](const TAt& a, double v) { return a.y < v; });
        for (; it != texts.end() && it->y <= y + tol; ++it)
            if (it->x > x0 && it->x < x1 && g.EntText[static_cast<size_t>(it->i)].st == m) return true;
        return false;
    };

    struct TFrame {
        TExtent box;
        double pad;
    };
    std::vector<TFrame> frames;
    for (const TAt& h : texts) {
        if (g.EntText[static_cast<size_t>(h.i)].st != header[0]) continue;
        const double tol = Tol(h.x, h.y);
        // The nearest corner on the ray with a frame's top and left side.
        bool found = false;
        TExtent best{};
        double bestPad = HUGE_VAL;
        tops.Near(h.y + 3 * h.x, 4 * tol, [&](const TSide& top) {
            const double pad = h.x - top.x;
            if (!(pad > tol) || std::fabs((top.y - h.y) - 3 * pad) > 4 * tol || pad >= bestPad) return;
            if (!(top.x + top.length > h.x)) return;
            lefts.Near(top.x, tol, [&](const TSide& left) {
                if (std::fabs(left.y - top.y) > tol || left.length < 4 * pad - tol) return;
                const TExtent box{top.x, top.y - left.length, top.x + top.length, top.y};
                for (size_t k = 1; k < header.size(); ++k)
                    if (!textOn(header[k], h.y, box.x0, box.x1)) return;
                best = box;
                bestPad = pad;
                found = true;
            });
        });
        if (found) frames.push_back({best, bestPad});
    }
    out.tables = static_cast<int32_t>(frames.size());
    if (frames.empty()) return out;

    // The table's lines run across its frame from side to side, or from
    // top to bottom; its texts stand on the base lines of its rows (H/2
    // above the bottom of a row 2H high).
    auto near = [](double a, double b, double tol) { return std::fabs(a - b) <= tol; };
    auto between = [](double v, double lo, double hi, double tol) { return v >= lo - tol && v <= hi + tol; };
    auto tableLine = [&](const TExtent& b, const TJwwEntLine& s, double tol) {
        const double x0 = std::min(s.x1, s.x2), x1 = std::max(s.x1, s.x2);
        const double y0 = std::min(s.y1, s.y2), y1 = std::max(s.y1, s.y2);
        if (near(y0, y1, tol)) return near(x0, b.x0, tol) && near(x1, b.x1, tol) && between(y0, b.y0, b.y1, tol);
        return near(x0, x1, tol) && near(y0, b.y0, tol) && near(y1, b.y1, tol) && between(x0, b.x0, b.x1, tol);
    };
    auto tableText = [&](const TFrame& f, double x, double y, double tol) {
        if (!between(x, f.box.x0, f.box.x1, tol) || !between(y, f.box.y0, f.box.y1, tol)) return false;
        const double rows = (f.box.y1 - y + f.pad) / (4 * f.pad);
        return std::fabs(rows - std::round(rows)) * 4 * f.pad <= 4 * tol;
    };
    std::sort(frames.begin(), frames.end(), [](const TFrame& a, const TFrame& b) { return a.box.x0 < b.box.x0; });
    std::vector<size_t> byX(lineN);
    for (size_t j = 0; j < lineN; ++j) byX[j] = j;
    auto minX = [&](size_t j) {
        const TJwwEntLine& s = g.EntLine[j];
        return std::isnan(s.x1) || std::isnan(s.x2) ? HUGE_VAL : std::min(s.x1, s.x2);
    };
    std::sort(byX.begin(), byX.end(), [&](size_t a, size_t b) { return minX(a) < minX(b); });
    std::vector<TAt> textsByX = texts;
    std::sort(textsByX.begin(), textsByX.end(), [](const TAt& a, const TAt& b) { return a.x < b.x; });
    for (const TFrame& f : frames) {
        const TExtent& b = f.box;
        const double tol = Tol(std::max(std::fabs(b.x0), std::fabs(b.x1)), std::max(std::fabs(b.y0), std::fabs(b.y1)));
        auto j = std::lower_bound(byX.begin(), byX.end(), b.x0 - tol, [&](size_t k, double v) { return minX(k) < v; });
        for (; j != byX.end() && minX(*j) <= b.x1 + tol; ++j) {
            const TJwwEntLine& s = g.EntLine[*j];
            if (tableLine(b, s, tol)) out.lines[*j] = true;
        }
        auto t = std::lower_bound(textsByX.begin(), textsByX.end(), b.x0 - tol,
                                  [](const TAt& a, double v) { return a.x < v; });
        for (; t != textsByX.end() && t->x <= b.x1 + tol; ++t)
            if (tableText(f, t->x, t->y, tol)) out.texts[static_cast<size_t>(t->i)] = true;
    }
    return out;
}
