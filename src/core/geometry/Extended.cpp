#include "geometry/Extended.h"

#include <bit>
#include <cmath>
#include <utility>

namespace m716::extended {

namespace {

bool MagnitudeLess(const Ext& a, const Ext& b) {
    if (a.mant == 0) return b.mant != 0;
    if (b.mant == 0) return false;
    return a.exp != b.exp ? a.exp < b.exp : a.mant < b.mant;
}

}  // namespace

Ext FromDouble(double v) {
    Ext r;
    if (v == 0) return r;
    int e = 0;
    double f = std::frexp(std::fabs(v), &e);  // 0.5 <= f < 1, 53 bits
    r.mant = static_cast<uint64_t>(std::ldexp(f, 64));
    r.exp = e - 64;
    r.neg = v < 0;
    return r;
}

Ext Abs(Ext a) {
    a.neg = false;
    return a;
}

Ext Sub(Ext a, Ext b) {
    b.neg = !b.neg;
    return Add(a, b);
}

// The smaller operand is aligned into a 128-bit window below the larger one;
// bits shifted out of it only matter as a sticky bit in the lowest place,
// 64 places below the rounding position.
Ext Add(Ext a, Ext b) {
    if (b.mant == 0) return a;
    if (a.mant == 0) return b;
    if (MagnitudeLess(a, b)) std::swap(a, b);
    const int shift = a.exp - b.exp;  // >= 0
    uint64_t ah = a.mant, al = 0, bh = 0, bl = 0;
    if (shift == 0) {
        bh = b.mant;
    } else if (shift < 64) {
        bh = b.mant >> shift;
        bl = b.mant << (64 - shift);
    } else if (shift == 64) {
        bl = b.mant;
    } else if (shift < 128) {
        bl = b.mant >> (shift - 64);
        if (b.mant << (128 - shift)) bl |= 1;
    } else {
        bl = 1;
    }

    Ext r;
    r.neg = a.neg;
    r.exp = a.exp;
    uint64_t rh, rl;
    if (a.neg == b.neg) {
        rl = al + bl;
        rh = ah + bh + (rl < al ? 1 : 0);
        if (rh < ah) {  // carry out: one place right, keep the sticky bit
            uint64_t lost = rl & 1;
            rl = (rl >> 1) | (rh << 63) | lost;
            rh = (rh >> 1) | (uint64_t{1} << 63);
            ++r.exp;
        }
    } else {
        rl = al - bl;
        rh = ah - bh - (al < bl ? 1 : 0);
        if (rh == 0 && rl == 0) return Ext{};
        int z = rh != 0 ? std::countl_zero(rh) : 64 + std::countl_zero(rl);
        if (z >= 64) {
            rh = rl << (z - 64);
            rl = 0;
        } else if (z > 0) {
            rh = (rh << z) | (rl >> (64 - z));
            rl <<= z;
        }
        r.exp -= z;
    }
    // Round to 64 bits: to nearest, ties to even.
    const uint64_t half = uint64_t{1} << 63;
    if (rl > half || (rl == half && (rh & 1))) {
        ++rh;
        if (rh == 0) {
            rh = half;
            ++r.exp;
        }
    }
    r.mant = rh;
    return r;
}

int Compare(const Ext& a, const Ext& b) {
    int sa = a.mant == 0 ? 0 : (a.neg ? -1 : 1);
    int sb = b.mant == 0 ? 0 : (b.neg ? -1 : 1);
    if (sa != sb) return sa < sb ? -1 : 1;
    if (sa == 0) return 0;
    if (a.exp == b.exp && a.mant == b.mant) return 0;
    bool less = MagnitudeLess(a, b);
    return (sa > 0) == less ? -1 : 1;
}

}  // namespace m716::extended
