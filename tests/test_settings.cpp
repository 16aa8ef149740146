// The settings file: what each content reads as, and what is written.
#include <gtest/gtest.h>

#include <filesystem>

#include "DialogFixture.h"

namespace {
// The eleven stored values, declared in the order of the file's first eleven lines. The tables
// below and Of() fill this struct by position, so reordering a field silently shifts their values.
// The defaulted comparison is exact, also for the three reals.
struct Fields {
    int32_t Fmx, Fmy, col, ltp, wid;
    double sx, sy, an;
    int32_t un1, un2, kt;
    bool operator==(const Fields&) const = default;
};

// What a form holds when no line gave a value: position 50, 50, both sizes 10, the rest 0. A short
// file gets its missing lines from here.
const Fields kDefaults{50, 50, 0, 0, 0, 10.0, 10.0, 0.0, 0, 0, 0};

// Fills the fields by position; a field added to the struct has to be added here and in the stream
// operator too.
Fields Of(const TForm1& f) { return {f.Fmx, f.Fmy, f.col, f.ltp, f.wid, f.sx, f.sy, f.an, f.un1, f.un2, f.kt}; }

// GoogleTest finds this through the namespace of Fields and prints both sides of a failed
// comparison with it, instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Fields& f) {
    return os << ToUtf8(IToStr(f.Fmx) + u" " + IToStr(f.Fmy) + u" " + IToStr(f.col) + u" " + IToStr(f.ltp) + u" " +
                        IToStr(f.wid) + u" " + FToStr(f.sx) + u" " + FToStr(f.sy) + u" " + FToStr(f.an) + u" " +
                        IToStr(f.un1) + u" " + IToStr(f.un2) + u" " + IToStr(f.kt));
}

// Reads the folder's settings through a form of its own, so nothing set on another form can leak
// into the result. FormShow is not run here, so the path is set by hand before the file is opened.
Fields Load(const ScratchFolder& dir) {
    RecordingView view;
    TForm1 form(dir.ExePath(), view);
    form.DatFile = dir.DatFile();
    form.OpenDatFile();
    return Of(form);
}
}  // namespace

TEST(Settings, MissingFileGivesTheDefaults) {
    ScratchFolder dir;
    EXPECT_EQ(Load(dir), kDefaults);
}

TEST(Settings, WhatEachContentReadsAs) {
    struct Case {
        const char* name;
        std::string bytes;
        Fields want;
    };
    const std::string crlf = "\r\n";
    const Case cases[] = {
        {"empty", "", kDefaults},
        {"mark only", "\xEF\xBB\xBF", kDefaults},
        {"five lines", Utf8File({"10", "20", "3", "4", "5"}), {10, 20, 3, 4, 5, 10, 10, 0, 0, 0, 0}},
        {"negative width and angle", Utf8File({"1", "2", "3", "4", "5", "-12.5", "7", "-30"}),
         {1, 2, 3, 4, 5, 12.5, 7, -30, 0, 0, 0}},
        {"letters and a trailing blank", Utf8File({"1", "2", "3", "4", "5", "abc", "12.5 ", "x"}),
         {1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0}},
        {"blank colour line", Utf8File({"1", "2", "", "4"}), {1, 2, 0, 4, 0, 10, 10, 0, 0, 0, 0}},
        {"empty reference entry", Utf8File({"1", "2", "3", "4", "5", "6", "7", "8", "1", "1", "9"}),
         {1, 2, 3, 4, 5, 6, 7, 8, 1, 1, 9}},
        {"decimal commas", Utf8File({"1", "2", "3", "4", "5", "12,5", "2,5", "0,5", "1", "0", "4"}),
         {1, 2, 3, 4, 5, 0, 0, 0, 1, 0, 4}},
        {"extra lines ignored", Utf8File({"1", "2", "3", "4", "5", "6", "7", "8", "0", "1", "2", "99", "x"}),
         {1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2}},
        {"no mark, lone LF and lone CR", "60\n70\r3\r\n", {60, 70, 3, 0, 0, 10, 10, 0, 0, 0, 0}},
        {"UTF-16 LE", std::string("\xFF\xFE" "8\0\r\0\n\0" "9\0", 10), {8, 9, 0, 0, 0, 10, 10, 0, 0, 0, 0}},
        {"hex and blanks", Utf8File({"$10", " 5", "3 "}), {16, 5, 0, 0, 0, 10, 10, 0, 0, 0, 0}},
    };
    // A new folder for each case, so that no file of the case before can be read by mistake.
    for (size_t i = 0; i < std::size(cases); ++i) {
        ScratchFolder dir;
        dir.Write("m716.dat", cases[i].bytes);
        EXPECT_EQ(Load(dir), cases[i].want) << " case " << i << " " << cases[i].name;
    }
}

