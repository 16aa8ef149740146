// The settings file beside the executable: eleven lines, one value each,
// three more for the numbering once it has been used, the symbol's name
// once the symbol mark has been, whether the marks follow the lines
// (line 16) once they have, and the coordinate table's switch (line 17)
// once numbering has been used with it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "text/TextCodec.h"
#include "text/TextFile.h"
#include "dialog/Unit1.h"

void TForm1::OpenDatFile() {
    Fmx = 50;
    Fmy = 50;
    col = 0;
    ltp = 0;
    wid = 0;
    sx = 10.0;
    sy = 10.0;
    an = 0.0;
    un1 = 0;
    un2 = 0;
    kt = 0;
    prefix.clear();
    firstNo = 1;
    order = 0;
    numberSaved = false;
    savedNumberLines.clear();
    symbolName.clear();
    savedSymbolLine.reset();
    follow = false;
    followSaved = false;
    drawTable = false;
    savedTableLine.reset();

    if (!FileExistsS(DatFile)) return;
    std::string bytes;
    if (!ReadFileBytes(DatFile, bytes)) return;
    const std::vector<std::u16string> lines = DecodeText(bytes).lines;

    // A line that is not a number sets its field to 0; missing lines keep
    // the defaults.
    const size_t n = lines.size();
    if (n > 0) Fmx = StrToI(lines[0]);
    if (n > 1) Fmy = StrToI(lines[1]);
    if (n > 2) col = StrToI(lines[2]);
    if (n > 3) ltp = StrToI(lines[3]);
    if (n > 4) wid = StrToI(lines[4]);
    if (n > 5) sx = std::fabs(StrToF(lines[5]));
    if (n > 6) sy = std::fabs(StrToF(lines[6]));
    if (n > 7) an = StrToF(lines[7]);
    if (n > 8) un1 = StrToI(lines[8]);
    if (n > 9) un2 = StrToI(lines[9]);
    if (n > 10) kt = StrToI(lines[10]);
    numberSaved = n > 11;
    for (size_t k = 11; k < n && k < 14; ++k) savedNumberLines.push_back(lines[k]);
    if (n > 11) prefix = CleanPrefix(lines[11]);
    if (n > 12) firstNo = std::clamp(StrToI(lines[12]), 0, kFirstNoMax);
    if (n > 13) order = StrToI(lines[13]) == 1 ? 1 : 0;
    if (n > 14) symbolName = lines[14];
    if (n > 14) savedSymbolLine = lines[14];
    followSaved = n > 15;
    if (n > 15) follow = StrToI(lines[15]) == 1;
    if (n > 16) drawTable = lines[16] == u"1";
    if (n > 16) savedTableLine = lines[16];
}

void TForm1::SaveDatFile() {
    std::vector<std::u16string> lines{
        IToStr(Fmx), IToStr(Fmy), IToStr(col), IToStr(ltp), IToStr(wid), FToStr(sx),
        FToStr(sy),  FToStr(an),  IToStr(un1), IToStr(un2), IToStr(kt)};
    // A reader that stops at line 11 is unaffected by these; a file that
    // never held them stays eleven lines long.
    if (Launch.number) lines.insert(lines.end(), {prefix, IToStr(firstNo), IToStr(order)});
    else lines.insert(lines.end(), savedNumberLines.begin(), savedNumberLines.end());
    // A later line comes after the earlier ones, which a run that never
    // used them writes as they would load.
    const std::u16string asLoaded[5] = {prefix, IToStr(firstNo), IToStr(order), symbolName,
                                        follow ? u"1" : u"0"};
    const auto upTo = [&](size_t line) {
        for (size_t k = lines.size(); k + 1 < line; ++k) lines.push_back(asLoaded[k - 11]);
    };
    if (Launch.mark == TMark::Symbol || savedSymbolLine) {
        upTo(15);
        lines.push_back(Launch.mark == TMark::Symbol ? symbolName : *savedSymbolLine);
    }
    if (follow || followSaved) {
        upTo(16);
        lines.push_back(follow ? u"1" : u"0");
    }
    if (Launch.number || savedTableLine) {
        upTo(17);
        lines.push_back(Launch.number ? std::u16string(drawTable ? u"1" : u"0") : *savedTableLine);
    }
    // Settings that cannot be replaced are removed, not kept stale: the next
    // start then runs with the defaults.
    DatFileError.clear();
    if (!ReplaceFileAtomically(DatFile, EncodeLines(lines, true), &DatFileError)) {
        if (FileExistsS(DatFile)) DeleteFileS(DatFile);
    }
}
