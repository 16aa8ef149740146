// Whole runs of the mark job as `m716-host run` makes them, each in a
// process of its own so that its peak memory is its own, side by side on one
// exchange file: the literal job (every pair to LineCross, every new point
// compared with all drawn ones; tests/ReferenceCrossings.h), the run, the
// run with its SVG picture (`run --svg`) and the numbered run (`run
// --number`: every point first, sorted into reading order, a label a mark);
// and the run again on its own result (the grid and its marks selected
// together, as the host hands them over: every mark recognised, nothing
// drawn), once with the dialog opening on the entries that drew the marks
// and once opening on the first start's (no settings file), the marks'
// entries typed after; and the symbol run (`run --mark symbol`: a 10-figure symbol
// stretched into each 1 x 1 box), compared with the plain run per line
// written.
//   timed_host_run [300|1000|all] [runs] [literal runs]
// Grids of m horizontal and m vertical segments, a 1 x 1 rectangle centred
// on each of the m x m crossings. The literal job runs on the 300 grid only
// (once by default); times are medians, wall clock and processor time.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "GridFile.h"
#include "QuietView.h"
#include "ReferenceCrossings.h"
#include "exchange/JwwGaibu.h"
#include "exchange/JwwReaderPieces.h"
#include "exchange/SecondSelection.h"
#include "helpers/MyFunc.h"
#include "preview/SvgPicture.h"
#include "text/TextCodec.h"
#include "dialog/Unit1.h"
#include "text/TextFile.h"

namespace {
namespace fs = std::filesystem;

struct Run {
    double wall = 0, cpu = 0, peakMb = 0;
};

// The dialog opened in the folder, width 1, height 1, centred, confirmed.
void Confirm(TForm1& form) {
    form.FormShow();
    form.Edit2 = u"1";
    form.Edit3 = u"1";
    form.ComboBox5.Select(4);
    form.Button1Click();
}

void LaunchedRun(const fs::path& dir, const TLaunch& launch) {
    QuietView view;
    TForm1 form(FromUtf8((dir / "m716.exe").string()), view, launch);
    Confirm(form);
    form.FormClose();
}

void FastRun(const fs::path& dir) {
    LaunchedRun(dir, TLaunch{});
}

void NumberedRun(const fs::path& dir) {
    TLaunch launch;
    launch.number = true;
    LaunchedRun(dir, launch);
}

// Ten figures of every common kind: a square, its diagonals, a circle, a
// half ellipse, a point, a filled triangle.
const char* const kBenchSymbol =
    "\xEF\xBB\xBF-300 -300 300 -300\r\n300 -300 300 300\r\n300 300 -300 300\r\n-300 300 -300 -300\r\n"
    "-300 -300 300 300\r\n-300 300 300 -300\r\nci 0 0 200\r\nci 0 0 100 0 180 0.5 30\r\npt 0 0\r\n"
    "sl 0 0 150 0 0 150\r\n";

void SymbolRun(const fs::path& dir) {
    fs::create_directories(dir / "m716sym");
    std::ofstream(dir / "m716sym" / "bench.txt", std::ios::binary) << kBenchSymbol;
    TLaunch launch;
    launch.mark = TMark::Symbol;
    LaunchedRun(dir, launch);
}

// Lines of a file.
uintmax_t LineCount(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return static_cast<uintmax_t>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
}

void LiteralRun(const fs::path& dir) {
    QuietView view;
    TForm1 form(FromUtf8((dir / "m716.exe").string()), view);
    Confirm(form);
    ReferenceJob(form);
    form.JG->SaveTempFile(form.ExeFolder + u"JWC_TEMP.TXT");
    form.SaveDatFile();
    form.OKflag = false;
    form.FormClose();
}

// As `run --svg`: the selection read first, the picture after the run.
void RunWithPicture(const fs::path& dir) {
    const std::u16string file = FromUtf8((dir / "JWC_TEMP.TXT").string());
    TJGdata selection;
    selection.OpenTempFile(file);
    FastRun(dir);
    const std::vector<SvgLayer> layers{
        {&selection, ""}, {nullptr, kSvgNewFigures, [&file](const auto& each) { ReadTempFileInPieces(file, each); }}};
    ReplaceFileAtomically(FromUtf8((dir / "picture.svg").string()),
                          [&layers](const PieceSink& sink) { return WriteSvg(layers, sink); });
}

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// One job in a child process on a fresh copy of the input (bytes, or the
// file `from`).
Run InChild(const fs::path& dir, const std::string& input, const std::function<void(const fs::path&)>& job,
            const fs::path& from = {}) {
    if (from.empty()) std::ofstream(dir / "JWC_TEMP.TXT", std::ios::binary) << input;
    else fs::copy_file(from, dir / "JWC_TEMP.TXT", fs::copy_options::overwrite_existing);
    std::fflush(nullptr);
    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        job(dir);
        _exit(0);
    }
    int status = 0;
    rusage u{};
    wait4(pid, &status, 0, &u);
    Run r;
    r.wall = Now() - start;
    r.cpu = static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
            static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
    r.peakMb = static_cast<double>(u.ru_maxrss) / 1024.0;
    return r;
}

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The selection of a second run: the grid and what the plain run drew on
// it, into `to` (made in a child, so that no parent holds it).
void MakeSecondSelection(const fs::path& dir, const std::string& input, const fs::path& to) {
    InChild(dir, input, [&input, &to](const fs::path& d) {
        FastRun(d);
        std::ofstream(to, std::ios::binary) << SecondSelection(input, ReadBytes(d / "JWC_TEMP.TXT"));
    });
}

