// Numbers with a 64-bit mantissa (the precision of the x87 extended format),
// computed exactly in integers so that every compiler gets the same results,
// including those whose long double is a plain double. Only what the
// tolerance tests need: exact conversion from double, correctly rounded
// addition and subtraction (to nearest, ties to even), exact comparison.
#pragma once

#include <cstdint>

namespace m716::extended {

// Value (-1)^neg x mant x 2^exp; mant has its top bit set, or is 0 for zero.
struct Ext {
    uint64_t mant = 0;
    int exp = 0;
    bool neg = false;
};

// Exact; the double must be finite.
Ext FromDouble(double v);
Ext Add(Ext a, Ext b);
Ext Sub(Ext a, Ext b);
Ext Abs(Ext a);
// -1, 0 or 1; both zeros compare equal.
int Compare(const Ext& a, const Ext& b);

}  // namespace m716::extended
