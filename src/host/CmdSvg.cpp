// svg FOLDER [--out FILE]: a picture of the exchange file's figures.
#include <string>
#include <vector>

#include "Commands.h"
#include "exchange/JwwGaibu.h"
#include "exchange/JwwReaderPieces.h"
#include "HostArgs.h"
#include "preview/SvgPicture.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

namespace {
constexpr TOption kOptions[] = {
    {"--out", "FILE", "where the picture goes (standard output without it)"},
};
}  // namespace

const TCommand kSvgCommand{
    "svg", "FOLDER [--out FILE]",
    "Draws the figures of FOLDER/JWC_TEMP.TXT as SVG, y up: lines, curves,\n"
    "circles, arcs, points, marks, solids (circular ones whole), dimensions\n"
    "and block insertion points; texts as text.",
    kOptions};

int CmdSvg(const TArgs& a) {
    const std::string out = a.Text("--out").value_or("-");
    const std::u16string file = TempFileIn(a.folder);
    std::error_code why;
    if (!CanReadFile(file, &why)) return CannotRead(file, why);
    // Read a piece at a time and written as it is made: a large file is
    // never held whole.
    const std::vector<SvgLayer> layers{{nullptr, "", [&file](const auto& each) { ReadTempFileInPieces(file, each); }}};
    if (!WriteOutput(out, [&layers](const PieceSink& sink) { return WriteSvg(layers, sink); }, &why))
        return CannotWrite(FromUtf8(out), why);
    return 0;
}