Run Median(const std::vector<Run>& runs) {
    auto mid = [&runs](double Run::*field) {
        std::vector<double> v;
        for (const Run& r : runs) v.push_back(r.*field);
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    return {mid(&Run::wall), mid(&Run::cpu), mid(&Run::peakMb)};
}

// A digest of the file written: the parent keeps no large string, which
// every child would count as its own resident memory.
uint64_t Digest(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    uint64_t h = 14695981039346656037u;  // FNV-1a
    std::vector<char> buf(1 << 16);
    while (in.read(buf.data(), static_cast<std::streamsize>(buf.size())) || in.gcount() > 0)
        for (std::streamsize k = 0; k < in.gcount(); ++k) h = (h ^ static_cast<unsigned char>(buf[k])) * 1099511628211u;
    return h;
}

void Print(const char* what, const Run& r) {
    std::printf("  %-26s %8.3f s wall %8.3f s cpu %8.1f MB peak\n", what, r.wall, r.cpu, r.peakMb);
}

void Grid(int m, int runs, int literalRuns) {
    const fs::path dir = fs::temp_directory_path() / ("m716_timed_host_run_" + std::to_string(m));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string input = GridFile(m);
    std::vector<Run> literal, fast, picture, numbered, rerun, retyped, symbol;
    uintmax_t fastLines = 0, symbolLines = 0;
    const fs::path second = dir / "second.TXT";
    MakeSecondSelection(dir, input, second);
    const uintmax_t secondBytes = fs::file_size(second);
    uint64_t literalOut = 0, fastOut = 0;
    uintmax_t written = 0;
    for (int r = 0; r < std::max(runs, literalRuns); ++r) {
        if (r < literalRuns) {
            literal.push_back(InChild(dir, input, LiteralRun));
            literalOut = Digest(dir / "JWC_TEMP.TXT");
        }
        if (r < runs) {
            fast.push_back(InChild(dir, input, FastRun));
            fastOut = Digest(dir / "JWC_TEMP.TXT");
            written = fs::file_size(dir / "JWC_TEMP.TXT");
            fastLines = LineCount(dir / "JWC_TEMP.TXT");
            symbol.push_back(InChild(dir, input, SymbolRun));
            symbolLines = LineCount(dir / "JWC_TEMP.TXT");
            picture.push_back(InChild(dir, input, RunWithPicture));
            numbered.push_back(InChild(dir, input, NumberedRun));
            rerun.push_back(InChild(dir, input, FastRun, second));
            if (fs::file_size(dir / "JWC_TEMP.TXT") > 100) std::printf("  MISMATCH: the second run drew marks\n");
            retyped.push_back(InChild(
                dir, input,
                [](const fs::path& d) {
                    fs::remove(d / "m716.dat");
                    FastRun(d);
                },
                second));
            if (fs::file_size(dir / "JWC_TEMP.TXT") > 100) std::printf("  MISMATCH: the second run drew marks\n");
        }
    }
    std::printf("(%d x %d grid) %ju bytes written, picture %ju bytes; medians of %d (literal %d)\n", m, m,
                written,
                static_cast<uintmax_t>(fs::file_size(dir / "picture.svg")), runs, literalRuns);
    const Run f = Median(fast), p = Median(picture), n = Median(numbered), a = Median(rerun);
    if (!literal.empty()) {
        const Run l = Median(literal);
        Print("literal job, whole run", l);
        if (literalOut != fastOut) std::printf("  MISMATCH: the literal job wrote another file\n");
        std::printf("  %-26s %8.1fx wall %8.1fx cpu\n", "run speed-up", l.wall / f.wall, l.cpu / f.cpu);
    }
    Print("run", f);
    Print("run --svg", p);
    std::printf("  %-26s %8.2fx wall %8.2fx cpu %+8.1f MB peak\n", "run --svg / run", p.wall / f.wall, p.cpu / f.cpu,
                p.peakMb - f.peakMb);
    Print("run --number", n);
    std::printf("  %-26s %8.2fx wall %8.2fx cpu %+8.1f MB peak\n", "run --number / run", n.wall / f.wall,
                n.cpu / f.cpu, n.peakMb - f.peakMb);
    const Run s = Median(symbol);
    Print("run --mark symbol", s);
    // Per line written: the symbol writes about 10 lines a point, the
    // rectangle 4.
    const double perLine = (s.wall / static_cast<double>(std::max<uintmax_t>(symbolLines, 1))) /
                           (f.wall / static_cast<double>(std::max<uintmax_t>(fastLines, 1)));
    const double perLineCpu = (s.cpu / static_cast<double>(std::max<uintmax_t>(symbolLines, 1))) /
                              (f.cpu / static_cast<double>(std::max<uintmax_t>(fastLines, 1)));
    std::printf("  %-26s %8.2fx wall %8.2fx cpu a line (%ju lines, the run %ju)\n", "symbol / run", perLine,
                perLineCpu, symbolLines, fastLines);
    std::printf("  (second run on %ju bytes: the grid and its marks)\n", static_cast<uintmax_t>(secondBytes));
    Print("run again on its result", a);
    std::printf("  %-26s %8.2fx wall %8.2fx cpu %+8.1f MB peak\n", "run again / run", a.wall / f.wall, a.cpu / f.cpu,
                a.peakMb - f.peakMb);
    const Run t = Median(retyped);
    Print("run again, entries typed", t);
    std::printf("  %-26s %8.2fx wall %8.2fx cpu %+8.1f MB peak\n", "typed / run again", t.wall / a.wall,
                t.cpu / a.cpu, t.peakMb - a.peakMb);
    fs::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "all";
    const int runs = argc > 2 ? std::max(1, StrToI(FromUtf8(argv[2]))) : 5;
    const int literalRuns = argc > 3 ? std::max(0, StrToI(FromUtf8(argv[3]))) : 1;
    if (which == "300" || which == "all") Grid(300, runs, literalRuns);
    if (which == "1000" || which == "all") Grid(1000, runs, 0);
    return 0;
}
