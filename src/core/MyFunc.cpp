// PROVISIONAL: quick versions so that the tree links; to be replaced by the
// exact implementations (number formats, geometry tolerances, codecs).
#include "MyFunc.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "TextCodec.h"

namespace {
std::string Narrow(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) out.push_back(c < 128 ? static_cast<char>(c) : '\x7f');
    return out;
}
std::u16string Widen(const std::string& s) { return std::u16string(s.begin(), s.end()); }
bool (*g_escProbe)() = nullptr;
}  // namespace

int32_t StrToI(const std::u16string& s) {
    std::string t = Narrow(s);
    size_t i = t.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    int32_t v = 0;
    auto r = std::from_chars(t.data() + i, t.data() + t.size(), v);
    return (r.ec == std::errc() && r.ptr == t.data() + t.size()) ? v : 0;
}

std::u16string IToStr(int32_t v) { return Widen(std::to_string(v)); }

double StrToF(const std::u16string& s) {
    std::string t = Narrow(s);
    size_t i = t.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    double v = 0;
    auto r = std::from_chars(t.data() + i, t.data() + t.size(), v);
    return (r.ec == std::errc() && r.ptr == t.data() + t.size()) ? v : 0;
}

std::u16string FToStr(double v) {
    if (v == 0) return u"0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", v);
    return Widen(buf);
}

int32_t StrLen(const std::u16string& s) { return static_cast<int32_t>(s.size()); }
std::u16string CharAt(const std::u16string& s, int32_t i) { return s.substr(static_cast<size_t>(i), 1); }
int32_t StrPos0(const std::u16string& sub, const std::u16string& s) {
    if (sub.empty() || s.empty()) return -1;
    size_t p = s.find(sub);
    return p == std::u16string::npos ? -1 : static_cast<int32_t>(p);
}
std::u16string SubStrFrom(const std::u16string& s, int32_t i) {
    if (i < 0) i = 0;
    return static_cast<size_t>(i) >= s.size() ? std::u16string() : s.substr(static_cast<size_t>(i));
}
std::u16string SubStr(const std::u16string& s, int32_t i, int32_t n) {
    if (i < 0) i = 0;
    if (n < 0 || static_cast<size_t>(i) >= s.size()) return {};
    return s.substr(static_cast<size_t>(i), static_cast<size_t>(n));
}
std::u16string DelSpace(const std::u16string& s) {
    std::u16string r;
    for (char16_t c : s)
        if (c != 0x3000 && c > 0x20) r.push_back(c);
    return r;
}
bool IsHankaku(const std::u16string& s) {
    return !s.empty() && ((s >= u" " && s <= u"~") || (s >= u"\uFF61" && s <= u"\uFF9F"));
}
int32_t SurrogateKind(const std::u16string& s) {
    char16_t c = s[0];
    if (c >= 0xD800 && c <= 0xDBFF) return 1;
    if (c >= 0xDC00 && c <= 0xDFFF) return 2;
    return 0;
}
bool FileExistsS(const std::u16string&) { return false; }
bool DeleteFileS(const std::u16string&) { return false; }
bool EscPressed() { return g_escProbe ? g_escProbe() : false; }
void SetEscProbe(bool (*probe)()) { g_escProbe = probe; }
int32_t MakeRGB(int32_t r, int32_t g, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(r) + static_cast<uint32_t>(g) * 256u +
                                static_cast<uint32_t>(b) * 65536u);
}

int LineCross(double, double, double, double, double, double, double, double, double&, double&) {
    return 0;
}
void RotatePoint(double px, double py, double, double, double, double& ox, double& oy) {
    ox = px;
    oy = py;
}
void RefOffset(int32_t, double x, double y, double, double, double, double& ox, double& oy) {
    ox = x;
    oy = y;
}
void RefCorner(int32_t, int32_t, double x, double y, double, double, double, double& ox, double& oy) {
    ox = x;
    oy = y;
}
bool SamePoint(double x1, double y1, double x2, double y2) {
    return std::fabs(x2 - x1) <= 1e-10 && std::fabs(y2 - y1) <= 1e-10;
}
double PointDist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

DecodedText DecodeText(std::string_view) { return {}; }
bool ReadFileBytes(const std::u16string&, std::string&) { return false; }
std::string EncodeLines(const std::vector<std::u16string>&, bool) { return {}; }
bool ReplaceFileAtomically(const std::u16string&, std::string_view) { return false; }
std::string ToUtf8(const std::u16string& s) { return Narrow(s); }
std::u16string FromUtf8(std::string_view s) { return Widen(std::string(s)); }
