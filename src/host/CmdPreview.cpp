// preview FOLDER [options]: the dialog opened in FOLDER, entries changed,
// and the marks its preview pane shows, in pane pixels; nothing written.
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "Commands.h"
#include "DialogEntries.h"
#include "HostArgs.h"
#include "helpers/MyFunc.h"
#include "preview/Preview.h"
#include "text/TextCodec.h"

namespace {
// Runs the dialog's preview without a screen and prints the outcome as text. CmdPreview opens the
// dialog, fits a square pane, applies the entries given as options, updates the preview and only
// then zooms, so the zoom acts on the fitted picture. The marks come back as outlines in pane
// pixels, and each is reduced to its bounding box. The text is gathered in one string and written
// at the end, so a run that stops early prints none of it.
constexpr TOption kOptions[] = {
    {"--width", "TEXT", "rectangle width, as typed"},
    {"--height", "TEXT", "rectangle height, as typed"},
    {"--angle", "TEXT", "angle in degrees, counter-clockwise, as typed"},
    {"--width-unit", "INDEX", "0 drawing-size mm, 1 real-size mm", 0, 1},
    {"--height-unit", "INDEX", "0 drawing-size mm, 1 real-size mm", 0, 1},
    {"--ref", "INDEX", "reference point 0..8 (9 the empty entry, as 0)", 0, 9},
    kPointsOption,
    kMarkOption,
    kSymbolOption,
    kFollowOption,
    kNoFollowOption,
    {"--curves", "", "circles and arcs take part, as with run"},
    {"--number", "", "numbered marks, as with run"},
    {"--prefix", "TEXT", "the labels' prefix (with --number)"},
    {"--start", "INDEX", "the first number (with --number)", 0, kFirstNoMax},
    kOrderOption,
    kDrawTableOption,
    kNoDrawTableOption,
    {"--pane", "INDEX", "the pane's side in pixels (the default 230, the\ndialog's at 96 DPI)", 1, 100000},
    {"--dpi", "INDEX", "the display's DPI, for the margin (96 by default)", 48, 960},
    {"--zoom-x", "INDEX", "with --zoom: the pane pixel zoomed about", 0, 100000},
    {"--zoom-y", "INDEX", "with --zoom: the pane pixel zoomed about", 0, 100000},
    {"--zoom", "INDEX", "wheel notches towards the picture after the fit", 0, 100},
};
}  // namespace

const TCommand kPreviewCommand{
    "preview", "FOLDER [options]",
    "Opens the dialog in FOLDER, changes the entries given and prints what\n"
    "its preview pane shows: a line \"status TEXT\" (the status line), then\n"
    "\"mark LEFT TOP RIGHT BOTTOM\" for each mark (the box of its outline in\n"
    "pane pixels, rounded), in the order drawn. With entries the dialog\n"
    "would refuse, \"stale\" and the marks of the entries on opening.\n"
    "Writes nothing.",
    kOptions};

int CmdPreview(const TArgs& a) {
    const int side = a.Int("--pane").value_or(230);
    THostDialog dialog(a);
    // A dialog that fails to open supplies the exit code itself.
    if (!dialog.Open()) return dialog.status;
    TForm1& form = *dialog.form;
    TPreview preview(form);
    preview.FitTo(side, side, PaneMarginAt(a.Int("--dpi").value_or(96)));
    // Needs the open form, and must come before Update, which works from the entries.
    if (!ApplyEntries(a, form)) return 1;
    // False does not end the command: "stale" is put in front, the marks are still printed and the
    // exit code stays 0.
    const bool valid = preview.Update();
    // The notches are an exponent: 0 gives the factor 1, and 2 gives kWheelZoom squared. Without a
    // given pixel the zoom is about the middle, 115 for a side of 230. The two pixel options have
    // no effect unless --zoom is present.
    if (auto n = a.Int("--zoom"))
        preview.view.ZoomAbout(a.Int("--zoom-x").value_or(side / 2), a.Int("--zoom-y").value_or(side / 2),
                               std::pow(kWheelZoom, *n));
    std::string out = valid ? "" : "stale\n";
    out += "status " + ToUtf8(preview.StatusText()) + "\n";
    TPanePolylines marks;
    std::vector<TPaneLabel> labels;
    preview.MarksToPane(marks, labels);
    // The outlines lie end to end in one list, and this is the start of the current one: with
    // counts 4 and 4, the second mark begins at point 4.
    size_t at = 0;
    for (const uint32_t n : marks.counts) {
        // The box starts as the first point alone, so the loop below begins at 1.
        double x0 = marks.pts[at].x, y0 = marks.pts[at].y, x1 = x0, y1 = y0;
        for (uint32_t k = 1; k < n; ++k) {
            const TPanePt& p = marks.pts[at + k];
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        at += n;
        // Rounded to the nearest pixel with halves away from zero: 12.5 prints as 13, and -0.5 as
        // -1.
        out += "mark " + ToUtf8(IToStr(static_cast<int32_t>(std::lround(x0)))) + " " +
               ToUtf8(IToStr(static_cast<int32_t>(std::lround(y0)))) + " " +
               ToUtf8(IToStr(static_cast<int32_t>(std::lround(x1)))) + " " +
               ToUtf8(IToStr(static_cast<int32_t>(std::lround(y1)))) + "\n";
    }
    std::fputs(out.c_str(), stdout);
    return 0;
}
