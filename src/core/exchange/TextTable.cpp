/*
 * Measures a table's texts, derives column widths and block frames from them, and draws the result
 * as lines and texts. LayOutTextTable works out sizes in sheet millimetres and applies `scale`, so
 * its layout is already in the file's coordinates. BufferTextTable takes that layout first and
 * places everything by it, measuring again only for right-aligned texts. FindDrawnTables
 * recognises a table by the same proportions (padding H/2, rows 2H, base line H/2 above the
 * bottom), so a change to them here has to be made there too.
 */
#include "exchange/TextTable.h"

#include <algorithm>
#include <cmath>
#include <numeric>

TTextSize CurrentTextSize(const TJGdata& g) {
    if (g.CurMjs >= 1 && g.CurMjs <= 10) {
        const TJwwMojisyu& k = g.Mojisyu[static_cast<size_t>(g.CurMjs)];
        return {k.MjsW, k.MjsH, k.MjsD};
    }
    return {g.CurMjsW, g.CurMjsH, g.CurMjsD};
}

bool HalfWidth(char32_t c) {
    return c < 0x80 || c == 0xA5 || c == 0x203E || (c >= 0xFF61 && c <= 0xFF9F);
}

// An unpaired surrogate is not joined and counts as one full-width character.
double TextWidth(const std::u16string& s, const TTextSize& size) {
    double width = 0;
    int32_t chars = 0;
    for (size_t k = 0; k < s.size(); ++k) {
        char32_t c = s[k];
        // A surrogate pair is one character.
        if (c >= 0xD800 && c <= 0xDBFF && k + 1 < s.size() && s[k + 1] >= 0xDC00 && s[k + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (s[k + 1] - 0xDC00);
            ++k;
        }
        width += HalfWidth(c) ? size.w / 2 : size.w;
        ++chars;
    }
    // The test keeps an empty text at 0; without it, it would come out as -D.
    return chars > 1 ? width + (chars - 1) * size.d : width;
}

TTextTableLayout LayOutTextTable(const TTextTable& table, const TTextSize& size, double scale, double x,
                                 double y, int32_t rowsPerBlock) {
    TTextTableLayout out;
    // At least 1, since the block count below divides by it.
    out.rowsPerBlock = std::max(rowsPerBlock, 1);
    out.pad = size.h / 2 * scale;
    out.rowHeight = 2 * size.h * scale;
    out.gap = 2 * size.h * scale;
    const size_t n = table.header.size();
    std::vector<double> widest(n, 0.0);
    for (size_t c = 0; c < n; ++c) widest[c] = TextWidth(table.header[c], size);
    // Cells beyond the header's columns are ignored, and a row may be shorter.
    for (const std::vector<std::u16string>& row : table.rows)
        for (size_t c = 0; c < n && c < row.size(); ++c) widest[c] = std::max(widest[c], TextWidth(row[c], size));
    out.columns.resize(n);
    for (size_t c = 0; c < n; ++c) out.columns[c] = widest[c] * scale + 2 * out.pad;
    const double width = std::accumulate(out.columns.begin(), out.columns.end(), 0.0);
    const size_t rows = table.rows.size(), per = static_cast<size_t>(out.rowsPerBlock);
    // Rounded up: 120 rows at 50 a block give 169 / 50 = 3. A table without rows still gets one
    // block, for its header.
    const size_t blocks = rows == 0 ? 1 : (rows + per - 1) / per;
    for (size_t b = 0; b < blocks; ++b) {
        // The inner min keeps the unsigned subtraction from wrapping. With 120 rows, block 2 holds
        // min(50, 120 - 100) = 20, and its frame is 21 rows high with the header.
        const size_t inBlock = std::min(per, rows - std::min(rows, b * per));
        const double x0 = x + static_cast<double>(b) * (width + out.gap);
        out.blocks.push_back({x0, y - static_cast<double>(inBlock + 1) * out.rowHeight, x0 + width, y});
    }
    return out;
}

namespace {
void Frame(TJGdata& g, const TExtent& b) {
    g.S_Line(b.x0, b.y1, b.x1, b.y1);
    g.S_Line(b.x1, b.y1, b.x1, b.y0);
    g.S_Line(b.x1, b.y0, b.x0, b.y0);
    g.S_Line(b.x0, b.y0, b.x0, b.y1);
}

// One row's texts, the row's top at `top`.
void RowTexts(TJGdata& g, const TTextTable& table, const std::vector<std::u16string>& texts,
              const TTextTableLayout& l, const TTextSize& size, double scale, double left, double top) {
    const double base = top - l.rowHeight + size.h / 2 * scale;
    double x = left;
    for (size_t c = 0; c < l.columns.size() && c < texts.size(); ++c) {
        const bool right = c < table.align.size() && table.align[c] == TTextAlign::Right;
        // In a column 11 wide with padding 1, a text 2 wide starts at x + 8.
        const double at = right ? x + l.columns[c] - l.pad - TextWidth(texts[c], size) * scale : x + l.pad;
        g.S_Text(0, at, base, 1, 0, texts[c]);
        x += l.columns[c];
    }
}
}  // namespace

TTextTableLayout BufferTextTable(TJGdata& g, const TTextTable& table, const TTextSize& size, double scale,
                                 double x, double y, int32_t rowsPerBlock, bool frameOnly) {
    const TTextTableLayout l = LayOutTextTable(table, size, scale, x, y, rowsPerBlock);
    const size_t per = static_cast<size_t>(l.rowsPerBlock);
    for (size_t b = 0; b < l.blocks.size(); ++b) {
        const TExtent& box = l.blocks[b];
        Frame(g, box);
        if (frameOnly) continue;
        const size_t first = b * per, end = std::min(table.rows.size(), first + per);
        // Under the header and between the rows; between the columns.
        for (size_t r = 0; r + first < end; ++r) {
            const double ry = box.y1 - static_cast<double>(r + 1) * l.rowHeight;
            g.S_Line(box.x0, ry, box.x1, ry);
        }
        double cx = box.x0;
        // Written as c + 1 so that a table without columns does not wrap below zero.
        for (size_t c = 0; c + 1 < l.columns.size(); ++c) {
            cx += l.columns[c];
            g.S_Line(cx, box.y1, cx, box.y0);
        }
        RowTexts(g, table, table.header, l, size, scale, box.x0, box.y1);
        for (size_t r = first; r < end; ++r)
            RowTexts(g, table, table.rows[r], l, size, scale, box.x0,
                     box.y1 - static_cast<double>(r - first + 1) * l.rowHeight);
    }
    return l;
}
