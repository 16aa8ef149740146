// reemit FOLDER [options]: writes the figures of FOLDER/JWC_TEMP.TXT back
// out as commands, with the walkers' overrides.
#include <array>
#include <string>

#include "Commands.h"
#include "exchange/JwwReemitFile.h"
#include "HostArgs.h"
#include "text/TextCodec.h"

namespace {
// The overrides in the order of the walkers' a1..a8.
constexpr TOption kOptions[] = {
    {"--lgrp", "N", "layer group (only 0..15; other values keep the figure's)"},
    {"--lay", "N", "layer (only 0..15; other values keep the figure's)"},
    {"--col", "N", "line colour, point colour and the colour of solids\n(10: --solid-col)"},
    {"--ltp", "N", "line type"},
    {"--wid", "N", "line width"},
    {"--text-col", "N", "text colour: texts are written as free-size texts"},
    {"--text-base", "N", "text base point"},
    {"--solid-col", "N", "solid colour value r + g*256 + b*65536, used with --col 10"},
    {"--polyline", "", "curves after all other figures, one pl ... # block each"},
    {"--out", "FILE", "where the commands go (the folder's JWC_TEMP.TXT without it)"},
};
// Only the first eight rows of kOptions are numeric overrides. A row's position is its index in
// the array handed to ReemitFile, so --polyline and --out must stay behind them and the eight must
// keep their order.
constexpr size_t kOverrides = 8;
}  // namespace

const TCommand kReemitCommand{
    "reemit", "FOLDER [options]",
    "Reads FOLDER/JWC_TEMP.TXT and writes every figure it holds back as\n"
    "drawing commands. The overrides replace an attribute of every figure;\n"
    "one not given, or given as -1, keeps each figure's own. Values are\n"
    "integers as the exchange file writes them (5, -2, $FF, 0x1F).",
    kOptions};

int CmdReemit(const TArgs& a) {
    std::array<int32_t, kOverrides> overrides;
    // -1 stands for "keep the figure's own", which makes an option left out and one typed as -1
    // the same.
    for (size_t k = 0; k < kOverrides; ++k) overrides[k] = a.Int(kOptions[k].name).value_or(-1);
    const std::u16string in = TempFileIn(a.folder);
    const auto outArg = a.Text("--out");
    // Without --out the input path is also the output path, so the commands take the place of the
    // figures that were read.
    const std::u16string out = outArg ? FromUtf8(*outArg) : in;
    std::error_code why;
    // The result decides which path the message names, since `why` carries only the system's
    // reason. Each listed result returns by itself, so the 1 at the end is reached only by a value
    // outside these three.
    switch (ReemitFile(in, out, a.Has("--polyline"), overrides, &why)) {
        case TReemitResult::Done:
            return 0;
        case TReemitResult::CannotRead:
            return CannotRead(in, why);
        case TReemitResult::CannotWrite:
            return CannotWrite(out, why);
    }
    return 1;
}
