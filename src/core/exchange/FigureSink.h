// Where the figure commands go instead of the output buffer: a tool that
// wants to see what it would write (a preview) sets TJGdata::t_Sink and
// receives each figure command's geometry, after the same checks that
// drop degenerate figures, without any text being formatted. State
// commands still go to the buffer. Example:
//   struct Count : TFigureSink { int n = 0; void Line(double, double, double, double) override { ++n; } };
//   Count c; g.t_Sink = &c; g.S_Line(0, 0, 1, 0); g.t_Sink = nullptr;  // c.n == 1, nothing buffered
#pragma once

#include <cstdint>
#include <string>

class TFigureSink {
public:
    virtual ~TFigureSink() = default;
    // A segment (S_Line, the line of S_Dim, each segment of S_PLine).
    virtual void Line(double, double, double, double) {}
    // "ci": a circle comes as sa 0, ea 360, h 1, ka 0 (S_Circle, S_Arc).
    virtual void Arc(double, double, double, double, double, double, double) {}
    // "pt", with or without the mark's size (S_Ten, S_Mark).
    virtual void Point(double, double) {}
    // A text of keyword `no` at (x, y) in direction (dx, dy), the text as
    // given (S_Text; the text of S_Dim as no -1).
    virtual void Text(int32_t, double, double, double, double, const std::u16string&) {}
    // "sl" with n = 2, 3 or 4 corners, as written (S_Solid2/3/4).
    virtual void Solid(const double*, const double*, int) {}
    // "sc" "se" "so" "sg" by their keyword's second letter, with their
    // fields (ri 0 for c and e; da the angle spanned from sa).
    virtual void CurvedSolid(char16_t, double, double, double, double, double, double, double, double) {}
};
