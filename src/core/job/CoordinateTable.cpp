#include "job/CoordinateTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "helpers/LargeBlock.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"
#include "job/Numbering.h"
#include "marks/KnownMarks.h"

namespace {
// The longest number a row holds: FToFixed(v, 3) of a finite double (309
// integer digits, the sign, the point, three decimals).
constexpr size_t kNumberMax = 314;

// |v| * 1000 below this has an ulp of at most 1/16: rounded to the
// nearest integer, a product at most 0.45 from it is the exact value's
// rounding too (never a tie).
constexpr double kFastFixedMax = 0x1p49;

// v with three decimals appended to `out`, as FToFixed writes it, without a
// string of its own: a million rows are two million numbers. Most values
// are rounded in the machine's arithmetic; the rest, and any near half a
// thousandth, as the library writes them.
void AppendFixed3(std::u16string& out, double v) {
    if (!std::isfinite(v)) {
        out += FToFixed(v, 3);
        return;
    }
    // Characters, not bytes: a range of bytes appended to a UTF-16 string
    // goes through a string of its own.
    char16_t text[kNumberMax + 8];
    char16_t* const end = text + sizeof text / sizeof *text;
    char16_t* from = end;
    const double t = v * 1000;
    const double m = std::nearbyint(t);
    if (std::fabs(t) < kFastFixedMax && std::fabs(t - m) <= 0.45) {
        const uint64_t u = static_cast<uint64_t>(std::fabs(m));
        uint64_t frac = u % 1000;
        uint64_t whole = u / 1000;
        for (int k = 0; k < 3; ++k, frac /= 10) *--from = static_cast<char16_t>(u'0' + frac % 10);
        *--from = u'.';
        do {
            *--from = static_cast<char16_t>(u'0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        // No "-" for a value that rounds to zero.
        if (m < 0) *--from = u'-';
    } else {
        char buf[kNumberMax + 8];
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
        const char* first = buf;
        const char* const last = r.ptr;
        if (*first == '-' && std::all_of(first + 1, last, [](char c) { return c == '0' || c == '.'; })) ++first;
        from = end - (last - first);
        std::copy(first, last, from);
    }
    out.append(from, static_cast<size_t>(end - from));
}

// The label, as `field` gives it; a label that needs no quoting without a
// string of its own.
void AppendLabel(std::u16string& out, const std::u16string& prefix, int32_t no, bool asIs,
                 std::u16string (*field)(const std::u16string&)) {
    if (!asIs) {
        out += field(LabelText(prefix, no));
        return;
    }
    out += prefix;
    char digits[16];
    const auto r = std::to_chars(digits, digits + sizeof digits, no);
    char16_t wide[16];
    out.append(wide, static_cast<size_t>(std::copy(digits, r.ptr, wide) - wide));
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
    AdviseCapacity(out);
    // A label of the prefix and digits is its own field when the prefix is.
    const bool asIs = field(prefix) == prefix;
    for (const TTableRow& r : rows) {
        AppendLabel(out, prefix, r.no, asIs, field);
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
