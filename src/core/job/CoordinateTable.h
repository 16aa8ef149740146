// The numbered points as a table for a report: for the clipboard as
// tab-separated text, for a file as CSV.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One numbered point, its coordinates in real-size millimetres.
struct TTableRow {
    int32_t no = 0;
    double x = 0, y = 0;
};

// The header's texts: "番号", "X", "Y".
const std::vector<std::u16string>& TableHeader();

// One row's texts as every table writes them: the label (prefix + number),
// x and y with three decimals ("-0.000" never, a value that is not finite
// as FToFixed writes it).
void TableCells(const std::u16string& prefix, const TTableRow& row, std::u16string& no, std::u16string& x,
                std::u16string& y);

// "番号<TAB>X<TAB>Y", then a line per row: the label (prefix + number) and
// x and y with three decimals; every line ended by CR LF. Pastes into a
// spreadsheet as three columns.
std::u16string TableText(const std::u16string& prefix, const std::vector<TTableRow>& rows);

// The same table as CSV (RFC 4180: a field holding a comma, a quote or a
// line break is quoted, its quotes doubled), UTF-8 with a byte-order mark
// so that spreadsheets read a Japanese prefix, CR LF.
std::string TableCsv(const std::u16string& prefix, const std::vector<TTableRow>& rows);
