// Stand-in until the library's figure extent lands (same interface).
#pragma once

#include "exchange/JwwGaibu.h"

struct TExtent {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
bool FiguresExtent(const TJGdata& figures, TExtent& box);
