// Text files at the edge: byte-order marks, line ends, invalid bytes, the
// legacy code page, and the all-or-nothing file replacement.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScratchRoot.h"
#include "helpers/MyFunc.h"
#include "SameText.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::u16string>;

// The legacy code page is CP932 outside Windows, the active ANSI code page
// on Windows.
bool LegacyIsCp932() {
#ifdef _WIN32
    return GetACP() == 932;
#else
    return true;
#endif
}

TEST(DecodeText, MarksAndLineEnds) {
    struct Case {
        std::string bytes;
        TextEncoding enc;
        Lines lines;
    } cases[] = {
        {"", TextEncoding::Legacy, {}},
        {"a\r\nb\rc\nd", TextEncoding::Legacy, {u"a", u"b", u"c", u"d"}},
        {"a\r\n", TextEncoding::Legacy, {u"a"}},  // a final break starts no line
        {"a\r\n\r\n", TextEncoding::Legacy, {u"a", u""}},
        {"\n\r", TextEncoding::Legacy, {u"", u""}},
        {"\r\r\n\n", TextEncoding::Legacy, {u"", u"", u""}},
        {"\xEF\xBB\xBF", TextEncoding::Utf8, {}},
        {"\xEF\xBB\xBFhl \xE6\xBC\xA2\r\n\xF0\x9F\x98\x80", TextEncoding::Utf8, {u"hl \u6F22", u"\U0001F600"}},
        {std::string("\xFF\xFE" "a\0\r\0\n\0\x22\x6F\r\0", 10), TextEncoding::Utf16LE, {u"a", u"\u6F22"}},
        {std::string("\xFE\xFF\0a\0\n\x6F\x22", 8), TextEncoding::Utf16BE, {u"a", u"\u6F22"}},
        {std::string("\xFF\xFE" "a\0b", 5), TextEncoding::Utf16LE, {u"a\uFFFD"}},  // odd byte
        {std::string("\xFF\xFE\x00\xD8", 4), TextEncoding::Utf16LE, {std::u16string(1, u'\xD800')}},
        {std::string("a\0b", 3), TextEncoding::Legacy, {std::u16string(u"a\0b", 3)}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        DecodedText d = DecodeText(cases[i].bytes);
        EXPECT_EQ(d.encoding, cases[i].enc) << " case " << i;
        EXPECT_EQ(d.lines, cases[i].lines) << " case " << i;
    }
}

TEST(DecodeText, InvalidUtf8BecomesReplacementsAndDecodingGoesOn) {
    struct Case {
        std::string bytes;
        std::u16string line;
    } cases[] = {
        // One U+FFFD per maximal ill-formed subpart.
        {"a\x80z", u"a\uFFFDz"},
        {"\xE6\xBCz", u"\uFFFDz"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},          // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xF0\x9F\x98", u"\uFFFD"},
        {"\xFF", u"\uFFFD"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        DecodedText d = DecodeText("\xEF\xBB\xBF" + cases[i].bytes);
        ASSERT_EQ(d.lines.size(), 1u) << " case " << i;
        EXPECT_EQ(d.lines[0], cases[i].line) << " case " << i;
    }
}

TEST(DecodeText, InvalidCp932BytesDoNotStopDecoding) {
    if (!LegacyIsCp932()) GTEST_SKIP() << "the legacy code page is not CP932";
    struct Case {
        std::string bytes;
        std::u16string line;  // elsewhere than on Windows, exactly
        std::u16string tail;  // everywhere: what follows the bad bytes survives
    } cases[] = {
        {"\x8A\xBF\x8A a", u"\u6F22\uFFFD a", u" a"},  // a lead byte before a non-trail byte
        {"\x85\x40z", u"\uFFFDz", u"z"},                // a proper pair that maps to nothing
        {"\x85\xFCz", u"\uFFFDz", u"z"},                // the last trail byte, still nothing
        {"\x85\x7Fz", u"\uFFFD\x7Fz", u"\x7Fz"},         // 0x7F is no trail byte: read on its own
        {"\x8A\xFDz", u"\uFFFD\uFFFDz", u"z"},          // neither is 0xFD, nor a character alone
        {"x\x8A", u"x\uFFFD", u""},                      // a lone lead byte at the end
        {"\x80\xA0\xFD" "b", u"\uFFFD\uFFFD\uFFFDb", u"b"},
        {"\xEF\xBB", u"\uFFFD", u""},                    // a cut mark is no mark
        {"\xB1\xDF", u"\uFF71\uFF9F", u"\uFF71\uFF9F"},  // half-width katakana
        {"\x81\x5F", u"\uFF3C", u"\uFF3C"},              // the trail byte 0x5F is no backslash
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        DecodedText d = DecodeText(cases[i].bytes);
        ASSERT_EQ(d.lines.size(), 1u) << " case " << i;
        const std::u16string& got = d.lines[0];
        EXPECT_TRUE(got.size() >= cases[i].tail.size() &&
                    got.compare(got.size() - cases[i].tail.size(), std::u16string::npos, cases[i].tail) == 0)
            << " case " << i;
#ifndef _WIN32
        EXPECT_EQ(got, cases[i].line) << " case " << i;
#endif
    }
    // A lead byte just before a line end does not swallow it.
    DecodedText d = DecodeText("\x8A\r\nb");
    ASSERT_EQ(d.lines.size(), 2u);
    EXPECT_EQ(d.lines[1], u"b");
}

TEST(EncodeLines, Utf8AndLegacy) {
    Lines lines{u"abc", u"\u65E5\u672C\uFF71", u"", u"\U0001F600" + std::u16string(1, u'\xDC00')};
    EXPECT_EQ(EncodeLines(lines, true),
              "\xEF\xBB\xBF" "abc\r\n\xE6\x97\xA5\xE6\x9C\xAC\xEF\xBD\xB1\r\n\r\n"
              "\xF0\x9F\x98\x80\xEF\xBF\xBD\r\n");
    EXPECT_EQ(EncodeLines({}, true), "\xEF\xBB\xBF");
    EXPECT_EQ(EncodeLines({}, false), "");
    if (!LegacyIsCp932()) GTEST_SKIP() << "the legacy code page is not CP932";
    // What CP932 cannot hold becomes '?', one per UTF-16 unit.
    EXPECT_EQ(EncodeLines(lines, false), "abc\r\n\x93\xFA\x96\x7B\xB1\r\n\r\n???\r\n");
    EXPECT_EQ(EncodeLines({u"\u00E9\u20AC\u2015\uFF5E"}, false), "??\x81\x5C\x81\x60\r\n");
}

// A few megabytes go out in pieces that join into exactly EncodeLines of the
// first n lines; a refused piece stops the encoding.
TEST(EncodeLines, InPiecesJoinIntoTheWhole) {
    Lines lines;
    for (int i = 0; i < 120000; ++i)
        lines.push_back(i % 3 ? u"1234.5 -678.25 1E-7 " + std::u16string(1, u'\u65E5') : u"");
    for (bool utf8 : {true, false}) {
        for (size_t n : {size_t{0}, size_t{1}, size_t{100000}, lines.size(), lines.size() + 5}) {
            std::string joined;
            int pieces = 0;
            EXPECT_TRUE(EncodeLinesInPieces(lines, n, utf8, [&](std::string_view piece) {
                joined += piece;
                ++pieces;
                return true;
            }));
            const Lines first(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(n, lines.size())));
            EXPECT_TRUE(SameText(joined, EncodeLines(first, utf8))) << n;
            if (n >= 100000) {
                EXPECT_GT(pieces, 1) << n;
            }
        }
        int calls = 0;
        EXPECT_FALSE(EncodeLinesInPieces(lines, lines.size(), utf8, [&](std::string_view) { return ++calls < 2; }));
        EXPECT_EQ(calls, 2);
    }
}

TEST(EncodeLines, RoundTripsThroughDecode) {
    if (!LegacyIsCp932()) GTEST_SKIP() << "the legacy code page is not CP932";
    Lines japanese{u"\u7DDA\u5206\u4EA4\u70B9\u306B\u77E9\u5F62\u3092\u4F5C\u56F3", u"m716\uFF0D\u30C6\u30B9\u30C8",
                   u"\u2460\u2170\u3231\u9AD9\uFA11", u"\uFF71\uFF72\uFF73 abc \\ ~", u""};
    for (bool utf8 : {false, true}) {
        DecodedText d = DecodeText(EncodeLines(japanese, utf8));
        EXPECT_EQ(d.encoding, utf8 ? TextEncoding::Utf8 : TextEncoding::Legacy);
        EXPECT_EQ(d.lines, japanese) << (utf8 ? "utf-8" : "cp932");
    }
}

TEST(Utf8, ToAndFrom) {
    EXPECT_EQ(ToUtf8(u"a\u00E9\u6F22\U0001F600"), "a\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80");
    EXPECT_EQ(ToUtf8(std::u16string(1, u'\xD800') + u"x"), "\xEF\xBF\xBDx");
    EXPECT_EQ(FromUtf8("a\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80"), u"a\u00E9\u6F22\U0001F600");
    EXPECT_EQ(FromUtf8("\xC3"), u"\uFFFD");
    EXPECT_EQ(FromUtf8(""), u"");
}

fs::path ScratchDir(const char* name) {
    auto dir = TestScratch() / name;
    fs::create_directories(dir);
    return dir;
}

std::string Slurp(const fs::path& p) {
    std::string s;
    EXPECT_TRUE(ReadFileBytes(p.u16string(), s));
    return s;
}

// Only the target itself (or nothing) may remain in the folder.
size_t EntriesIn(const fs::path& dir) {
    size_t n = 0;
    for (auto it = fs::directory_iterator(dir); it != fs::directory_iterator(); ++it) ++n;
    return n;
}

TEST(ReplaceFileAtomically, ReplacesWholeAndReads) {
    auto dir = ScratchDir("replace");
    auto target = dir / "JWC_TEMP.TXT";
    EXPECT_TRUE(ReplaceFileAtomically(target.u16string(), "new"));
    EXPECT_EQ(Slurp(target), "new");
    std::string big(3 << 20, 'x');
    EXPECT_TRUE(ReplaceFileAtomically(target.u16string(), big));
    EXPECT_TRUE(SameText(Slurp(target), big));
    EXPECT_TRUE(ReplaceFileAtomically(target.u16string(), ""));
    EXPECT_EQ(Slurp(target), "");
    EXPECT_EQ(EntriesIn(dir), 1u);

    std::string s = "junk";
    EXPECT_FALSE(ReadFileBytes((dir / "missing").u16string(), s));
    EXPECT_TRUE(s.empty());
    EXPECT_FALSE(ReadFileBytes(dir.u16string(), s)) << "a folder";
    EXPECT_FALSE(ReadFileBytes(u"", s));
}

TEST(ReplaceFileAtomically, FailureLeavesTargetAndNoTempFile) {
    auto dir = ScratchDir("failure");
    auto target = dir / "JWC_TEMP.TXT";
    { std::ofstream(target, std::ios::binary) << "old contents"; }

    // A full disk mid-write, at the start, and at the very last byte.
    for (long long after : {0LL, 5LL, 9LL}) {
        SetWriteFailureAfter(after);
        EXPECT_FALSE(ReplaceFileAtomically(target.u16string(), "0123456789")) << " case " << after;
        SetWriteFailureAfter(-1);
        EXPECT_EQ(Slurp(target), "old contents") << " case " << after;
        EXPECT_EQ(EntriesIn(dir), 1u) << " case " << after;
    }
    SetWriteFailureAfter(10);
    EXPECT_TRUE(ReplaceFileAtomically(target.u16string(), "0123456789")) << "exactly enough room";
    SetWriteFailureAfter(-1);
    EXPECT_EQ(Slurp(target), "0123456789");

    EXPECT_FALSE(ReplaceFileAtomically((dir / "no folder" / "x.txt").u16string(), "x"));
    auto folder = dir / "a folder";
    fs::create_directories(folder);
    EXPECT_FALSE(ReplaceFileAtomically(folder.u16string(), "x"));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(ReplaceFileAtomically(u"", "x"));
    EXPECT_EQ(EntriesIn(dir), 2u) << "the target and the folder only";
}

#ifndef _WIN32
TEST(ReplaceFileAtomically, RenameRefusedLeavesNoTempFile) {
    // A non-empty folder in the way lets the temp file be written but the
    // rename fail.
    auto dir = ScratchDir("rename");
    auto target = dir / "JWC_TEMP.TXT";
    fs::create_directories(target / "inside");
    EXPECT_FALSE(ReplaceFileAtomically(target.u16string(), "x"));
    EXPECT_EQ(EntriesIn(dir), 1u);
}
#endif

}  // namespace
