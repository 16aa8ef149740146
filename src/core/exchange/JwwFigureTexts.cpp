// Texts and dimensions.
#include <algorithm>

#include "exchange/JwwCommandText.h"
#include "exchange/JwwDimText.h"
#include "exchange/JwwGaibu.h"
#include "exchange/JwwTextKinds.h"
#include "geometry/FigureTolerance.h"
#include "geometry/MyFuncGeometry.h"
#include "helpers/MyFunc.h"

namespace {

// The text runs to the end of the line after a blank and one double quote;
// there is no closing quote. The text's control characters are dropped
// (CommandText). Built in a scratch line that keeps its room from one text
// to the next: a numbered run writes a text a mark.
const std::u16string& TextLine(const char16_t* keyword, double x1, double y1, double x2, double y2,
                               const std::u16string& text) {
    thread_local std::u16string line;
    line.clear();
    line += keyword;
    AppendReal(line, x1);
    AppendReal(line, y1);
    AppendReal(line, x2);
    AppendReal(line, y2);
    line += u" \"";
    for (char16_t c : text)
        if (c >= 0x20) line.push_back(c);
    return line;
}

// Whether DelSpace would leave anything.
bool HasVisible(const std::u16string& s) {
    return std::any_of(s.begin(), s.end(), [](char16_t c) { return c != u'\u3000' && c > u' '; });
}

}  // namespace

void TJGdata::S_Text(int32_t no, double x1, double y1, double x2, double y2, const std::u16string& m) {
    if (!AllFinite(x1, y1, x2, y2) || DirectionVanishes(x2, y2)) return;
    if (!HasVisible(m)) return;
    if (t_Sink) return t_Sink->Text(no, x1, y1, x2, y2, m);
    SendMem(TextLine(TextKeyword(no), x1, y1, x2, y2, m));
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2,
                    double tx1, double ty1, double tx2, double ty2, const std::u16string& m) {
    if (!AllFinite(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2) || PointsCoincide(lx1, ly1, lx2, ly2)) return;
    if (DirectionVanishes(tx2, ty2)) return;
    const bool measured = DelSpace(m).empty();
    // Finite ends can still lie too far apart: x values of -1e308 and 1e308 differ by more than a
    // double can hold.
    if (measured && !std::isfinite(PointDist(lx1, ly1, lx2, ly2))) return;
    const std::u16string text = measured ? DimLengthText(lx1, ly1, lx2, ly2) : CommandText(m);
    if (t_Sink) {
        // A sink gets a dimension as a plain line and a text numbered -1.
        t_Sink->Line(lx1, ly1, lx2, ly2);
        return t_Sink->Text(-1, tx1, ty1, tx2, ty2, text);
    }
    // Three entries in fixed order: "msg", the segment, the "cs" text. S_Line repeats checks
    // already passed above, so the segment is not dropped between them.
    SendMem(u"msg");
    S_Line(lx1, ly1, lx2, ly2);
    SendMem(TextLine(u"cs", tx1, ty1, tx2, ty2, text));
}