TEST(Settings, DefaultsAreWrittenAsUtf8WithTheMarkAndCrLf) {
    ScratchFolder dir;
    RecordingView view;
    TForm1 form(dir.ExePath(), view);
    form.DatFile = dir.DatFile();
    form.OpenDatFile();
    form.SaveDatFile();
    // The bytes are spelled out rather than built with Utf8File, so the mark and the line ends are
    // checked independently of that helper. Whole reals are written without a decimal point, and
    // no numbering lines follow the eleven.
    EXPECT_EQ(dir.Read("m716.dat"),
              "\xEF\xBB\xBF"
              "50\r\n50\r\n0\r\n0\r\n0\r\n10\r\n10\r\n0\r\n0\r\n0\r\n0\r\n");
}

TEST(Settings, RoundTrip) {
    // The integers include both ends of the 32-bit range; the lowest is written as a difference
    // because 2147483648 does not fit an int literal. The sixth value is positive in both cases,
    // since reading drops its sign.
    const Fields cases[] = {
        {-2147483647 - 1, 2147483647, -1, 50, 30000, 1.0 / 3.0, 1e-20, -359.5, 1, 0, 9},
        {0, 0, 265, -1, -7, 123456789012345.0, 0.1 + 0.2, 1e300, 0, 1, 8},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        ScratchFolder dir;
        RecordingView view;
        TForm1 form(dir.ExePath(), view);
        form.DatFile = dir.DatFile();
        const Fields& f = cases[i];
        form.Fmx = f.Fmx, form.Fmy = f.Fmy, form.col = f.col, form.ltp = f.ltp, form.wid = f.wid;
        form.sx = f.sx, form.sy = f.sy, form.an = f.an, form.un1 = f.un1, form.un2 = f.un2, form.kt = f.kt;
        form.SaveDatFile();
        // A second form does the reading, so the values can only have come through the file.
        Fields back = Load(dir);
        // Reals come back to 15 significant digits.
        EXPECT_EQ(FToStr(back.sx), FToStr(f.sx)) << " case " << i;
        EXPECT_EQ(FToStr(back.sy), FToStr(f.sy)) << " case " << i;
        EXPECT_EQ(FToStr(back.an), FToStr(f.an)) << " case " << i;
        // The reals were compared as text above, because 0.1 + 0.2 is stored as 0.3 and would fail
        // an exact comparison. Putting the originals back leaves the final check to decide on the
        // integer fields.
        back.sx = f.sx, back.sy = f.sy, back.an = f.an;
        EXPECT_EQ(back, f) << " case " << i;
    }
}

TEST(Settings, ConfirmedRunSavesTheEntriesAndTheStoredPosition) {
    ScratchFolder dir;
    dir.Write("m716.dat", Utf8File({"120", "-40"}));
    RecordingView view;
    TForm1 form(dir.ExePath(), view);
    form.FormShow();
    form.ComboBox1.Select(3);
    form.ComboBox2.Select(19);
    form.Edit1 = u"18";
    form.Edit2 = u"2.5";
    form.Edit3 = u"0.75";
    form.Edit4 = u"-15";
    form.ComboBox3.Select(1);
    form.ComboBox5.Select(8);
    form.Button1Click();
    // Set after the confirmation and before FormClose, so the saved 300 shows that the position is
    // taken from the view at closing. The other coordinate was not touched and stays -40.
    view.left = 300;  // the user moved the window
    form.FormClose();
    EXPECT_EQ(dir.Read("m716.dat"),
              Utf8File({"300", "-40", "3", "19", "18", "2.5", "0.75", "-15", "1", "0", "8"}));
}

