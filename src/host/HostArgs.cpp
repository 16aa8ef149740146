#include "HostArgs.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "helpers/MyFunc.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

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

Exit status: 0 done (a settings file that could not be written is a
warning); 1 nothing was drawn: the width or height was refused, the
exchange file could not be read or written, or the picture cannot be
created; 2 a usage error. Whenever it is not 0, the settings and the
exchange file are as they were, except that an exchange file that could not
be written is deleted where possible, so that Jw_cad draws nothing.
Arguments are UTF-8. Texts typed into the dialog follow its number syntax:
"." as the decimal point, leading blanks allowed, nothing after the number.
)";

int UsageError(const std::string& what) {
    const std::string line = "m716-host: " + what + "\nTry 'm716-host --help'.\n";
    std::fputs(line.c_str(), stderr);
    return 2;
}

namespace {
void Complain(const char* what, const std::u16string& path, const std::error_code& why) {
    const std::string line = std::string("m716-host: ") + what + ToUtf8(path) + ": " + ToUtf8(SystemReason(why)) + "\n";
    std::fputs(line.c_str(), stderr);
}
}  // namespace

int CannotRead(const std::u16string& path, const std::error_code& why) {
    Complain("cannot read ", path, why);
    return 1;
}

int CannotWrite(const std::u16string& path, const std::error_code& why) {
    Complain("cannot write ", path, why);
    return 1;
}

void WarnCannotWrite(const std::u16string& path, const std::error_code& why) {
    Complain("warning: cannot write ", path, why);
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

bool WriteOutput(const std::string& path, const std::string& bytes, std::error_code* why) {
    if (path == "-") {
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0)
            return true;
        if (why != nullptr) *why = std::error_code(errno, std::generic_category());
        return false;
    }
    return ReplaceFileAtomically(FromUtf8(path), bytes, why);
}

bool CanWriteOutput(const std::string& path, std::error_code* why) {
    return path == "-" || CanReplaceFile(FromUtf8(path), why);
}
