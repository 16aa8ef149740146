// The walkers: every stored figure in stored order, with the caller's
// overrides. Esc is polled at every 100th position (and before every curve
// number of the curve pass); a press discards the whole output buffer.
#include <algorithm>
#include <utility>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "exchange/JwwReemitAttr.h"
#include "helpers/MyFunc.h"

namespace {

struct Overrides {
    int32_t a1, a2, a3, a4, a5, a6, a7, a8;
};

// Every kind but line segments; block insertions and unknown kinds write nothing.
void SendNonLine(TJGdata& g, const TJwwEntNo& e, const Overrides& o) {
    switch (e.yn) {
        case kKindCircle: g.S_EntCircle(e.no, o.a1, o.a2, o.a3, o.a4, o.a5); break;
        case kKindArc: g.S_EntArc(e.no, o.a1, o.a2, o.a3, o.a4, o.a5); break;
        case kKindText: g.S_EntText(e.no, o.a1, o.a2, o.a6, o.a7); break;
        case kKindPoint: g.S_EntTen(e.no, o.a1, o.a2, o.a3, o.a5); break;
        case kKindMark: g.S_EntMark(e.no, o.a1, o.a2, o.a3, o.a5); break;
        case kKindDim: g.S_EntDim(e.no, o.a1, o.a2, o.a3, o.a4, o.a5, o.a6, o.a7); break;
        case kKindSolid2: g.S_EntSolid2(e.no, o.a1, o.a2, o.a3, o.a8, o.a5); break;
        case kKindSolid3: g.S_EntSolid3(e.no, o.a1, o.a2, o.a3, o.a8); break;
        case kKindSolid4: g.S_EntSolid4(e.no, o.a1, o.a2, o.a3, o.a8); break;
        case kKindSolidC: g.S_EntSolidC(e.no, o.a1, o.a2, o.a3, o.a8); break;
        case kKindSolidE: g.S_EntSolidD(e.no, o.a1, o.a2, o.a3, o.a8, o.a5); break;
        case kKindSolidO: g.S_EntSolidO(e.no, o.a1, o.a2, o.a3, o.a8); break;
        case kKindSolidG: g.S_EntSolidG(e.no, o.a1, o.a2, o.a3, o.a8); break;
        default: break;
    }
}

bool EscAt(int32_t p) { return p % 100 == 0 && EscPressed(); }

}  // namespace

void TJGdata::S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                       int32_t a7, int32_t a8) {
    const Overrides o{a1, a2, a3, a4, a5, a6, a7, a8};
    if (Zusun) SendMem(u"bz");
    for (int32_t p = 0; p < EntN; ++p) {
        if (EscAt(p)) {
            StopJwwGaibu();
            break;
        }
        const TJwwEntNo& e = EntNo[static_cast<size_t>(p)];
        if (e.yn == kKindLine)
            S_EntLine(e.no, a1, a2, a3, a4, a5);
        else
            SendNonLine(*this, e, o);
    }
    // Leave the host on its own current layer, also after a stop.
    S_LGrp(CurLGrp);
    S_Lay(CurLay);
}

void TJGdata::S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                        int32_t a6, int32_t a7, int32_t a8) {
    const Overrides o{a1, a2, a3, a4, a5, a6, a7, a8};
    if (Zusun) SendMem(u"bz");
    int32_t cn = 0;
    int32_t cmax = 0;
    bool stopped = false;
    // Curve members as (curve number, position), gathered in the first pass
    // so that the curve pass need not search the order list once per curve.
    std::vector<std::pair<int32_t, int32_t>> members;

    for (int32_t p = 0; p < EntN; ++p) {
        if (EscAt(p)) {
            stopped = true;
            break;
        }
        const TJwwEntNo& e = EntNo[static_cast<size_t>(p)];
        if (e.yn != kKindLine) {
            SendNonLine(*this, e, o);
            continue;
        }
        if (!jwwreemit::InRange(e.no, EntLineN)) continue;
        const int32_t crv = EntLine[static_cast<size_t>(e.no)].CrvNo;
        if (crv <= 0) {
            S_EntLine(e.no, p, cn, a1, a2, a3, a4, a5);
        } else {
            members.emplace_back(crv, p);
            cmax = std::max(cmax, crv);
        }
    }

    if (!stopped && cmax > 0) {
        // Positions were gathered ascending; a stable sort keeps them so per curve.
        std::stable_sort(members.begin(), members.end(),
                         [](const auto& l, const auto& r) { return l.first < r.first; });
        size_t k = 0;
        // Every curve number up to the highest is a polling point, with or
        // without members.
        for (int64_t c = 1; c <= cmax; ++c) {
            if (EscPressed()) {
                stopped = true;
                break;
            }
            cn = 0;
            for (; k < members.size() && members[k].first == c; ++k) {
                const int32_t p = members[k].second;
                // j is the position just before the next member, or past the end.
                const bool more = k + 1 < members.size() && members[k + 1].first == c;
                const int32_t j = more ? members[k + 1].second - 1 : EntN + 1;
                S_EntLine(EntNo[static_cast<size_t>(p)].no, j, cn, a1, a2, a3, a4, a5);
            }
        }
    }

    if (stopped) StopJwwGaibu();
    S_LGrp(CurLGrp);
    S_Lay(CurLay);
}
