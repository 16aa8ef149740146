// The numbered run with its coordinate table drawn into the drawing beside
// the numbered run without it, on the m x m grid (a 1 x 1 rectangle centred
// on each crossing): the table is a row a mark (90,000 on the 300 grid),
// nearly doubling the lines written.
//   timed_point_table [m] [runs]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GridFile.h"
#include "ProcessClock.h"
#include "QuietView.h"
#include "dialog/Unit1.h"
#include "text/TextCodec.h"

namespace {
namespace fs = std::filesystem;

// One numbered run, from the dialog's opening to the file written.
Times NumberedRun(const fs::path& dir, const std::string& input, bool table, size_t& lines) {
    std::ofstream(dir / "JWC_TEMP.TXT", std::ios::binary) << input;
    const double wall = WallNow(), cpu = CpuNow();
    {
        QuietView view;
        TLaunch launch;
        launch.number = true;
        TForm1 form(FromUtf8((dir / "m716.exe").string()), view, launch);
        form.FormShow();
        form.Edit2 = u"1";
        form.Edit3 = u"1";
        form.ComboBox5.Select(4);
        form.CheckBox1 = table;
        form.Button1Click();
        form.FormClose();
    }
    const Times t{WallNow() - wall, CpuNow() - cpu};
    std::ifstream in(dir / "JWC_TEMP.TXT", std::ios::binary);
    lines = static_cast<size_t>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
    return t;
}
}  // namespace

int main(int argc, char** argv) {
    const int m = argc > 1 ? std::atoi(argv[1]) : 300;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const fs::path dir = fs::temp_directory_path() / ("m716_timed_point_table_" + std::to_string(m));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string input = GridFile(m);
    std::vector<double> plainWall, plainCpu, tableWall, tableCpu;
    size_t plainLines = 0, tableLines = 0;
    for (int r = 0; r < runs; ++r) {
        const Times a = NumberedRun(dir, input, false, plainLines);
        const Times b = NumberedRun(dir, input, true, tableLines);
        plainWall.push_back(a.wall), plainCpu.push_back(a.cpu);
        tableWall.push_back(b.wall), tableCpu.push_back(b.cpu);
    }
    std::printf("%d x %d grid, %d runs, medians\n", m, m, runs);
    std::printf("  numbered           %8.3f s wall %8.3f s cpu %10zu lines\n", Median(plainWall), Median(plainCpu),
                plainLines);
    std::printf("  numbered + table   %8.3f s wall %8.3f s cpu %10zu lines\n", Median(tableWall), Median(tableCpu),
                tableLines);
    std::printf("  ratio              %8.2f x wall %8.2f x cpu\n", Median(tableWall) / Median(plainWall),
                Median(tableCpu) / Median(plainCpu));
    fs::remove_all(dir);
    return 0;
}
