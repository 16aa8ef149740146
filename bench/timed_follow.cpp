// Marks that follow the lines beside the fixed-angle run, as `m716-host run`
// makes them (`run --follow` and `run`), each run in a process of its own on
// a fresh copy of the exchange file: the 300 x 300 line grid (90,000
// crossings, a 1 x 1 rectangle centred on each) and 20,000 random segments
// up to 14 long over a 10,000 square (their crossings, and their 40,000 end
// points). Beside the run at angle 0 the run at 30 degrees, whose marks are
// turned as most marks that follow are. Medians of wall clock and processor
// time, and the ratios.
//   timed_follow [runs]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GridFile.h"
#include "QuietView.h"
#include "XorShift.h"
#include "dialog/Unit1.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"

namespace {
namespace fs = std::filesystem;

struct Run {
    double wall = 0, cpu = 0;
};

std::string Num(double v) { return ToUtf8(FToStr(v)); }

std::string ScatteredFile(int n) {
    XorShift rng;
    std::string text = kGridHead;
    for (int k = 0; k < n; ++k) {
        const double x0 = std::round(rng.Next(10000) * 1000) / 1000, y0 = std::round(rng.Next(10000) * 1000) / 1000;
        const double dx = std::round((rng.Next(20) - 10) * 1000) / 1000, dy = std::round((rng.Next(20) - 10) * 1000) / 1000;
        text += Num(x0) + " " + Num(y0) + " " + Num(x0 + dx) + " " + Num(y0 + dy) + "\r\n";
    }
    return text;
}

void Job(const fs::path& dir, TPoints points, bool follow, const char16_t* angle) {
    QuietView view;
    TLaunch launch;
    launch.points = points;
    TForm1 form(FromUtf8((dir / "m716.exe").string()), view, launch);
    form.FormShow();
    form.Edit2 = u"1";
    form.Edit3 = u"1";
    form.Edit4 = angle;
    form.ComboBox5.Select(4);
    form.CheckFollow = follow;
    form.Button1Click();
    form.FormClose();
}

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

Run InChild(const fs::path& dir, const std::string& input, TPoints points, bool follow, const char16_t* angle) {
    std::ofstream(dir / "JWC_TEMP.TXT", std::ios::binary) << input;
    fs::remove(dir / "m716.dat");
    std::fflush(nullptr);
    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        Job(dir, points, follow, angle);
        _exit(0);
    }
    int status = 0;
    rusage u{};
    wait4(pid, &status, 0, &u);
    return {Now() - start, static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
                               static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6};
}

Run Median(std::vector<Run> runs) {
    auto mid = [&runs](double Run::*field) {
        std::vector<double> v;
        for (const Run& r : runs) v.push_back(r.*field);
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    return {mid(&Run::wall), mid(&Run::cpu)};
}

void Compare(const char* what, const std::string& input, TPoints points, int runs) {
    const fs::path dir = fs::temp_directory_path() / ("m716_timed_follow_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::vector<Run> fixed, turned, follow;
    for (int r = 0; r < runs; ++r) {
        fixed.push_back(InChild(dir, input, points, false, u"0"));
        turned.push_back(InChild(dir, input, points, false, u"30"));
        follow.push_back(InChild(dir, input, points, true, u"0"));
    }
    const Run f = Median(fixed), t = Median(turned), g = Median(follow);
    std::printf("%s (medians of %d)\n", what, runs);
    std::printf("  %-26s %8.3f s wall %8.3f s cpu\n", "run --angle 0", f.wall, f.cpu);
    std::printf("  %-26s %8.3f s wall %8.3f s cpu\n", "run --angle 30", t.wall, t.cpu);
    std::printf("  %-26s %8.3f s wall %8.3f s cpu\n", "run --follow --angle 0", g.wall, g.cpu);
    std::printf("  %-26s %8.2fx wall %8.2fx cpu\n", "--follow / --angle 0", g.wall / f.wall, g.cpu / f.cpu);
    // Turned marks cost their sines and cosines and longer numbers written,
    // whatever turns them.
    std::printf("  %-26s %8.2fx wall %8.2fx cpu\n", "--follow / --angle 30", g.wall / t.wall, g.cpu / t.cpu);
    fs::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, StrToI(FromUtf8(argv[1]))) : 5;
    Compare("300 x 300 grid, crossings", GridFile(300), TPoints::Crossings, runs);
    const std::string scattered = ScatteredFile(20000);
    Compare("20,000 random segments, crossings", scattered, TPoints::Crossings, runs);
    Compare("20,000 random segments, end points", scattered, TPoints::Ends, runs);
    return 0;
}
