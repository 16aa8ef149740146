// Two builds of m716-host side by side on the same workloads, in turn (A B
// A B ...), each run a process of its own in a fresh folder holding a fresh
// copy of its input and no settings file: the medians of wall clock,
// processor time and peak memory, and the medians of the ratios B / A of
// each pair. Made for an
// earlier commit's m716-host as A and this tree's as B
// (scripts/bench-against.sh builds both).
//   timed_against A_HOST B_HOST [runs] [workload,...]
// A ratio above 1.15 in time or 1.20 in memory is marked; a workload that
// a build refuses (an option it does not know) is told as such.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "GridFile.h"
#include "ProcessClock.h"
#include "XorShift.h"
#include "exchange/SecondSelection.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"

namespace {
namespace fs = std::filesystem;

struct Run {
    double wall = 0, cpu = 0, peakMb = 0;
};

struct Workload {
    const char* name;
    const char* input;  // a file made by MakeInputs
    const char* command;
    std::vector<std::string> options;  // "{DIR}" stands for the run's folder
    const char* what;
};

// Every mark 1 x 1 and centred, as in bench/timed_host_run.cpp.
const std::vector<std::string> kUnit{"--width", "1", "--height", "1", "--ref", "4"};

std::vector<std::string> Unit(std::vector<std::string> more) {
    more.insert(more.begin(), kUnit.begin(), kUnit.end());
    return more;
}

const std::vector<Workload> kWorkloads{
    {"grid300", "grid300", "run", Unit({}), "300 x 300 grid"},
    {"grid1000", "grid1000", "run", Unit({}), "1000 x 1000 grid"},
    {"rand20k", "rand20k", "run", Unit({}), "20,000 random short segments"},
    {"rerun300", "rerun300", "run", Unit({}), "grid300 and its 90,000 marks selected again"},
    {"number300", "grid300", "run", Unit({"--number"}), "grid300 --number"},
    {"number1000", "grid1000", "run", Unit({"--number"}), "grid1000 --number"},
    {"symbol300", "grid300", "run", Unit({"--mark", "symbol", "--symbol", "bench"}), "grid300, a 10-figure symbol"},
    {"curves", "curves", "run", Unit({"--curves"}), "rand20k and 2,000 circles, --curves"},
    {"svg300", "grid300", "run", Unit({"--svg", "{DIR}/p.svg"}), "grid300 --svg"},
    {"preview300", "grid300", "preview", Unit({}), "m716-host preview on grid300"},
};

// A square, its diagonals, a circle, a half ellipse, a point, a filled
// triangle (as bench/timed_host_run.cpp).
const char* const kBenchSymbol =
    "\xEF\xBB\xBF-300 -300 300 -300\r\n300 -300 300 300\r\n300 300 -300 300\r\n-300 300 -300 -300\r\n"
    "-300 -300 300 300\r\n-300 300 300 -300\r\nci 0 0 200\r\nci 0 0 100 0 180 0.5 30\r\npt 0 0\r\n"
    "sl 0 0 150 0 0 150\r\n";


// Short segments over a 10,000 square, and circles among them.
std::string RandomFile(int circles) {
    XorShift r;
    std::string text = kGridHead;
    for (int k = 0; k < 20000; ++k) {
        const double x = r.Next(10000), y = r.Next(10000);
        text += ToUtf8(FToStr(x) + u" " + FToStr(y) + u" " + FToStr(x + r.Next(60) - 30) + u" " +
                       FToStr(y + r.Next(60) - 30)) +
                "\r\n";
    }
    for (int k = 0; k < circles; ++k)
        text += ToUtf8(u"ci " + FToStr(r.Next(10000)) + u" " + FToStr(r.Next(10000)) + u" " + FToStr(5 + r.Next(40))) +
                "\r\n";
    return text;
}

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Runs host with these arguments, its output thrown away; nothing when it
// could not be started or failed.
std::optional<Run> Spawn(const std::string& host, const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(host.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const double start = WallNow();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execv(host.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage u{};
    if (pid < 0 || wait4(pid, &status, 0, &u) < 0) return std::nullopt;
    Run r;
    r.wall = WallNow() - start;
    r.cpu = static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
            static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
    r.peakMb = static_cast<double>(u.ru_maxrss) / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return r;
}

// The inputs, made once: the grids, the random drawings, and the grid with
// what host's plain run drew on it, as Jw_cad hands them over when both
// are selected again.
bool MakeInputs(const fs::path& dir, const std::string& host) {
    WriteBytes(dir / "grid300", GridFile(300));
    WriteBytes(dir / "grid1000", GridFile(1000));
    WriteBytes(dir / "rand20k", RandomFile(0));
    WriteBytes(dir / "curves", RandomFile(2000));
    const fs::path first = dir / "first";
    fs::create_directories(first);
    fs::copy_file(dir / "grid300", first / "JWC_TEMP.TXT");
    std::vector<std::string> args{"run", first.string(), "--quiet"};
    args.insert(args.end(), kUnit.begin(), kUnit.end());
    if (!Spawn(host, args)) return false;
    WriteBytes(dir / "rerun300", SecondSelection(ReadBytes(dir / "grid300"), ReadBytes(first / "JWC_TEMP.TXT")));
    fs::remove_all(first);
    return true;
}

std::optional<Run> Once(const std::string& host, const fs::path& dir, const Workload& w) {
    const fs::path run = dir / "run";
    fs::remove_all(run);
    fs::create_directories(run / "m716sym");
    fs::copy_file(dir / w.input, run / "JWC_TEMP.TXT");
    WriteBytes(run / "m716sym" / "bench.txt", kBenchSymbol);
    std::vector<std::string> args{w.command, run.string()};
    for (std::string o : w.options) {
        if (const size_t at = o.find("{DIR}"); at != std::string::npos) o.replace(at, 5, run.string());
        args.push_back(o);
    }
    return Spawn(host, args);
}

Run MedianOf(const std::vector<Run>& runs) {
    auto mid = [&runs](double Run::*field) {
        std::vector<double> v;
        for (const Run& r : runs) v.push_back(r.*field);
        return Median(v);
    };
    return {mid(&Run::wall), mid(&Run::cpu), mid(&Run::peakMb)};
}

std::vector<std::string> Names(const std::string& list) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t comma; (comma = list.find(',', from)) != std::string::npos; from = comma + 1)
        out.push_back(list.substr(from, comma - from));
    out.push_back(list.substr(from));
    return out;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: timed_against A_HOST B_HOST [runs] [workload,...]\nworkloads:\n");
        for (const Workload& w : kWorkloads) std::fprintf(stderr, "  %-11s %s\n", w.name, w.what);
        return 2;
    }
    const std::string a = fs::absolute(argv[1]).string(), b = fs::absolute(argv[2]).string();
    const int runs = argc > 3 ? std::max(1, StrToI(FromUtf8(argv[3]))) : 5;
    const std::vector<std::string> only = argc > 4 ? Names(argv[4]) : std::vector<std::string>{};
    const fs::path dir = fs::temp_directory_path() / ("m716_timed_against_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Made in a child: a child's peak counts the pages of the process it
    // was forked from, so this one holds no drawing.
    std::fflush(nullptr);
    const pid_t maker = fork();
    if (maker == 0) _exit(MakeInputs(dir, a) ? 0 : 1);
    int made = 1;
    if (maker < 0 || waitpid(maker, &made, 0) < 0 || !WIFEXITED(made) || WEXITSTATUS(made) != 0) {
        std::fprintf(stderr, "timed_against: %s could not make the re-run's input\n", a.c_str());
        fs::remove_all(dir);
        return 1;
    }
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    std::printf("A %s\nB %s\nmedians of %d, in turn after a warm-up of each; peak floor %.1f MB\n", a.c_str(),
                b.c_str(), runs, static_cast<double>(self.ru_maxrss) / 1024.0);
    std::printf("%-11s %9s %9s %7s %9s %9s %7s %9s %9s %7s\n", "workload", "A s", "B s", "B/A", "A cpu", "B cpu",
                "B/A", "A MB", "B MB", "B/A");
    for (const Workload& w : kWorkloads) {
        if (!only.empty() && std::find(only.begin(), only.end(), w.name) == only.end()) continue;
        std::vector<Run> ra, rb;
        bool refused = false;
        for (int r = 0; r <= runs && !refused; ++r) {
            const std::optional<Run> x = Once(a, dir, w), y = Once(b, dir, w);
            if (!x || !y) {
                std::printf("%-11s refused by %s\n", w.name, !x && !y ? "both" : !x ? "A" : "B");
                refused = true;
            } else if (r > 0) {
                ra.push_back(*x);
                rb.push_back(*y);
            }
        }
        if (refused) continue;
        const Run ma = MedianOf(ra), mb = MedianOf(rb);
        // The ratios pair by pair: a pair runs at the same minute, so the
        // machine's drift cancels out of it.
        std::vector<Run> ratios;
        for (size_t k = 0; k < ra.size(); ++k)
            ratios.push_back({rb[k].wall / ra[k].wall, rb[k].cpu / ra[k].cpu, rb[k].peakMb / ra[k].peakMb});
        const Run q = MedianOf(ratios);
        const double wall = q.wall, cpu = q.cpu, mem = q.peakMb;
        std::printf("%-11s %9.3f %9.3f %6.2fx %9.3f %9.3f %6.2fx %9.1f %9.1f %6.2fx%s%s\n", w.name, ma.wall, mb.wall,
                    wall, ma.cpu, mb.cpu, cpu, ma.peakMb, mb.peakMb, mem, wall > 1.15 ? "  slower" : "",
                    mem > 1.20 ? "  larger" : "");
    }
    fs::remove_all(dir);
    return 0;
}
