// svg FOLDER [--out FILE]: a picture of the exchange file's figures.
#include <string>

#include "Commands.h"
#include "exchange/JwwGaibu.h"
#include "HostArgs.h"
#include "preview/SvgPicture.h"
#include "text/TextCodec.h"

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
    TJGdata data;
    std::error_code why;
    if (!data.OpenTempFile(TempFileIn(a.folder), &why)) return CannotRead(TempFileIn(a.folder), why);
    if (!WriteOutput(out, [&data](const PieceSink& sink) { return WriteSvg({{&data, ""}}, sink); }, &why))
        return CannotWrite(FromUtf8(out), why);
    return 0;
}
