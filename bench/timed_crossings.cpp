// The mark job's crossing search against the plain job it replaced
// (every pair to LineCross, every new point compared with all drawn ones),
// on the same drawings in one run, and a whole run of the job in parts.
//   timed_crossings [a|b|c|all] [runs] [plain runs]
// a: 20,000 random segments, few crossings; b: a 300 x 300 line grid;
// c: a 1,000 x 1,000 line grid, one million rectangles (fast job only).
// Times are medians over the runs (default 5; the plain job runs once, not
// at all with 0), wall clock and processor time of this process.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "QuietView.h"
#include "crossings/CrossingSearch.h"
#include "crossings/PointIndex.h"
#include "exchange/JwwGaibu.h"
#include "geometry/MyFuncGeometry.h"
#include "helpers/MyFunc.h"
#include "ProcessClock.h"
#include "ReferenceCrossings.h"
#include "XorShift.h"
#include "text/TextCodec.h"
#include "dialog/Unit1.h"

namespace {

using Segs = std::vector<TJwwEntLine>;

// On Linux ru_maxrss counts kilobytes, so the division gives whole megabytes. It is a high-water
// mark that does not fall when memory is freed: with "all", the figure printed for b also covers
// what a needed.
long PeakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

TJwwEntLine Seg(double x1, double y1, double x2, double y2) {
    TJwwEntLine s;
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    return s;
}

// Short segments scattered over a large square, coordinates to 1e-3.
Segs Scattered(int n) {
    // The generator starts from its fixed seed on each call, so equal n gives equal segments.
    XorShift rng;
    auto next = [&rng](double range) { return rng.Next(range); };
    Segs s;
    for (int k = 0; k < n; ++k) {
        const double x0 = std::round(next(10000) * 1000) / 1000, y0 = std::round(next(10000) * 1000) / 1000;
        // Each offset lies between -10 and 10, so a segment is at most about 14.2 long in a square
        // of 10,000, which keeps crossings few.
        const double dx = std::round((next(20) - 10) * 1000) / 1000, dy = std::round((next(20) - 10) * 1000) / 1000;
        s.push_back(Seg(x0, y0, x0 + dx, y0 + dy));
    }
    return s;
}

// m horizontal lines, then m vertical ones, each one segment across all.
Segs Grid(int m) {
    // The lines sit at 0 to m - 1 but run from -1 to m, so the outermost crossings also fall
    // inside both segments, not on their ends. Grid(300) has 600 segments and 90,000 crossings.
    Segs s;
    for (int k = 0; k < m; ++k) s.push_back(Seg(-1, k, m, k));
    for (int k = 0; k < m; ++k) s.push_back(Seg(k, -1, k, m));
    return s;
}

size_t PlainSearch(const Segs& s) {
    size_t n = 0;
    ReferenceCrossings(s.data(), static_cast<int32_t>(s.size()), [&](double, double) { ++n; });
    return n;
}

// Counts calls of the point callback, not distinct points; FastPoints does the thinning. The
// int32_t callback is left empty because nothing here uses it.
size_t FastSearch(const Segs& s) {
    size_t n = 0;
    SearchCrossings(s.data(), static_cast<int32_t>(s.size()), [](int32_t) {}, [&](double, double) { ++n; });
    return n;
}

std::vector<T1pField> PlainPoints(const Segs& s) { return ReferenceDrawnPoints(s.data(), static_cast<int32_t>(s.size())); }

std::vector<T1pField> FastPoints(const Segs& s) {
    std::vector<T1pField> pnt;
    TPointIndex index;
    SearchCrossings(s.data(), static_cast<int32_t>(s.size()), [](int32_t) {}, [&](double x, double y) {
        // The index works on positions in pnt and is handed the vector with each call. A point
        // must therefore be in pnt before Add gets its position, size - 1, and Contains must be
        // asked before the push.
        if (index.Contains(pnt, x, y)) return;
        pnt.push_back(T1pField{x, y, 0});
        index.Add(pnt, static_cast<int32_t>(pnt.size()) - 1);
    });
    return pnt;
}

std::string ExchangeFile(const Segs& s) {
    std::string text = "\xEF\xBB\xBFhq\r\nlg0\r\nly0\r\n";
    for (const auto& l : s)
        text += ToUtf8(FToStr(l.x1) + u" " + FToStr(l.y1) + u" " + FToStr(l.x2) + u" " + FToStr(l.y2)) + "\r\n";
    return text;
}

void Print(const char* what, const Times& t) {
    std::printf("  %-34s %9.1f ms wall %9.1f ms cpu\n", what, 1e3 * t.wall, 1e3 * t.cpu);
}

// Plain over fast, so above 1 the fast one wins. No decimals are printed: 1.4 shows as 1x.
void Ratio(const char* what, const Times& plain, const Times& fast) {
    std::printf("  %-34s %9.0fx wall %9.0fx cpu\n", what, plain.wall / fast.wall, plain.cpu / fast.cpu);
}

// The whole job from the exchange file to the exchange file, then its parts.
void WholeRun(const Segs& s, int runs) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "m716_timed_crossings";
    fs::create_directories(dir);
    const std::string input = ExchangeFile(s);
    const std::u16string exe = FromUtf8((dir / "m716.exe").string());
    const std::u16string file = FromUtf8((dir / "JWC_TEMP.TXT").string());
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the job opens it.
    auto writeInput = [&] { std::ofstream(dir / "JWC_TEMP.TXT", std::ios::binary) << input; };

