// The only conversions between numbers and text. Their syntax and format are
// part of the exchange and settings files, so nothing here depends on the
// locale: std::from_chars / std::to_chars only.
#include "helpers/MyFunc.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

std::u16string Widen(const char* b, const char* e) { return std::u16string(b, e); }

// First 16 significant decimal digits of a > 0 (finite), cut (not rounded)
// from its exact binary value, as one integer of exactly 16 digits, and E
// with a == 0.d1d2... x 10^E.
struct Digits16 {
    uint64_t n;
    int exp10;
};

// The first 16 characters of `digits` (all '0'..'9') as an integer.
uint64_t DigitsValue(const char* digits) {
    uint64_t n = 0;
    for (int i = 0; i < 16; ++i) n = n * 10 + static_cast<uint64_t>(digits[i] - '0');
    return n;
}

// Exact expansion: a double M x 2^-k has exactly k decimals, so the fixed
// format with k digits involves no rounding at all.
Digits16 ExactDigits(double a) {
    int e2 = 0;
    double f = std::frexp(a, &e2);  // a = f x 2^e2, 0.5 <= f < 1
    auto mant = static_cast<uint64_t>(std::ldexp(f, 53));
    int tz = 0;
    while ((mant & 1u) == 0) {
        mant >>= 1;
        ++tz;
    }
    int k = 53 - e2 - tz;
    if (k < 0) k = 0;
    char buf[1500];  // 309 integer digits + "." + 1074 decimals at most
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, k);
    const char* end = r.ptr;
    const char* dot = std::find(static_cast<const char*>(buf), end, '.');
    const char* p = buf;
    while (*p == '0' || *p == '.') ++p;  // a > 0: a non-zero digit follows
    Digits16 out{};
    out.exp10 = p < dot ? static_cast<int>(dot - p) : -static_cast<int>(p - dot - 1);
    char d[16];
    int n = 0;
    for (; p != end && n < 16; ++p)
        if (*p != '.') d[n++] = *p;
    for (; n < 16; ++n) d[n] = '0';
    out.n = DigitsValue(d);
    return out;
}

// 64 x 64 -> 128-bit product.
void Mul64(uint64_t a, uint64_t b, uint64_t& hi, uint64_t& lo) {
#ifdef __SIZEOF_INT128__
    __extension__ typedef unsigned __int128 U128;
    const U128 p = static_cast<U128>(a) * b;
    hi = static_cast<uint64_t>(p >> 64);
    lo = static_cast<uint64_t>(p);
#else
    const uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32, b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const uint64_t mid = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    lo = (mid << 32) | (p00 & 0xFFFFFFFFu);
    hi = p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32);
#endif
}

constexpr uint64_t kPow10[20] = {1u,
                                 10u,
                                 100u,
                                 1000u,
                                 10000u,
                                 100000u,
                                 1000000u,
                                 10000000u,
                                 100000000u,
                                 1000000000u,
                                 10000000000u,
                                 100000000000u,
                                 1000000000000u,
                                 10000000000000u,
                                 100000000000000u,
                                 1000000000000000u,
                                 10000000000000000u,
                                 100000000000000000u,
                                 1000000000000000000u,
                                 10000000000000000000u};

