// Shared by the reader tests: feeding lines to a fresh store.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "exchange/JwwGaibu.h"

inline void Feed(TJGdata& g, std::initializer_list<const char16_t*> lines) {
    for (const char16_t* l : lines) g.ReadTempLine(l);
}

inline std::unique_ptr<TJGdata> ReadLines(std::initializer_list<const char16_t*> lines) {
    auto g = std::make_unique<TJGdata>();
    Feed(*g, lines);
    return g;
}
