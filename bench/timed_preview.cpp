// The dialog's preview on a grid of m horizontal and m vertical segments
// (m x m crossings, 90,000 at 300): the dialog opened (the exchange file
// read, the points found, the figures and the first marks placed and put
// into a 400-pixel pane), an entry changed (the marks placed again and put
// into the pane, the figures not), a zoom (figures and marks into the
// pane). Medians of wall clock and processor time.
//   timed_preview [m] [runs]     (300 and 5 by default)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "GridFile.h"
#include "ProcessClock.h"
#include "QuietView.h"
#include "helpers/MyFunc.h"
#include "preview/Preview.h"
#include "text/TextCodec.h"

namespace {
namespace fs = std::filesystem;

}  // namespace

int main(int argc, char** argv) {
    const int m = argc > 1 ? std::stoi(argv[1]) : 300;
    const int runs = argc > 2 ? std::stoi(argv[2]) : 5;
    const fs::path dir = fs::temp_directory_path() / ("m716_timed_preview_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    std::ofstream(dir / "JWC_TEMP.TXT", std::ios::binary) << GridFile(m);
    std::ofstream(dir / "m716.dat", std::ios::binary) << "50\r\n50\r\n0\r\n0\r\n0\r\n0.5\r\n0.5\r\n0\r\n1\r\n1\r\n4\r\n";
    const std::u16string exe = FromUtf8((dir / "m716.exe").string());

    TPanePolylines taking, others, marks;
    std::vector<TPaneLabel> labels;
    const Times open = Measure(runs, [&] {
        QuietView view;
        TForm1 form(exe, view);
        form.FormShow();
        TPreview p(form);
        p.FitTo(400, 400, kPaneMargin);
        p.FiguresToPane(taking, others);
        p.MarksToPane(marks, labels);
    });
    QuietView view;
    TForm1 form(exe, view);
    form.FormShow();
    TPreview p(form);
    p.FitTo(400, 400, kPaneMargin);
    int k = 0;
    const Times change = Measure(runs, [&] {
        form.Edit2 = FToStr(0.3 + 0.1 * (++k % 5));
        p.Update();
        p.MarksToPane(marks, labels);
    });
    const Times zoom = Measure(runs, [&] {
        p.view.ZoomAbout(200, 200, 1.25);
        p.FiguresToPane(taking, others);
        p.MarksToPane(marks, labels);
    });
    form.Edit2 = u"0.5";
    form.Edit3 = u"0.3";
    form.Edit4 = u"30";
    p.Update();
    std::printf("grid %d x %d: %d marks, %zu pane points of marks\n", m, m, p.Counts().marks, marks.pts.size());
    std::printf("dialog open   %.3f s wall  %.3f s cpu\n", open.wall, open.cpu);
    std::printf("entry change  %.3f s wall  %.3f s cpu\n", change.wall, change.cpu);
    std::printf("zoom          %.3f s wall  %.3f s cpu\n", zoom.wall, zoom.cpu);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