// Most coordinates (about 1e-4 to 4e15) in integers: with a = M x 2^-s,
// floor(M x 10^k / 2^s) is exactly the value cut to 16 or 17 digits.
bool SmallDigits(double a, Digits16& out) {
    // a = mant x 2^(e2 - 53) with a 53-bit mant, read from the bits (as
    // frexp and ldexp would give it, without their calls).
    const auto bits = std::bit_cast<uint64_t>(a);
    const int biased = static_cast<int>(bits >> 52) & 0x7FF;
    if (biased == 0) return false;  // subnormal
    const int e2 = biased - 1022;
    if (e2 > 52 || e2 < -12) return false;
    const uint64_t mant = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int shift = 53 - e2;  // a = mant / 2^shift, 1 <= shift <= 65
    // 10^(est-1) <= a for est = floor((e2 - 1) log10 2) + 1.
    const int est = ((e2 - 1) * 78913 >> 18) + 1;
    const int k = 16 - est;
    if (k < 0 || k > 19) return false;
    uint64_t hi, lo;
    Mul64(mant, kPow10[k], hi, lo);
    uint64_t n;
    if (shift >= 128) return false;
    if (shift >= 64) {
        n = hi >> (shift - 64);
    } else {
        n = (lo >> shift) | (hi << (64 - shift));
        if (shift > 0 && (hi >> shift) != 0) return false;
    }
    int exp10 = est;
    if (n >= kPow10[16]) {
        n /= 10;
        ++exp10;
    }
    if (n < kPow10[15] || n >= kPow10[16]) return false;
    out.n = n;
    out.exp10 = exp10;
    return true;
}

Digits16 FirstDigits(double a) {
    // 25 correctly rounded digits: digits 1..16 equal the cut exact ones
    // unless the rounding carried into them, which leaves digits 17..25 all
    // '0'. Then (and for values that really end there) take the exact path.
    Digits16 small;
    if (SmallDigits(a, small)) return small;
    char buf[48];
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 24);
    // buf: d '.' 24 digits 'e' sign exponent
    bool tailZero = true;
    for (int i = 17; i <= 25; ++i)
        if (buf[i] != '0') {
            tailZero = false;
            break;
        }
    if (tailZero) return ExactDigits(a);
    char d[16];
    d[0] = buf[0];
    std::memcpy(d + 1, buf + 2, 15);
    Digits16 out{};
    out.n = DigitsValue(d);
    int e10 = 0;
    const char* ep = buf + 27;  // after 'e'
    bool neg = *ep == '-';
    ++ep;
    std::from_chars(ep, r.ptr, e10);
    out.exp10 = (neg ? -e10 : e10) + 1;
    return out;
}

// Past the leading blanks and an optional sign; `neg` tells which sign.
template <class Text>
size_t SkipBlanksAndSign(const Text& s, bool& neg) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    return i;
}

}  // namespace

int32_t StrToI(const std::u16string& s) {
    const size_t n = s.size();
    bool neg = false;
    size_t i = SkipBlanksAndSign(s, neg);
    if (i == n) return 0;
    bool hex = false;
    if (s[i] == u'$' || s[i] == u'x' || s[i] == u'X') {
        hex = true;
        ++i;
    } else if (s[i] == u'0' && i + 1 < n && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    if (i == n) return 0;
    if (hex) {
        uint32_t v = 0;
        int significant = 0;
        for (; i < n; ++i) {
            int d = HexValue(s[i]);
            if (d < 0) return 0;
            if ((significant > 0 || d != 0) && ++significant > 8) return 0;
            v = v * 16u + static_cast<uint32_t>(d);
        }
        if (neg) v = 0u - v;
        return static_cast<int32_t>(v);  // the digits are a 32-bit pattern
    }
    const uint64_t limit = neg ? 2147483648u : 2147483647u;
    uint64_t v = 0;
    for (; i < n; ++i) {
        if (!IsDigit(s[i])) return 0;
        v = v * 10u + static_cast<uint64_t>(s[i] - u'0');
        if (v > limit) return 0;
    }
    return static_cast<int32_t>(neg ? -static_cast<int64_t>(v) : static_cast<int64_t>(v));
}

std::u16string IToStr(int32_t v) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return Widen(buf, r.ptr);
}

