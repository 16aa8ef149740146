#include "job/CoordinateTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "helpers/MyFunc.h"
#include "text/TextCodec.h"
#include "job/Numbering.h"
#include "marks/KnownMarks.h"

namespace {
// The longest number a row holds: FToFixed(v, 3) of a finite double (309
// integer digits, the sign, the point, three decimals).
constexpr size_t kNumberMax = 314;

// v with three decimals appended to `out`, as FToFixed writes it, without a
// string of its own: a million rows are two million numbers.
void AppendFixed3(std::u16string& out, double v) {
    if (!std::isfinite(v)) {
        out += FToFixed(v, 3);
        return;
    }
    char buf[kNumberMax + 8];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    char* from = buf;
    // No "-" for a value that rounds to zero.
    if (buf[0] == '-' && std::all_of(buf + 1, r.ptr, [](char c) { return c == '0' || c == '.'; })) ++from;
    out.append(from, r.ptr);
}

}  // namespace

const std::vector<std::u16string>& TableHeader() {
    return PointTableHeader();
}

void TableCells(const std::u16string& prefix, const TTableRow& row, std::u16string& no, std::u16string& x,
                std::u16string& y) {
    no = LabelText(prefix, row.no);
    x.clear();
    AppendFixed3(x, row.x);
    y.clear();
    AppendFixed3(y, row.y);
}

namespace {
std::u16string Joined(const std::u16string& prefix, const std::vector<TTableRow>& rows, char16_t sep,
                      std::u16string (*field)(const std::u16string&)) {
    const std::vector<std::u16string>& header = TableHeader();
    std::u16string out = header[0] + sep + header[1] + sep + header[2] + u"\r\n";
    // Room for the usual rows at once; pages never written cost nothing.
    out.reserve(out.size() + rows.size() * (2 * prefix.size() + 48));
    for (const TTableRow& r : rows) {
        out += field(LabelText(prefix, r.no));
        out += sep;
        AppendFixed3(out, r.x);
        out += sep;
        AppendFixed3(out, r.y);
        out += u"\r\n";
    }
    return out;
}

std::u16string CsvField(const std::u16string& s) {
    if (s.find_first_of(u",\"\r\n") == std::u16string::npos) return s;
    std::u16string q = u"\"";
    for (char16_t c : s) q += c == u'"' ? std::u16string(u"\"\"") : std::u16string(1, c);
    return q + u'"';
}
}  // namespace

std::u16string TableText(const std::u16string& prefix, const std::vector<TTableRow>& rows) {
    return Joined(prefix, rows, u'\t', [](const std::u16string& s) { return s; });
}

std::string TableCsv(const std::u16string& prefix, const std::vector<TTableRow>& rows) {
    return "\xEF\xBB\xBF" + ToUtf8(Joined(prefix, rows, u',', CsvField));
}
