// Figure commands into a sink for a while, leaving the writer as it was:
// while a TSinkScope lives, the figure commands of `g` go to `sink`; when
// it ends, the writer's record of what the host was last told (the w_
// state and flags), the output's line count and the pending curve are put
// back, so that the next command writes exactly what it would have written
// had the scope never been. State commands given inside the scope are
// buffered there and dropped with it. Example:
//   { TSinkScope look(g, shapes); g.S_Col(3, 1); g.S_Line(0, 0, 1, 0); }  // shapes has the line
//   g.S_Col(3, 1);  // still writes "lc3"
#pragma once

#include <cstdint>
#include <string>

#include "exchange/JwwGaibu.h"

class TSinkScope {
public:
    TSinkScope(TJGdata& g, TFigureSink& sink);
    ~TSinkScope();
    TSinkScope(const TSinkScope&) = delete;
    TSinkScope& operator=(const TSinkScope&) = delete;

private:
    TJGdata& g_;
    TFigureSink* outer_;
    bool flags_[10];
    int32_t ints_[14];
    double reals_[3];
    std::u16string font_;
};
