#include "symbols/SymbolFigures.h"

#include <exception>
#include <filesystem>
#include <vector>

#include "exchange/FigureExtent.h"
#include "exchange/FigureKinds.h"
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

// q = f·p − c for a point, f·r for a length; a text keeps its size (the
// sheet's, whatever the scale) and its direction its length relative to
// the drawing.
struct TToSymbol {
    double f = 1, cx = 0, cy = 0;
    void Point(double& x, double& y) const {
        x = f * x - cx;
        y = f * y - cy;
    }
    template <class R>
    void Move(R& e) const {
        EachPlace(e, [this](double& x, double& y) { Point(x, y); });
        Lengths(e);
    }
    void Lengths(TJwwEntText& e) const {
        e.x2 *= f;
        e.y2 *= f;
    }
    void Lengths(TJwwEntCircle& e) const { e.cr *= f; }
    void Lengths(TJwwEntArc& e) const { e.cr *= f; }
    void Lengths(TJwwEntSldC& e) const { e.cr *= f; }
    void Lengths(TJwwEntSldD& e) const {
        e.cr *= f;
        e.ri *= f;
    }
    template <class R>
    void Lengths(R&) const {}  // corners and points only
};

// The kinds a symbol leaves out.
bool LeftOut(int32_t kind) { return kind == kKindMark || kind == kKindDim || kind == kKindBlock; }

// The figure at order position `e` of `g`, moved into `to`.
void AddMoved(TJGdata& to, const TJGdata& g, const TJwwEntNo& e, const TToSymbol& m) {
    WithKind(e.yn, [&](auto array, auto count) {
        auto& s = to.AddEntity(e.yn, to.*array, to.*count);
        s = (g.*array)[static_cast<size_t>(e.no)];
        m.Move(s);
    });
}

void AddAll(TJGdata& to, const TJGdata& g, double cx, double cy) {
    for (int32_t p = 0; p < g.EntN; ++p) {
        const TJwwEntNo& e = g.EntNo[static_cast<size_t>(p)];
        if (!StoredEntry(g, e) || LeftOut(e.yn)) continue;
        // Attributes come first in every record; any kind's layer group will do.
        int32_t lgrp = 0;
        WithKind(e.yn, [&](auto array, auto) { lgrp = (g.*array)[static_cast<size_t>(e.no)].att.LGrp; });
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
