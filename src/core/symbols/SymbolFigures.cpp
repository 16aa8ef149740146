#include "symbols/SymbolFigures.h"

#include <exception>
#include <filesystem>
#include <vector>

#include "exchange/FigureExtent.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

TSymbolCounts CountSymbolFigures(const TJGdata& g) {
    TSymbolCounts c;
    c.lines = g.EntLineN;
    c.curves = g.EntCircN + g.EntArcN;
    c.solids = g.EntSld2N + g.EntSld3N + g.EntSld4N + g.EntSldCN + g.EntSldEN + g.EntSldON + g.EntSldGN;
    c.texts = g.EntTextN;
    c.points = g.EntPntN;
    c.dims = g.EntDimN;
    c.blocks = g.EntBlkN;
    c.marks = g.EntMarkN;
    return c;
}

std::u16string SymbolContentsText(const TSymbolCounts& c) {
    return u"線分：" + IToStr(c.lines) + u"　円弧：" + IToStr(c.curves) + u"　ソリッド：" + IToStr(c.solids) +
           u"　文字：" + IToStr(c.texts) + u"　点：" + IToStr(c.points);
}

std::u16string SymbolLeftOutText(const TSymbolCounts& c) {
    if (c.dims == 0 && c.blocks == 0 && c.marks == 0) return {};
    std::u16string s = u"記号に含めない図形　寸法：" + IToStr(c.dims) + u"　ブロック：" + IToStr(c.blocks);
    if (c.marks > 0) s += u"　点マーク：" + IToStr(c.marks);
    return s;
}

std::u16string SymbolSizeText(double w, double h) { return u"大きさ：" + FToStr(w) + u" × " + FToStr(h) + u" mm"; }

namespace {

// q = f·p − c for a point, f·r for a length.
struct TToSymbol {
    double f = 1, cx = 0, cy = 0;
    void Point(double& x, double& y) const {
        x = f * x - cx;
        y = f * y - cy;
    }
};

template <class T>
T& Added(TJGdata& to, int32_t kind, std::vector<T>& arr, int32_t& count, const T& from) {
    T& e = to.AddEntity(kind, arr, count);
    e = from;
    return e;
}

// The figure at order position `e` of `g`, moved into `to`; false for the
// kinds a symbol leaves out.
bool AddMoved(TJGdata& to, const TJGdata& g, const TJwwEntNo& e, const TToSymbol& m) {
    const size_t i = static_cast<size_t>(e.no);
    switch (e.yn) {
        case kKindLine: {
            auto& s = Added(to, kKindLine, to.EntLine, to.EntLineN, g.EntLine[i]);
            m.Point(s.x1, s.y1);
            m.Point(s.x2, s.y2);
            return true;
        }
        case kKindCircle: {
            auto& s = Added(to, kKindCircle, to.EntCirc, to.EntCircN, g.EntCirc[i]);
            m.Point(s.cx, s.cy);
            s.cr *= m.f;
            return true;
        }
        case kKindArc: {
            auto& s = Added(to, kKindArc, to.EntArc, to.EntArcN, g.EntArc[i]);
            m.Point(s.cx, s.cy);
            s.cr *= m.f;
            return true;
        }
        case kKindText: {
            // The size of a text is the sheet's, whatever the scale; its
            // direction keeps its length relative to the drawing.
            auto& s = Added(to, kKindText, to.EntText, to.EntTextN, g.EntText[i]);
            m.Point(s.x1, s.y1);
            s.x2 *= m.f;
            s.y2 *= m.f;
            return true;
        }
        case kKindPoint: {
            auto& s = Added(to, kKindPoint, to.EntPnt, to.EntPntN, g.EntPnt[i]);
            m.Point(s.px, s.py);
            return true;
        }
        case kKindSolid2: {
            auto& s = Added(to, kKindSolid2, to.EntSld2, to.EntSld2N, g.EntSld2[i]);
            m.Point(s.x1, s.y1);
            m.Point(s.x2, s.y2);
            return true;
        }
        case kKindSolid3: {
            auto& s = Added(to, kKindSolid3, to.EntSld3, to.EntSld3N, g.EntSld3[i]);
            m.Point(s.x1, s.y1);
            m.Point(s.x2, s.y2);
            m.Point(s.x3, s.y3);
            return true;
        }
        case kKindSolid4: {
            auto& s = Added(to, kKindSolid4, to.EntSld4, to.EntSld4N, g.EntSld4[i]);
            m.Point(s.x1, s.y1);
            m.Point(s.x2, s.y2);
            m.Point(s.x3, s.y3);
            m.Point(s.x4, s.y4);
            return true;
        }
        case kKindSolidC:
        case kKindSolidE: {
            auto& arr = e.yn == kKindSolidC ? to.EntSldC : to.EntSldE;
            auto& n = e.yn == kKindSolidC ? to.EntSldCN : to.EntSldEN;
            auto& s = Added(to, e.yn, arr, n, (e.yn == kKindSolidC ? g.EntSldC : g.EntSldE)[i]);
            m.Point(s.cx, s.cy);
            s.cr *= m.f;
            return true;
        }
        case kKindSolidO:
        case kKindSolidG: {
            auto& arr = e.yn == kKindSolidO ? to.EntSldO : to.EntSldG;
            auto& n = e.yn == kKindSolidO ? to.EntSldON : to.EntSldGN;
            auto& s = Added(to, e.yn, arr, n, (e.yn == kKindSolidO ? g.EntSldO : g.EntSldG)[i]);
            m.Point(s.cx, s.cy);
            s.cr *= m.f;
            s.ri *= m.f;
            return true;
        }
        default:
            return false;  // marks, dimensions, block insertions
    }
}

// Whether order entry `e` names a stored figure of its kind.
bool Stored(const TJGdata& g, const TJwwEntNo& e) {
    const int32_t counts[] = {0,          g.EntLineN, g.EntCircN, g.EntArcN, g.EntTextN, g.EntPntN,
                              g.EntMarkN, g.EntDimN,  g.EntBlkN,  g.EntSld2N, g.EntSld3N, g.EntSld4N,
                              g.EntSldCN, g.EntSldEN, g.EntSldON, g.EntSldGN};
    return e.yn >= 1 && e.yn <= 15 && e.no >= 0 && e.no < counts[e.yn];
}

void AddAll(TJGdata& to, const TJGdata& g, double cx, double cy) {
    for (int32_t p = 0; p < g.EntN; ++p) {
        const TJwwEntNo& e = g.EntNo[static_cast<size_t>(p)];
        if (!Stored(g, e)) continue;
        // Attributes come first in every record; any kind's layer group will do.
        int32_t lgrp = 0;
        switch (e.yn) {
            case kKindLine: lgrp = g.EntLine[static_cast<size_t>(e.no)].att.LGrp; break;
            case kKindCircle: lgrp = g.EntCirc[static_cast<size_t>(e.no)].att.LGrp; break;
            case kKindArc: lgrp = g.EntArc[static_cast<size_t>(e.no)].att.LGrp; break;
            case kKindText: lgrp = g.EntText[static_cast<size_t>(e.no)].att.LGrp; break;
            case kKindPoint: lgrp = g.EntPnt[static_cast<size_t>(e.no)].att.LGrp; break;
            case kKindSolid2: lgrp = g.EntSld2[static_cast<size_t>(e.no)].att.LGrp; break;
            case kKindSolid3: lgrp = g.EntSld3[static_cast<size_t>(e.no)].att.LGrp; break;
            case kKindSolid4: lgrp = g.EntSld4[static_cast<size_t>(e.no)].att.LGrp; break;
            case kKindSolidC: lgrp = g.EntSldC[static_cast<size_t>(e.no)].att.LGrp; break;
            case kKindSolidE: lgrp = g.EntSldE[static_cast<size_t>(e.no)].att.LGrp; break;
            case kKindSolidO: lgrp = g.EntSldO[static_cast<size_t>(e.no)].att.LGrp; break;
            case kKindSolidG: lgrp = g.EntSldG[static_cast<size_t>(e.no)].att.LGrp; break;
            default: break;
        }
        double f = 1;
        if (g.Zusun && lgrp >= 0 && lgrp < 16) {
            const double s = g.LGrpScale[static_cast<size_t>(lgrp)];
            if (s > 0) f = s;  // a scale the host cannot have leaves the size as written
        }
        AddMoved(to, g, e, TToSymbol{f, cx, cy});
    }
}

}  // namespace

