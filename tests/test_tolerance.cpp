// The 64-bit-mantissa tolerance tests: the boundaries the figure code relies
// on, and the integer emulation (used where long double is a plain double)
// against x87 long double on many values.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>

#include "geometry/Extended.h"
#include "geometry/Tolerance.h"
#include "geometry/ToleranceImplementations.h"

namespace {

// The double nearest to 1e-10 is slightly above the decimal value, so 1e-10 itself falls outside
// the limit while the next double down falls inside. The cases come in such pairs, and a change
// from < to <= or to a 53-bit limit may show up here first.
TEST(Tolerance, Boundaries) {
    EXPECT_FALSE(WithinTol10(0, 1e-10)) << "(0,0) and (1e-10,0) are distinct";
    EXPECT_FALSE(WithinTol10(1e-10, 0));
    EXPECT_TRUE(WithinTol10(0, 0.9e-10));
    EXPECT_FALSE(WithinTol10(0, 1.1e-10));
    EXPECT_TRUE(WithinTol10(0, std::nextafter(1e-10, 0.0)));
    // Doubles near 1000 are about 1.1e-13 apart, so the difference still comes out close enough to
    // 0.9e-10 to stay under the limit.
    EXPECT_TRUE(WithinTol10(1000.0, 1000.0 + 0.9e-10));
    EXPECT_FALSE(NearerThanTol10(0, 1e-10));
    EXPECT_TRUE(NearerThanTol10(0, 5e-11));
    EXPECT_FALSE(AtMostTol10(1e-10)) << "a radius of 1e-10 does not vanish";
    EXPECT_TRUE(AtMostTol10(std::nextafter(1e-10, 0.0)));
    // There is no lower bound here, so any negative radius passes. VanishesTol10 below looks at
    // the magnitude instead and refuses -1e-10.
    EXPECT_TRUE(AtMostTol10(-5));
    EXPECT_TRUE(AtMostTol10(5e-11));
    EXPECT_FALSE(VanishesTol10(-1e-10));
    EXPECT_TRUE(VanishesTol10(-5e-11));
    // True when the first value is below the second by more than the limit, so equal values and a
    // gap just under 1e-10 give false.
    EXPECT_TRUE(BelowLessTol10(0.5, 1.0));
    EXPECT_TRUE(BelowLessTol10(0, 1e-10)) << "the double 1e-10 lies above the limit";
    EXPECT_FALSE(BelowLessTol10(0, std::nextafter(1e-10, 0.0)));
    EXPECT_FALSE(BelowLessTol10(1.0, 1.0));

    // The window for the first value minus the second is lopsided, from about -1.5e-8 to 0.5e-8.
    // So 4.9e-9 and -1.49e-8 count as zero, 5.1e-9 and -1.51e-8 do not, and swapping the arguments
    // can change the answer.
    EXPECT_FALSE(ZeroTol8(1e-8, 0)) << "+1e-8 is not zero";
    EXPECT_TRUE(ZeroTol8(-1e-8, 0)) << "-1e-8 is zero";
    EXPECT_TRUE(ZeroTol8(0, 1e-8));
    EXPECT_TRUE(ZeroTol8(4.9e-9, 0));
    EXPECT_FALSE(ZeroTol8(5.1e-9, 0));
    EXPECT_TRUE(ZeroTol8(-1.49e-8, 0));
    EXPECT_FALSE(ZeroTol8(-1.51e-8, 0));
    EXPECT_TRUE(ZeroTol8(1e300, 1e300));
    // Infinity minus infinity is NaN, which fails the comparison, although the two arguments are
    // equal.
    EXPECT_FALSE(ZeroTol8(INFINITY, INFINITY));
    EXPECT_TRUE(InRangeTol8(10.5e-8 - 1e-7, 0, 10));
    // The range is widened by the tolerance at both ends, so values slightly below 0 or above 10
    // still belong to it.
    EXPECT_TRUE(InRangeTol8(-0.99e-8, 0, 10));
    EXPECT_FALSE(InRangeTol8(-1e-8, 0, 10)) << "the double 1e-8 lies above the limit";
    EXPECT_TRUE(InRangeTol8(10 + 0.5e-8, 0, 10));
    EXPECT_FALSE(InRangeTol8(10 + 2e-8, 0, 10));
    EXPECT_FALSE(InRangeTol8(NAN, 0, 10));
}

#ifdef M716_HAVE_X87_LONG_DOUBLE

using m716::extended::Ext;

// The value is mant times 2 to the power exp, with the sign kept apart. The x87 format has a
// 64-bit mantissa, so the conversion is exact and a mismatch comes from the arithmetic under test.
long double ToLD(const Ext& e) {
    long double v = std::ldexp(static_cast<long double>(e.mant), e.exp);
    return e.neg ? -v : v;
}

Ext RandomExt(std::mt19937_64& rng, int expLo, int expHi) {
    Ext e;
    // The top bit is set so that the mantissa is normalised.
    e.mant = rng() | (uint64_t{1} << 63);
    // Runs of zeros and ones in the low bits make ties and carries common.
    switch (rng() % 4) {
        // The shift is at most 63, so it is defined and the top bit survives. A shift of 4 makes
        // the low bits 0000 here and 1111 in the next case.
        case 0: e.mant &= ~uint64_t{0} << (rng() % 64); break;
        case 1: e.mant |= ~(~uint64_t{0} << (rng() % 64)); break;
        default: break;
    }
    // Both ends are included: -200 to -100 gives 101 exponents.
    e.exp = expLo + static_cast<int>(rng() % static_cast<uint64_t>(expHi - expLo + 1));
    e.neg = rng() & 1;
    return e;
}

TEST(Extended, AddMatchesX87) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 2000000; ++i) {
        Ext a = RandomExt(rng, -200, -100);
        // Exponent gaps from none to past the whole window.
        Ext b = RandomExt(rng, a.exp - 140, a.exp + 3);
        // Equal mantissas cancel completely when the exponents agree too, through Add with
        // opposite signs or Sub with equal ones.
        if (i % 7 == 0) b.mant = a.mant;  // cancellation
        long double want = ToLD(a) + ToLD(b);
        long double got = ToLD(m716::extended::Add(a, b));
        // ASSERT stops at the first mismatch instead of printing up to two million. The == treats
        // +0 and -0 as equal, so the sign of a zero result is not checked.
        ASSERT_EQ(got, want) << " case " << i;
        long double wantSub = ToLD(a) - ToLD(b);
        ASSERT_EQ(ToLD(m716::extended::Sub(a, b)), wantSub) << " case " << i;
        int cmp = ToLD(a) < ToLD(b) ? -1 : (ToLD(a) > ToLD(b) ? 1 : 0);
        ASSERT_EQ(m716::extended::Compare(a, b), cmp) << " case " << i;
    }
}

