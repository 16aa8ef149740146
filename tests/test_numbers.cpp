// Number <-> text conversions: their syntax and format are part of the
// exchange and settings files.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <string>

#include "helpers/MyFunc.h"
#include "text/TextCodec.h"

namespace {

// Narrows each UTF-16 unit to one byte, which loses nothing only while the text is ASCII. The
// expected FToStr texts are: digits, a point, a minus, E, INF and NAN.
std::string Ascii(const std::u16string& s) { return std::string(s.begin(), s.end()); }
// Widens byte by byte and decodes nothing, so a UTF-8 sequence would come out as several wrong
// units. Pass ASCII only.
std::u16string U(const char* s) { return std::u16string(s, s + std::strlen(s)); }

// Text that does not parse gives 0, so a wanted 0 stands for both a real zero and a rejection.
// Leading spaces are skipped, but a tab, an ideographic space or a trailing space rejects the
// text. Hexadecimal may fill all 32 bits and is then read as signed, so $FFFFFFFF is -1, while a
// decimal must fit int32_t: 2147483648 gives 0.
TEST(StrToI, Syntax) {
    struct Case {
        const char16_t* text;
        int32_t want;
    } cases[] = {
        {u"12", 12}, {u" 12", 12}, {u"   12", 12}, {u"12 ", 0}, {u"1 2", 0}, {u"+7", 7},
        {u"-0", 0}, {u"0", 0}, {u"007", 7}, {u"-12", -12}, {u"$1A", 26}, {u"x1A", 26},
        {u"X1a", 26}, {u"0x1A", 26}, {u"0X1a", 26}, {u"-$10", -16}, {u"+$10", 16},
        {u"$FFFFFFFF", -1}, {u"$80000000", INT32_MIN}, {u"-$80000000", INT32_MIN},
        {u"$000000001", 1}, {u"$100000000", 0}, {u"$", 0}, {u"0x", 0}, {u"-x", 0},
        {u"$G", 0}, {u"$ 1", 0}, {u"$-1", 0}, {u"2147483647", INT32_MAX}, {u"2147483648", 0},
        {u"-2147483648", INT32_MIN}, {u"-2147483649", 0}, {u"99999999999999999999", 0},
        {u"0002147483647", INT32_MAX}, {u"1.0", 0}, {u"--5", 0}, {u"+-5", 0}, {u"", 0},
        {u" ", 0}, {u"-", 0}, {u"\t12", 0}, {u"\u300012", 0}, {u"\uFF11", 0}, {u"1e3", 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(StrToI(cases[i].text), cases[i].want) << " case " << i;
}

TEST(IToStr, Extremes) {
    EXPECT_EQ(IToStr(0), u"0");
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the literal with a
    // minus in front would have a wider type.
    EXPECT_EQ(IToStr(-2147483647 - 1), u"-2147483648");
    EXPECT_EQ(IToStr(2147483647), u"2147483647");
    EXPECT_EQ(IToStr(-5), u"-5");
}

// Malformed text, overflow and underflow all give 0. The whole text must be a number: one trailing
// space is enough to reject it. Leading zeros in an exponent do not count towards its size, so a
// long 1e00...02 is still 100.
TEST(StrToF, Syntax) {
    struct Case {
        const char16_t* text;
        double want;
    } cases[] = {
        {u"1.5", 1.5}, {u" -2.25e2", -225}, {u".5", 0.5}, {u"5.", 5}, {u".", 0}, {u"-.", 0},
        {u"1e", 0}, {u"1e+", 0}, {u"1E-2", 0.01}, {u"1e+2", 100}, {u"+3", 3}, {u"1,5", 0},
        {u"0x10", 0}, {u"1.5 ", 0}, {u"", 0}, {u"-", 0}, {u"+", 0}, {u"1..5", 0}, {u"--1", 0},
        {u"inf", 0}, {u"nan", 0}, {u"INF", 0}, {u"\t1", 0}, {u"1e400", 0}, {u"-1e400", 0},
        {u"1e-400", 0}, {u"0.1", 0.1}, {u"007.50", 7.5}, {u"1e0000000000000000000002", 100},
        {u"e5", 0}, {u"\uFF11", 0},
        {u"1.7976931348623157e308", 1.7976931348623157e308},
        {u"1.7976931348623158e308", 1.7976931348623157e308},  // below the halfway point
        {u"1.7976931348623159e308", 0},                       // rounds to infinity
        {u"4.9e-324", 5e-324},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The comparison is exact, not within a tolerance, but it takes -0 and 0 as equal. The
        // sign of a zero is therefore checked separately after the loop.
        EXPECT_EQ(StrToF(cases[i].text), cases[i].want) << " case " << i;
        // The same text as the bytes of a file (UTF-8).
        EXPECT_EQ(StrToF(std::string_view(ToUtf8(cases[i].text))), cases[i].want) << " case " << i;
    }
    EXPECT_FALSE(std::signbit(StrToF(u"1e400"))) << "overflow must not leave -0 or inf";
    EXPECT_TRUE(std::signbit(StrToF(u"-0.0")));
    // A long text: DBL_MAX written out in full (309 digits), then one more digit.
    std::u16string full = u"17976931348623157" + std::u16string(292, u'0');
    EXPECT_EQ(StrToF(full), 1.7976931348623157e308);
    // One more digit makes the value ten times larger, past the range of a double, so it gives 0
    // just as 1e400 does.
    EXPECT_EQ(StrToF(full + u"0"), 0);
}

// Every plain decimal text, short or long, with or without an exponent, reads
// as the correctly rounded double (from_chars is the reference).
TEST(StrToF, CorrectlyRounded) {
    // The fixed seed makes each run test the same texts, so a failure can be repeated.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 200000; ++i) {
        std::string t = rng() % 4 == 0 ? "-" : "";
        // Up to 20 digits, more than the 17 that are enough to identify a double, so texts that
        // need real rounding come up too.
        const int digits = 1 + static_cast<int>(rng() % 20);
        // A position of 0 or of digits writes no point at all, because the loop below adds one
        // only between two digits.
        const int point = static_cast<int>(rng() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0) t += '.';
            // After the first digit about a third are forced to 0, which gives runs of zeros that
            // evenly drawn digits would seldom have.
            t += static_cast<char>('0' + (d == 0 || rng() % 3 ? rng() % 10 : 0));
        }
        // With exponents from -30 to 30 and at most 20 digits, no text overflows or underflows.
        // This matters because from_chars leaves its result untouched when out of range.
        if (rng() % 2) t += "e" + std::to_string(static_cast<int>(rng() % 61) - 30);
        double want = 0;
        std::from_chars(t.data(), t.data() + t.size(), want);
        const double got = StrToF(U(t.c_str())), fromBytes = StrToF(std::string_view(t));
        // Compares the bits, since == would let a lost sign on a text such as -0 pass.
        ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << t;
        ASSERT_EQ(std::memcmp(&fromBytes, &want, sizeof got), 0) << t;
    }
}

// A value is rounded to 15 significant digits, and the form is chosen from the rounded result:
// 999999999999999.9 becomes 1E15, and the double just below 0.0001 is still written 0.0001. The
// exponent has neither a plus nor padding, and a negative zero loses its sign.
TEST(FToStr, Format) {
    struct Case {
        double value;
        const char* want;
    } cases[] = {
        {100, "100"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.0001, "0.0001"},
        {0.001, "0.001"},
        {0.00001, "1E-5"},
        {0.000015, "1.5E-5"},
        {0.00025, "0.00025"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1e16, "1E16"},
        {1234567890123456.0, "1.23456789012346E15"},
        {999999999999999.9, "1E15"},
        {99999.99999999999, "100000"},
        // The double is exactly ...455: the 16th digit raises the 15th.
        {1234567890123455.0, "1.23456789012346E15"},
        {-0.0, "0"},
        {0.0, "0"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {1.5e-7, "1.5E-7"},
        {1e-300, "1E-300"},
        {5e-324, "4.94065645841247E-324"},
        {1.7976931348623157e308, "1.79769313486232E308"},
        {123.456, "123.456"},
        {-1234.5, "-1234.5"},
        {12345678901234567890.0, "1.23456789012346E19"},
        // Exact digits ...474999999999500...: rounding to 25 digits first
        // would carry into the 16th digit and raise the 15th wrongly.
        {5194569333522474999999999500091392.0, "5.19456933352247E33"},
        {5195041867938241999999999500353536.0, "5.19504186793824E33"},
        // Around the short path for numbers of at most six decimals.
        {0.15, "0.15"},
        {999.5, "999.5"},
        {std::nextafter(0.0001, 0.0), "0.0001"},
        {999999999.999999, "999999999.999999"},
        {999999999.9999995, "1000000000"},
        {12345678.1234565, "12345678.1234565"},
        {0.000100000000000001, "0.000100000000000001"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Ascii(FToStr(cases[i].value)), cases[i].want) << " case " << i;
}

// Reference digits from the exact expansion (scientific with 780 digits
// holds every double exactly), 15 digits half up on the 16th.
std::string Reference15(double a, int& exp10) {
    static char buf[900];
    // The argument must not be negative: a minus in buf[0] would shift every position read below.
    // The longest result is 787 characters (one digit, the point, 780 digits and e+308), so the
    // buffer holds it.
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 780);
    std::string digits(1, buf[0]);
    // buf[1] is the decimal point, so 15 digits from buf[2] on join the first one.
    digits.append(buf + 2, buf + 17);  // 16 digits
    const char* e = std::find(buf, r.ptr, 'e') + 1;
    int x = 0;
    // from_chars accepts no leading plus, so it is stepped over; a minus is left for it to read.
    std::from_chars(e + (*e == '+'), r.ptr, x);
    // The exponent is that of 0.ddd times a power of ten. 123.456 prints as 1.23456...e+02 and
    // gives 3, the count of its integer digits.
    exp10 = x + 1;
    // The 16th digit is cut from the exact expansion, not rounded, so looking at it alone is a
    // true half-up decision.
    bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) {
        int j = 14;
        while (j >= 0 && digits[j] == '9') digits[j--] = '0';
        // All 15 digits were 9 and are now 0. The carry becomes a new leading 1 and the exponent
        // grows: 999999999999999.9 turns from fifteen nines with exponent 15 into 1 with exponent
        // 16.
        if (j < 0) {
            digits = "1" + digits.substr(0, 14);
            ++exp10;
        } else {
            ++digits[j];
        }
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits;
}

// Digits and exponent back out of an FToStr text.
std::string DigitsOf(const std::string& text, int& exp10) {
    std::string mant = text, digits;
    int e = 0;
    size_t ep = text.find('E');
    if (ep != std::string::npos) {
        mant = text.substr(0, ep);
        std::from_chars(text.data() + ep + 1, text.data() + text.size(), e);
    }
    if (!mant.empty() && mant[0] == '-') mant.erase(0, 1);
    size_t dot = mant.find('.');
    int intLen = static_cast<int>(dot == std::string::npos ? mant.size() : dot);
    for (char c : mant)
        if (c != '.') digits.push_back(c);
    size_t lead = digits.find_first_not_of('0');
    // Gives the same exponent convention as Reference15. For 0.00025 the digits are 000025, intLen
    // is 1 and lead is 4, so the result is -3; 1.5E-7 gives 1 - 0 - 7 = -6. The text must hold a
    // nonzero digit, or lead has no position.
    exp10 = intLen - static_cast<int>(lead) + e;
    digits.erase(0, lead);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits;
}

TEST(FToStr, MatchesExactReferenceOnRandomDoubles) {
    std::mt19937_64 rng(716);
    std::uniform_real_distribution<double> coord(-100000.0, 100000.0);
    for (int i = 0; i < 200000; ++i) {
        double v;
        // Random bits reach every binary exponent, subnormals included, which a uniform
        // distribution over values would hardly do.
        if (i % 3 == 0) {
            uint64_t bits = rng();
            std::memcpy(&v, &bits, sizeof v);
            // Infinity and NaN have no digits to compare, and zero has no leading one.
            if (!std::isfinite(v) || v == 0) continue;
        } else if (i % 3 == 1) {
            // Every binary exponent around the range of usual coordinates.
            v = std::ldexp(coord(rng), static_cast<int>(rng() % 90) - 30);
            if (v == 0) continue;
        } else {
            v = coord(rng);
            if (i % 4 == 1) v = std::round(v * 1000) / 1000;  // typical 3-decimal coordinates
            if (i % 4 == 3) v = std::round(v);
        }
        int refExp = 0, gotExp = 0;
        std::string want = Reference15(std::fabs(v), refExp);
        std::string text = Ascii(FToStr(v));
        std::string got = DigitsOf(text, gotExp);
        // Digits, exponent and sign are compared apart from the layout; whether a value is written
        // plainly or with E is checked by the Format test.
        ASSERT_TRUE(got == want && gotExp == refExp && (text[0] == '-') == (v < 0))
            << " case " << i << " value bits " << std::hex << std::bit_cast<uint64_t>(v) << " text "
            << text << " want " << want << "e" << std::dec << refExp;
    }
}

// Six-decimal numbers and their neighbours a few units in the last place
// away: where the short path decides whether it may answer.
TEST(FToStr, MatchesExactReferenceNearSixDecimals) {
    std::mt19937_64 rng(1716);
    for (int i = 0; i < 100000; ++i) {
        // m counts millionths, from 100 (0.0001) up to about 100 for even i and about 1E9 for odd
        // i.
        const uint64_t m = 100 + rng() % (i % 2 ? uint64_t{1000000000000000} : uint64_t{100000000});
        double v = static_cast<double>(m) / 1e6;
        // The limit is drawn anew at each test of the loop, so it takes three steps at most and
        // usually fewer. The sign is applied afterwards, so a step up also moves a negative value
        // away from zero.
        for (int step = 0; step < static_cast<int>(rng() % 4); ++step) v = std::nextafter(v, i % 3 ? 1e300 : 0.0);
        if (i % 5 == 0) v = -v;
        int refExp = 0, gotExp = 0;
        const std::string want = Reference15(std::fabs(v), refExp);
        const std::string text = Ascii(FToStr(v));
        const std::string got = DigitsOf(text, gotExp);
        ASSERT_TRUE(got == want && gotExp == refExp && (text[0] == '-') == (v < 0))
            << " case " << i << " value " << std::setprecision(17) << v << " text " << text;
    }
}

TEST(FToStr, RoundTripsTo15Digits) {
    std::mt19937_64 rng(99);
    for (int i = 0; i < 100000; ++i) {
        uint64_t bits = rng();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) continue;
        double back = StrToF(FToStr(v));
        // Same 15-digit text again, and within half a unit of the 15th digit.
        ASSERT_EQ(FToStr(back), FToStr(v)) << " case " << i;
        // Subnormal numbers near zero are spaced too coarsely for a relative bound, so tiny values
        // are checked by their text only.
        if (std::fabs(v) > 1e-300) {
            // Half a unit of the 15th digit weighs most when the digits start 1.000, where it is
            // 5e-15 of the value. The rest of the bound leaves a little room for rounding to a
            // double.
            ASSERT_LE(std::fabs(back - v), std::fabs(v) * 5.1e-15) << " case " << i;
        }
    }
}

// The other direction, from text to double and back. Each text has at most 15 significant digits
// and is already in the form FToStr writes, so it must return unchanged.
TEST(FToStr, ParsesBackThroughStrToF) {
    const char* texts[] = {"0.3", "1E-5", "1.5E-7", "1.23456789012346E15", "-1234.5", "1E15"};
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(Ascii(FToStr(StrToF(U(texts[i])))), texts[i]) << " case " << i;
}

}  // namespace