TEST(Settings, StoredTopRightReferenceIsShownUsedAndKept) {
    ScratchFolder dir;
    dir.Write("m716.dat", Utf8File({"50", "50", "0", "0", "0", "10", "4", "0", "1", "1", "8"}));
    // Two diagonals that cross once, at (10, 10).
    dir.Write("JWC_TEMP.TXT", Utf8File({"0 0 20 20", "0 20 20 0"}));
    RecordingView view;
    TForm1 form(dir.ExePath(), view);
    form.FormShow();
    EXPECT_EQ(form.ComboBox5.ItemIndex, 8);
    form.Button1Click();
    form.FormClose();
    // The crossing (10, 10) is the rectangle's top right corner.
    const std::vector<std::u16string> lines = DecodeText(dir.Read("JWC_TEMP.TXT")).lines;
    // Width 10 and height 4 hang to the left of and below the crossing: x runs from 10 - 10 = 0 to
    // 10, y from 10 - 4 = 6 to 10. The edges come counterclockwise from the bottom left.
    const std::vector<std::u16string> rect{u"0 6 10 6", u"10 6 10 10", u"10 10 0 10", u"0 10 0 6"};
    ASSERT_GE(lines.size(), rect.size());
    // Only the last four lines are compared, so anything the run writes ahead of the figures does
    // not matter. The size check above keeps end() - 4 inside the vector.
    EXPECT_EQ(std::vector<std::u16string>(lines.end() - 4, lines.end()), rect);
    EXPECT_EQ(DecodeText(dir.Read("m716.dat")).lines.back(), u"8");
}

TEST(Settings, UnwritableFileLeavesNothingBehind) {
    ScratchFolder dir;
    RecordingView view;
    TForm1 form(dir.ExePath(), view);
    // The folder in this path does not exist. The save has to fail without creating it and report
    // that through DatFileError.
    form.DatFile = FromUtf8(dir.Path("missing").string()) + u"/m716.dat";
    form.OpenDatFile();
    form.SaveDatFile();
    EXPECT_FALSE(dir.Exists("missing"));
    EXPECT_TRUE(form.DatFileError);
    // The reason belongs to that save: the next one that succeeds has none.
    form.DatFile = dir.DatFile();
    form.SaveDatFile();
    EXPECT_TRUE(dir.Exists("m716.dat"));
    EXPECT_FALSE(form.DatFileError);
}

namespace {
// A numbered run's dialog in `dir`, the entries typed, confirmed and closed.
struct NumberedRun {
    // Declared before the form, which goes on using the view after construction. Members are
    // destroyed in reverse order, so the form goes first.
    RecordingView view;
    std::unique_ptr<TForm1> form;
};

// Runs the dialog from opening to closing. With `number` false the last three arguments are
// ignored and the numbering boxes stay as FormShow left them.
std::unique_ptr<NumberedRun> RunNumbered(const ScratchFolder& dir, bool number, const std::u16string& prefix,
                                         const std::u16string& first, int32_t order) {
    // Held on the heap so that the view keeps its address when the run is handed to the caller.
    auto run = std::make_unique<NumberedRun>();
    run->form = std::make_unique<TForm1>(dir.ExePath(), run->view, TLaunch{TPoints::Crossings, TMark::Rectangle,
                                                                           false, number});
    TForm1& form = *run->form;
    form.FormShow();
    if (number) {
        form.Edit5 = prefix;
        form.Edit6 = first;
        form.ComboBox6.Select(order);
    }
    form.Button1Click();
    // A refused entry leaves the dialog open; the form is then left unclosed so the caller can
    // look at the message and cancel it.
    if (run->view.closed) form.FormClose();
    return run;
}
}  // namespace