namespace {
template <class Char>
double StrToFOf(std::basic_string_view<Char> s) {
    const size_t n = s.size();
    bool neg = false;
    size_t i = SkipBlanksAndSign(s, neg);
    const size_t start = i;
    // For the short path below: the digits as an integer and the power of
    // ten that scales them; m is only used while there are at most 15.
    uint64_t m = 0;
    const size_t integerStart = i;
    for (; i < n && IsDigit(s[i]); ++i) m = m * 10 + static_cast<uint64_t>(s[i] - u'0');
    size_t mantissaDigits = i - integerStart;
    int64_t scale = 0;
    if (i < n && s[i] == u'.') {
        const size_t fractionStart = ++i;
        for (; i < n && IsDigit(s[i]); ++i) m = m * 10 + static_cast<uint64_t>(s[i] - u'0');
        mantissaDigits += i - fractionStart;
        scale = -static_cast<int64_t>(i - fractionStart);
    }
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool expNeg = false;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) expNeg = s[i++] == u'-';
        size_t expDigits = 0;
        int64_t e = 0;
        for (; i < n && IsDigit(s[i]); ++i, ++expDigits) e = std::min<int64_t>(e * 10 + (s[i] - u'0'), 100000);
        if (expDigits == 0) return 0;
        scale += expNeg ? -e : e;
    }
    if (i != n || mantissaDigits == 0) return 0;  // also "", a sign alone, "."

#if FLT_EVAL_METHOD == 0
    // Up to 15 digits and 10^22 both are exact doubles, so one product or
    // quotient is the correctly rounded value, as from_chars would give.
    static constexpr double kExact10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (mantissaDigits <= 15 && scale >= -22 && scale <= 22) {
        const double v = static_cast<double>(m);
        const double r = scale >= 0 ? v * kExact10[scale] : v / kExact10[-scale];
        return neg ? -r : r;
    }
#endif

    // Only ASCII has passed the checks above.
    char small[64];
    std::string large;
    const size_t len = n - start;
    char* buf = small;
    if (len > sizeof small) {
        large.resize(len);
        buf = large.data();
    }
    for (size_t j = 0; j < len; ++j) buf[j] = static_cast<char>(s[start + j]);
    double v = 0;
    auto r = std::from_chars(buf, buf + len, v, std::chars_format::general);
    // Beyond the double range is invalid (no infinity enters the store);
    // an underflow reads as 0.
    if (r.ec != std::errc() || r.ptr != buf + len || !std::isfinite(v)) return 0;
    return neg ? -v : v;
}
}  // namespace

double StrToF(std::u16string_view s) { return StrToFOf(s); }

double StrToF(std::string_view s) { return StrToFOf(s); }

