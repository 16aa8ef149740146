// The output lines kept in blocks: read back, replaced and encoded exactly
// as a list of strings would be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/LineBuffer.h"
#include "SameText.h"
#include "text/TextCodec.h"

namespace {

using Lines = std::vector<std::u16string>;

// ASCII and not, the edges of ASCII, breaks and lone surrogates inside a
// line, empty lines, and one line longer than the first block.
Lines Mixed() {
    return {u"lg0",
            u"",
            u"-0.5 -0.5 0.5 -0.5",
            u"h#\u7DDA\u5206",
            u"\x7F",
            u"\x80",
            u"a\r\nb\"",
            std::u16string(1, u'\xD800') + u"x" + std::u16string(1, u'\xDC00'),
            u"\U0001F600",
            std::u16string(100000, u'7'),
            std::u16string(30000, u'\u3042'),
            u"cn\"$<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>"};
}

// Enough lines that finding one starts from several places.
Lines Many() {
    Lines lines = Mixed();
    for (int i = 0; i < 150; ++i) lines.push_back(i % 4 ? std::u16string(i, u'0' + i % 10) : u"\u65E5" + std::u16string(i, u'x'));
    return lines;
}

TLineBuffer Filled(const Lines& lines) {
    TLineBuffer b;
    b.Resize(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) b.Set(i, lines[i]);
    return b;
}

std::string Joined(const TLineBuffer& b, size_t n, bool utf8, int* pieces = nullptr) {
    std::string out;
    EXPECT_TRUE(b.Encode(n, utf8, [&](std::string_view piece) {
        out += piece;
        if (pieces) ++*pieces;
        return true;
    }));
    return out;
}

}  // namespace

TEST(LineBuffer, EveryLineReadsBackAsSet) {
    const Lines lines = Many();
    const TLineBuffer b = Filled(lines);
    ASSERT_EQ(b.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(b[i], lines[i]) << " line " << i;
}

TEST(LineBuffer, ResizeAddsEmptyEntriesAndKeepsTheOthers) {
    TLineBuffer b;
    EXPECT_TRUE(b.empty());
    b.Resize(3);
    b.Set(0, u"a");
    b.Set(2, u"\u3042");
    b.Resize(2000);
    EXPECT_EQ(b.size(), 2000u);
    EXPECT_EQ(b[0], u"a");
    EXPECT_EQ(b[1], u"");
    EXPECT_EQ(b[2], u"\u3042");
    EXPECT_EQ(b[1999], u"");
    b.Resize(1);
    EXPECT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0], u"a");
    b.Resize(3);
    b.Set(2, u"z");
    EXPECT_EQ(b[0], u"a");
    EXPECT_EQ(b[1], u"");
    EXPECT_EQ(b[2], u"z");
}

// Cutting the list at a line that opened a block leaves that block empty;
// the lines appended after it must not be looked for there.
TEST(LineBuffer, CutWhereABlockBeganThenGrown) {
    TLineBuffer b;
    Lines lines(200, std::u16string(1000, u'x'));  // 65 of them fill the first block
    b.Resize(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) b.Set(i, lines[i]);
    for (size_t cut : {65, 64, 130}) {
        b.Resize(cut);
        b.Resize(lines.size());
        for (size_t i = cut; i < lines.size(); ++i) {
            lines[i] = u"y" + std::u16string(i % 7, u'z');
            b.Set(i, lines[i]);
        }
        for (size_t i = 0; i < lines.size(); ++i) ASSERT_EQ(b[i], lines[i]) << cut << " " << i;
        EXPECT_TRUE(SameText(Joined(b, b.size(), true), EncodeLines(lines, true))) << cut;
    }
}

// A replaced line reads as the new text, whichever way either is kept, and
// its neighbours stay as they were.
TEST(LineBuffer, ReplacingALineLeavesTheOthers) {
    const Lines lines = Many();
    TLineBuffer b = Filled(lines);
    const std::u16string replacements[] = {u"", u"x", u"\u65E5\u672C", std::u16string(20000, u'9')};
    for (size_t r = 0; r < std::size(replacements); ++r) {
        for (size_t i = 0; i < lines.size(); ++i) {
            Lines expected = lines;
            expected[i] = replacements[r];
            b.Set(i, replacements[r]);
            for (size_t k = 0; k < lines.size(); ++k) ASSERT_EQ(b[k], expected[k]) << r << " " << i << " " << k;
            b.Set(i, lines[i]);
        }
    }
    // Replaced lines are written as they read, whether they were kept as
    // ASCII or not, and cutting the list drops its replacements too.
    b.Set(0, u"lg1");
    b.Set(3, u"x");
    b.Set(100, u"\u3042");
    Lines expected = lines;
    expected[0] = u"lg1";
    expected[3] = u"x";
    expected[100] = u"\u3042";
    std::string bytes;
    EXPECT_TRUE(b.Encode(b.size(), true, [&](std::string_view piece) { return bytes += piece, true; }));
    EXPECT_TRUE(SameText(bytes, EncodeLines(expected, true)));
    b.Resize(50);
    b.Resize(101);
    EXPECT_EQ(b[3], u"x");
    EXPECT_EQ(b[100], u"");
}

// The bytes are those of EncodeLines, in both encodings, for any count;
// a buffer of many megabytes goes out in several pieces.
TEST(LineBuffer, EncodesAsTheListOfLines) {
    Lines lines = Mixed();
    for (int i = 0; i < 300000; ++i) lines.push_back(i % 7 ? u"1234.5 -678.25 1E-7 " + std::u16string(i % 5, u'3') : u"\u65E5");
    const TLineBuffer b = Filled(lines);
    for (size_t i = 0; i < lines.size(); i += 997) ASSERT_EQ(b[i], lines[i]) << i;
    for (bool utf8 : {true, false}) {
        for (size_t n : {size_t{0}, size_t{1}, size_t{12}, lines.size(), lines.size() + 3}) {
            const Lines first(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(n, lines.size())));
            int pieces = 0;
            EXPECT_TRUE(SameText(Joined(b, n, utf8, &pieces), EncodeLines(first, utf8))) << n << " utf8 " << utf8;
            if (n >= lines.size()) {
                EXPECT_GT(pieces, 1) << n;
            }
        }
        int calls = 0;
        EXPECT_FALSE(b.Encode(lines.size(), utf8, [&](std::string_view) { return ++calls < 2; }));
        EXPECT_EQ(calls, 2);
    }
}

TEST(LineBuffer, ReleasedByAssigningAnEmptyOne) {
    TLineBuffer b = Filled(Mixed());
    b = {};
    EXPECT_TRUE(b.empty());
    b.Resize(1);
    b.Set(0, u"hq");
    EXPECT_EQ(b[0], u"hq");
}
