// The dialog's life: show, confirm, cancel, and close, which runs the job.
#include "dialog/Unit1.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <system_error>
#include <utility>

#include "text/TextCodec.h"
#include "text/TextFile.h"
#include "dialog/ExeFolder.h"
#include "job/MarkJob.h"

const std::u16string kAppTitle = u"m716－線分交点に矩形を作図";

std::u16string AppTitle(const TLaunch& launch) {
    if (launch.registerSymbol) return u"m716－記号を登録";
    const char16_t* points = u"交点";
    if (launch.points == TPoints::Ends) points = u"端点";
    if (launch.points == TPoints::Both) points = u"交点・端点";
    const char16_t* figures = launch.curves ? u"線分・円弧" : u"線分";
    const char16_t* mark = launch.mark == TMark::Circle ? u"円" : launch.mark == TMark::Symbol ? u"記号" : u"矩形";
    const char16_t* numbered = launch.number ? u"番号付き" : u"";
    const char16_t* table = launch.table ? u"と座標表" : u"";
    return std::u16string(u"m716－") + figures + points + u"に" + numbered + mark + table + u"を作図";
}

namespace {
// One launcher switch: what it sets, and the group of which at most one
// may be given.
struct TSwitch {
    std::u16string_view word;  // lower case
    int group;
    void (*apply)(TLaunch&);
};

constexpr TSwitch kSwitches[] = {
    {u"/ends", 0, [](TLaunch& l) { l.points = TPoints::Ends; }},
    {u"/both", 0, [](TLaunch& l) { l.points = TPoints::Both; }},
    {u"/circle", 1, [](TLaunch& l) { l.mark = TMark::Circle; }},
    {u"/symbol", 1, [](TLaunch& l) { l.mark = TMark::Symbol; }},
    {u"/curves", 2, [](TLaunch& l) { l.curves = true; }},
    {u"/number", 3, [](TLaunch& l) { l.number = true; }},
    {u"/register", 4, [](TLaunch& l) { l.registerSymbol = true; }},
    {u"/table", 5, [](TLaunch& l) { l.table = true; }},
};
constexpr int kSwitchGroups = 6;

// Windows switches ignore the case of their letters.
std::u16string AsciiLower(std::u16string s) {
    for (char16_t& c : s)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return s;
}
}  // namespace

std::optional<TLaunch> LaunchFromSwitches(const std::vector<std::u16string>& args) {
    TLaunch launch;
    bool given[kSwitchGroups] = {};
    for (const std::u16string& arg : args) {
        const std::u16string word = AsciiLower(arg);
        const TSwitch* s = std::find_if(std::begin(kSwitches), std::end(kSwitches),
                                        [&word](const TSwitch& k) { return k.word == word; });
        if (s == std::end(kSwitches) || given[s->group]) return std::nullopt;
        given[s->group] = true;
        s->apply(launch);
    }
    // Registering draws nothing: no switch of the marks goes with it.
    if (launch.registerSymbol && args.size() > 1) return std::nullopt;
    // The table lists the numbered marks.
    if (launch.table && !launch.number) return std::nullopt;
    return launch;
}

std::u16string BadSwitchText(const std::vector<std::u16string>& args) {
    std::u16string given;
    // By position, not by what came before: an empty switch keeps its blank.
    for (size_t i = 0; i < args.size(); ++i) given += (i == 0 ? u"" : u" ") + args[i];
    return u"起動オプション「" + given + u"」は使えません。\n" +
           u"m716.exe の後に次を指定できます（大文字・小文字は区別しません）。\n\n" +
           u"（なし）　線分交点に矩形を作図\n" +
           u"/ends　　線分端点に矩形を作図\n" +
           u"/both　　線分交点・端点に矩形を作図\n" +
           u"/circle　矩形の代わりに円を作図\n" +
           u"/symbol　矩形の代わりに登録した記号を作図\n" +
           u"/curves　円・円弧も対象にする（線分・円弧交点）\n" +
           u"/number　番号を付け、座標表をクリップボードへ\n" +
           u"/table　　座標表も作図（/number と併用）\n" +
           u"/register　選択した図形を記号として登録（単独で指定）\n\n" +
           u"/circle、/symbol、/curves、/number は /ends、/both と併用できます（/circle と /symbol は併用できません）。";
}