// Values near the tolerances, in every scale, with sweeps over neighbours.
TEST(Tolerance, EmulationMatchesX87) {
    namespace x = m716::tol_x87;
    namespace e = m716::tol_emulated;
    std::mt19937_64 rng(716);
    // Besides the two tolerances, the list holds both ends of the ZeroTol8 window, 0.5e-8 and
    // -1.5e-8, and 0 for equal values.
    const double limits[] = {1e-10, 1e-8, 0.5e-8, -1.5e-8, -1e-8, 0};
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 1000000; ++i) {
        double a;
        switch (i % 4) {
            case 0: a = 0; break;
            // The powers of ten run from -3 to 8.
            case 1: a = unit(rng) * std::pow(10.0, static_cast<int>(rng() % 12) - 3); break;
            case 2: a = unit(rng) * 1e-9; break;
            default: {
                // Random bits reach every exponent, denormals included. Infinity and NaN are
                // replaced, since adding a limit to them gives no value near it.
                uint64_t bits = rng();
                std::memcpy(&a, &bits, sizeof a);
                if (!std::isfinite(a)) a = 1;
            }
        }
        double t = limits[rng() % std::size(limits)];
        // For a large a the limit is lost in rounding: near 1e8 doubles are about 1.5e-8 apart, so
        // adding 1e-10 leaves b equal to a.
        double b = a + t;
        for (int k = static_cast<int>(rng() % 4); k > 0; --k) b = std::nextafter(b, (rng() & 1) ? INFINITY : -INFINITY);
        // This replaces the stepped value with one off the limit by at most a millionth part of
        // it.
        if (i % 5 == 0) b = a + t * (1 + unit(rng) * 1e-6);
        ASSERT_EQ(x::WithinTol10(a, b), e::WithinTol10(a, b)) << " case " << i;
        ASSERT_EQ(x::NearerThanTol10(a, b), e::NearerThanTol10(a, b)) << " case " << i;
        ASSERT_EQ(x::AtMostTol10(b - a), e::AtMostTol10(b - a)) << " case " << i;
        ASSERT_EQ(x::VanishesTol10(b - a), e::VanishesTol10(b - a)) << " case " << i;
        ASSERT_EQ(x::BelowLessTol10(a, b), e::BelowLessTol10(a, b)) << " case " << i;
        ASSERT_EQ(x::ZeroTol8(a, b), e::ZeroTol8(a, b)) << " case " << i;
        // Both orders are tried because the window is not symmetric about zero.
        ASSERT_EQ(x::ZeroTol8(b, a), e::ZeroTol8(b, a)) << " case " << i;
        // a lies between the bounds, each of which draws its own random distance. The probe v is
        // then put one limit beyond an end, or inside it when the limit is negative.
        double lo = std::fmin(a, a + unit(rng)), hi = std::fmax(a, a + unit(rng));
        double v = (rng() & 1) ? hi + t : lo - t;
        ASSERT_EQ(x::InRangeTol8(v, lo, hi), e::InRangeTol8(v, lo, hi)) << " case " << i;
        ASSERT_EQ(x::InRangeTol8(b, a, a), e::InRangeTol8(b, a, a)) << " case " << i;
    }
}

