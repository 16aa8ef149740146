// What the recognition of rectangles and circles (KnownMarks.cpp) and that
// of symbols (KnownSymbols.cpp) share: where a figure stands in the
// store's order list, and the marks found, listed in that order.
#pragma once

#include <cstdint>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"
#include "marks/KnownMarks.h"

// A recognised mark: its point, and where its first figure stands.
struct TFound {
    int64_t rank;
    T1pField p;
};

// Nothing recognised: every flag false, sized by the store's counts.
TKnownMarks NoKnownMarks(const TJGdata& store);

// The points in the order of their first figures (a stable sort: marks of
// one rank keep the order found).
std::vector<T1pField> InFoundOrder(std::vector<TFound>& found);

// The place of each stored figure in the order list, found in one pass;
// an entry listed twice keeps its last place.
class TOrderPlaces {
public:
    explicit TOrderPlaces(const TJGdata& g);
    // -1 for a figure the list does not name.
    int64_t At(int32_t kind, int32_t i) const;

private:
    std::vector<int64_t> places_[16];
};
