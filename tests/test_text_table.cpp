// The text table of the core: widths from the characters, the columns'
// alignment, the rows and the blocks, the figures it writes and how a table
// it drew is found again. Expected places are worked out here from the
// rules (W full-width, W/2 half-width, D between; padding H/2; rows 2H,
// base line H/2 up; 50 rows a block, 2H apart).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"
#include "exchange/TextTable.h"
#include "text/TextCodec.h"

namespace {

struct Seg {
    double x1, y1, x2, y2;
};
struct Txt {
    double x, y;
    std::u16string st;
};

// The buffered output read back as the host would read it.
struct ReadBack {
    std::vector<Seg> lines;
    std::vector<Txt> texts;
};

ReadBack Read(const TJGdata& out) {
    TJGdata g;
    for (int32_t i = 0; i < out.t_MemN; ++i) g.ReadTempLine(out.t_Mem[static_cast<size_t>(i)]);
    ReadBack r;
    for (int32_t i = 0; i < g.EntLineN; ++i) {
        const TJwwEntLine& s = g.EntLine[static_cast<size_t>(i)];
        r.lines.push_back({s.x1, s.y1, s.x2, s.y2});
    }
    for (int32_t i = 0; i < g.EntTextN; ++i) {
        const TJwwEntText& t = g.EntText[static_cast<size_t>(i)];
        EXPECT_EQ(t.x2, 1);
        EXPECT_EQ(t.y2, 0);
        r.texts.push_back({t.x1, t.y1, t.st});
    }
    return r;
}

void Near(double got, double want, const std::string& what) {
    EXPECT_NEAR(got, want, 1e-9 * std::max(1.0, std::fabs(want))) << what;
}

TTextTable TwoColumns(std::vector<std::vector<std::u16string>> rows) {
    TTextTable t;
    t.header = {u"番号", u"X"};
    t.align = {TTextAlign::Left, TTextAlign::Right};
    t.rows = std::move(rows);
    return t;
}

}  // namespace