TEST(Settings, NumberingEntriesAreLinesTwelveToFourteen) {
    ScratchFolder dir;
    const std::string eleven = Utf8File({"50", "50", "0", "0", "0", "10", "10", "0", "0", "0", "0"});
    // Every file written so far (and none): the defaults for the numbering.
    dir.Write("m716.dat", eleven);
    // What a numbered dialog shows on opening in `d`.
    auto shown = [](const ScratchFolder& d, const std::u16string& prefix, const std::u16string& first, int32_t order) {
        RecordingView view;
        TForm1 form(d.ExePath(), view, TLaunch{TPoints::Crossings, TMark::Rectangle, false, true});
        form.FormShow();
        EXPECT_EQ(form.Edit5, prefix);
        EXPECT_EQ(form.Edit6, first);
        EXPECT_EQ(form.ComboBox6.ItemIndex, order);
    };
    ScratchFolder fresh;
    shown(dir, u"", u"1", 0);
    shown(fresh, u"", u"1", 0);
    // A numbered run adds the three lines: prefix, first number, order;
    // then the symbol's and line 16 as they would load, and line 17 the
    // coordinate table's box.
    RunNumbered(fresh, true, u"柱\tC", u"  7", 1);
    // The stored entries are cleaned: the tab typed inside the prefix is gone, and "  7" is stored
    // as 7.
    const std::string numbered =
        Utf8File({"50", "50", "0", "0", "0", "10", "10", "0", "0", "0", "0", "柱C", "7", "1", "", "0", "0"});
    EXPECT_EQ(fresh.Read("m716.dat"), numbered);
    shown(fresh, u"柱C", u"7", 1);
    // A run without numbering keeps them as they stand, and writes eleven
    // lines when there were none.
    RunNumbered(fresh, false, u"", u"", 0);
    EXPECT_EQ(fresh.Read("m716.dat"), numbered);
    ScratchFolder plain;
    RunNumbered(plain, false, u"", u"", 0);
    EXPECT_EQ(plain.Read("m716.dat"), eleven);
    // A first number the dialog would refuse, stored by hand, opens clamped
    // into its range; an order other than 1 opens as from the top.
    struct Stored {
        const char* first;
        const char* order;
        const char16_t* shownFirst;
        int32_t shownOrder;
    };
    for (const Stored& c : {Stored{"5000000", "1", u"999999", 1}, Stored{"-3", "2", u"0", 0},
                            Stored{"999999", "-1", u"999999", 0}}) {
        ScratchFolder edited;
        edited.Write("m716.dat", Utf8File({"50", "50", "0", "0", "0", "10", "10", "0", "0", "0", "0", "P", c.first,
                                           c.order}));
        // A failure inside `shown` is reported at the lambda's own lines, so the trace tells which
        // stored number it was.
        SCOPED_TRACE(c.first);
        shown(edited, u"P", c.shownFirst, c.shownOrder);
    }
}

TEST(Settings, AFirstNumberOutOfRangeIsRefusedAndNothingIsWritten) {
    // In turn: empty, no number, just below 0, just above 999999, a fraction, and a blank after
    // the digit.
    for (const char16_t* bad : {u"", u"x", u"-1", u"1000000", u"1.5", u"7 "}) {
        ScratchFolder dir;
        dir.Write("JWC_TEMP.TXT", Utf8File({"0 0 10 10", "0 10 10 0"}));
        auto run = RunNumbered(dir, true, u"C", bad, 0);
        EXPECT_FALSE(run->view.closed) << ToUtf8(bad);
        ASSERT_EQ(run->view.messages.size(), 1u) << ToUtf8(bad);
        EXPECT_NE(run->view.messages[0].find(u"開始番号"), std::u16string::npos);
        EXPECT_EQ(run->view.focused, std::vector<int>{6});
        // Cancelling and closing after the refusal must write neither the settings nor the
        // drawing.
        run->form->Button2Click();
        run->form->FormClose();
        EXPECT_FALSE(dir.Exists("m716.dat"));
        EXPECT_EQ(dir.Read("JWC_TEMP.TXT"), Utf8File({"0 0 10 10", "0 10 10 0"}));
    }
    // Both ends of the range are accepted, and so is a blank before the number, unlike the one
    // after it above.
    for (const char16_t* good : {u"0", u"999999", u" 12"}) {
        ScratchFolder dir;
        EXPECT_TRUE(RunNumbered(dir, true, u"C", good, 0)->view.closed) << ToUtf8(good);
    }
}

