// segment-lengths: an external transformation for Jw_cad. It writes the
// length of every selected line segment as a text at the segment's
// midpoint, along the segment, on the current layer, in real-size
// millimetres rounded to 0.01.
//
//   segment-lengths          JWC_TEMP.TXT beside the program, as Jw_cad runs it
//   segment-lengths FOLDER   FOLDER/JWC_TEMP.TXT instead
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

#include "exchange/JwwGaibu.h"
#include "geometry/MyFuncGeometry.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

namespace {

// Jw_cad writes the exchange file beside the program it starts (the
// launcher's "#cd"), whatever the current directory is.
std::filesystem::path ProgramFolder() {
#ifdef _WIN32
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return std::filesystem::path(path).parent_path();
#else
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
#endif
}

// Real-size millimetres, as a dimension drawn on the current layer group
// shows them: with "bz" the coordinates are drawing-size and that group's
// scale ("hs") turns them into real size.
double RealLength(const TJGdata& g, double length) {
    const double scale = g.LGrpScale[static_cast<size_t>(g.CurLGrp)];
    return g.Zusun && scale > 0 ? length * scale : length;
}

// 0.01 mm, half away from zero, decided on the hundredths as FToStr writes
// them (15 significant digits), not on the binary value: 1.005 is stored as
// 1.00499999999999989..., its hundredths as 100.49999999999999, yet the
// user drew 1.005 and reads 1.01. Digits past the 15th are the arithmetic's,
// not the drawing's; 0.124999 still shows as 0.12.
double Hundredths(double mm) { return std::round(StrToF(FToStr(mm * 100))) / 100; }

// The state first, then one text per segment.
void WriteLengths(TJGdata& g) {
    // The texts go into the same unit as the coordinates read.
    if (g.Zusun) g.SendMem(u"bz");
    g.S_LGrp(g.CurLGrp);
    g.S_Lay(g.CurLay);
    g.S_Mjs(-1, 0, 0, 0, 0, 0);  // the host's current text kind
    g.S_Mbs(1);                  // base point bottom centre: the text stands on the midpoint
    for (int32_t i = 0; i < g.EntLineN; ++i) {
        const TJwwEntLine& s = g.EntLine[static_cast<size_t>(i)];
        if (s.att.Attr & 4) continue;  // a line of a dimension ("z3")
        double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
        const double length = PointDist(s.x1, s.y1, s.x2, s.y2);
        if (!(length > 0) || !std::isfinite(length)) continue;
        // Read from left to right, or upwards, never upside down.
        if (dx < 0 || (dx == 0 && dy < 0)) dx = -dx, dy = -dy;
        g.S_Text(0, (s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2, dx / length, dy / length,
                 FToStr(Hundredths(RealLength(g, length))));
    }
}

int Fail(const char* what, const std::filesystem::path& file, const std::error_code& why) {
    std::fprintf(stderr, "segment-lengths: cannot %s %s: %s\n", what, ToUtf8(file.u16string()).c_str(),
                 ToUtf8(SystemReason(why)).c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: segment-lengths [FOLDER]\n");
        return 2;
    }
    const std::filesystem::path file =
        (argc == 2 ? std::filesystem::path(argv[1]) : ProgramFolder()) / "JWC_TEMP.TXT";

    TJGdata g;
    std::error_code why;
    if (!g.OpenTempFile(file.u16string(), &why)) return Fail("read", file, why);
    g.S_Init();
    WriteLengths(g);
    // Replaced in one step. A failed write removes the file instead, so that
    // Jw_cad does not read its own selection back as commands.
    if (!g.SaveTempFile(file.u16string(), &why)) return Fail("write", file, why);
    return 0;
}