    QuietView view;
    std::vector<double> wall, cpu;
    size_t bytes = 0;
    for (int r = 0; r < runs; ++r) {
        // The job writes its result over its input, so each round needs the input afresh; this
        // stays outside the clocks.
        writeInput();
        const double w0 = WallNow(), c0 = CpuNow();
        // Built inside the timed span but destroyed at the end of the round, after both clocks are
        // read, so the time to tear the form down is not counted.
        TForm1 form(exe, view);
        form.FormShow();
        // Set before the click so that the job runs with them. The values 2, 1 and 4 return in the
        // RefCorner call below; change them together, or the format part no longer measures the
        // same rectangles.
        form.Edit2 = u"2";
        form.Edit3 = u"1";
        form.ComboBox5.Select(4);
        form.Button1Click();
        form.FormClose();
        wall.push_back(WallNow() - w0);
        cpu.push_back(CpuNow() - c0);
        bytes = fs::file_size(dir / "JWC_TEMP.TXT");
    }
    const Times whole{Median(wall), Median(cpu)};

    // The last round left its output in the file; the read below has to be timed on the input.
    writeInput();
    TJGdata g;
    // A new store each round, so its construction and release are part of the read time. It is
    // gone afterwards, which is why g is loaded separately.
    const Times read = Measure(runs, [&] { TJGdata t; t.OpenTempFile(file); });
    g.OpenTempFile(file);
    std::vector<T1pField> pnt;
    // Only the first EntLineN entries of EntLine are taken. Copying them into a Segs is included
    // in the search time.
    const Times search = Measure(runs, [&] { pnt = FastPoints(Segs(g.EntLine.begin(), g.EntLine.begin() + g.EntLineN)); });
    TJGdata out;
    // out lives outside the lambda: each round starts it over with StopJwwGaibu, and the last
    // round's lines stay for the write and release measurements.
    const Times format = Measure(runs, [&] {
        out.StopJwwGaibu();
        for (const T1pField& p : pnt) {
            double c[4][2];
            // The order goes round the rectangle, so neighbours in the array are joined by sides,
            // not diagonals: 0-2, 2-8, 8-6, and by the modulo 6-0. On the 300 grid this makes
            // 360,000 S_Line calls.
            const int32_t corner[4] = {0, 2, 8, 6};
            for (int k = 0; k < 4; ++k) RefCorner(4, corner[k], p.x, p.y, 2, 1, 0, c[k][0], c[k][1]);
            for (int k = 0; k < 4; ++k) out.S_Line(c[k][0], c[k][1], c[(k + 1) % 4][0], c[(k + 1) % 4][1]);
        }
    });
    const Times write = Measure(runs, [&] { out.SaveTempFile(file); });
    // One run only, since a second would find the buffer already emptied.
    const Times release = Measure(1, [&] { out.t_Mem = {}; });

