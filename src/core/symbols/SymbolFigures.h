// From a selection to a symbol: what the selection holds, its figures in
// real-size millimetres about the centre of their box, and the symbol file
// they are written to.
#pragma once

#include <cstdint>
#include <string>
#include <system_error>

#include "exchange/JwwGaibu.h"

// The figures of a selection by what becomes of them.
struct TSymbolCounts {
    // Kept: segments, circles arcs and ellipses, solids of every kind,
    // texts, points.
    int32_t lines = 0, curves = 0, solids = 0, texts = 0, points = 0;
    // Left out: dimensions, block insertions, points with a mark code.
    int32_t dims = 0, blocks = 0, marks = 0;
    int32_t Kept() const { return lines + curves + solids + texts + points; }
    bool operator==(const TSymbolCounts&) const = default;
};

TSymbolCounts CountSymbolFigures(const TJGdata& selection);

// "線分：N　円弧：M　ソリッド：S　文字：T　点：P".
std::u16string SymbolContentsText(const TSymbolCounts& c);
// What is left out, "記号に含めない図形　寸法：D　ブロック：B" (and
// "　点マーク：M" when the selection holds any); empty when nothing is.
std::u16string SymbolLeftOutText(const TSymbolCounts& c);
// "大きさ：W × H mm" (FToStr).
std::u16string SymbolSizeText(double w, double h);

// The symbol of `selection` built into `symbol` (a new, empty store): every
// figure it keeps, with its attributes, in its stored order, coordinates and
// radii in real-size mm (with "bz", drawing size times the scale of the
// figure's own layer group) less the centre of the box of the kept figures
// other than texts. The text table (Mojisyu) goes along, so that texts of a
// kind keep their sizes. `w` and `h` are the box's width and height; false,
// `symbol` holding the figures as scaled, when there is no such figure.
bool MakeSymbol(const TJGdata& selection, TJGdata& symbol, double& w, double& h);

// Writes the figures of `symbol` as the symbol file `path` in the exchange
// file's record syntax (UTF-8 with the byte-order mark, CR LF): the text
// table, then every figure with its own attributes. The folder is made when
// missing; the file is replaced in one step, or left as it was with the
// system's reason in `why` (std::errc::operation_canceled when Esc stopped
// the writing). `symbol`'s command buffer is emptied first.
bool WriteSymbolFile(const std::u16string& path, TJGdata& symbol, std::error_code* why = nullptr);
