/*
 * Turns the numbered rows into a three-column text table and buffers it at the corner
 * PointTableCorner picks.
 */
#include "job/PointTable.h"

#include "exchange/FigureExtent.h"

void PointTableCorner(const TJGdata& store, double scale, double& x, double& y) {
    // Indicated point 1 sits at index 1, so the list needs at least two entries before its flag
    // can be read.
    if (store.IPoints.size() > 1 && store.IPoints[1].flg) {
        x = store.IPoints[1].x;
        y = store.IPoints[1].y;
        return;
    }
    TExtent box;
    // Without an extent the box returns to its defaults, so nothing a failed call left there
    // reaches the corner.
    if (!FiguresExtent(store, box)) box = {};
    // A text height of 3 at scale 100 leaves a gap of 600.
    x = box.x1 + 2 * CurrentTextSize(store).h * scale;
    y = box.y1;
}

TTextTableLayout BufferPointTable(TJGdata& store, const std::u16string& prefix, const std::vector<TTableRow>& rows,
                                  double scale, bool frameOnly) {
    if (rows.empty()) return {};
    TTextTable table;
    table.header = TableHeader();
    table.align = {TTextAlign::Left, TTextAlign::Right, TTextAlign::Right};
    table.rows.resize(rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        std::vector<std::u16string>& cells = table.rows[k];
        cells.resize(3);
        TableCells(prefix, rows[k], cells[0], cells[1], cells[2]);
    }
    double x, y;
    PointTableCorner(store, scale, x, y);
    return BufferTextTable(store, table, CurrentTextSize(store), scale, x, y, 50, frameOnly);
}
