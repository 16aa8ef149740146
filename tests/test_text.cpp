// Text helpers (0-based UTF-16 indexes), file utilities, Esc probe, colours.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchRoot.h"
#include "helpers/MyFunc.h"

namespace {

// Indexes and lengths count UTF-16 code units, so half of a surrogate pair can be addressed alone:
// index 1 of the emoji gives its low half, DE00.
TEST(TextHelpers, PositionsAndCuts) {
    EXPECT_EQ(StrLen(u""), 0);
    EXPECT_EQ(StrLen(u"a\U0001F600"), 3);  // outside the BMP counts twice
    EXPECT_EQ(CharAt(u"abc", 1), u"b");
    EXPECT_EQ(CharAt(u"\U0001F600", 1), std::u16string(1, u'\xDE00'));

    // An empty search text counts as not found, unlike std::u16string::find, which would give 0.
    // Of two matches the first wins ("c" in "abcc" is at 2), and case matters.
    struct Pos {
        const char16_t* sub;
        const char16_t* text;
        int32_t want;
    } pos[] = {{u"lg", u"lgn", 0}, {u"x", u"abc", -1}, {u"", u"abc", -1}, {u"a", u"", -1},
               {u"c", u"abcc", 2}, {u"B", u"abc", -1}, {u"abcd", u"abc", -1}};
    for (size_t i = 0; i < std::size(pos); ++i)
        EXPECT_EQ(StrPos0(pos[i].sub, pos[i].text), pos[i].want) << " case " << i;

    // A negative start is moved to 0 without shortening the count: start -2 with count 3 gives
    // "abc", not "a". A count past the end is cut there, and a negative one gives an empty text.
    struct Sub {
        const char16_t* text;
        int32_t i, n;
        const char16_t* want;
    } sub[] = {{u"abcdef", -2, 3, u"abc"}, {u"abc", 1, 10, u"bc"}, {u"abc", 3, 1, u""},
               {u"abc", 0, -1, u""},       {u"abc", 1, 0, u""},   {u"", 0, 5, u""},
               {u"abc", 0, 3, u"abc"}};
    for (size_t i = 0; i < std::size(sub); ++i)
        EXPECT_EQ(SubStr(sub[i].text, sub[i].i, sub[i].n), sub[i].want) << " case " << i;

    // "file=" fills indexes 0 to 4, so 5 is where the path begins.
    EXPECT_EQ(SubStrFrom(u"file=C:\\a.jww", 5), u"C:\\a.jww");
    EXPECT_EQ(SubStrFrom(u"abc", -4), u"abc");
    EXPECT_EQ(SubStrFrom(u"abc", 3), u"");
    EXPECT_EQ(SubStrFrom(u"abc", 99), u"");
}

TEST(TextHelpers, DelSpaceKeepsEverythingButBlanksAndControls) {
    EXPECT_EQ(DelSpace(u"\u3000A \tB"), u"AB");
    EXPECT_EQ(DelSpace(u"\x01x\x1Fy\n\r"), u"xy");
    // DEL and the no-break space are kept, and so are both halves of a surrogate pair.
    EXPECT_EQ(DelSpace(u"\x7F\u00A0\U0001F600"), u"\x7F\u00A0\U0001F600");
    EXPECT_EQ(DelSpace(u""), u"");
}

// Longer texts behave as if compared whole with the ends of the ranges: "ab" sorts between " " and
// "~" and passes, while "~a" sorts after "~" and fails. The empty text sorts before both ranges.
TEST(TextHelpers, HankakuAndSurrogates) {
    struct Case {
        std::u16string text;
        bool want;
    } cases[] = {{u"A", true},       {u"~", true},        {u" ", true},       {u"\uFF71", true},
                 {u"\uFF61", true},  {u"\uFF9F", true},   {u"\u3042", false}, {u"\x7F", false},
                 {u"\x1F", false},   {u"\uFF60", false},  {u"\uFFA0", false}, {u"", false},
                 {u"~a", false},     {u"\uFF9Fa", false}, {u"ab", true}};
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(IsHankaku(cases[i].text), cases[i].want) << " case " << i;

    // With a whole pair the first unit decides, hence 1. DC00 and DFFF are the two ends of the low
    // half, and E000 is the first unit past them.
    EXPECT_EQ(SurrogateKind(u"\U0001F600"), 1);
    EXPECT_EQ(SurrogateKind(std::u16string(1, u'\xDC00')), 2);
    EXPECT_EQ(SurrogateKind(std::u16string(1, u'\xDFFF')), 2);
    EXPECT_EQ(SurrogateKind(u"\uE000"), 0);
    EXPECT_EQ(SurrogateKind(u"a"), 0);
}

TEST(MakeRGB, PacksRedLow) {
    EXPECT_EQ(MakeRGB(255, 0, 0), 255);
    EXPECT_EQ(MakeRGB(0, 0, 255), 16711680);
    EXPECT_EQ(MakeRGB(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
    EXPECT_EQ(MakeRGB(0, 0, 32768), INT32_MIN);  // wraps, no range check
    // The parts are summed without masking to a byte, so -1 stays -1 instead of becoming 255.
    EXPECT_EQ(MakeRGB(-1, 0, 0), -1);
}

std::filesystem::path Scratch(const char* name) {
    return TestScratch() / name;
}

TEST(FileUtilities, ExistAndDelete) {
    EXPECT_FALSE(FileExistsS(u""));
    EXPECT_FALSE(DeleteFileS(u""));

    // The stream is a temporary, so the file is written and closed before it is looked up and
    // deleted.
    auto file = Scratch("a file.txt");
    { std::ofstream(file) << "x"; }
    std::u16string name = file.u16string();
    EXPECT_TRUE(FileExistsS(name));
    EXPECT_TRUE(DeleteFileS(name));
    EXPECT_FALSE(FileExistsS(name));
    EXPECT_FALSE(DeleteFileS(name)) << "missing file";
    EXPECT_FALSE(DeleteFileS((file.parent_path() / "no folder" / "x.txt").u16string()));

    auto dir = Scratch("a folder");
    std::filesystem::create_directories(dir);
    EXPECT_FALSE(FileExistsS(dir.u16string())) << "a folder is no file";
    EXPECT_FALSE(DeleteFileS(dir.u16string())) << "a folder is not deleted";
    EXPECT_TRUE(std::filesystem::exists(dir));
    // Converting a lone surrogate to a file system path can throw, so both functions have to turn
    // that into a plain false.
    EXPECT_FALSE(DeleteFileS(std::u16string(1, u'\xD800'))) << "a lone surrogate throws nothing";
    EXPECT_FALSE(FileExistsS(std::u16string(1, u'\xD800')));
}

#ifndef _WIN32
TEST(FileUtilities, SymlinkIsFollowed) {
    auto target = Scratch("target.txt");
    auto link = Scratch("link.txt");
    // A link left by an interrupted run would make create_symlink throw. Removing a name that does
    // not exist is no error.
    std::filesystem::remove(link);
    { std::ofstream(target) << "x"; }
    std::filesystem::create_symlink(target, link);
    EXPECT_TRUE(FileExistsS(link.u16string()));
    std::filesystem::remove(target);
    EXPECT_FALSE(FileExistsS(link.u16string())) << "dangling link";
    std::filesystem::remove(link);
}
#endif

bool Held() { return true; }

TEST(EscPressed, ProbeReplacesAndRestores) {
    SetEscProbe(&Held);
    EXPECT_TRUE(EscPressed());
    // The probe is shared state: left in place, it would report Esc as held to whatever runs next
    // in this process.
    SetEscProbe(nullptr);
#ifndef _WIN32
    EXPECT_FALSE(EscPressed());
#endif
}

}  // namespace