    std::printf("  whole run: %d segments, %zu rectangles, %zu bytes written\n", g.EntLineN, pnt.size(), bytes);
    Print("whole run (read ... write)", whole);
    Print("  read the exchange file", read);
    Print("  search and distinct points", search);
    Print("  format (corners, 4 S_Line each)", format);
    Print("  write (encode, replace file)", write);
    Print("  free the output buffer (once)", release);
    // The parts are timed in calls of their own, not inside the whole run, so they need not add up
    // to it.
    std::printf("  search share of the whole run     %8.1f %% wall %8.1f %% cpu\n", 100 * search.wall / whole.wall,
                100 * search.cpu / whole.cpu);
    std::printf("  peak memory of the process so far %8ld MB\n", PeakRssMb());
    fs::remove_all(dir);
}

void Compare(const char* name, const Segs& s, int runs, int plainRuns) {
    std::printf("(%s) %zu segments\n", name, s.size());
    size_t fastN = 0, fastP = 0;
    const Times fastSearch = Measure(runs, [&] { fastN = FastSearch(s); });
    // Repeats the search and adds the point index, so the difference from fastSearch is roughly
    // the cost of keeping points distinct.
    const Times fastJob = Measure(runs, [&] { fastP = FastPoints(s).size(); });
    std::printf("  crossings %zu, distinct points %zu\n", fastN, fastP);
    Print("fast search", fastSearch);
    Print("fast search + hashed points", fastJob);
    // Measure must not be called with 0 runs: Median would index an empty vector.
    if (plainRuns > 0) {
        size_t plainN = 0, plainP = 0;
        const Times plainSearch = Measure(plainRuns, [&] { plainN = PlainSearch(s); });
        const Times plainJob = Measure(plainRuns, [&] { plainP = PlainPoints(s).size(); });
        // Compares counts, not coordinates; a mismatch is printed and the run goes on with exit
        // status 0.
        if (plainN != fastN || plainP != fastP) std::printf("  MISMATCH: plain %zu crossings, %zu points\n", plainN, plainP);
        Print("plain search (every pair)", plainSearch);
        Ratio("search speed-up", plainSearch, fastSearch);
        Print("plain search + linear point scan", plainJob);
        Ratio("speed-up of the crossing work", plainJob, fastJob);
    }
    WholeRun(s, runs);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "all";
    const int runs = argc > 2 ? std::max(1, StrToI(FromUtf8(argv[2]))) : 5;
    const int plainRuns = argc > 3 ? std::max(0, StrToI(FromUtf8(argv[3]))) : 1;
    if (which == "a" || which == "all") Compare("a", Scattered(20000), runs, plainRuns);
    if (which == "b" || which == "all") Compare("b", Grid(300), runs, plainRuns);
    if (which == "c" || which == "all") {
        // With a million distinct points, comparing each new one with all drawn before it would
        // take about 5 x 10^11 comparisons, hence no plain job here.
        const Segs s = Grid(1000);
        std::printf("(c) %zu segments, fast job only\n", s.size());
        size_t n = 0;
        // The argument is evaluated before Print runs, so n is set by the time the next line
        // prints it.
        Print("fast search + hashed points", Measure(runs, [&] { n = FastPoints(s).size(); }));
        std::printf("  distinct points %zu\n", n);
        WholeRun(s, runs);
    }
    return 0;
}