bool MakeSymbol(const TJGdata& selection, TJGdata& symbol, double& w, double& h) {
    symbol.Mojisyu = selection.Mojisyu;
    TJGdata scaled;
    AddAll(scaled, selection, 0, 0);
    TExtent box;
    if (!FiguresExtent(scaled, box)) {
        AddAll(symbol, selection, 0, 0);
        w = h = 0;
        return false;
    }
    w = box.x1 - box.x0;
    h = box.y1 - box.y0;
    AddAll(symbol, selection, (box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2);
    return true;
}

namespace {
// "hcw 2 2.5 ...": one header record of the text table.
std::u16string TableLine(const char16_t* key, const TJGdata& g, double TJwwMojisyu::*field) {
    std::u16string s = key;
    for (size_t k = 1; k <= 10; ++k) {
        s += u' ';
        s += FToStr(g.Mojisyu[k].*field);
    }
    return s;
}
}  // namespace

bool WriteSymbolFile(const std::u16string& path, TJGdata& symbol, std::error_code* why) {
    try {
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
            std::filesystem::create_directories(folder, ec);
            if (ec) {
                if (why != nullptr) *why = ec;
                return false;
            }
        }
        symbol.MojiCode = true;
        symbol.Zusun = false;
        symbol.WidF = true;  // the widths are the figures' own, read back by "lw"
        symbol.S_Init();
        symbol.t_MemN = 0;
        symbol.t_Mem.Resize(0);
        symbol.SendMem(TableLine(u"hcw", symbol, &TJwwMojisyu::MjsW));
        symbol.SendMem(TableLine(u"hch", symbol, &TJwwMojisyu::MjsH));
        symbol.SendMem(TableLine(u"hcd", symbol, &TJwwMojisyu::MjsD));
        std::u16string colours = u"hcc";
        for (size_t k = 1; k <= 10; ++k) {
            colours += u' ';
            colours += IToStr(symbol.Mojisyu[k].MjsC);
        }
        symbol.SendMem(colours);
        const int32_t table = symbol.t_MemN;
        symbol.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
        // Esc held stops the re-emission and empties the buffer: no half a
        // symbol replaces a whole one.
        if (symbol.t_MemN < table) {
            if (why != nullptr) *why = std::make_error_code(std::errc::operation_canceled);
            return false;
        }
        const size_t n = static_cast<size_t>(symbol.t_MemN);
        return ReplaceFileAtomically(
            path, [&](const PieceSink& sink) { return symbol.t_Mem.Encode(n, true, sink); }, why);
    } catch (const std::exception&) {
        if (why != nullptr) *why = std::make_error_code(std::errc::not_enough_memory);
        return false;
    }
}
