// The tool's one dialog as a model: its fields, lists, edit texts and
// operations. Whatever needs a screen goes through TForm1View, which the
// Win32 window and the command line implement.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "dialog/Form1View.h"
#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"
#include "job/JobLookup.h"
#include "job/MarkJob.h"
#include "symbols/Symbols.h"

// What the launcher chose with its switches: where the marks go and what
// they are. The dialog and its settings are the same for every choice.
struct TLaunch {
    TPoints points = TPoints::Crossings;
    TMark mark = TMark::Rectangle;
    bool curves = false;  // circles and arcs take part beside the segments
    bool number = false;  // a numbered label beside each mark, the table on the clipboard
    bool registerSymbol = false;  // "/register": the selection becomes a symbol (RegisterForm.h)
    bool table = false;   // "/table" (with "/number"): the coordinate table's box ticked as the dialog opens
    bool operator==(const TLaunch&) const = default;
};

// The application title and window caption: they say which points of which
// figures get which marks, "m716－線分交点に矩形を作図" for the crossings
// of segments and rectangles.
// kAppTitle is that one, the tool's first job.
extern const std::u16string kAppTitle;
std::u16string AppTitle(const TLaunch& launch);

// The choice from the arguments m716.exe was started with (its launcher
// passes them), in any order and letter case: at most one of "/ends" and
// "/both" (none for the crossings), at most one "/circle", at most one
// "/curves", at most one "/number", at most one "/table" (with "/number");
// or "/register" alone. Anything else,
// an unknown word or a switch repeated or contradicted, is nothing; the
// tool then shows BadSwitchText and ends without writing.
std::optional<TLaunch> LaunchFromSwitches(const std::vector<std::u16string>& args);
// The message naming the switches given and the choices.
std::u16string BadSwitchText(const std::vector<std::u16string>& args);

// A drop-down list: its entries and its selection (-1 for none).
struct TComboModel {
    std::vector<std::u16string> Items;
    int32_t ItemIndex = -1;
    // Selecting outside the list leaves it without a selection.
    void Select(int32_t index);
};

class TForm1 {
public:
    // `exePath` is the full path of the running executable: ExeFolder and
    // DatFile derive from it. `launch` is the launcher's choice.
    TForm1(std::u16string exePath, TForm1View& view, TLaunch launch = {});
    ~TForm1();

    // ---- the controls, as the user sees them ------------------------------------
    TComboModel ComboBox1;  // line colour, 266 entries
    TComboModel ComboBox2;  // line type, 51 entries
    TComboModel ComboBox3;  // width unit
    TComboModel ComboBox4;  // height unit
    TComboModel ComboBox5;  // reference point, 10 entries
    TComboModel ComboBox6;  // numbering order (with numbering only)
    TComboModel ComboBox7;  // symbol (with the symbol mark only): the registered symbols by name
    std::u16string Edit1;   // line width
    std::u16string Edit2;   // width
    std::u16string Edit3;   // height
    std::u16string Edit4;   // angle
    std::u16string Edit5;   // label prefix (with numbering only)
    std::u16string Edit6;   // first number (with numbering only)
    bool CheckBox1 = false; // 座標表を作図 (with numbering only)
    std::u16string LabelM;  // status label
    bool CheckFollow = false;  // 線に沿う(&L): each mark turned with a figure through its point
    // The caption, also that of every message box.
    std::u16string Title() const { return AppTitle(Launch); }
    static const std::vector<std::u16string>& MemoLines();
    static const std::vector<std::u16string>& ColorEntries();
    static const std::vector<std::u16string>& LtypeEntries();
    static const std::vector<std::u16string>& UnitEntries();
    static const std::vector<std::u16string>& RefEntries();
    static const std::vector<std::u16string>& OrderEntries();

