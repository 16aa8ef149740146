// The lines a command appended to the output buffer.
#pragma once

#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"

using Lines = std::vector<std::u16string>;

// Buffered lines from..t_MemN-1.
inline Lines Buffered(const TJGdata& g, int32_t from = 0) {
    Lines lines;
    for (int32_t i = from; i < g.t_MemN; ++i) lines.push_back(g.t_Mem[static_cast<size_t>(i)]);
    return lines;
}

template <class F>
Lines Written(TJGdata& g, F command) {
    const int32_t from = g.t_MemN;
    command();
    return Buffered(g, from);
}