TEST(Settings, TheTableGoesToTheClipboardOrTheUserIsTold) {
    for (bool busy : {false, true}) {
        ScratchFolder dir;
        dir.Write("JWC_TEMP.TXT", Utf8File({"0 0 10 10", "0 10 10 0"}));
        // Only the view of this struct is used. The form is a local declared after it and so is
        // destroyed before it.
        auto run = std::make_unique<NumberedRun>();
        run->view.clipboardBusy = busy;
        TForm1 form(dir.ExePath(), run->view, TLaunch{TPoints::Crossings, TMark::Rectangle, false, true});
        form.FormShow();
        form.Edit5 = u"P";
        form.Edit2 = u"1";
        form.Edit3 = u"1";
        form.ComboBox3.Select(1);
        form.ComboBox4.Select(1);
        form.Button1Click();
        form.FormClose();
        // The drawing is written either way.
        EXPECT_NE(dir.Read("JWC_TEMP.TXT").find("ch 6 6 1 0 \"P1"), std::string::npos) << busy;
        EXPECT_EQ(form.TableCopied, !busy);
        if (busy) {
            ASSERT_EQ(run->view.messages.size(), 1u);
            EXPECT_NE(run->view.messages[0].find(u"クリップボード"), std::u16string::npos);
        } else {
            // The vector holds one entry, so the table was copied once: a heading and one row,
            // tabs between the columns, three decimals, CR LF after each line. The row gives the
            // crossing (5, 5), not the label's place at (6, 6), the far corner of the 1 by 1
            // rectangle.
            EXPECT_EQ(run->view.clipboard, std::vector<std::u16string>{u"番号\tX\tY\r\nP1\t5.000\t5.000\r\n"});
            EXPECT_TRUE(run->view.messages.empty());
        }
    }
}

// Every opening starts from the defaults: what an earlier file set is not
// kept when the file is gone.
TEST(Settings, EveryOpeningStartsFromTheDefaults) {
    ScratchFolder dir;
    dir.Write("m716.dat", Utf8File({"1", "2", "3", "4", "5", "6", "7", "8", "1", "1", "8", "P", "7", "1"}));
    RecordingView view;
    TForm1 form(dir.ExePath(), view);
    form.DatFile = dir.DatFile();
    form.OpenDatFile();
    // Confirms that the first file really was loaded; without this the defaults checked below
    // would prove nothing.
    ASSERT_EQ(form.firstNo, 7);
    ASSERT_TRUE(form.numberSaved);
    std::filesystem::remove(dir.Path("m716.dat"));
    // The same form opens again, so each value from the first file has to be reset, including the
    // kept numbering lines, which a later save could otherwise write back.
    form.OpenDatFile();
    EXPECT_EQ(Of(form), kDefaults);
    EXPECT_EQ(form.prefix, u"");
    EXPECT_EQ(form.firstNo, 1);
    EXPECT_EQ(form.order, 0);
    EXPECT_FALSE(form.numberSaved);
    EXPECT_TRUE(form.savedNumberLines.empty());
    // Eleven lines hold no numbering.
    dir.Write("m716.dat", Utf8File({"1", "2", "3", "4", "5", "6", "7", "8", "1", "1", "8"}));
    form.OpenDatFile();
    EXPECT_EQ(form.kt, 8);
    EXPECT_FALSE(form.numberSaved);
    EXPECT_TRUE(form.savedNumberLines.empty());
}

TEST(Settings, ARunWithoutNumbersLeavesTheClipboardAlone) {
    for (bool busy : {false, true}) {
        ScratchFolder dir;
        dir.Write("JWC_TEMP.TXT", Utf8File({"0 0 10 10", "0 10 10 0"}));
        // The numbering lines of an earlier numbered run are there.
        dir.Write("m716.dat", Utf8File({"50", "50", "0", "0", "0", "1", "1", "0", "1", "1", "0", "P", "1", "0"}));
        RecordingView view;
        view.clipboardBusy = busy;
        TForm1 form(dir.ExePath(), view, TLaunch{});
        form.FormShow();
        form.Button1Click();
        form.FormClose();
        // The rectangle's bottom edge, starting at the crossing (5, 5) with width 1: the run did
        // draw, so the empty clipboard is not just the result of a run that did nothing.
        EXPECT_NE(dir.Read("JWC_TEMP.TXT").find("5 5 6 5"), std::string::npos) << busy;
        EXPECT_TRUE(view.clipboard.empty()) << busy;
        // With the clipboard busy, an attempt to copy would have brought up a message, as in the
        // numbered run above; its absence shows that none was made.
        EXPECT_TRUE(view.messages.empty()) << busy;
        EXPECT_FALSE(form.TableCopied) << busy;
    }
}
