// run FOLDER [options]: the dialog opened in FOLDER, entries changed, OK.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Commands.h"
#include "ConsoleView.h"
#include "HostArgs.h"
#include "JwwGaibu.h"
#include "JwwReaderPieces.h"
#include "MyFunc.h"
#include "SvgPicture.h"
#include "TextCodec.h"
#include "Unit1.h"

namespace {
struct RunOptions {
    std::string folder;
    std::optional<int> color, ltype, widthUnit, heightUnit, ref;
    std::optional<std::string> lineWidth, width, height, angle, svg;
};

// Returns an error text, empty when the arguments are good.
std::string Parse(const std::vector<std::string>& args, RunOptions& o) {
    struct IndexOption {
        const char* name;
        std::optional<int> RunOptions::*field;
        int lo, hi;
    };
    struct TextOption {
        const char* name;
        std::optional<std::string> RunOptions::*field;
    };
    const IndexOption indexes[] = {
        {"--color", &RunOptions::color, -1, 265},       {"--ltype", &RunOptions::ltype, -1, 50},
        {"--width-unit", &RunOptions::widthUnit, 0, 1}, {"--height-unit", &RunOptions::heightUnit, 0, 1},
        {"--ref", &RunOptions::ref, 0, 9},
    };
    const TextOption texts[] = {
        {"--line-width", &RunOptions::lineWidth}, {"--width", &RunOptions::width},
        {"--height", &RunOptions::height},        {"--angle", &RunOptions::angle},
        {"--svg", &RunOptions::svg},
    };
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        if (a.size() < 2 || a.compare(0, 2, "--") != 0) {
            if (!o.folder.empty()) return "unexpected argument '" + a + "'";
            o.folder = a;
            continue;
        }
        bool known = false;
        for (const auto& opt : indexes) {
            if (a != opt.name) continue;
            known = true;
            if (k + 1 >= args.size()) return a + " needs a value";
            auto v = ParseIndex(args[++k], opt.lo, opt.hi);
            if (!v) {
                return a + " takes an index from " + ToUtf8(IToStr(opt.lo)) + " to " +
                       ToUtf8(IToStr(opt.hi)) + ", not '" + args[k] + "'";
            }
            o.*opt.field = *v;
        }
        for (const auto& opt : texts) {
            if (a != opt.name) continue;
            known = true;
            if (k + 1 >= args.size()) return a + " needs a value";
            o.*opt.field = args[++k];
        }
        if (!known) return "unknown option '" + a + "'";
    }
    if (o.folder.empty()) return "run needs a FOLDER";
    if (!IsFolder(o.folder)) return "no such folder '" + o.folder + "'";
    return {};
}
}  // namespace

int CmdRun(const std::vector<std::string>& args) {
    if (WantsHelp(args)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    RunOptions o;
    if (std::string err = Parse(args, o); !err.empty()) return UsageError(err);

    // The selection as the host wrote it, before the job replaces the file.
    TJGdata selection;
    if (o.svg) selection.OpenTempFile(TempFileIn(o.folder));

    ConsoleView view;
    TForm1 form(ExePathIn(o.folder), view);
    form.FormShow();
    if (o.color) form.ComboBox1.Select(*o.color);
    if (o.ltype) form.ComboBox2.Select(*o.ltype);
    if (o.lineWidth) form.Edit1 = FromUtf8(*o.lineWidth);
    if (o.width) form.Edit2 = FromUtf8(*o.width);
    if (o.height) form.Edit3 = FromUtf8(*o.height);
    if (o.angle) form.Edit4 = FromUtf8(*o.angle);
    if (o.widthUnit) form.ComboBox3.Select(*o.widthUnit);
    if (o.heightUnit) form.ComboBox4.Select(*o.heightUnit);
    if (o.ref) form.ComboBox5.Select(*o.ref);
    form.Button1Click();
    if (!view.Closed()) {
        // Refused: the user gives up with Cancel.
        form.Button2Click();
        form.FormClose();
        return 1;
    }
    form.FormClose();

    if (o.svg) {
        // What was written is read back a piece at a time, and the picture
        // goes out as it is made: neither is ever held whole.
        const std::u16string written = TempFileIn(o.folder);
        const std::vector<SvgLayer> layers{
            {&selection, ""},
            {nullptr, kSvgNewFigures, [&written](const auto& each) { ReadTempFileInPieces(written, each); }}};
        if (!WriteOutput(*o.svg, [&layers](const PieceSink& sink) { return WriteSvg(layers, sink); })) {
            std::fputs(("m716-host: cannot write " + *o.svg + "\n").c_str(), stderr);
            return 1;
        }
    }
    return 0;
}
