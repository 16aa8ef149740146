// The two implementations behind Tolerance.h: x87 long double where it has a
// 64-bit mantissa, and the exact integer emulation everywhere (chosen where
// long double is a plain double, or with M716_EMULATE_EXTENDED). Tests run
// both side by side.
#pragma once

#include <cfloat>

#if LDBL_MANT_DIG == 64
#define M716_HAVE_X87_LONG_DOUBLE 1
namespace m716::tol_x87 {
bool WithinTol10(double a, double b);
bool NearerThanTol10(double a, double b);
bool AtMostTol10(double v);
bool VanishesTol10(double v);
bool BelowLessTol10(double v, double r);
bool ZeroTol8(double a, double b);
bool InRangeTol8(double v, double lo, double hi);
}  // namespace m716::tol_x87
#endif

namespace m716::tol_emulated {
bool WithinTol10(double a, double b);
bool NearerThanTol10(double a, double b);
bool AtMostTol10(double v);
bool VanishesTol10(double v);
bool BelowLessTol10(double v, double r);
bool ZeroTol8(double a, double b);
bool InRangeTol8(double v, double lo, double hi);
}  // namespace m716::tol_emulated
