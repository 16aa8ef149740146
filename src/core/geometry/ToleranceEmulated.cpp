// The tolerance tests with the exact 64-bit-mantissa emulation. Infinities
// and not-a-number behave as in double arithmetic, which decides every test
// the same way the extended format would.
#include <cmath>

#include "geometry/Extended.h"
#include "geometry/ToleranceImplementations.h"

namespace m716::tol_emulated {

namespace {

using extended::Ext;

// 1e-10 and 1e-8 rounded to a 64-bit mantissa.
constexpr Ext kTol10{15845632502852867519u, -97, false};
constexpr Ext kTol8{12379400392853802749u, -90, false};
// The 64-bit differences d with Int(d / kTol8 + 0.5) == 0 (each step
// rounded to 64 bits) are exactly those in [kZeroLow, kZeroHigh]: about
// -1.5e-8 and 0.5e-8.
constexpr Ext kZeroLow{9284550294640352061u, -89, true};
constexpr Ext kZeroHigh{12379400392853802747u, -91, false};

bool Finite(double a) { return std::isfinite(a); }

Ext Diff(double a, double b) { return extended::Sub(extended::FromDouble(a), extended::FromDouble(b)); }

}  // namespace

bool WithinTol10(double a, double b) {
    if (!Finite(a) || !Finite(b)) return std::fabs(b - a) <= 1e-10;
    return extended::Compare(extended::Abs(Diff(b, a)), kTol10) <= 0;
}

bool NearerThanTol10(double a, double b) {
    if (!Finite(a) || !Finite(b)) return std::fabs(b - a) < 1e-10;
    return extended::Compare(extended::Abs(Diff(b, a)), kTol10) < 0;
}

bool AtMostTol10(double v) {
    if (!Finite(v)) return v <= 1e-10;
    return extended::Compare(extended::FromDouble(v), kTol10) <= 0;
}

bool VanishesTol10(double v) {
    if (!Finite(v)) return std::fabs(v) <= 1e-10;
    return extended::Compare(extended::Abs(extended::FromDouble(v)), kTol10) <= 0;
}

bool BelowLessTol10(double v, double r) {
    if (!Finite(v) || !Finite(r)) return v < r - 1e-10;
    Ext limit = extended::Sub(extended::FromDouble(r), kTol10);
    return extended::Compare(extended::FromDouble(v), limit) < 0;
}

bool ZeroTol8(double a, double b) {
    if (!Finite(a) || !Finite(b)) return false;  // an infinite or undefined difference is never zero
    Ext d = Diff(a, b);
    return extended::Compare(d, kZeroLow) >= 0 && extended::Compare(d, kZeroHigh) <= 0;
}

bool InRangeTol8(double v, double lo, double hi) {
    if (!Finite(v) || !Finite(lo) || !Finite(hi)) return lo - 1e-8 <= v && v <= hi + 1e-8;
    Ext x = extended::FromDouble(v);
    Ext low = extended::Sub(extended::FromDouble(lo), kTol8);
    Ext high = extended::Add(extended::FromDouble(hi), kTol8);
    return extended::Compare(low, x) <= 0 && extended::Compare(x, high) <= 0;
}

}  // namespace m716::tol_emulated
