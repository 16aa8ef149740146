/*
 * Builds one text, a heading and a line per row, for both outputs: tab-separated UTF-16 or
 * comma-separated UTF-8 bytes. The separator and the treatment of the label are passed in.
 */
#include "tool/CoordinateTable.h"

#include "helpers/MyFunc.h"
#include "text/TextCodec.h"
#include "tool/Numbering.h"

namespace {
std::u16string Joined(const std::u16string& prefix, const std::vector<TTableRow>& rows, char16_t sep,
                      std::u16string (*field)(const std::u16string&)) {
    std::u16string out = std::u16string(u"番号") + sep + u'X' + sep + u'Y' + u"\r\n";
    for (const TTableRow& r : rows)
        out += field(LabelText(prefix, r.no)) + sep + FToFixed(r.x, 3) + sep + FToFixed(r.y, 3) + u"\r\n";
    return out;
}

std::u16string AsItIs(const std::u16string& s) {
    return s;
}

// Quotes only when needed: A1 stays as it is, while a"b,c becomes "a""b,c".
std::u16string CsvField(const std::u16string& s) {
    if (s.find_first_of(u",\"\r\n") == std::u16string::npos) return s;
    std::u16string q = u"\"";
    for (char16_t c : s) q += c == u'"' ? std::u16string(u"\"\"") : std::u16string(1, c);
    return q + u'"';
}
}  // namespace

std::u16string TableText(const std::u16string& prefix, const std::vector<TTableRow>& rows) {
    return Joined(prefix, rows, u'\t', AsItIs);
}

std::string TableCsv(const std::u16string& prefix, const std::vector<TTableRow>& rows) {
    // The leading bytes are the UTF-8 mark, by which spreadsheet programs recognise the encoding.
    return "\xEF\xBB\xBF" + ToUtf8(Joined(prefix, rows, u',', CsvField));
}
