// The tolerance tests in x87 long double: every operation rounds to a
// 64-bit mantissa, and the limits 1e-10L and 1e-8L are held at it.
#include "geometry/ToleranceImplementations.h"

#ifdef M716_HAVE_X87_LONG_DOUBLE

namespace m716::tol_x87 {

namespace {
using LD = long double;
LD AbsL(LD v) { return v < 0 ? -v : v; }
}  // namespace

bool WithinTol10(double a, double b) { return AbsL(LD(b) - LD(a)) <= 1e-10L; }
bool NearerThanTol10(double a, double b) { return AbsL(LD(b) - LD(a)) < 1e-10L; }
bool AtMostTol10(double v) { return LD(v) <= 1e-10L; }
bool VanishesTol10(double v) { return AbsL(LD(v)) <= 1e-10L; }
bool BelowLessTol10(double v, double r) {
    LD limit = LD(r) - 1e-10L;
    return LD(v) < limit;
}

// Int(q) == 0 exactly when -1 < q < 1.
bool ZeroTol8(double a, double b) {
    LD d = LD(a) - LD(b);
    LD q = d / 1e-8L;
    q = q + 0.5L;
    return q > -1.0L && q < 1.0L;
}

bool InRangeTol8(double v, double lo, double hi) {
    LD low = LD(lo) - 1e-8L;
    LD high = LD(hi) + 1e-8L;
    return low <= LD(v) && LD(v) <= high;
}

}  // namespace m716::tol_x87

#endif
