// Points and marks.
#include <utility>

#include "exchange/JwwCommandText.h"
#include "exchange/JwwGaibu.h"
#include "geometry/FigureTolerance.h"

// Sends points and marks to the sink or as "pt" lines, dropping non-finite ones.
void TJGdata::S_Ten(double x, double y) {
    if (!AllFinite(x, y)) return;
    if (t_Sink) return t_Sink->Point(x, y);
    SendMem(Fields(u"pt", x, y));
}

void TJGdata::S_Mark(double x, double y, double bai, double ang, int32_t cod) {
    if (!AllFinite(x, y, bai, ang)) return;
    // A sink gets the position alone, so scale, angle and code need no correction before this.
    if (t_Sink) return t_Sink->Point(x, y);
    // For example, 12 becomes -3.
    if (cod < -7 || cod > 11) cod = -3;
    if (VanishesTol10(bai)) bai = 1.0;
    std::u16string line = Fields(u"pt", x, y, bai, ang);
    AppendInt(line, cod);
    SendMem(std::move(line));
}
