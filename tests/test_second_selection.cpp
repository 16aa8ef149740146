// The second selection: the host's file of a run and the run's output, made
// into the file the host writes when it hands over both. Read back through
// the reader, it holds the first file's figures as they were and the run's
// figures with the attributes the run gave them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.h"
#include "exchange/JwwGaibu.h"
#include "exchange/SecondSelection.h"
#include "ScratchRoot.h"
#include "text/TextCodec.h"

namespace {

using Lines = std::vector<std::u16string>;

// Each file in a folder of its own: ctest runs the cases side by side.
std::unique_ptr<TJGdata> ReadBytes(const std::string& bytes) {
    const ScratchFolder dir;
    dir.Write("JWC_TEMP.TXT", bytes);
    auto g = std::make_unique<TJGdata>();
    EXPECT_TRUE(g->OpenTempFile(FromUtf8(dir.Path("JWC_TEMP.TXT").string())));
    return g;
}

std::string Utf8(const Lines& l) { return EncodeLines(l, true); }

std::string Utf16LE(const Lines& lines) {
    std::string out = "\xFF\xFE";
    for (const std::u16string& l : lines)
        for (char16_t c : l + u"\r\n") out += static_cast<char>(c & 0xFF), out += static_cast<char>(c >> 8);
    return out;
}

// A host's file in the manner of Jw_cad's: the header, then figures under
// changing state; the last pending state (layer 4, colour 2, text kind 4,
// base point 4, point colour 3) is not the current one (layer 1, colour 1,
// text kind 3, base point 0, point colour 2).
const Lines kBefore{
    u"file=C:\\jww\\平面.jww", u"hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100",
    u"hcw 2 2.5 3 4 5 6 7 8 10 2", u"hch 2 2.5 3 4 5 6 7 8 10 2", u"hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 0",
    u"hcc 1 1 2 2 3 3 4 4 5 5", u"hn -100 -100 900 700", u"lg0 2", u"ly1 2", u"lc1", u"lt1", u"lw0", u"cn3",
    u"cn\"$ＭＳ ゴシック", u"cc0", u"pn2", u"0 0 700 0", u"pl", u"0 0 0 500", u"0 500 700 500", u"#", u"ly4",
    u"lc2", u"lw18", u"ci 350 250 100", u"cn4", u"cc4", u"pn3", u"ch 100 100 1 0 \"居間", u"z3", u"0 -50 700 -50"};

// What a run writes back: its state first, then its figures; a text of the
// numbering without its own text kind, under the host's current one.
const Lines kAfter{u"lg0",       u"ly3",          u"lc5",  u"lt2", u"lw25", u"-1 -1 1 -1", u"1 -1 1 1",
                   u"ci 0 0 1",  u"ci 5 5 2 0 360 0.5 30", u"z1", u"2 2 3 3", u"pl", u"4 4 5 5", u"5 5 6 4",
                   u"#",         u"ch 0 0 1 0 \"番号 1", u"cn0 3 4 0.5 6", u"cc4", u"cn\"$ＭＳ 明朝",
                   u"ch 0 5 0 1 \"番号 2", u"pt 1 1"};

// The figures of one kind: `before`'s, then `after`'s.
template <class T>
void ExpectFigures(const TJGdata& got, const TJGdata& before, const TJGdata& after, std::vector<T> TJGdata::*arr,
                   int32_t TJGdata::*count, const char* kind) {
    const int32_t b = before.*count, a = after.*count;
    ASSERT_EQ(got.*count, b + a) << kind;
    for (int32_t i = 0; i < b + a; ++i) {
        const T& want = i < b ? (before.*arr)[static_cast<size_t>(i)] : (after.*arr)[static_cast<size_t>(i - b)];
        EXPECT_EQ((got.*arr)[static_cast<size_t>(i)], want) << kind << " " << i;
    }
}

// The host draws a run's commands under its current state: the run's file
// read by a store that first caught that state.
std::unique_ptr<TJGdata> AfterUnderHost(const Lines& after) {
    Lines l{u"lg0 2", u"ly1", u"lc1", u"lt1", u"lw0", u"cn3", u"cn\"$ＭＳ ゴシック", u"cc0", u"pn2",
            u"hcw 2 2.5 3 4 5 6 7 8 10 2", u"hch 2 2.5 3 4 5 6 7 8 10 2", u"hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 0",
            u"hcc 1 1 2 2 3 3 4 4 5 5"};
    l.insert(l.end(), after.begin(), after.end());
    return ReadBytes(Utf8(l));
}

TEST(SecondSelection, ReadsBackAsBothFilesFigures) {
    const std::string bytes = SecondSelection(Utf8(kBefore), Utf8(kAfter));
    const auto got = ReadBytes(bytes);
    const auto before = ReadBytes(Utf8(kBefore));
    const auto after = AfterUnderHost(kAfter);
    // Curves are numbered on through the file: the run's come after the
    // first file's.
    for (TJwwEntLine& l : after->EntLine)
        if (l.CrvNo != 0) l.CrvNo += before->w_CrvNo;
    ExpectFigures(*got, *before, *after, &TJGdata::EntLine, &TJGdata::EntLineN, "line");
    ExpectFigures(*got, *before, *after, &TJGdata::EntCirc, &TJGdata::EntCircN, "circle");
    ExpectFigures(*got, *before, *after, &TJGdata::EntArc, &TJGdata::EntArcN, "arc");
    ExpectFigures(*got, *before, *after, &TJGdata::EntText, &TJGdata::EntTextN, "text");
    ExpectFigures(*got, *before, *after, &TJGdata::EntPnt, &TJGdata::EntPntN, "point");
    // Spelled out for the run's figures: its own state, the z bit on one
    // segment, its own curve; the first text under the host's text kind 3
    // and font, the second under the run's free size, base point and font.
    const TJwwEntLine& side = got->EntLine[4];
    EXPECT_EQ(side.att, (TJwwEntAttr{0, 0, 3, 5, 2, 25, 0}));
    EXPECT_EQ(got->EntLine[6].att.Attr, 1);
    EXPECT_EQ(got->EntLine[6].CrvNo, 0);
    EXPECT_EQ(got->EntLine[7].CrvNo, 2);
    EXPECT_EQ(got->EntLine[8].CrvNo, 2);
    const TJwwEntText& first = got->EntText[1];
    EXPECT_EQ(first.st, u"番号 1");
    EXPECT_EQ(first.cn, 3);
    EXPECT_EQ(first.mw, 3.0);
    EXPECT_EQ(first.att.Col, 2);
    EXPECT_EQ(first.fo, u"ＭＳ ゴシック");
    EXPECT_EQ(first.cc, 0);
    const TJwwEntText& second = got->EntText[2];
    EXPECT_EQ(second.cn, 0);
    EXPECT_EQ(second.mh, 4.0);
    EXPECT_EQ(second.att.Col, 6);
    EXPECT_EQ(second.cc, 4);
    EXPECT_EQ(second.fo, u"ＭＳ 明朝");
    ASSERT_EQ(got->EntPntN, 1);
    EXPECT_EQ(got->EntPnt[0].att.Col, 2);
    // The host's header and current state are the first file's.
    EXPECT_EQ(got->ZumenFile, before->ZumenFile);
    EXPECT_EQ(got->CurLay, 1);
    EXPECT_EQ(got->CurCol, 1);
    EXPECT_EQ(got->CurMjs, 3);
    EXPECT_EQ(got->AreaX2, 900.0);
    EXPECT_TRUE(got->MojiCode);
    // The first file stands unchanged at the start.
    EXPECT_EQ(bytes.compare(0, Utf8(kBefore).size(), Utf8(kBefore)), 0);
}

// Whatever encodings the two files come in, the result keeps the first
// file's, and the texts of both read back.
TEST(SecondSelection, KeepsTheFirstFilesEncoding) {
    const Lines before{u"lg0", u"ly0", u"ch 0 0 1 0 \"寝室", u"0 0 1 1"};
    const Lines after{u"lg0", u"ly1", u"ch 5 5 1 0 \"和室", u"1 1 2 2"};
    struct Case {
        const char* what;
        std::string before, after, start;
        bool utf8;
    };
    const Case cases[] = {
        {"UTF-8", Utf8(before), Utf8(after), "\xEF\xBB\xBF", true},
        {"CP932", EncodeLines(before, false), EncodeLines(after, false), "lg0\r\n", false},
        {"CP932, run in UTF-8", EncodeLines(before, false), Utf8(after), "lg0\r\n", false},
        {"UTF-16", Utf16LE(before), EncodeLines(after, false), "\xFF\xFE", false},
    };
    for (const Case& c : cases) {
        const std::string bytes = SecondSelection(c.before, c.after);
        EXPECT_EQ(bytes.compare(0, c.start.size(), c.start), 0) << c.what;
        EXPECT_EQ(bytes.compare(0, c.before.size(), c.before), 0) << c.what;
        // What follows the first file: lines each ended by CR LF, none
        // empty, in its code units (UTF-16 little end first).
        const bool wide = c.start == "\xFF\xFE";
        std::u16string tail;
        for (size_t k = c.before.size(); k + (wide ? 1 : 0) < bytes.size(); k += wide ? 2 : 1)
            tail += static_cast<char16_t>(static_cast<unsigned char>(bytes[k]) |
                                          (wide ? static_cast<unsigned char>(bytes[k + 1]) << 8 : 0));
        ASSERT_TRUE(tail.ends_with(u"\r\n")) << c.what;
        EXPECT_FALSE(tail.starts_with(u"\r\n")) << c.what;
        EXPECT_EQ(tail.find(u"\r\n\r\n"), std::u16string::npos) << c.what;
        for (size_t k = 0; k < tail.size(); ++k) {
            if (tail[k] == u'\r') {
                EXPECT_EQ(tail[k + 1], u'\n') << c.what << " at " << k;
            }
            if (tail[k] == u'\n') {
                EXPECT_TRUE(k > 0 && tail[k - 1] == u'\r') << c.what << " at " << k;
            }
        }
        const auto g = ReadBytes(bytes);
        EXPECT_EQ(g->MojiCode, c.utf8) << c.what;
        // No width record in the first file: none in the result either, or
        // the next run would write widths the host never gave.
        EXPECT_FALSE(g->WidF) << c.what;
        ASSERT_EQ(g->EntTextN, 2) << c.what;
        EXPECT_EQ(g->EntText[0].st, u"寝室") << c.what;
        EXPECT_EQ(g->EntText[1].st, u"和室") << c.what;
        ASSERT_EQ(g->EntLineN, 2) << c.what;
        EXPECT_EQ(g->EntLine[1].att.Lay, 1) << c.what;
        EXPECT_EQ(g->EntLine[1].x2, 2.0) << c.what;
    }
}

// The run's header lines describe the drawing, which the first file's own
// header does: "bz" once, the area, names and file name the first file's;
// its comments and "hq" go. A keyword with too few fields for its header
// record is a segment there and stays one.
TEST(SecondSelection, TheRunsHeaderLinesGo) {
    const Lines before{u"file=a.jww", u"bz", u"hn 0 0 10 10", u"lg2 1", u"lgn 壁", u"ly0", u"0 0 1 1"};
    const Lines after{u"bz",         u"h#file=b.jww", u"hn 5 5 6 6", u"lg2",  u"lgn 別", u"ly0",
                      u"hs 1 2 3",   u"hq",           u"0 0 2 2"};
    const std::string bytes = SecondSelection(EncodeLines(before, false), EncodeLines(after, false));
    const auto g = ReadBytes(bytes);
    EXPECT_TRUE(g->Zusun);
    EXPECT_EQ(g->ZumenFile, u"a.jww");
    EXPECT_EQ(g->AreaX1, 0.0);
    EXPECT_EQ(g->LGrpName[2], u" 壁");
    EXPECT_EQ(g->LGrpStat[2], 1);
    ASSERT_EQ(g->EntLineN, 3);
    EXPECT_EQ(g->EntLine[1].x2, 2.0);  // "hs 1 2 3": from (0, 1) to (2, 3)
    EXPECT_EQ(g->EntLine[1].y2, 3.0);
    EXPECT_EQ(g->EntLine[2].x2, 2.0);
    size_t bz = 0;
    for (size_t at = 0; (at = bytes.find("\r\nbz\r\n", at)) != std::string::npos; ++at) ++bz;
    EXPECT_EQ(bz, 1u);
}

// A first file that ends inside a curve, inside a dimension, or without a
// final line break: the run's figures still read as its own segments.
TEST(SecondSelection, FirstFileLeftOpen) {
    const Lines after{u"lg0", u"ly0", u"5 5 6 6"};
    struct Case {
        std::string before;
        int32_t lines;  // the first file's segments
    };
    const Case cases[] = {
        {EncodeLines({u"pl", u"0 0 1 1"}, false), 1},
        {EncodeLines({u"msg", u"0 0 1 1"}, false), 0},
        {"0 0 1 1", 1},
        {"\xEF\xBB\xBF" "0 0 1 1", 1},
    };
    for (const Case& c : cases) {
        const auto g = ReadBytes(SecondSelection(c.before, EncodeLines(after, false)));
        ASSERT_EQ(g->EntLineN, c.lines + 1) << c.before;
        if (c.lines == 1) {
            EXPECT_EQ(g->EntLine[0].y2, 1.0) << c.before;
        }
        const TJwwEntLine& last = g->EntLine[static_cast<size_t>(c.lines)];
        EXPECT_EQ(last.x1, 5.0) << c.before;
        EXPECT_EQ(last.CrvNo, 0) << c.before;
        EXPECT_EQ(g->EntDimN, 0) << c.before;
    }
    // A first file of its mark alone needs no line break: the run's lines
    // follow the mark directly.
    for (const std::string mark : {"\xEF\xBB\xBF", "\xFF\xFE"}) {
        const std::string bytes = SecondSelection(mark, EncodeLines(after, false));
        EXPECT_EQ(bytes.substr(0, mark.size() + 1), mark + "l");  // "lg0" in either encoding
    }
}

// A run's figures that carry no state of their own take the host's current
// state: a layer group and layer above 9 as the host writes them ("lgB",
// "lyE"), and the free text kind with its sizes and colour.
TEST(SecondSelection, FiguresWithoutStateTakeTheHostsCurrentState) {
    const Lines before{u"lgB 2", u"lyE 2", u"lc3", u"lt2", u"lw7", u"cn0 3.5 4.25 0.5 6", u"cc0", u"pn2",
                       u"lg0", u"ly3", u"lc1", u"lt1", u"lw0", u"cn2", u"0 0 1 1"};
    const Lines after{u"5 5 6 6", u"ch 5 5 1 0 \"C1"};
    const std::string bytes = SecondSelection(Utf8(before), Utf8(after));
    EXPECT_NE(bytes.find("\r\nlgB\r\nlyE\r\nlc3\r\nlt2\r\nlw7\r\ncn0 3.5 4.25 0.5 6\r\n"), std::string::npos)
        << bytes;
    ScratchFolder dir;
    dir.Write("JWC_TEMP.TXT", bytes);
    TJGdata g;
    ASSERT_TRUE(g.OpenTempFile(FromUtf8(dir.Path("JWC_TEMP.TXT").string())));
    ASSERT_EQ(g.EntLineN, 2);
    EXPECT_EQ(g.EntLine[0].att, (TJwwEntAttr{0, 0, 3, 1, 1, 0, 0}));
    EXPECT_EQ(g.EntLine[1].att, (TJwwEntAttr{0, 11, 14, 3, 2, 7, 0}));
    ASSERT_EQ(g.EntTextN, 1);
    const TJwwEntText& label = g.EntText[0];
    EXPECT_EQ(label.att.LGrp, 11);
    EXPECT_EQ(label.att.Lay, 14);
    EXPECT_EQ(label.cn, 0);
    EXPECT_EQ(label.mw, 3.5);
    EXPECT_EQ(label.mh, 4.25);
    EXPECT_EQ(label.md, 0.5);
    EXPECT_EQ(label.att.Col, 6);
    // Every layer group and layer the host can have.
    for (int32_t k = 10; k < 16; ++k) {
        const std::u16string digit(1, u"ABCDEF"[k - 10]);
        const std::string got = SecondSelection(Utf8({u"lg" + digit, u"ly" + digit, u"0 0 1 1"}), Utf8(after));
        EXPECT_NE(got.find("\r\nlg" + ToUtf8(digit) + "\r\nly" + ToUtf8(digit) + "\r\n"), std::string::npos) << k;
    }
}

}  // namespace
