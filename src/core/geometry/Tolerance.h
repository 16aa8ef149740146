// The tolerance tests of the tool. They are made at the precision of a
// 64-bit mantissa against limits held at that precision: 1e-10 so held lies
// a little below the double nearest to 1e-10, so a difference of exactly
// that double (the points (0, 0) and (1e-10, 0)) is outside the tolerance.
// The differences are taken at that precision too, not as doubles.
#pragma once

// |b - a| <= 1e-10: the same point on one axis (SamePoint, the mark job).
bool WithinTol10(double a, double b);
// |b - a| < 1e-10, strictly: points that coincide for the figure commands.
bool NearerThanTol10(double a, double b);
// v <= 1e-10: a vanishing radius (negative radii vanish too); !AtMostTol10(v) is "v > 1e-10".
bool AtMostTol10(double v);
// |v| <= 1e-10: a vanishing height, factor or direction component.
bool VanishesTol10(double v);
// v < r - 1e-10: an inner radius that leaves room inside the outer one.
bool BelowLessTol10(double v, double r);

// Int((a - b) / 1e-8 + 0.5) == 0, Int cutting towards zero: the zero test of
// LineCross, true for -1.5e-8 < a - b < 0.5e-8 (+1e-8 is not zero, -1e-8 is).
bool ZeroTol8(double a, double b);
// lo - 1e-8 <= v <= hi + 1e-8, bounds included: the range test of LineCross.
bool InRangeTol8(double v, double lo, double hi);
