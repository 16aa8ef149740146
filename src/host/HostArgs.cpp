#include "HostArgs.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "MyFunc.h"
#include "TextCodec.h"

const char* const kUsage =
    R"(m716-host - runs the m716 dialog without a screen, as Jw_cad would.

A FOLDER plays the folder of the tool's executable: the tool reads and
writes FOLDER/JWC_TEMP.TXT (the exchange file) and keeps its settings in
FOLDER/m716.dat, exactly as m716.exe does beside itself.

  m716-host run FOLDER [options]
      Opens the dialog in FOLDER, changes the entries given and presses OK:
      the rectangles are drawn into FOLDER/JWC_TEMP.TXT and the settings
      are saved. Entries not given keep what the dialog shows on opening.
        --color INDEX        line colour list: 0 current, 1..9, 10..265 SXF-1..256,
                             -1 nothing selected (written as the current colour)
        --ltype INDEX        line type list: 0 current, 1..9, 10..14 random,
                             15..18 double length, 19..50 SXF-1..32, -1 none
        --line-width TEXT    line width in 1/100 mm, as typed
        --width TEXT         rectangle width, as typed
        --height TEXT        rectangle height, as typed
        --angle TEXT         angle in degrees, counter-clockwise, as typed
        --width-unit INDEX   0 drawing-size mm, 1 real-size mm
        --height-unit INDEX  0 drawing-size mm, 1 real-size mm
        --ref INDEX          reference point 0..8: 0 bottom left, 1 bottom
                             middle, 2 bottom right, 3..5 middle row,
                             6..8 top row; 9 the empty entry (as 0)
        --svg FILE           also draw the selection and the new rectangles
                             (red) as SVG; "-" for standard output
      A width or height that is not a number above 1e-10 is refused with the
      dialog's message on stderr; nothing is written then.

  m716-host cancel FOLDER
      Opens the dialog and cancels it: nothing is written.

  m716-host svg FOLDER [--out FILE]
      Draws the figures of FOLDER/JWC_TEMP.TXT as SVG, y up: lines, curves,
      circles, arcs, points, marks, solids (circular ones whole), dimensions
      and block insertion points; texts as text. Standard output without --out.

  m716-host reemit FOLDER [options]
      Reads FOLDER/JWC_TEMP.TXT and writes its figures back as commands
      (see the README).

  m716-host --help
      This text.

Exit status: 0 done; 1 the width or height was refused, or the picture
could not be written; 2 a usage error (nothing is written then).
Arguments are UTF-8. Texts typed into the dialog follow its number syntax:
"." as the decimal point, leading blanks allowed, nothing after the number.
)";

int UsageError(const std::string& what) {
    const std::string line = "m716-host: " + what + "\nTry 'm716-host --help'.\n";
    std::fputs(line.c_str(), stderr);
    return 2;
}

bool WantsHelp(const std::vector<std::string>& args) {
    for (const auto& a : args)
        if (a == "--help" || a == "-h") return true;
    return false;
}

bool IsFolder(const std::string& folder) {
    std::error_code ec;
    return !folder.empty() &&
           std::filesystem::is_directory(std::filesystem::path(std::u8string(folder.begin(), folder.end())), ec);
}

namespace {
std::u16string InFolder(const std::string& folder, const char16_t* name) {
    std::u16string f = FromUtf8(folder);
    if (f.empty() || f.back() != u'/') f += u'/';
    return f + name;
}
}  // namespace

std::u16string ExePathIn(const std::string& folder) { return InFolder(folder, u"m716.exe"); }

std::u16string TempFileIn(const std::string& folder) { return InFolder(folder, u"JWC_TEMP.TXT"); }

std::optional<int> ParseIndex(const std::string& text, int lo, int hi) {
    size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    size_t digits = text.size() - start;
    if (digits == 0 || digits > 9) return std::nullopt;
    for (size_t k = start; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return std::nullopt;
    int v = StrToI(FromUtf8(text));
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

bool WriteOutput(const std::string& path, const std::string& bytes) {
    return WriteOutput(path, [&bytes](const PieceSink& sink) { return sink(bytes); });
}

bool WriteOutput(const std::string& path, const std::function<bool(const PieceSink&)>& produce) {
    if (path != "-") return ReplaceFileAtomically(FromUtf8(path), produce);
    const bool ok = produce([](std::string_view piece) {
        return std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size();
    });
    return std::fflush(stdout) == 0 && ok;
}
