// What run and preview share: the words that name the launcher's choice
// (--points, --mark), the dialog opened on it and its entries changed as
// the options give them, so that a preview shows what the same options
// would run.
#pragma once

#include <optional>
#include <string>

#include "ConsoleView.h"
#include "HostOptions.h"
#include "dialog/Unit1.h"

inline constexpr TOption kPointsOption{
    "--points", "crossings|ends|both",
    "where the marks go, as the launchers choose:\ncrossings (the default, m716.bat), ends (the end\npoints "
    "of the segments, m716ends.bat) or both\n(crossings, then the end points not drawn yet,\nm716both.bat)"};
inline constexpr TOption kMarkOption{
    "--mark", "rectangle|circle|symbol",
    "what is drawn at each point, as the launchers choose:\nrectangle (the default), circle (m716circle.bat:\n"
    "the ellipse inscribed in the rectangle, a circle\nwhen width and height are equal) or symbol\n"
    "(m716symbol.bat: a registered symbol stretched into\nthe rectangle)"};
inline constexpr TOption kSymbolOption{
    "--symbol", "TEXT", "the registered symbol drawn (with --mark symbol); its\nsize is the width and height unless they are given"};
inline constexpr TOption kFollowOption{
    "--follow", "",
    "each mark turned with a figure through its point (the\ndialog's 線に沿う): of each figure's direction d\nand "
    "d + 180, the one nearest to --angle (a tie:\nthe smaller in [0, 360)). Without --follow or\n--no-follow: "
    "as the dialog shows it on opening\n(the last confirmed run's choice)"};
inline constexpr TOption kNoFollowOption{"--no-follow", "",
                                         "every mark turned by --angle, the box cleared"};
inline constexpr TOption kOrderOption{"--order", "top|bottom",
                                      "the numbers' reading order: top (rows from the top,\nthe default) or bottom"};

inline constexpr TOption kDrawTableOption{
    "--draw-table", "",
    "also draw the coordinate table into the drawing\n(with --number; the dialog's 座標表を作図, as\nm716table.bat): "
    "番号 | X | Y, a row a mark, in the\nhost's current text kind beside the selection, or\nat the indicated "
    "point 1 when the file holds one"};
inline constexpr TOption kNoDrawTableOption{"--no-draw-table", "",
                                            "no coordinate table drawn (with --number); without\neither, as the "
                                            "dialog shows on opening"};

// The launcher's choice the options name: --points, --mark, --curves and
// --number. Nothing, and the usage error told (`status` 2), for a word
// neither list knows, --symbol without --mark symbol, --draw-table or
// --no-draw-table without --number, or both of them, or both --follow and
// --no-follow.
std::optional<TLaunch> LaunchOf(const TArgs& a, int& status);

// The entries given, into the opened dialog: the symbol first (choosing it
// sets the width and height that --width and --height may then change),
// then the others. False, and told, when --symbol names no symbol
// registered in the folder.
bool ApplyEntries(const TArgs& a, TForm1& form);

// The dialog as run and preview open it: first the launcher's choice the
// options name (checked before anything is read), then, on Open, the
// dialog in FOLDER on that choice, which reads the host's file.
class THostDialog {
public:
    explicit THostDialog(const TArgs& a);
    THostDialog(const THostDialog&) = delete;
    THostDialog& operator=(const THostDialog&) = delete;

    // The exit status when the dialog cannot be had: 2 for a usage error,
    // 1 for the host's file unread; both told.
    int status = 0;
    // Nothing when the options name no choice (status 2).
    const std::optional<TLaunch> launch;
    ConsoleView view;
    // Set by Open.
    std::optional<TForm1> form;

    // False when there is no choice or the host's file could not be read.
    bool Open();

private:
    const TArgs& a_;
};