TEST(TextTable, WidthsCountFullAndHalfWidthCharactersAndTheSpacing) {
    const TTextSize size{4, 2, 1};
    struct Case {
        std::u16string text;
        double width;  // full * 4 + half * 2 + (characters - 1) * 1
    };
    const Case cases[] = {
        {u"", 0},
        {u"A", 2},
        {u"番", 4},
        {u"AB", 2 + 2 + 1},
        {u"番号", 4 + 4 + 1},
        {u"柱C12", 4 + 2 + 2 + 2 + 3},
        {u"-0.500", 6 * 2 + 5},
        {u"ｱｲ", 2 + 2 + 1},                       // half-width katakana
        {u"\U00020BB7a", 4 + 2 + 1},              // a surrogate pair is one character
        {u"\u00A5\u203E", 2 + 2 + 1},             // the legacy code page's yen sign and overline
        {u"　", 4},                               // ideographic space
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(TextWidth(c.text, size), c.width) << ToUtf8(c.text);
    EXPECT_DOUBLE_EQ(TextWidth(u"番号", {3, 3, 0}), 6);
}

// The worked example: W 4, H 2, D 1. Column 0: widest "柱12" 4+2+2+2 = 10,
// plus padding 1 + 1: 12. Column 1: widest "0.000" and "-12.5" 5*2+4 = 14,
// plus 2: 16. Rows 4 high; base lines 1 above each row's bottom.
TEST(TextTable, TheWorkedTableAtScalesOneAndAHundred) {
    const TTextTable table = TwoColumns({{u"C1", u"0.000"}, {u"柱12", u"-12.5"}});
    for (const double s : {1.0, 100.0}) {
        const double x0 = 10 * s, y0 = 20 * s;
        TJGdata g;
        const TTextTableLayout l = BufferTextTable(g, table, {4, 2, 1}, s, x0, y0);
        ASSERT_EQ(l.columns.size(), 2u);
        Near(l.columns[0], 12 * s, "column 0");
        Near(l.columns[1], 16 * s, "column 1");
        ASSERT_EQ(l.blocks.size(), 1u);
        const ReadBack r = Read(g);
        // Offsets from the corner, times the scale.
        const std::vector<Seg> lines{{0, 0, 28, 0},   {28, 0, 28, -12}, {28, -12, 0, -12}, {0, -12, 0, 0},
                                     {0, -4, 28, -4}, {0, -8, 28, -8},  {12, 0, 12, -12}};
        ASSERT_EQ(r.lines.size(), lines.size()) << s;
        for (size_t k = 0; k < lines.size(); ++k) {
            const std::string what = "scale " + std::to_string(s) + " line " + std::to_string(k);
            Near(r.lines[k].x1, x0 + lines[k].x1 * s, what);
            Near(r.lines[k].y1, y0 + lines[k].y1 * s, what);
            Near(r.lines[k].x2, x0 + lines[k].x2 * s, what);
            Near(r.lines[k].y2, y0 + lines[k].y2 * s, what);
        }
        // Left-aligned at 1 from the column's left; right-aligned ending 1
        // before the column's right (28 - 1 - width).
        const std::vector<Txt> texts{{1, -3, u"番号"}, {28 - 1 - 2, -3, u"X"},  {1, -7, u"C1"},
                                     {28 - 1 - 14, -7, u"0.000"}, {1, -11, u"柱12"}, {28 - 1 - 14, -11, u"-12.5"}};
        ASSERT_EQ(r.texts.size(), texts.size()) << s;
        for (size_t k = 0; k < texts.size(); ++k) {
            const std::string what = "scale " + std::to_string(s) + " text " + ToUtf8(texts[k].st);
            EXPECT_EQ(r.texts[k].st, texts[k].st) << what;
            Near(r.texts[k].x, x0 + texts[k].x * s, what);
            Near(r.texts[k].y, y0 + texts[k].y * s, what);
        }
    }
}

// 120 rows: blocks of 50, 50 and 20 rows, each under its header, 2H to the
// right of the last, every block with the widths of the whole table (the
// widest text is in the last block).
TEST(TextTable, FiftyRowsABlockEachWithItsHeaderAndTheSameColumns) {
    std::vector<std::vector<std::u16string>> rows;
    for (int k = 1; k <= 120; ++k) rows.push_back({IToStr(k), std::u16string(k == 120 ? u"12345.678" : u"1.5")});
    const TTextSize size{2, 3, 0.5};
    TJGdata g;
    const TTextTableLayout l = BufferTextTable(g, TwoColumns(rows), size, 1, 0, 0);
    // Column 0: "番号" 2+2+0.5 = 4.5 plus 3; column 1: "12345.678" 9 + 4 = 13 plus 3.
    const double c0 = 4.5 + 3, c1 = 13 + 3, width = c0 + c1, gap = 6, row = 6;
    ASSERT_EQ(l.blocks.size(), 3u);
    const int inBlock[] = {50, 50, 20};
    for (int b = 0; b < 3; ++b) {
        Near(l.blocks[static_cast<size_t>(b)].x0, b * (width + gap), "block x0");
        Near(l.blocks[static_cast<size_t>(b)].x1, b * (width + gap) + width, "block x1");
        Near(l.blocks[static_cast<size_t>(b)].y1, 0, "block top");
        Near(l.blocks[static_cast<size_t>(b)].y0, -(inBlock[b] + 1) * row, "block bottom");
    }
    const ReadBack r = Read(g);
    // Frame 4, under the header and between the rows (rows of the block), one column line.
    EXPECT_EQ(r.lines.size(), static_cast<size_t>(3 * (4 + 1) + 50 + 50 + 20));
    std::vector<const Txt*> headers, numbers;
    for (const Txt& t : r.texts) {
        if (t.st == u"番号") headers.push_back(&t);
        else if (t.x - std::floor(t.x / (width + gap)) * (width + gap) < c0) numbers.push_back(&t);
    }
    ASSERT_EQ(headers.size(), 3u);
    for (int b = 0; b < 3; ++b) {
        Near(headers[static_cast<size_t>(b)]->x, b * (width + gap) + 1.5, "header x");
        Near(headers[static_cast<size_t>(b)]->y, -row + 1.5, "header y");
    }
    ASSERT_EQ(numbers.size(), 120u);
    for (int k = 0; k < 120; ++k) {
        const Txt& t = *numbers[static_cast<size_t>(k)];
        EXPECT_EQ(t.st, IToStr(k + 1));
        Near(t.x, (k / 50) * (width + gap) + 1.5, "row " + std::to_string(k + 1) + " x");
        Near(t.y, -(k % 50 + 2) * row + 1.5, "row " + std::to_string(k + 1) + " y");
    }
}

TEST(TextTable, TheCurrentTextKindsSizes) {
    TJGdata g;
    for (const char16_t* l : {u"hcw 1 2 3 4 5 6 7 8 9 10", u"hch 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5",
                              u"hcd 0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9"})
        g.ReadTempLine(l);
    {
        TJGdata k;
        k.ReadTempLine(u"hcw 1 2 3 4 5 6 7 8 9 10");
        k.ReadTempLine(u"hch 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5");
        k.ReadTempLine(u"hcd 0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9");
        k.ReadTempLine(u"cn4");
        k.ReadTempLine(u"cn7");  // a later kind is the pending one, not the host's
        const TTextSize s = CurrentTextSize(k);
        EXPECT_EQ(s.w, 4);
        EXPECT_EQ(s.h, 4.5);
        EXPECT_EQ(s.d, 0.3);
    }
    g.ReadTempLine(u"cn0 5 6 0.75 3");
    const TTextSize free = CurrentTextSize(g);
    EXPECT_EQ(free.w, 5);
    EXPECT_EQ(free.h, 6);
    EXPECT_EQ(free.d, 0.75);
}

// A table drawn, read back with other figures around it: its lines and
// texts are found, nothing else; far from the origin too, and after the
// host's 15 digits.
TEST(TextTable, ATableDrawnIsFoundAgainAndNothingElse) {
    const std::vector<std::u16string> header{u"番号", u"X", u"Y"};
    for (const double far : {0.0, 123456789.0}) {
        TJGdata drawn;
        drawn.S_Line(far - 50, far, far + 50, far);  // a plan segment, and a text of its own
        drawn.S_Text(0, far + 1, far + 1, 1, 0, u"番号");
        TTextTable t;
        t.header = header;
        t.align = {TTextAlign::Left, TTextAlign::Right, TTextAlign::Right};
        for (int k = 0; k < 60; ++k) t.rows.push_back({u"C" + IToStr(k), u"1.000", u"-2.000"});
        BufferTextTable(drawn, t, {3, 3, 0.5}, 100.0 / 3, far + 100, far + 1000);
        // A table without its "Y" header is none.
        TTextTable other = t;
        other.header = {u"番号", u"X", u"Z"};
        BufferTextTable(drawn, other, {3, 3, 0.5}, 100.0 / 3, far + 100000, far + 1000);
        TJGdata g;
        for (int32_t i = 0; i < drawn.t_MemN; ++i) {
            std::u16string line(drawn.t_Mem[static_cast<size_t>(i)]);
            g.ReadTempLine(line);
        }
        const TDrawnTables found = FindDrawnTables(g, header);
        EXPECT_EQ(found.tables, 2) << far;  // two blocks
        const int32_t tableLines = 2 * 4 + 50 + 10 + 2 * 2;
        ASSERT_EQ(found.lines.size(), static_cast<size_t>(1 + tableLines + tableLines));
        EXPECT_FALSE(found.lines[0]);
        for (int32_t j = 1; j <= tableLines; ++j) EXPECT_TRUE(found.lines[static_cast<size_t>(j)]) << far << " line " << j;
        for (size_t j = 1 + tableLines; j < found.lines.size(); ++j) EXPECT_FALSE(found.lines[j]) << far << " line " << j;
        const size_t tableTexts = 2 * 3 + 60 * 3;
        ASSERT_EQ(found.texts.size(), 1 + 2 * tableTexts);
        EXPECT_FALSE(found.texts[0]);
        for (size_t k = 1; k <= tableTexts; ++k) EXPECT_TRUE(found.texts[k]) << far << " text " << k;
        for (size_t k = 1 + tableTexts; k < found.texts.size(); ++k) EXPECT_FALSE(found.texts[k]) << far << " text " << k;
    }
}
