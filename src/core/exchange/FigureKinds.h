// The stored figures by kind: where each kind code keeps its records, and
// the points a record places. Code that treats every kind names each here
// once instead of a run of loops or cases of its own.
#pragma once

#include <cstdint>
#include <type_traits>

#include "exchange/JwwGaibu.h"

// Calls f(array, count), both members of TJGdata (`(g.*array)[i]`,
// `g.*count`), for the kind code `kind`; no call for a code of no kind.
template <class F>
void WithKind(int32_t kind, F&& f) {
    switch (kind) {
        case kKindLine: f(&TJGdata::EntLine, &TJGdata::EntLineN); return;
        case kKindCircle: f(&TJGdata::EntCirc, &TJGdata::EntCircN); return;
        case kKindArc: f(&TJGdata::EntArc, &TJGdata::EntArcN); return;
        case kKindText: f(&TJGdata::EntText, &TJGdata::EntTextN); return;
        case kKindPoint: f(&TJGdata::EntPnt, &TJGdata::EntPntN); return;
        case kKindMark: f(&TJGdata::EntMark, &TJGdata::EntMarkN); return;
        case kKindDim: f(&TJGdata::EntDim, &TJGdata::EntDimN); return;
        case kKindBlock: f(&TJGdata::EntBlk, &TJGdata::EntBlkN); return;
        case kKindSolid2: f(&TJGdata::EntSld2, &TJGdata::EntSld2N); return;
        case kKindSolid3: f(&TJGdata::EntSld3, &TJGdata::EntSld3N); return;
        case kKindSolid4: f(&TJGdata::EntSld4, &TJGdata::EntSld4N); return;
        case kKindSolidC: f(&TJGdata::EntSldC, &TJGdata::EntSldCN); return;
        case kKindSolidE: f(&TJGdata::EntSldE, &TJGdata::EntSldEN); return;
        case kKindSolidO: f(&TJGdata::EntSldO, &TJGdata::EntSldON); return;
        case kKindSolidG: f(&TJGdata::EntSldG, &TJGdata::EntSldGN); return;
        default: return;
    }
}

// Calls f(kind, record, index) for every stored record of each kind in
// `kinds`, kind after kind, each in array order.
template <class G, class F, size_t N>
void EachStored(G& g, const int32_t (&kinds)[N], F&& f) {
    for (const int32_t kind : kinds)
        WithKind(kind, [&](auto array, auto count) {
            for (int32_t i = 0; i < g.*count; ++i) f(kind, (g.*array)[static_cast<size_t>(i)], i);
        });
}

// Whether order entry `e` names a stored record of its kind.
inline bool StoredEntry(const TJGdata& g, const TJwwEntNo& e) {
    bool stored = false;
    WithKind(e.yn, [&](auto, auto count) { stored = e.no >= 0 && e.no < g.*count; });
    return stored;
}

// Calls f(x, y) with the fields of each point a record places, those that
// move with the figure: a segment's and a straight solid's corners in
// order, the centre of a circle, arc or circular solid, the start of a
// text, a point, a mark, a block insertion. A dimension places none here.
template <class R, class F>
void EachPlace(R& e, F&& f) {
    using T = std::remove_const_t<R>;
    if constexpr (std::is_same_v<T, TJwwEntLine> || std::is_same_v<T, TJwwEntSld2>) {
        f(e.x1, e.y1);
        f(e.x2, e.y2);
    } else if constexpr (std::is_same_v<T, TJwwEntSld3>) {
        f(e.x1, e.y1);
        f(e.x2, e.y2);
        f(e.x3, e.y3);
    } else if constexpr (std::is_same_v<T, TJwwEntSld4>) {
        f(e.x1, e.y1);
        f(e.x2, e.y2);
        f(e.x3, e.y3);
        f(e.x4, e.y4);
    } else if constexpr (std::is_same_v<T, TJwwEntText>) {
        f(e.x1, e.y1);
    } else if constexpr (std::is_same_v<T, TJwwEntPnt> || std::is_same_v<T, TJwwEntMark> ||
                         std::is_same_v<T, TJwwEntBlk>) {
        f(e.px, e.py);
    } else if constexpr (!std::is_same_v<T, TJwwEntDim>) {
        f(e.cx, e.cy);  // circles, arcs, circular solids
    }
}
