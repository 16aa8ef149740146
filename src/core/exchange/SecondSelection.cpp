#include "exchange/SecondSelection.h"

#include <memory>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "exchange/JwwReaderFields.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"

namespace {

using std::u16string;

bool Begins(const u16string& s, std::u16string_view p) { return s.compare(0, p.size(), p) == 0; }

// A line of `after` that the reader would take as a header record (names
// and scales, area, "bz") or that no record takes ("hq", "h#" comments):
// these describe the drawing, not the run's figures, and `before` has its
// own. A keyword with too few fields for its record stays: four fields
// make it a segment.
bool HeaderLine(const TJwwFields& fl) {
    const u16string& f0 = F(fl, 0);
    const int32_t n = fl.n;
    if (f0.find(u"file=") != u16string::npos || f0 == u"bz" || Begins(f0, u"lgn") || Begins(f0, u"lyn")) return true;
    if (f0 == u"hk") return n >= 2;
    if (f0 == u"hs") return n >= 17;
    if (f0 == u"hzs") return n >= 3;
    if (f0 == u"hcw" || f0 == u"hch" || f0 == u"hcd" || f0 == u"hcc") return n >= 11;
    if (f0 == u"hn") return n >= 5;
    if (f0 == u"hrgb") return n >= 9;
    if (Begins(f0, u"hhp")) return false;
    if (Begins(f0, u"hp")) return n >= 3;
    return f0 == u"hq" || Begins(f0, u"h#");
}

u16string Hex(int32_t v) { return u16string(1, u"0123456789ABCDEF"[v & 15]); }

// The first text base point ("cc") and point colour ("pn") records of
// `before`: the host's current ones, of which the reader keeps no value.
std::vector<u16string> FirstBaseAndPointColour(std::string_view bytes) {
    std::vector<u16string> out;
    bool cc = false, pn = false;
    TextLineReader lines(bytes);
    auto fields = std::make_unique<TJwwFields>();
    for (u16string line; !(cc && pn) && lines.Next(line);) {
        const size_t at = line.find_first_not_of(u" \t");
        if (at == u16string::npos || (line.compare(at, 2, u"cc") != 0 && line.compare(at, 2, u"pn") != 0)) continue;
        SplitFields(line, *fields);
        const u16string& f0 = F(*fields, 0);
        bool& seen = Begins(f0, u"cc") ? cc : pn;
        if (!seen) out.push_back(f0);
        seen = true;
    }
    return out;
}

// The state the host draws a run's commands under: its current one, as the
// first records of `before` told it. These records set the current values
// only where `before` had none of their kind, and then to the defaults the
// reader holds anyway.
std::vector<u16string> HostState(const TJGdata& g) {
    std::vector<u16string> out;
    // The reader's modes: "#" ends a curve and a dimension left open.
    if (g.w_CrvFl || g.w_DimFl) out.push_back(u"#");
    out.push_back(u"lg" + Hex(g.CurLGrp));
    out.push_back(u"ly" + Hex(g.CurLay));
    out.push_back(u"lc" + IToStr(g.CurCol));
    out.push_back(u"lt" + IToStr(g.CurLtp));
    // Without a width record the host has none to tell, and a run writes none.
    if (g.WidF) out.push_back(u"lw" + IToStr(g.CurWid));
    if (g.CurMjs == 0)
        out.push_back(u"cn0 " + FToStr(g.CurMjsW) + u" " + FToStr(g.CurMjsH) + u" " + FToStr(g.CurMjsD) + u" " +
                      IToStr(g.CurMjsC));
    else
        out.push_back(u"cn" + IToStr(g.CurMjs));
    if (!g.CurFont.empty()) out.push_back(u"cn\"$" + g.CurFont);
    return out;
}

bool EndsWithBreak(std::string_view bytes, TextEncoding e) {
    if (e == TextEncoding::Utf16LE)
        return bytes.size() >= 2 && (bytes.substr(bytes.size() - 2) == std::string_view("\n\0", 2) ||
                                     bytes.substr(bytes.size() - 2) == std::string_view("\r\0", 2));
    if (e == TextEncoding::Utf16BE)
        return bytes.size() >= 2 && (bytes.substr(bytes.size() - 2) == std::string_view("\0\n", 2) ||
                                     bytes.substr(bytes.size() - 2) == std::string_view("\0\r", 2));
    return !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');
}

// Lines, each ended by CR LF, in the encoding of a file's body (no mark).
std::string Encode(const std::vector<u16string>& lines, TextEncoding e) {
    if (e == TextEncoding::Utf8) return EncodeLines(lines, true).substr(3);
    if (e == TextEncoding::Legacy) return EncodeLines(lines, false);
    std::string out;
    auto unit = [&](char16_t c) {
        const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        if (e == TextEncoding::Utf16LE) out += lo, out += hi;
        else out += hi, out += lo;
    };
    for (const u16string& l : lines) {
        for (char16_t c : l) unit(c);
        unit(u'\r');
        unit(u'\n');
    }
    return out;
}

// What the host's own records leave pending at the end of `before`.
std::unique_ptr<TJGdata> ReadBefore(std::string_view bytes) {
    auto g = std::make_unique<TJGdata>();
    TextLineReader lines(bytes);
    ReadTempLines(*g, lines);
    return g;
}

}  // namespace

std::string SecondSelection(std::string_view before, std::string_view after) {
    const TextEncoding encoding = TextLineReader(before).Encoding();
    std::vector<u16string> added = HostState(*ReadBefore(before));
    for (u16string& l : FirstBaseAndPointColour(before)) added.push_back(std::move(l));
    TextLineReader lines(after);
    auto fields = std::make_unique<TJwwFields>();
    for (u16string line; lines.Next(line);) {
        SplitFields(line, *fields);
        if (fields->n == 1 && F(*fields, 0).empty()) continue;
        if (!HeaderLine(*fields)) added.push_back(line);
    }
    // A last line without its break gets one; a file of its mark alone
    // needs none.
    const size_t mark = encoding == TextEncoding::Utf8 ? 3 : encoding == TextEncoding::Legacy ? 0 : 2;
    std::string out(before);
    if (before.size() > mark && !EndsWithBreak(before, encoding)) out += Encode({u""}, encoding);
    return out + Encode(added, encoding);
}