namespace {
#ifdef _WIN32
constexpr char16_t kSeparators[] = u"\\/:";
#else
constexpr char16_t kSeparators[] = u"/";
#endif

// The path with its extension replaced (or added when it has none).
std::u16string ChangeExt(const std::u16string& path, const std::u16string& ext) {
    size_t sep = path.find_last_of(kSeparators);
    size_t start = sep == std::u16string::npos ? 0 : sep + 1;
    size_t dot = path.find_last_of(u'.');
    if (dot == std::u16string::npos || dot < start) return path + ext;
    return path.substr(0, dot) + ext;
}
}  // namespace

TForm1::TForm1(std::u16string exePath, TForm1View& view, TLaunch launch)
    : Launch(launch), exePath_(std::move(exePath)), view_(view) {
    // The unit and reference lists are fixed at design time, first entry
    // selected.
    ComboBox3.Items = UnitEntries();
    ComboBox3.ItemIndex = 0;
    ComboBox4.Items = UnitEntries();
    ComboBox4.ItemIndex = 0;
    ComboBox5.Items = RefEntries();
    ComboBox5.ItemIndex = 0;
    ComboBox6.Items = OrderEntries();
    ComboBox6.ItemIndex = 0;
    LabelM = u"LabelM";
}

TForm1::~TForm1() = default;

void TForm1::SetStatus(const std::u16string& text) {
    LabelM = text;
    view_.RepaintStatus(LabelM);
}

void TForm1::FormShow() {
    ExeFolder = FolderOf(exePath_);
    DatFile = ChangeExt(exePath_, u".dat");
    OpenDatFile();
    view_.MoveWindow(Fmx, Fmy);
    LabelM.clear();
    OKflag = false;

    JG = std::make_unique<TJGdata>();
    TempFileReadError.clear();
    JG->OpenTempFile(ExeFolder + u"JWC_TEMP.TXT", &TempFileReadError);
    JG->S_Init();

    ComboBox1.ItemIndex = -1;
    ComboBox1.Items = ColorEntries();
    ComboBox1.Select(col);
    ComboBox2.Items = LtypeEntries();
    ComboBox2.Select(ltp);

    Edit1 = IToStr(wid);
    Edit2 = FToStr(sx);
    Edit3 = FToStr(sy);
    Edit4 = FToStr(an);

    // Only the lists show the normalised values; the fields keep theirs.
    ComboBox3.Select(un1 == 1 ? 1 : 0);
    ComboBox4.Select(un2 == 1 ? 1 : 0);
    ComboBox5.Select(kt >= 0 && kt <= 8 ? kt : 0);
    if (Launch.number) {
        Edit5 = prefix;
        Edit6 = IToStr(firstNo);
        ComboBox6.Select(order == 1 ? 1 : 0);
        CheckBox1 = drawTable || Launch.table;
    }
    if (Launch.mark == TMark::Symbol) ShowSymbols();
    CheckFollow = follow;

    std::u16string shown = u"線分：" + IToStr(JG->EntLineN);
    if (Launch.curves) shown += u"　円弧：" + IToStr(CurvesTakingPart(*JG));
    // The marks an earlier run drew with the entries shown.
    const TKnownMarks& known = lookup_.Open(*JG, EntriesShown(), SymbolRead());
    // The points are not searched here: the entries may still change, and
    // the preview or else the job searches for the marks they recognise.
    if (!known.points.empty()) shown += u"　既存：" + IToStr(static_cast<int32_t>(known.points.size()));
    SetStatus(shown);
}

void TForm1::Button1Click() {
    if (!AcceptSymbol()) return;
    col = ComboBox1.ItemIndex;
    ltp = ComboBox2.ItemIndex;
    wid = StrToI(Edit1);
    // The limit is 1e-10 held with a 64-bit mantissa, a little below the
    // double 1e-10: so the double 1e-10 itself passes. A size that the
    // scale makes infinite would write no number the host can read.
    if (!AcceptSize(sx, Edit2, ComboBox3.ItemIndex)) {
        view_.ShowMessage(u"横幅の値を入力して下さい");
        view_.FocusEdit(2);
        return;
    }
    if (!AcceptSize(sy, Edit3, ComboBox4.ItemIndex)) {
        view_.ShowMessage(u"縦高の値を入力して下さい");
        view_.FocusEdit(3);
        return;
    }
    if (!AcceptNumbering()) {
        view_.ShowMessage(u"開始番号の値を入力して下さい（0～999999の整数）");
        view_.FocusEdit(6);
        return;
    }
    an = StrToF(Edit4);
    un1 = ComboBox3.ItemIndex;
    un2 = ComboBox4.ItemIndex;
    kt = ComboBox5.ItemIndex;
    follow = CheckFollow;
    OKflag = true;
    view_.CloseForm();
}