    // ---- the program's fields, in their declared order --------------------------
    std::u16string DatFile;
    bool OKflag = false;
    int32_t Fmx = 0;
    int32_t Fmy = 0;
    int32_t col = 0;
    int32_t ltp = 0;
    int32_t wid = 0;
    int32_t un1 = 0;
    int32_t un2 = 0;
    int32_t kt = 0;
    double sx = 0.0;
    double sy = 0.0;
    double an = 0.0;
    std::vector<T1pField> pnt;
    int32_t pnn = 0;
    // The numbering, settings lines 12 to 14 (kept apart from the first
    // eleven: a run without numbering leaves them as they were).
    std::u16string prefix;  // CleanPrefix of what was typed
    int32_t firstNo = 1;    // 0 .. kFirstNoMax
    int32_t order = 0;      // position in OrderEntries
    bool numberSaved = false;  // the settings file holds the numbering lines
    std::vector<std::u16string> savedNumberLines;  // those lines as they stand
    // The symbol mark's symbol, settings line 15 (kept as it stands by the
    // other marks); Symbols is the list behind ComboBox7.
    std::u16string symbolName;
    std::optional<std::u16string> savedSymbolLine;  // line 15 as it stands, when there is one
    std::vector<TSymbolInfo> Symbols;
    // The coordinate table drawn with the numbered marks, settings line 17
    // ("1" on); a run without numbering keeps the line as it stands.
    bool drawTable = false;
    std::optional<std::u16string> savedTableLine;
    // The marks follow the lines, settings line 16 (written once the file
    // holds it or the box has been ticked).
    bool follow = false;
    bool followSaved = false;  // the settings file holds line 16
    std::unique_ptr<TJGdata> JG;

    std::u16string ExeFolder;  // with its trailing separator
    const TLaunch Launch;      // which points the job draws at, and what

    // What the last job drew, and on what; with numbering, its table.
    TJobCounts JobCounts;
    std::vector<TTableRow> JobTable;

    // Why FormShow could not read the exchange file (the dialog then shows
    // no segments); empty when it was read.
    std::error_code TempFileReadError;
    // What the last confirmed close could not write, with the system's
    // reason; empty when it wrote everything. After a failed exchange file
    // the settings are left as they were.
    std::error_code TempFileError;
    std::error_code DatFileError;
    // The message that tells the user the exchange file was not written.
    std::u16string TempFileErrorText() const;
    // Whether the coordinate table reached the clipboard after the last
    // confirmed close (with numbering); when not, the user was told.
    bool TableCopied = false;

    // ---- operations ---------------------------------------------------------------
    void FormShow();
    void Button1Click();  // confirm
    void Button2Click();  // cancel
    // A symbol chosen in ComboBox7: width and height become its registered
    // size in real-size millimetres.
    void ComboBox7Change();
    // Chooses the symbol of that name as ComboBox7Change does; false when
    // none is listed.
    bool ChooseSymbol(const std::u16string& name);
    void FormClose();
    void RunGaibuProc();
    void OpenDatFile();
    void SaveDatFile();

    // The job of the entries as they stand in the fields, unconfirmed: false
    // (and `job` as it was) where OK would refuse them.
    bool EntriesTyped(TMarkJob& job) const;

    // ---- the preview (Unit1Preview.cpp) ---------------------------------------------
    // The figure commands the job would write for `job` go to `sink`
    // instead of the output, which is left as it was; the points are found
    // once for every job that sees the same recognised marks, and the job
    // after OK takes them too. The counts that job would give.
    TJobCounts PreviewJob(const TMarkJob& job, TFigureSink& sink);
    // The marks an earlier run drew that `job` recognises (as PreviewJob and
    // the job after OK take them).
    const TKnownMarks& PreviewKnown(const TMarkJob& job);

private:
    // The job of the fields as they stand (after a confirmation: as confirmed).
    TMarkJob EntriesShown() const;
    bool AcceptNumbering();
    // The numbering fields as typed into `job`; false when OK would refuse them.
    bool NumberingTyped(TMarkJob& job) const;
    bool AcceptSize(double& size, const std::u16string& text, int32_t unit) const;
    bool AcceptSymbol();
    void ShowSymbols();
    // Reads the symbol of that name unless it is the one read; false (and
    // the system's reason in `why`) when it cannot be read.
    bool LoadMarkSymbol(const std::u16string& name, std::error_code& why);
    void SetStatus(const std::u16string& text);

    std::u16string exePath_;
    TForm1View& view_;
    // The symbol read for the mark, and its figures as the mark takes them.
    std::unique_ptr<TSymbol> symbol_;
    TMarkSymbol markSymbol_;
    // The symbol read's name, empty when none is (it tells which symbol
    // markSymbol_ holds).
    std::u16string SymbolRead() const { return symbol_ ? symbol_->name : u""; }
    // The marks recognised and the points found for the entries, kept
    // while they stay.
    TJobLookup lookup_;
};