namespace {
template <size_t N>
size_t Literal(char (&buf)[kFToStrMax + 16], const char (&text)[N]) {
    std::memcpy(buf, text, N - 1);
    return N - 1;
}

// Drops `zeros` trailing zeros from q where it has them.
template <int zeros>
void StripZeros(uint64_t& q, int& nd) {
    constexpr uint64_t p = kPow10[zeros];
    if (q % p == 0) {
        q /= p;
        nd -= zeros;
    }
}

// The usual coordinates, 1e-4 <= a < 1e9 with at most six decimals, without
// digit extraction: when a x 10^6 rounds to a whole number m below 10^15,
// m / 10^6 is the 15-digit result, as that rounding is off by at most
// 1.2e-16 m, less than half a unit of m's 15th digit. Returns the length
// written after `o`, or 0 when a is not such a number.
size_t ShortDecimal(char* o, double a) {
    const double r = a * 1e6;
    if (!(r >= 100.0 && r < 1e15)) return 0;
    const auto m = static_cast<uint64_t>(r);
    if (static_cast<double>(m) != r) return 0;
    char* p = std::to_chars(o, o + 10, m / 1000000).ptr;
    const auto fraction = static_cast<uint32_t>(m % 1000000);
    if (fraction != 0) {
        // Six digits two at a time, then the trailing zeros dropped.
        static constexpr char kPairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        *p++ = '.';
        const uint32_t pairs[3] = {fraction / 10000, fraction / 100 % 100, fraction % 100};
        for (uint32_t pair : pairs) {
            *p++ = kPairs[2 * pair];
            *p++ = kPairs[2 * pair + 1];
        }
        while (p[-1] == '0') --p;
    }
    return static_cast<size_t>(p - o);
}

// FToStr into buf; returns its length.
size_t WriteFToStr(char (&buf)[kFToStrMax + 16], double v) {
    if (std::isnan(v)) return Literal(buf, "NAN");
    if (std::isinf(v)) return v < 0 ? Literal(buf, "-INF") : Literal(buf, "INF");
    if (v == 0) return Literal(buf, "0");
    const bool neg = std::signbit(v);
    if (neg) buf[0] = '-';
    if (const size_t n = ShortDecimal(buf + (neg ? 1 : 0), std::fabs(v))) return n + (neg ? 1 : 0);
    Digits16 g = FirstDigits(std::fabs(v));

    // 15 digits, the 15th raised when the 16th is 5 or more.
    uint64_t q = g.n / 10 + (g.n % 10 >= 5 ? 1 : 0);
    int E = g.exp10;
    if (q == kPow10[15]) {
        q = kPow10[14];
        ++E;
    }
    // Without their trailing zeros: nd digits are left (q >= 10^14, so at
    // most 14 go, each power of ten below at most once).
    int nd = 15;
    StripZeros<8>(q, nd);  // constant divisors: no division instructions
    StripZeros<4>(q, nd);
    StripZeros<2>(q, nd);
    StripZeros<1>(q, nd);
    char d[16];
    std::to_chars(d, d + sizeof d, q);

    int o = 0;
    if (neg) buf[o++] = '-';
    if (E >= -3 && E <= 15) {
        if (E > 0) {
            for (int j = 0; j < E; ++j) buf[o++] = j < nd ? d[j] : '0';
            if (nd > E) {
                buf[o++] = '.';
                for (int j = E; j < nd; ++j) buf[o++] = d[j];
            }
        } else {
            buf[o++] = '0';
            buf[o++] = '.';
            for (int j = 0; j < -E; ++j) buf[o++] = '0';
            for (int j = 0; j < nd; ++j) buf[o++] = d[j];
        }
    } else {
        buf[o++] = d[0];
        if (nd > 1) {
            buf[o++] = '.';
            for (int j = 1; j < nd; ++j) buf[o++] = d[j];
        }
        buf[o++] = 'E';
        auto r = std::to_chars(buf + o, buf + sizeof buf, E - 1);
        o = static_cast<int>(r.ptr - buf);
    }
    return static_cast<size_t>(o);
}
}  // namespace

void AppendFToStr(std::u16string& out, double v) {
    char buf[kFToStrMax + 16];
    const size_t n = WriteFToStr(buf, v);
    // Widened by hand: append from a char range goes through a string of
    // its own.
    const size_t at = out.size();
    out.resize(at + n);
    std::copy(buf, buf + n, out.begin() + static_cast<std::ptrdiff_t>(at));
}

void AppendFToStr(std::string& out, double v) {
    char buf[kFToStrMax + 16];
    out.append(buf, WriteFToStr(buf, v));
}

std::u16string FToStr(double v) {
    std::u16string s;
    AppendFToStr(s, v);
    return s;
}

std::u16string FToFixed(double v, int decimals) {
    if (!std::isfinite(v)) return FToStr(v);
    // 309 integer digits at most, the sign, the point and the decimals.
    std::string buf(320 + static_cast<size_t>(std::max(decimals, 0)), '\0');
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, decimals);
    buf.resize(static_cast<size_t>(r.ptr - buf.data()));
    if (buf[0] == '-' && buf.find_first_not_of("-0.") == std::string::npos) buf.erase(0, 1);
    return std::u16string(buf.begin(), buf.end());
}

bool IsIntegerText(const std::u16string& s) {
    if (StrToI(s) != 0) return true;
    // A text that reads 0 is a valid zero exactly when the same text with
    // its last 0 turned into 1 reads non-zero ("-0", "$00", "0x0").
    if (s.empty() || s.back() != u'0') return false;
    std::u16string one = s;
    one.back() = u'1';
    return StrToI(one) != 0;
}
