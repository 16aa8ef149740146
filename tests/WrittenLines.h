// The lines a command appended to the output buffer.
#pragma once

#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"

using Lines = std::vector<std::u16string>;

template <class F>
Lines Written(TJGdata& g, F command) {
    const int32_t from = g.t_MemN;
    command();
    return Lines(g.t_Mem.begin() + from, g.t_Mem.begin() + g.t_MemN);
}
