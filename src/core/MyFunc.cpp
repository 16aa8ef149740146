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
}  // namespace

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
