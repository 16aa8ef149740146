/*
 * Binds the public tolerance tests at compile time to x87 long double or, without it or under
 * M716_EMULATE_EXTENDED, to the exact integer emulation.
 */
#include "geometry/Tolerance.h"

#include "geometry/ToleranceImplementations.h"

#if defined(M716_HAVE_X87_LONG_DOUBLE) && !defined(M716_EMULATE_EXTENDED)
namespace impl = m716::tol_x87;
#else
namespace impl = m716::tol_emulated;
#endif

bool WithinTol10(double a, double b) { return impl::WithinTol10(a, b); }
bool NearerThanTol10(double a, double b) { return impl::NearerThanTol10(a, b); }
bool AtMostTol10(double v) { return impl::AtMostTol10(v); }
bool VanishesTol10(double v) { return impl::VanishesTol10(v); }
bool BelowLessTol10(double v, double r) { return impl::BelowLessTol10(v, r); }
// Argument order matters: (1e-8, 0) gives about 1.5 and fails, (0, 1e-8) gives about -0.5 and
// passes.
bool ZeroTol8(double a, double b) { return impl::ZeroTol8(a, b); }
// Needs lo <= hi: with lo = 1 and hi = 0 no v passes.
bool InRangeTol8(double v, double lo, double hi) { return impl::InRangeTol8(v, lo, hi); }
