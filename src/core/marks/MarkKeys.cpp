#include "marks/MarkKeys.h"

#include <cmath>

#include "exchange/FigureKinds.h"
#include "marks/KnownFound.h"
#include "marks/MarkTolerance.h"

namespace {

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

}  // namespace

std::vector<TKey> KeysOf(const TJGdata& g) {
    std::vector<TKey> keys;
    EachKey(g, [&keys](const TKey& key) { keys.push_back(key); });
    return keys;
}

// Every figure of those kinds, kind by kind; a figure with a number that
// is not finite has none.
void EachKey(const TJGdata& g, const std::function<void(const TKey&)>& f) {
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
        f(key);
    });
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
bool SameKey(const TKey& t, const TKey& s, double px, double py) {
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

