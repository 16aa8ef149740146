// Segments and curves.
#include <algorithm>

#include "exchange/JwwGaibu.h"
#include "geometry/FigureTolerance.h"
#include "helpers/MyFunc.h"

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
    if (!AllFinite(x1, y1, x2, y2) || PointsCoincide(x1, y1, x2, y2)) return;
    if (t_Sink) return t_Sink->Line(x1, y1, x2, y2);
    // No keyword: a line of exactly four numbers is a segment to the host.
    // Built in a scratch line and copied into the buffer at its exact size.
    thread_local std::u16string line;
    line.clear();
    line.reserve(4 * kFToStrMax + 3);
    AppendFToStr(line, x1);
    line.push_back(u' ');
    AppendFToStr(line, y1);
    line.push_back(u' ');
    AppendFToStr(line, x2);
    line.push_back(u' ');
    AppendFToStr(line, y2);
    SendMem(line);
}

// A sink takes the segments alone: it has no curve frame.
void TJGdata::S_PLineStart() {
    if (!t_Sink) SendMem(u"pl");
}

void TJGdata::S_PLineEnd() {
    if (!t_Sink) SendMem(u"#");
}

void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) {
    ++t_PLineN;
    t_PLine.resize(static_cast<size_t>(t_PLineN));
    t_PLine.back() = TJwwPLine{px1, py1, px2, py2};
}

// A single segment needs no frame; the frame stays even when S_Line drops
// every segment inside it.
void TJGdata::S_PLine() {
    const int32_t n = std::min<int32_t>(t_PLineN, static_cast<int32_t>(t_PLine.size()));
    if (n <= 0) return;
    if (n == 1) {
        S_Line(t_PLine[0].x1, t_PLine[0].y1, t_PLine[0].x2, t_PLine[0].y2);
        return;
    }
    S_PLineStart();
    for (int32_t i = 0; i < n; ++i) S_Line(t_PLine[i].x1, t_PLine[i].y1, t_PLine[i].x2, t_PLine[i].y2);
    S_PLineEnd();
}

void TJGdata::S_PLineReset() {
    t_PLineN = 0;
    t_PLine = {};
}
