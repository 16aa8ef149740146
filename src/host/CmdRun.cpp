// run FOLDER [options]: the dialog opened in FOLDER, entries changed, OK.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Commands.h"
#include "DialogEntries.h"
#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"
#include "HostArgs.h"
#include "exchange/JwwReaderPieces.h"
#include "preview/SvgPicture.h"
#include "text/TextCodec.h"
#include "dialog/Unit1.h"

namespace {
constexpr TOption kOptions[] = {
    {"--color", "INDEX",
     "line colour list: 0 current, 1..9, 10..265 SXF-1..256,\n-1 nothing selected (written as the current colour)", -1,
     265},
    {"--ltype", "INDEX",
     "line type list: 0 current, 1..9, 10..14 random,\n15..18 double length, 19..50 SXF-1..32, -1 none", -1, 50},
    {"--line-width", "TEXT", "line width in 1/100 mm, as typed"},
    {"--width", "TEXT", "rectangle width, as typed"},
    {"--height", "TEXT", "rectangle height, as typed"},
    {"--angle", "TEXT", "angle in degrees, counter-clockwise, as typed"},
    {"--width-unit", "INDEX", "0 drawing-size mm, 1 real-size mm", 0, 1},
    {"--height-unit", "INDEX", "0 drawing-size mm, 1 real-size mm", 0, 1},
    {"--ref", "INDEX",
     "reference point 0..8: 0 bottom left, 1 bottom\nmiddle, 2 bottom right, 3..5 middle row,\n6..8 top row; 9 the "
     "empty entry (as 0)",
     0, 9},
    {"--svg", "FILE", "also draw the selection and the new marks\n(red) as SVG; \"-\" for standard output"},
    {"--quiet", "", "no summary line on standard output"},
    kPointsOption,
    kMarkOption,
    kSymbolOption,
    kFollowOption,
    kNoFollowOption,
    {"--curves", "",
     "circles, arcs and ellipses take part beside the\nsegments (m716curves.bat): their crossings with\n"
     "the segments and each other, and with end points\nthe arcs' ends"},
    {"--number", "",
     "numbered marks (m716number.bat): a label, prefix\nand number, beside each mark, in reading order"},
    {"--prefix", "TEXT", "the labels' prefix (with --number; control\ncharacters dropped, 32 characters kept)"},
    {"--start", "INDEX", "the first number (with --number)", 0, kFirstNoMax},
    kOrderOption,
    kDrawTableOption,
    kNoDrawTableOption,
    {"--table", "FILE",
     "also write the marks' coordinates (real-size mm) as\nCSV, UTF-8 (with --number); \"-\" for standard output"},
};

// The options that only numbering takes.
constexpr std::string_view kNumberingOptions[] = {"--prefix", "--start", "--order", "--table"};

// "1 rectangle", "8 rectangles".

std::string Counted(int32_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "8 rectangles at 8 points (19 crossings of 10 segments)": the rectangles
// drawn, one a distinct point; then what the points were found among, every
// crossing (a point where three segments meet is found three times) or end
// point looked at, and the figures that took part; then the marks an
// earlier run drew, when the selection holds any; the coordinate table's
// rows, when one was drawn.
std::string Summary(const TJobCounts& c, TPoints points, TMark mark, bool curves, const std::u16string* prefix) {
    std::vector<std::string> found;
    if (points != TPoints::Ends) found.push_back(Counted(c.crossings, "crossing", "crossings"));
    if (points != TPoints::Crossings) found.push_back(Counted(c.ends, "end point", "end points"));
    std::vector<std::string> of{Counted(c.segments, "segment", "segments")};
    if (curves) of.push_back(Counted(c.curves, "curve", "curves"));
    const char* one = mark == TMark::Circle ? "circle" : mark == TMark::Symbol ? "symbol" : "rectangle";
    const char* many = mark == TMark::Circle ? "circles" : mark == TMark::Symbol ? "symbols" : "rectangles";
    std::string numbered;
    if (prefix && c.marks > 0) {
        numbered = " numbered " + ToUtf8(LabelText(*prefix, c.firstNo));
        if (c.marks > 1) numbered += " to " + ToUtf8(LabelText(*prefix, c.firstNo + c.marks - 1));
    }
    return Counted(c.marks, one, many) + numbered +
           " at " + Counted(c.marks, "point", "points") +
           " (" + Listed(found, "and") + " of " + Listed(of, "and") + ")" +
           (c.known > 0 ? ", " + Counted(c.known, "point", "points") + " already marked" : "") +
           (c.tableRows > 0 ? ", table of " + Counted(c.tableRows, "row", "rows") : "") + "\n";
}

}  // namespace

const TCommand kRunCommand{
    "run", "FOLDER [options]",
    "Opens the dialog in FOLDER, changes the entries given and presses OK:\n"
    "the rectangles are drawn into FOLDER/JWC_TEMP.TXT and the settings\n"
    "are saved. Entries not given keep what the dialog shows on opening.\n"
    "A width or height that is not a number above 1e-10 (or that the scale\n"
    "makes too large) is refused with the dialog's message; nothing is\n"
    "written then.",
    kOptions};

int CmdRun(const TArgs& a) {
    THostDialog dialog(a);
    if (!dialog.launch) return dialog.status;
    const TLaunch& launch = *dialog.launch;
    const bool number = launch.number;
    for (std::string_view name : kNumberingOptions)
        if (!number && a.Has(name)) return UsageError(std::string(name) + " needs --number");
    const std::string orderWord = a.Text("--order").value_or("top");
    if (orderWord != "top" && orderWord != "bottom") return UsageError(ValueRefused(kOrderOption, orderWord));
    if (a.Text("--svg") == "-" && a.Text("--table") == "-")
        return UsageError("--svg and --table cannot both go to standard output");
    const std::u16string exchange = TempFileIn(a.folder);
    // Without the host's file there is nothing to run on: nothing is written.
    if (!dialog.Open()) return dialog.status;
    TForm1& form = *dialog.form;
    const ConsoleView& view = dialog.view;

    // The picture is checked before anything is written, so that a picture
    // that cannot be made leaves the folder as it was.
    const auto svg = a.Text("--svg");
    std::error_code why;
    if (svg && !CanWriteOutput(*svg, &why)) return CannotWrite(FromUtf8(*svg), why);
    const auto table = a.Text("--table");
    if (table && !CanWriteOutput(*table, &why)) return CannotWrite(FromUtf8(*table), why);
    // The selection as the host wrote it, before the job replaces the file.
    TJGdata selection;
    if (svg) selection.OpenTempFile(exchange);

    if (!ApplyEntries(a, form)) return 1;
    form.Button1Click();
    if (!view.Closed() && view.Focused() == 0) {
        // No symbol to draw: the dialog's own message is out.
        form.Button2Click();
        form.FormClose();
        return 1;
    }
    if (!view.Closed()) {
        // Refused: the dialog's own message is out; the user gives up with Cancel.
        const bool width = view.Focused() == 2;
        const std::string line = std::string("m716-host: ") + (width ? "--width '" : "--height '") +
                                 ToUtf8(width ? form.Edit2 : form.Edit3) +
                                 "' refused: not a number above 1e-10 (\".\" as the decimal point, nothing after "
                                 "the number), or too large at the drawing's scale\n";
        std::fputs(line.c_str(), stderr);
        form.Button2Click();
        form.FormClose();
        return 1;
    }
    form.FormClose();
    if (form.TempFileError) return CannotWrite(exchange, form.TempFileError);
    if (form.DatFileError) WarnCannotWrite(form.DatFile, form.DatFileError);
    // Standard output may carry the picture; the summary then goes aside.
    const bool stdoutTaken = svg == "-" || table == "-";
    if (!a.Has("--quiet"))
        std::fputs(Summary(form.JobCounts, launch.points, launch.mark, launch.curves, number ? &form.prefix : nullptr).c_str(),
                   stdoutTaken ? stderr : stdout);
    // The drawing stands whatever becomes of the table: a table lost to a
    // full disk after all is told.
    if (table && !WriteOutput(*table, TableCsv(form.prefix, form.JobTable), &why))
        WarnCannotWrite(FromUtf8(*table), why);

    if (svg) {
        // What was written is read back a piece at a time, and the picture
        // goes out as it is made: neither is ever held whole.
        const std::vector<SvgLayer> layers{
            {&selection, ""},
            {nullptr, kSvgNewFigures,
             [&exchange, &selection](const auto& each) { ReadTempFileInPieces(exchange, each, &selection); }}};
        // The drawing is done by now: a picture lost to a full disk after all
        // is told, but the run stands.
        if (!WriteOutput(*svg, [&layers](const PieceSink& sink) { return WriteSvg(layers, sink); }, &why))
            WarnCannotWrite(FromUtf8(*svg), why);
    }
    return 0;
}
