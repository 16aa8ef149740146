// The exchange-file records that set drawing state and pending attributes
// instead of adding a figure.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "exchange/JwwReaderFields.h"
#include "helpers/MyFunc.h"

namespace {
using std::u16string;
using std::u16string_view;

bool Begins(const u16string& s, u16string_view head) { return s.starts_with(head); }

// One character at index k of F0 read as a hexadecimal digit; anything else 0.
int32_t HexDigitAt(const u16string& f0, size_t k) {
    if (k >= f0.size()) return 0;
    const int32_t v = StrToI(u16string(u"$") + f0[k]);
    return (v >= 0 && v <= 15) ? v : 0;
}

// A setting read: the first value after the start (`first` still set) is
// the host's current one too.
void Took(int32_t v, bool& first, int32_t& current, int32_t& now) {
    if (first) {
        current = v;
        first = false;
    }
    now = v;
}

// Layer tables are indexed by the pending group and layer; a caller may have
// put anything into those public fields, so the index is checked here.
template <class T>
void PutAt(std::vector<T>& arr, int32_t idx, T v) {
    if (idx >= 0 && static_cast<size_t>(idx) < arr.size()) arr[static_cast<size_t>(idx)] = std::move(v);
}

int32_t LayIndex(const TJGdata& g) {
    if (g.w_LGrp < 0 || g.w_LGrp > 15 || g.w_Lay < 0 || g.w_Lay > 15) return -1;
    return g.w_LGrp * 16 + g.w_Lay;
}

// F0 from index 3, then every further field preceded by one blank.
u16string JoinName(const TJwwFields& fl) {
    u16string name = SubStrFrom(F(fl, 0), 3);
    for (int32_t k = 1; k < fl.n; ++k) {
        name.push_back(u' ');
        name += F(fl, k);
    }
    return name;
}

// "hp5ln": the last of the markers found decides the status and where the
// number ends.
void ReadIndPoint(TJGdata& g, const TJwwFields& fl) {
    const u16string& f0 = F(fl, 0);
    static constexpr u16string_view kMarks[] = {u"-", u"ln", u"ci", u"ch"};
    int32_t sta = 0;
    size_t end = f0.size();
    for (int32_t m = 0; m < 4; ++m) {
        const size_t pos = f0.find(kMarks[m]);
        if (pos == u16string::npos) continue;
        sta = m + 1;
        end = pos;
    }
    const int32_t no = end > 2 ? StrToI(f0.substr(2, end - 2)) : 0;
    if (no < 1 || no > 99 || static_cast<size_t>(no) >= g.IPoints.size()) return;
    TJwwIndPoint& p = g.IPoints[static_cast<size_t>(no)];
    p.flg = true;
    p.x = StrToF(F(fl, 1));
    p.y = StrToF(F(fl, 2));
    p.sta = sta;
    g.IPointN = static_cast<int32_t>(static_cast<uint32_t>(g.IPointN) + 1u);
}

// "hhp7ci": the number runs from index 3 to the marker, if any.
void ReadIndPointNo(TJGdata& g, const u16string& f0) {
    size_t end = f0.size();
    for (u16string_view m : {u16string_view(u"ln"), u16string_view(u"ci"), u16string_view(u"ch")}) {
        const size_t pos = f0.find(m);
        if (pos != u16string::npos && pos >= 3) end = pos;
    }
    g.w_IPNo = end > 3 ? StrToI(f0.substr(3, end - 3)) : 0;
}

template <class Fn>
void ForMojisyu(TJGdata& g, const TJwwFields& fl, Fn put) {
    for (int32_t k = 1; k <= 10; ++k) put(g.Mojisyu[static_cast<size_t>(k)], F(fl, k));
}

// The header records: "hk", "hs", "hzs", "hcw", "hch", "hcd", "hcc", "hn",
// "hrgb", "hp" and "hhp".
bool ReadHeader(TJGdata& g, const TJwwFields& fl) {
    const u16string& f0 = F(fl, 0);
    const int32_t n = fl.n;
    if (f0 == u"hk" && n >= 2) {
        g.Jikukaku = StrToF(F(fl, 1));
    } else if (f0 == u"hs" && n >= 17) {
        for (int32_t k = 0; k < 16; ++k) g.LGrpScale[static_cast<size_t>(k)] = StrToF(F(fl, k + 1));
    } else if (f0 == u"hzs" && n >= 3) {
        g.ZumenXsize = StrToF(F(fl, 1));
        g.ZumenYsize = StrToF(F(fl, 2));
    } else if (f0 == u"hcw" && n >= 11) {
        ForMojisyu(g, fl, [](TJwwMojisyu& m, const u16string& s) { m.MjsW = StrToF(s); });
    } else if (f0 == u"hch" && n >= 11) {
        ForMojisyu(g, fl, [](TJwwMojisyu& m, const u16string& s) { m.MjsH = StrToF(s); });
    } else if (f0 == u"hcd" && n >= 11) {
        ForMojisyu(g, fl, [](TJwwMojisyu& m, const u16string& s) { m.MjsD = StrToF(s); });
    } else if (f0 == u"hcc" && n >= 11) {
        ForMojisyu(g, fl, [](TJwwMojisyu& m, const u16string& s) { m.MjsC = StrToI(s); });
    } else if (f0 == u"hn" && n >= 5) {
        g.AreaX1 = StrToF(F(fl, 1));
        g.AreaY1 = StrToF(F(fl, 2));
        g.AreaX2 = StrToF(F(fl, 3));
        g.AreaY2 = StrToF(F(fl, 4));
    } else if (f0 == u"hrgb" && n >= 9) {
        // Values beyond the table's 356 entries are ignored.
        const int32_t last = n - 1 < static_cast<int32_t>(g.RGB.size()) ? n - 1
                                                                         : static_cast<int32_t>(g.RGB.size());
        for (int32_t k = 1; k <= last; ++k) g.RGB[static_cast<size_t>(k - 1)] = StrToI(F(fl, k));
    } else if (Begins(f0, u"hp") && n >= 3) {
        ReadIndPoint(g, fl);
    } else if (Begins(f0, u"hhp")) {
        ReadIndPointNo(g, f0);
    } else {
        return false;
    }
    return true;
}

// Names ("lgn", "lyn"), layer group, layer, colour, line type, width.
bool ReadLayerOrLine(TJGdata& g, const TJwwFields& fl) {
    const u16string& f0 = F(fl, 0);
    const int32_t n = fl.n;
    if (Begins(f0, u"lgn")) {
        PutAt(g.LGrpName, g.w_LGrp, JoinName(fl));
        return true;
    }
    if (Begins(f0, u"lyn")) {
        PutAt(g.LayName, LayIndex(g), JoinName(fl));
        return true;
    }
    if (Begins(f0, u"lg")) {
        const int32_t v = HexDigitAt(f0, 2);
        Took(v, g.w_FlgLGrp, g.CurLGrp, g.w_LGrp);
        if (n >= 2) PutAt(g.LGrpStat, g.w_LGrp, StrToI(F(fl, 1)));
    } else if (Begins(f0, u"ly")) {
        const int32_t v = HexDigitAt(f0, 2);
        Took(v, g.w_FlgLay, g.CurLay, g.w_Lay);
        if (n >= 2) PutAt(g.LayStat, LayIndex(g), StrToI(F(fl, 1)));
    } else if (Begins(f0, u"lc")) {
        const int32_t v = StrToI(SubStrFrom(f0, 2));
        Took(v, g.w_FlgCol, g.CurCol, g.w_Col);
        if (v == 10 && n >= 2) g.w_SlCol = StrToI(F(fl, 1));
    } else if (Begins(f0, u"lt")) {
        const int32_t v = StrToI(SubStrFrom(f0, 2));
        Took(v, g.w_FlgLtp, g.CurLtp, g.w_Ltp);
    } else if (Begins(f0, u"lw")) {
        const int32_t v = StrToI(SubStrFrom(f0, 2));
        Took(v, g.w_FlgWid, g.CurWid, g.w_Wid);
        g.WidF = true;
    } else {
        return false;
    }
    g.w_CrvFl = false;
    return true;
}

// Font ("cn\"$"), text kind ("cn"), text base point ("cc").
bool ReadTextSetting(TJGdata& g, const TJwwFields& fl) {
    const u16string& f0 = F(fl, 0);
    const int32_t n = fl.n;
    if (Begins(f0, u"cn$")) {
        u16string font = SubStrFrom(f0, 3);
        if (g.CurFont.empty()) g.CurFont = font;
        g.w_Font = std::move(font);
    } else if (Begins(f0, u"cn")) {
        const int32_t kind = StrToI(SubStrFrom(f0, 2));
        const bool freeSize = kind == 0 && n >= 5;
        // A free size's width, height, spacing and colour.
        auto sizes = [&](double& w, double& h, double& d, int32_t& c) {
            if (!freeSize) return;
            w = StrToF(F(fl, 1));
            h = StrToF(F(fl, 2));
            d = StrToF(F(fl, 3));
            c = StrToI(F(fl, 4));
        };
        if (g.w_FlgMjs) {
            g.CurMjs = kind;
            sizes(g.CurMjsW, g.CurMjsH, g.CurMjsD, g.CurMjsC);
            g.w_FlgMjs = false;
        }
        g.w_Mjs = kind;
        sizes(g.w_MjsW, g.w_MjsH, g.w_MjsD, g.w_MjsC);
    } else if (Begins(f0, u"cc")) {
        const int32_t v = StrToI(SubStr(f0, 2, 1));
        g.w_Mbs = (v >= 0 && v <= 8) ? v : 0;
    } else {
        return false;
    }
    g.w_CrvFl = false;
    return true;
}

// Attribute bits ("z1".."z5"), point colour ("pn") and the curve and
// dimension modes ("pl", "msg", "#").
bool ReadModeOrBits(TJGdata& g, const u16string& f0) {
    static constexpr u16string_view kBits[] = {u"z1", u"z2", u"z3", u"z4", u"z5"};
    for (int32_t b = 0; b < 5; ++b) {
        if (f0 == kBits[b]) {
            g.w_Attr |= 1 << b;
            return true;
        }
    }
    if (Begins(f0, u"pn")) {
        g.w_PtCol = StrToI(SubStrFrom(f0, 2));
        g.w_CrvFl = false;
    } else if (f0 == u"pl") {
        g.w_CrvNo = static_cast<int32_t>(static_cast<uint32_t>(g.w_CrvNo) + 1u);
        g.w_CrvFl = true;
        g.w_DimFl = false;
    } else if (f0 == u"msg") {
        g.w_DimFl = true;
        g.w_CrvFl = false;
    } else if (f0 == u"#") {
        g.w_CrvFl = false;
        g.w_DimFl = false;
    } else {
        return false;
    }
    return true;
}
}  // namespace

bool ReadStateRecord(TJGdata& g, const TJwwFields& fl) {
    const u16string& f0 = F(fl, 0);
    if (f0.find(u"file=") != u16string::npos) {
        g.ZumenFile = SubStrFrom(f0, 5);
        return true;
    }
    // The records of one group share F0's first character, so the groups
    // exclude each other and the table's order holds within each.
    switch (f0[0]) {
        case u'h':
            return ReadHeader(g, fl);
        case u'b':
            if (f0 == u"bz") {
                g.Zusun = true;
                return true;
            }
            return false;
        case u'l':
            return ReadLayerOrLine(g, fl);
        case u'c':
            return ReadTextSetting(g, fl);
        case u'z':
        case u'p':
        case u'm':
        case u'#':
            return ReadModeOrBits(g, f0);
        default:
            return false;
    }
}