TEST(Tolerance, EmulationMatchesX87AtEdges) {
    namespace x = m716::tol_x87;
    namespace e = m716::tol_emulated;
    const double specials[] = {0.0, -0.0, 1e-10, -1e-10, 1e-8, -1e-8, 5e-9, -1.5e-8, DBL_MAX, -DBL_MAX,
                               DBL_MIN, 5e-324, -5e-324, INFINITY, -INFINITY, NAN, 1e300, -1e300, 1.0};
    int i = 0;
    for (double a : specials)
        for (double b : specials) {
            // From 0 the neighbours are the smallest denormals, and from infinity they are the
            // largest finite doubles. NaN stays NaN.
            for (double bb : {b, std::nextafter(b, 1.0), std::nextafter(b, -1.0)}) {
                // Counting starts at 1, and each a takes 57 cases (19 values of b, three
                // neighbours each), so case 58 is the first with a = -0.0.
                ++i;
                EXPECT_EQ(x::WithinTol10(a, bb), e::WithinTol10(a, bb)) << " case " << i;
                EXPECT_EQ(x::NearerThanTol10(a, bb), e::NearerThanTol10(a, bb)) << " case " << i;
                EXPECT_EQ(x::AtMostTol10(bb), e::AtMostTol10(bb)) << " case " << i;
                EXPECT_EQ(x::VanishesTol10(bb), e::VanishesTol10(bb)) << " case " << i;
                EXPECT_EQ(x::BelowLessTol10(a, bb), e::BelowLessTol10(a, bb)) << " case " << i;
                EXPECT_EQ(x::ZeroTol8(a, bb), e::ZeroTol8(a, bb)) << " case " << i;
                // With both bounds equal the tolerance alone decides.
                EXPECT_EQ(x::InRangeTol8(a, bb, bb), e::InRangeTol8(a, bb, bb)) << " case " << i;
                EXPECT_EQ(x::InRangeTol8(bb, a, a), e::InRangeTol8(bb, a, a)) << " case " << i;
            }
        }
    // Sweep the 64-bit neighbourhood of the zero-test bounds: differences
    // of a tiny and a ~1e-8 double reach every 64-bit value there.
    for (double edge : {5e-9, -1.5e-8, 1e-10, -1e-10}) {
        // A step of 2^-100 is finer than the 64-bit spacing at each edge. Near 5e-9 that spacing
        // is 2^-91, or 512 steps, so the sweep crosses about five neighbours on each side and also
        // meets the ties halfway between them, such as k = 256.
        for (int k = -3000; k <= 3000; ++k) {
            double tiny = std::ldexp(static_cast<double>(k), -100);
            EXPECT_EQ(x::ZeroTol8(edge, tiny), e::ZeroTol8(edge, tiny)) << " edge " << edge << " k " << k;
            EXPECT_EQ(x::WithinTol10(tiny, edge), e::WithinTol10(tiny, edge)) << " edge " << edge << " k " << k;
            EXPECT_EQ(x::NearerThanTol10(tiny, edge), e::NearerThanTol10(tiny, edge)) << " edge " << edge << " k " << k;
        }
    }
}

#endif

}  // namespace