bool TForm1::AcceptSize(double& size, const std::u16string& text, int32_t unit) const {
    size = StrToF(text);
    return size >= 1e-10 && std::isfinite(JG ? JobSize(*JG, size, unit) : size);
}

// The numbering entries, only when the launcher asks for numbers; others
// leave the stored ones alone.
bool TForm1::AcceptNumbering() {
    if (!Launch.number) return true;
    TMarkJob typed;
    if (!NumberingTyped(typed)) return false;
    firstNo = typed.firstNo;
    prefix = typed.prefix;
    drawTable = typed.drawTable;
    order = typed.order == TNumberOrder::FromBottom ? 1 : 0;
    return true;
}

bool TForm1::NumberingTyped(TMarkJob& job) const {
    const int32_t no = StrToI(Edit6);
    if (!IsIntegerText(Edit6) || no < 0 || no > kFirstNoMax) return false;
    job.firstNo = no;
    job.prefix = CleanPrefix(Edit5);
    job.order = ComboBox6.ItemIndex == 1 ? TNumberOrder::FromBottom : TNumberOrder::FromTop;
    job.drawTable = CheckBox1;
    return true;
}

void TForm1::Button2Click() {
    OKflag = false;
    view_.CloseForm();
}

TMarkJob TForm1::EntriesShown() const {
    return {col,         ltp,           wid,           sx,     sy,
            un1,         un2,           an,            kt,     Launch.points,
            Launch.mark, Launch.curves, Launch.number, prefix, firstNo,
            order == 1 ? TNumberOrder::FromBottom : TNumberOrder::FromTop,
            symbol_ ? &markSymbol_ : nullptr, Launch.number && drawTable, follow};
}

bool TForm1::EntriesTyped(TMarkJob& job) const {
    if (!JG) return false;
    TMarkJob typed = EntriesShown();
    typed.col = ComboBox1.ItemIndex;
    typed.ltp = ComboBox2.ItemIndex;
    typed.wid = StrToI(Edit1);
    typed.un1 = ComboBox3.ItemIndex;
    typed.un2 = ComboBox4.ItemIndex;
    if (!AcceptSize(typed.sx, Edit2, typed.un1) || !AcceptSize(typed.sy, Edit3, typed.un2)) return false;
    typed.an = StrToF(Edit4);
    typed.kt = ComboBox5.ItemIndex;
    typed.follow = CheckFollow;
    if (Launch.number && !NumberingTyped(typed)) return false;
    job = typed;
    return true;
}

// The form's side of the mark job: the confirmed entries in, the
// exchange file out.
void TForm1::RunGaibuProc() {
    // A copy: the settings keep the sizes as the user typed them, in the
    // units the user chose.
    const TMarkJob job = EntriesShown();
    JobTable.clear();
    const TKnownMarks& known = lookup_.Known(*JG, job, SymbolRead());
    // The points the preview found, when they were found without the same
    // marks; else the job searches, once.
    const TFoundPoints* found = lookup_.FoundWithout(known);
    JobCounts = BufferMarks(
        *JG, job, pnt, pnn, [this](const std::u16string& text) { SetStatus(text); }, &JobTable, &known, found);
    SetStatus(u"ファイル生成中です");
    TempFileError.clear();
    if (!JG->SaveTempFile(ExeFolder + u"JWC_TEMP.TXT", &TempFileError) && !TempFileError)
        TempFileError = std::make_error_code(std::errc::io_error);
}

void TForm1::FormClose() {
    bool copyTable = false;
    if (OKflag && JG) {
        RunGaibuProc();
        // A run that drew nothing changes nothing else either.
        if (!TempFileError) {
            view_.GetWindowPos(Fmx, Fmy);
            SaveDatFile();
            copyTable = Launch.number;
        }
    }
    // The figures and the lines written go before the table's text is built.
    JG.reset();
    // The drawing stands whatever becomes of the table.
    if (copyTable) {
        TableCopied = view_.CopyToClipboard(TableText(prefix, JobTable));
        if (!TableCopied) view_.ShowMessage(u"座標表をクリップボードにコピーできませんでした。\n作図は完了しています。");
    }
}

std::u16string TForm1::TempFileErrorText() const {
    return u"JWC_TEMP.TXT を書き込めませんでした。\n" + SystemReason(TempFileError);
}
