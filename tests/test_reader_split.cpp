// Splitting exchange-file lines into fields, and the 400-field limit.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "exchange/JwwReaderFields.h"
#include "helpers/MyFunc.h"

namespace {
std::vector<std::u16string> Split(const std::u16string& line) {
    static TJwwFields fl;  // reused on purpose: leftovers of a longer line must not leak
    SplitFields(line, fl);
    return {fl.f.begin(), fl.f.begin() + fl.n};
}

using V = std::vector<std::u16string>;
}  // namespace

TEST(ReaderSplit, HeadAndTail) {
    const std::u16string pair = u"\U0001F600";
    const std::u16string lone(1, char16_t(0xD800));
    struct Case {
        std::u16string line;
        V fields;
    };
    const Case cases[] = {
        {u"1 2 3 4", {u"1", u"2", u"3", u"4"}},
        {u"   1  2\t\t3 \t 4", {u"1", u"2", u"3", u"4"}},
        {u"1 2 3 4 ", {u"1", u"2", u"3", u"4", u""}},
        {u"1 2 3 4\t", {u"1", u"2", u"3", u"4", u""}},
        {u"", {u""}},
        {u" \t  ", {u""}},
        // '=' stays and starts the tail: blanks no longer separate
        {u"file=C:\\My Folder\\a b.jww", {u"file=C:\\My Folder\\a b.jww"}},
        {u"a=b c=d", {u"a=b c=d"}},
        // the quote goes, the rest of the line is one field
        {u"ch 1 2 3 4 \"two  words", {u"ch", u"1", u"2", u"3", u"4", u"two  words"}},
        {u"ch 1 2 3 4\"x y", {u"ch", u"1", u"2", u"3", u"4x y"}},
        {u"cn\"$ＭＳ ゴシック", {u"cn$ＭＳ ゴシック"}},
        {u"x\"a\"b=c", {u"xa\"b=c"}},
        {u"\"", {u""}},
        // control characters go in both phases; tab separates only in the head
        {u"1\u0001 2\u001F3", {u"1", u"23"}},
        {u"\u0001 1", {u"1"}},
        {u"x\"a\tb\rc", {u"xabc"}},
        // only ASCII is special
        {u"a\u3000b c", {u"a\u3000b", u"c"}},
        {u"ｱ\u007F\u00A0 z", {u"ｱ\u007F\u00A0", u"z"}},
        {pair + u" " + pair + u"x", {pair, pair + u"x"}},
        {lone + u" 1" + lone, {lone, u"1" + lone}},
    };
    int i = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(Split(c.line), c.fields) << " case " << i;
        ++i;
    }
}

TEST(ReaderSplit, FieldsBeyondTheFourHundredthAreDropped) {
    std::u16string line;
    for (int k = 1; k <= 1000; ++k) line += IToStr(k) + u" ";
    V f = Split(line);
    ASSERT_EQ(f.size(), 400u);
    EXPECT_EQ(f[399], u"400");

    // exactly 400 fields followed by a blank: no empty 401st field
    line.clear();
    for (int k = 1; k <= 400; ++k) line += IToStr(k) + u" ";
    f = Split(line + u"\"tail text");
    ASSERT_EQ(f.size(), 400u);
    EXPECT_EQ(f[399], u"400");

    // a tail inside the limit is still one field
    f = Split(u"a b \"c d");
    EXPECT_EQ(f, (V{u"a", u"b", u"c d"}));
}

TEST(ReaderSplit, MegabyteLines) {
    EXPECT_EQ(Split(std::u16string(1 << 20, u'7')).size(), 1u);
    EXPECT_EQ(Split(std::u16string(1 << 20, u' ')), (V{u""}));
    std::u16string pairs;
    for (int k = 0; k < (1 << 19); ++k) pairs += u"9 ";
    EXPECT_EQ(Split(pairs).size(), 400u);
}

// The reader's shortcut for segment lines takes a line only when SplitFields
// gives the same four fields and no record keyword can start the first.
TEST(ReaderSplit, FourNumbersAgreesWithSplitFields) {
    const struct {
        std::u16string line;
        bool four;
    } cases[] = {
        {u"1 2 3 4", true},         {u" 1\t2  3 \t 4", true},      {u"-1.5e3 +2 .5 3E-2", true},
        {u"1 2 3 4 ", false},       {u"1 2 3 4\t", false},          {u"1 2 3", false},
        {u"1 2 3 4 5", false},      {u"ci 1 2 3", false},           {u"1 2 3 4\x01", false},
        {u"1 2 3 \"4", false},      {u"1 2 3 4=", false},           {u"", false},
        {u"1 2 3 \uFF14", false},   {u"e 1 2 3", true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::u16string_view f[4];
        EXPECT_EQ(FourNumbers(cases[i].line, f), cases[i].four) << " case " << i;
    }
    // Random lines of number characters, separators and the characters
    // SplitFields treats specially.
    const char16_t alphabet[] = u"0123456789.-+eE \t\"=\x01c#";
    std::mt19937 rng(14);
    int taken = 0;
    for (int i = 0; i < 200000; ++i) {
        std::u16string line(rng() % 16, u' ');
        for (char16_t& c : line) c = alphabet[rng() % (std::size(alphabet) - 1)];
        std::u16string_view f[4];
        const std::string bytes(line.begin(), line.end());  // the alphabet is ASCII
        std::string_view b[4];
        ASSERT_EQ(FourNumbers(bytes, b), FourNumbers(line, f)) << " case " << i;
        if (!FourNumbers(line, f)) continue;
        for (size_t k = 0; k < 4; ++k) ASSERT_EQ(std::u16string(b[k].begin(), b[k].end()), f[k]) << " case " << i;
        ++taken;
        TJwwFields fl;
        SplitFields(line, fl);
        ASSERT_EQ(fl.n, 4) << " case " << i;
        for (size_t k = 0; k < 4; ++k) ASSERT_EQ(fl.f[k], f[k]) << " case " << i;
        TJGdata g;
        ASSERT_FALSE(ReadStateRecord(g, fl)) << " case " << i;
        ASSERT_FALSE(ReadFigureRecord(g, fl)) << " case " << i;
    }
    EXPECT_GT(taken, 100);
}
