// The coordinate table drawn into the drawing: the rows of the clipboard's
// table as a text table (exchange/TextTable.h) beside the selection, in the
// host's current text kind.
#pragma once

#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "exchange/TextTable.h"
#include "job/CoordinateTable.h"

// The table's top-left corner: indicated point 1 ("hp1") when the file
// holds one, else the top right of the selection's extent (FiguresExtent)
// moved right by 2H, H the current text kind's height times `scale`.
void PointTableCorner(const TJGdata& store, double scale, double& x, double& y);

// Buffers the table of `rows` under the header 番号 | X | Y (番号 left-,
// X and Y right-aligned) with the texts of TableCells, sizes in
// drawing-size mm times `scale`, at PointTableCorner; nothing for no row.
// With `frameOnly` the blocks' frames alone (the preview's outline).
TTextTableLayout BufferPointTable(TJGdata& store, const std::u16string& prefix, const std::vector<TTableRow>& rows,
                                  double scale, bool frameOnly = false);
