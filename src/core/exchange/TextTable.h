// A table of texts drawn into the drawing through the figure commands: a
// legend, a schedule, a list of points. Rows of texts under a header row,
// each column as wide as its widest text, the texts left- or right-aligned,
// framed and ruled. The layout is in drawing-size millimetres on the sheet,
// times `scale` in the file's coordinates:
// - a text is as wide as its characters (W full-width, W/2 half-width)
//   plus D between every two of them;
// - a cell has H/2 of padding left and right; a column is as wide as the
//   widest text of the whole table plus the padding;
// - a row is 2H high, its texts' base line H/2 above its bottom;
// - at most `rowsPerBlock` rows under one header; further rows continue in
//   another block of the same columns, 2H to the right, with its header.
// Example: one column "AB" over "1" with W 4, H 2, D 1, scale 1: the
// column is 4 + 4 + 1 + 2 = 11 wide, the header "AB" at x0 + 1, y0 - 3.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/FigureExtent.h"
#include "exchange/JwwGaibu.h"

// A text kind's character width, height and spacing, drawing-size mm.
struct TTextSize {
    double w = 0, h = 0, d = 0;
};

// The host's current text kind ("cn" first read): kinds 1 to 10 by the
// text-kind table ("hcw", "hch", "hcd"), kind 0 (and any other) by the
// free kind's own sizes.
TTextSize CurrentTextSize(const TJGdata& g);

// Whether the host writes `c` as a half-width character: ASCII, the yen
// sign and overline of the legacy code page, half-width katakana.
bool HalfWidth(char32_t c);

// The width of `s` on the sheet, drawing-size mm: W a full-width and W/2 a
// half-width character (a surrogate pair is one full-width character),
// plus D between every two.
double TextWidth(const std::u16string& s, const TTextSize& size);

enum class TTextAlign { Left, Right };

struct TTextTable {
    std::vector<std::u16string> header;               // one text a column
    std::vector<TTextAlign> align;                    // one a column; the header aligned alike
    std::vector<std::vector<std::u16string>> rows;    // as many texts as the header each
};

// Where everything of a table stands, in the file's coordinates.
struct TTextTableLayout {
    std::vector<double> columns;  // each column's width
    double rowHeight = 0;
    double pad = 0;               // H/2
    double gap = 0;               // between blocks
    std::vector<TExtent> blocks;  // each block's frame, left to right
    int32_t rowsPerBlock = 0;
};

// The layout of `table` with its top-left corner at (x, y).
TTextTableLayout LayOutTextTable(const TTextTable& table, const TTextSize& size, double scale, double x,
                                 double y, int32_t rowsPerBlock = 50);

// Buffers the table into `g`'s output through S_Line and S_Text (keyword
// "ch", upright, by its start point): per block the frame (top left round
// to top left), the lines under the header and between the rows, the lines
// between the columns, then the texts row by row. With `frameOnly` the
// frames alone. No state command: the caller sets layer, line and text
// kind first. Returns the layout.
TTextTableLayout BufferTextTable(TJGdata& g, const TTextTable& table, const TTextSize& size, double scale,
                                 double x, double y, int32_t rowsPerBlock = 50, bool frameOnly = false);

// The figures of the tables BufferTextTable drew, among the stored ones: a
// table is a text reading header[0] (left-aligned) standing in the top-left
// cell of a frame (the corner H/2 to its left and 3H/2 above its base line,
// whatever H), the other header texts on its base line inside the frame,
// a line under them across the frame. The table's are the segments across
// its frame (side to side or top to bottom) and the texts inside it on the
// base line of one of its rows; the figures of a mark that the frame
// happens to cover are not.
struct TDrawnTables {
    std::vector<bool> lines;  // sized EntLineN
    std::vector<bool> texts;  // sized EntTextN
    int32_t tables = 0;       // frames found
};
TDrawnTables FindDrawnTables(const TJGdata& g, const std::vector<std::u16string>& header);
