/*
 * Turns parsed options into an open dialog in two stages. The options that fix the launch are
 * settled when THostDialog is constructed; the others are typed into the form by ApplyEntries,
 * which needs a form that Open has already shown. A bad launch or an unreadable exchange file
 * leaves its exit code in `status` for the caller to return, while ApplyEntries only answers
 * false.
 */
#include "DialogEntries.h"

#include <cstdio>

#include "HostArgs.h"
#include "text/TextCodec.h"
#include "symbols/Symbols.h"

namespace {
// The words of --points and --mark; m716.exe's switches are the model's.
std::optional<TPoints> PointsNamed(const std::string& word) {
    if (word == "crossings") return TPoints::Crossings;
    if (word == "ends") return TPoints::Ends;
    if (word == "both") return TPoints::Both;
    return std::nullopt;
}

std::optional<TMark> MarkNamed(const std::string& word) {
    if (word == "rectangle") return TMark::Rectangle;
    if (word == "circle") return TMark::Circle;
    if (word == "symbol") return TMark::Symbol;
    return std::nullopt;
}
}  // namespace

// The checks run in a fixed order and the first that fails is the one told, so a call prints at
// most one usage error. Each refusal uses the comma operator to store the code and still return an
// empty optional; on success `status` is left untouched.
std::optional<TLaunch> LaunchOf(const TArgs& a, int& status) {
    const std::string word = a.Text("--points").value_or("crossings");
    const std::optional<TPoints> points = PointsNamed(word);
    // The parser checks the word against the table; a table and a list of
    // names that drift apart end here as the same usage error.
    if (!points) return status = UsageError(ValueRefused(kPointsOption, word)), std::nullopt;
    const std::string markWord = a.Text("--mark").value_or("rectangle");
    const std::optional<TMark> mark = MarkNamed(markWord);
    if (!mark) return status = UsageError(ValueRefused(kMarkOption, markWord)), std::nullopt;
    if (a.Has("--symbol") && *mark != TMark::Symbol)
        return status = UsageError("--symbol needs --mark symbol"), std::nullopt;
    const bool table = a.Has("--draw-table"), noTable = a.Has("--no-draw-table");
    if (table && noTable) return status = UsageError("--draw-table and --no-draw-table exclude each other"), std::nullopt;
    if ((table || noTable) && !a.Has("--number"))
        return status = UsageError(std::string(table ? "--draw-table" : "--no-draw-table") + " needs --number"),
               std::nullopt;
    if (a.Has("--follow") && a.Has("--no-follow"))
        return status = UsageError("--follow and --no-follow cannot both be given"), std::nullopt;
    return TLaunch{*points, *mark, a.Has("--curves"), a.Has("--number")};
}

bool ApplyEntries(const TArgs& a, TForm1& form) {
    if (auto v = a.Text("--symbol"); v && !form.ChooseSymbol(FromUtf8(*v))) {
        std::fputs(("m716-host: no symbol '" + *v + "' registered in " + ToUtf8(SymbolFolder(form.ExeFolder)) + "\n")
                       .c_str(),
                   stderr);
        return false;
    }
    // An option that was not given yields nothing, so its entry keeps what FormShow put there; the
    // same goes for the lines below.
    if (auto v = a.Int("--color")) form.ComboBox1.Select(*v);
    if (auto v = a.Int("--ltype")) form.ComboBox2.Select(*v);
    if (auto v = a.Text("--line-width")) form.Edit1 = FromUtf8(*v);
    if (auto v = a.Text("--width")) form.Edit2 = FromUtf8(*v);
    if (auto v = a.Text("--height")) form.Edit3 = FromUtf8(*v);
    if (auto v = a.Text("--angle")) form.Edit4 = FromUtf8(*v);
    if (auto v = a.Int("--width-unit")) form.ComboBox3.Select(*v);
    if (auto v = a.Int("--height-unit")) form.ComboBox4.Select(*v);
    if (auto v = a.Int("--ref")) form.ComboBox5.Select(*v);
    if (a.Has("--follow")) form.CheckFollow = true;
    if (a.Has("--no-follow")) form.CheckFollow = false;
    if (auto v = a.Text("--prefix")) form.Edit5 = FromUtf8(*v);
    if (auto v = a.Text("--start")) form.Edit6 = FromUtf8(*v);
    // Only "bottom" gives 1; another word would count as top, so the caller checks the word first,
    // as CmdRun does.
    if (auto v = a.Text("--order")) form.ComboBox6.Select(*v == "bottom" ? 1 : 0);
    if (a.Has("--draw-table")) form.CheckBox1 = true;
    if (a.Has("--no-draw-table")) form.CheckBox1 = false;
    return true;
}

// `status` is declared before `launch` and so is set to 0 before LaunchOf writes to it; with the
// two members swapped, that 0 would wipe out the error code. `a` is kept by reference and must
// outlive this object.
THostDialog::THostDialog(const TArgs& a) : launch(LaunchOf(a, status)), a_(a) {}

bool THostDialog::Open() {
    if (!launch) return false;
    form.emplace(ExePathIn(a_.folder), view, *launch);
    form->FormShow();
    // The form stays in place after a failed read, so callers go by the returned value, not by
    // whether `form` is set.
    if (!form->TempFileReadError) return true;
    status = CannotRead(TempFileIn(a_.folder), form->TempFileReadError);
    return false;
}
