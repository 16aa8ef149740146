// Registering a selection as a symbol and reading the symbols back: the
// names a symbol may have, the selections refused, real size from drawing
// size, the file as written and read again, and the list of symbols.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "RegisterFixture.h"
#include "exchange/FigureExtent.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"
#include "symbols/SymbolName.h"
#include "symbols/Symbols.h"

namespace fs = std::filesystem;

namespace {

std::u16string Folder(const ScratchFolder& dir) { return FromUtf8(dir.Path("").string()); }

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * (1 + std::fabs(a) + std::fabs(b)); }

// Every figure kind a symbol keeps, with attributes of their own, and what
// it leaves out. The box of the figures other than texts is
// (100, 200) .. (300, 260): its centre (200, 230), its size 200 x 60.
const std::vector<std::string> kEveryKind = {
    "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
    "hcw 1 2 5 4 5 6 7 8 9 10", "hch 1 2 6 4 5 6 7 8 9 10", "hcd 0 0 0.5 0 0 0 0 0 0 0",
    "hcc 1 2 4 4 5 6 7 8 9 10",
    "lg2", "ly3", "lc4", "lt5", "lw6",
    "100 200 300 200",
    "z3", "100 200 100 260",
    "lc2", "pl", "120 210 130 220", "130 220 140 210", "#",
    "ly4", "ci 150 230 20",
    "ci 250 230 10 0 90 1 0",
    "ci 250 240 10 30 200 0.5 15",
    "pn6", "pt 280 250",
    "cn3", "cc2", "cn$Font", "ch 1000 1000 3 4 \"杭 A",
    "cn0 1.5 2.5 0.25 9", "cs 110 250 1 0 \"b",
    "lc10 255", "sl 200 200 210 210",
    "sl 200 200 210 200 205 210",
    "sl 220 200 230 200 230 210 220 210",
    "lc3", "sc 260 220 5 1 0 0 360 0", "se 260 220 5 0.5 10 0 360 100",
    "so 270 220 5 1 0 0 360 2", "sg 270 220 5 1 0 0 180 3",
    // left out: a dimension, a block insertion, a point with a mark code
    "msg", "0 0 9000 9000", "cs 5 6 1 0 \"100", "BL 3 4 部品", "pt 1 2 0.5 45 7",
};

template <class T>
void ExpectSameRecords(const std::vector<T>& got, int32_t gotN, const std::vector<T>& want, int32_t wantN,
                       const char* kind, bool (*same)(const T&, const T&)) {
    ASSERT_EQ(gotN, wantN) << kind;
    for (int32_t i = 0; i < gotN; ++i) EXPECT_TRUE(same(got[i], want[i])) << kind << " case " << i;
}

}  // namespace

TEST(SymbolNames, RefusedAreThoseThatCannotBeAPlainFileName) {
    const std::u16string longest(32, u'a');
    const struct {
        std::u16string name;
        bool accepted;
    } cases[] = {
        {u"杭", true},
        {u"Pile-1", true},
        {u"a.b", true},
        {u"杭 A", true},
        {u"COM0", true},
        {u"COM10", true},
        {u"LPT", true},
        {u"CONSOLE", true},
        {u"CONx.txt", true},
        {longest, true},
        {std::u16string(31, u'a') + u"\U00020BB7", true},  // a surrogate pair is one character
        {u"", false},
        {longest + u"a", false},
        {std::u16string(31, u'あ') + u"\U00020BB7" + u"a", false},
        {u"a\\b", false},
        {u"a/b", false},
        {u"../杭", false},
        {u"..", false},
        {u"C:杭", false},
        {u"a*", false},
        {u"a?", false},
        {u"\"a\"", false},
        {u"<a", false},
        {u"a>", false},
        {u"a|b", false},
        {u"a\tb", false},
        {u"a\nb", false},
        {std::u16string(u"a\0b", 3), false},
        {u"a\x7f", false},
        {u" a", false},
        {u"a ", false},
        {u"\u3000a", false},
        {u"a\u3000", false},
        {u".a", false},
        {u"a.", false},
        {u"CON", false},
        {u"con", false},
        {u"Prn", false},
        {u"AUX", false},
        {u"nul", false},
        {u"Con.txt", false},
        {u"NUL .a", false},
        {u"COM1", false},
        {u"com9", false},
        {u"LPT1", false},
        {u"lpt9.x.y", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::u16string why = SymbolNameRefusal(cases[i].name);
        EXPECT_EQ(why.empty(), cases[i].accepted) << " case " << i << " " << ToUtf8(why);
    }
}

// Each refused name leaves the dialog open with its message, nothing
// written; the name field takes the focus.
TEST(Register, RefusedNamesWriteNothing) {
    for (const std::u16string& name : {std::u16string(), std::u16string(33, u'x'), std::u16string(u"../杭"),
                                       std::u16string(u"a:b"), std::u16string(u"杭."), std::u16string(u"LPT3.txt")}) {
        ScratchFolder dir;
        Registration r(dir, Utf8File({"0 0 10 0", "0 0 0 10"}), name);
        ASSERT_EQ(r.view.messages.size(), 1u) << ToUtf8(name);
        EXPECT_EQ(r.view.messages[0], SymbolNameRefusal(name));
        EXPECT_FALSE(r.view.closed);
        EXPECT_EQ(r.view.focused, 1);
        EXPECT_TRUE(r.form.WrittenFile.empty());
        EXPECT_FALSE(dir.Exists("m716sym")) << ToUtf8(name);
        EXPECT_FALSE(fs::exists(dir.Path("").parent_path() / "杭.txt"));
    }
}

// Selections a symbol cannot be made of: nothing it holds, only what it
// leaves out, only texts (no box), a box of no width and no height, no
// exchange file at all.
TEST(Register, RefusedSelectionsWriteNothing) {
    const struct {
        std::vector<std::string> lines;
        const char16_t* message;
    } cases[] = {
        {{"hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"}, u"記号にできる図形がありません"},
        {{"msg", "0 0 10 10", "cs 5 6 1 0 \"100", "BL 3 4 部品", "pt 1 2 0.5 45 7"}, u"記号にできる図形がありません"},
        {{"ch 0 0 1 0 \"a", "ch 10 10 1 0 \"b"}, u"記号の大きさがありません"},
        {{"pt 5 5"}, u"記号の大きさがありません"},
        {{"pt 5 5", "5 5 5 5", "ch 0 0 1 0 \"a"}, u"記号の大きさがありません"},
        {{"0 0 0 1e-10"}, u"記号の大きさがありません"},  // at the bound: no extent
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        ScratchFolder dir;
        Registration r(dir, Utf8File(cases[i].lines), u"杭");
        ASSERT_EQ(r.view.messages.size(), 1u) << " case " << i;
        EXPECT_EQ(r.view.messages[0].find(cases[i].message), 0u) << " case " << i << " " << ToUtf8(r.view.messages[0]);
        EXPECT_FALSE(r.view.closed) << " case " << i;
        EXPECT_FALSE(dir.Exists("m716sym")) << " case " << i;
    }
    ScratchFolder dir;
    Registration none(dir, "", u"杭");
    ASSERT_EQ(none.view.messages.size(), 1u);
    EXPECT_EQ(none.view.messages[0].find(u"JWC_TEMP.TXT を読み込めませんでした"), 0u);
    EXPECT_TRUE(none.form.TempFileReadError);
    EXPECT_FALSE(dir.Exists("m716sym"));
}

// What the dialog shows: the kinds counted as the labels name them, what is
// left out, the size of the box in real-size mm.
TEST(Register, LabelsCountTheSelectionAndGiveTheBoxSize) {
    ScratchFolder dir;
    dir.Write("JWC_TEMP.TXT", Utf8File(kEveryKind));
    RecordingRegisterView view;
    TRegisterForm form(dir.ExePath(), view);
    form.FormShow();
    EXPECT_EQ(form.Title(), u"m716－記号を登録");
    EXPECT_EQ(form.LabelContents, u"線分：4　円弧：3　ソリッド：7　文字：2　点：1");
    EXPECT_EQ(form.LabelLeftOut, u"記号に含めない図形　寸法：1　ブロック：1　点マーク：1");
    EXPECT_EQ(form.LabelSize, u"大きさ：200 × 60 mm");
    EXPECT_TRUE(view.messages.empty());

    dir.Write("JWC_TEMP.TXT", Utf8File({"0 0 10 0", "msg", "0 0 10 10", "cs 5 6 1 0 \"100"}));
    form.FormShow();
    EXPECT_EQ(form.LabelContents, u"線分：1　円弧：0　ソリッド：0　文字：0　点：0");
    EXPECT_EQ(form.LabelLeftOut, u"記号に含めない図形　寸法：1　ブロック：0");
    EXPECT_EQ(form.LabelSize, u"大きさ：10 × 0 mm");
    dir.Write("JWC_TEMP.TXT", Utf8File({"0 0 10 5"}));
    form.FormShow();
    EXPECT_EQ(form.LabelLeftOut, u"");
}

// Register, read the file back through the library's reader: the same
// figures, each kind in its own array, with its attributes, about the box
// centre; texts and curves as they were; the host's file untouched.
TEST(Register, RoundTripGivesTheSameFiguresAboutTheBoxCentre) {
    ScratchFolder dir;
    const std::string input = Utf8File(kEveryKind);
    Registration r(dir, input, u"杭");
    ASSERT_TRUE(r.view.messages.empty()) << ToUtf8(r.view.messages[0]);
    EXPECT_TRUE(r.view.closed);
    EXPECT_EQ(r.form.WrittenFile, SymbolFile(Folder(dir), u"杭"));
    EXPECT_EQ(dir.Read("JWC_TEMP.TXT"), input);

    const std::string bytes = dir.Read("m716sym/杭.txt");
    ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    for (size_t p = bytes.find('\n'); p != std::string::npos; p = bytes.find('\n', p + 1))
        ASSERT_EQ(bytes[p - 1], '\r') << " at " << p;
    ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    TJGdata want;
    want.OpenTempFile(FromUtf8(dir.Path("JWC_TEMP.TXT").string()));
    TSymbol s;
    ASSERT_FALSE(LoadSymbol(Folder(dir), u"杭", s));
    EXPECT_EQ(s.name, u"杭");
    EXPECT_DOUBLE_EQ(s.w, 200);
    EXPECT_DOUBLE_EQ(s.h, 60);
    const TJGdata& got = *s.figures;
    const double cx = 200, cy = 230;
    auto at = [](double x, double y, double wx, double wy) { return Near(x, wx) && Near(y, wy); };

    ExpectSameRecords<TJwwEntLine>(got.EntLine, got.EntLineN, want.EntLine, want.EntLineN, "line",
        [](const TJwwEntLine& a, const TJwwEntLine& b) {
            return a.att == b.att && a.CrvNo == b.CrvNo && Near(a.x1, b.x1 - 200) && Near(a.y1, b.y1 - 230) &&
                   Near(a.x2, b.x2 - 200) && Near(a.y2, b.y2 - 230);
        });
    ExpectSameRecords<TJwwEntCircle>(got.EntCirc, got.EntCircN, want.EntCirc, want.EntCircN, "circle",
        [](const TJwwEntCircle& a, const TJwwEntCircle& b) {
            return a.att == b.att && Near(a.cx, b.cx - 200) && Near(a.cy, b.cy - 230) && Near(a.cr, b.cr);
        });
    ExpectSameRecords<TJwwEntArc>(got.EntArc, got.EntArcN, want.EntArc, want.EntArcN, "arc",
        [](const TJwwEntArc& a, const TJwwEntArc& b) {
            return a.att == b.att && Near(a.cx, b.cx - 200) && Near(a.cy, b.cy - 230) && Near(a.cr, b.cr) &&
                   a.sa == b.sa && a.ea == b.ea && a.he == b.he && a.ka == b.ka;
        });
    ExpectSameRecords<TJwwEntPnt>(got.EntPnt, got.EntPntN, want.EntPnt, want.EntPntN, "point",
        [](const TJwwEntPnt& a, const TJwwEntPnt& b) {
            return a.att.Col == b.att.Col && a.att.LGrp == b.att.LGrp && a.att.Lay == b.att.Lay &&
                   Near(a.px, b.px - 200) && Near(a.py, b.py - 230);
        });
    ExpectSameRecords<TJwwEntText>(got.EntText, got.EntTextN, want.EntText, want.EntTextN, "text",
        [](const TJwwEntText& a, const TJwwEntText& b) {
            return a.att == b.att && a.no == b.no && a.cc == b.cc && a.cn == b.cn && a.mw == b.mw &&
                   a.mh == b.mh && a.md == b.md && a.fo == b.fo && a.st == b.st && Near(a.x1, b.x1 - 200) &&
                   Near(a.y1, b.y1 - 230) && Near(a.x2, b.x2) && Near(a.y2, b.y2);
        });
    ExpectSameRecords<TJwwEntSld4>(got.EntSld4, got.EntSld4N, want.EntSld4, want.EntSld4N, "solid4",
        [](const TJwwEntSld4& a, const TJwwEntSld4& b) {
            return a.att == b.att && a.Color == b.Color && Near(a.x1, b.x1 - 200) && Near(a.y3, b.y3 - 230);
        });
    auto sameC = [](const TJwwEntSldC& a, const TJwwEntSldC& b) {
        return a.att == b.att && a.Color == b.Color && Near(a.cx, b.cx - 200) && Near(a.cy, b.cy - 230) &&
               Near(a.cr, b.cr) && a.he == b.he && a.ka == b.ka && a.sa == b.sa && a.da == b.da && a.fl == b.fl;
    };
    ExpectSameRecords<TJwwEntSldC>(got.EntSldC, got.EntSldCN, want.EntSldC, want.EntSldCN, "sc", sameC);
    ExpectSameRecords<TJwwEntSldC>(got.EntSldE, got.EntSldEN, want.EntSldE, want.EntSldEN, "se", sameC);
    auto sameD = [](const TJwwEntSldD& a, const TJwwEntSldD& b) {
        return a.att == b.att && a.Color == b.Color && Near(a.cx, b.cx - 200) && Near(a.cy, b.cy - 230) &&
               Near(a.cr, b.cr) && a.he == b.he && a.sa == b.sa && a.da == b.da && Near(a.ri, b.ri);
    };
    ExpectSameRecords<TJwwEntSldD>(got.EntSldO, got.EntSldON, want.EntSldO, want.EntSldON, "so", sameD);
    ExpectSameRecords<TJwwEntSldD>(got.EntSldG, got.EntSldGN, want.EntSldG, want.EntSldGN, "sg", sameD);
    ASSERT_EQ(got.EntSld2N, want.EntSld2N);
    ASSERT_EQ(got.EntSld3N, want.EntSld3N);
    EXPECT_TRUE(at(got.EntSld2[0].x2, got.EntSld2[0].y2, want.EntSld2[0].x2 - cx, want.EntSld2[0].y2 - cy));
    EXPECT_TRUE(at(got.EntSld3[0].x3, got.EntSld3[0].y3, want.EntSld3[0].x3 - cx, want.EntSld3[0].y3 - cy));
    EXPECT_EQ(got.EntDimN + got.EntBlkN + got.EntMarkN, 0);
    EXPECT_EQ(got.EntN, want.EntN - 3);
}

// With "bz" the host writes drawing sizes: each figure is scaled by its own
// layer group's scale, the box and the size in real-size mm. Without it the
// same numbers are real size already.
TEST(Register, RealSizeFromDrawingSizeByEachLayerGroupsScale) {
    const std::vector<std::string> lines = {"hs 100 50 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "lg0", "0 0 10 0",
                                            "lg1", "0 0 0 10", "ci 5 5 2", "cs 0 0 1 0 \"t"};
    const struct {
        bool bz;
        double w, h;
        std::u16string size;
    } cases[] = {{true, 1000, 500, u"大きさ：1000 × 500 mm"}, {false, 10, 10, u"大きさ：10 × 10 mm"}};
    for (const auto& c : cases) {
        std::vector<std::string> input = lines;
        if (c.bz) input.insert(input.begin() + 1, "bz");
        ScratchFolder dir;
        Registration r(dir, Utf8File(input), u"杭");
        ASSERT_TRUE(r.view.closed) << c.bz;
        EXPECT_EQ(r.form.LabelSize, c.size);
        TSymbol s;
        ASSERT_FALSE(LoadSymbol(Folder(dir), u"杭", s));
        EXPECT_FALSE(s.figures->Zusun);
        EXPECT_DOUBLE_EQ(s.w, c.w);
        EXPECT_DOUBLE_EQ(s.h, c.h);
        const TJGdata& g = *s.figures;
        ASSERT_EQ(g.EntLineN, 2);
        ASSERT_EQ(g.EntCircN, 1);
        const double f0 = c.bz ? 100 : 1, f1 = c.bz ? 50 : 1;
        const double cx = c.w / 2, cy = c.h / 2;
        EXPECT_TRUE(Near(g.EntLine[0].x2, 10 * f0 - cx)) << c.bz;
        EXPECT_TRUE(Near(g.EntLine[0].y1, -cy)) << c.bz;
        EXPECT_TRUE(Near(g.EntLine[1].y2, 10 * f1 - cy)) << c.bz;
        EXPECT_TRUE(Near(g.EntCirc[0].cx, 5 * f1 - cx)) << c.bz;
        EXPECT_TRUE(Near(g.EntCirc[0].cr, 2 * f1)) << c.bz;
        EXPECT_EQ(g.EntLine[1].att.LGrp, 1);
        // A text's position is real size too; its size is the sheet's.
        ASSERT_EQ(g.EntTextN, 1);
        EXPECT_TRUE(Near(g.EntText[0].x1, -cx)) << c.bz;
    }
}

// A name in use is replaced only when the user says so; No leaves the old
// file and the dialog open.
TEST(Register, ANameInUseIsReplacedOnlyWhenTheUserAgrees) {
    for (const bool yes : {false, true}) {
        ScratchFolder dir;
        Registration first(dir, Utf8File({"0 0 10 0", "0 0 0 10"}), u"杭");
        ASSERT_TRUE(first.view.closed);
        EXPECT_TRUE(first.view.questions.empty());
        const std::string old = dir.Read("m716sym/杭.txt");
        Registration again(dir, Utf8File({"0 0 40 0", "0 0 0 20"}), u"杭", yes);
        ASSERT_EQ(again.view.questions.size(), 1u);
        EXPECT_EQ(again.view.questions[0], u"「杭」を置き換えますか");
        EXPECT_EQ(again.view.closed, yes);
        EXPECT_EQ(dir.Read("m716sym/杭.txt") == old, !yes);
        TSymbol s;
        ASSERT_FALSE(LoadSymbol(Folder(dir), u"杭", s));
        EXPECT_DOUBLE_EQ(s.w, yes ? 40 : 10);
        EXPECT_EQ(again.form.WrittenFile.empty(), !yes);
    }
}

// A symbol file that cannot be written is told, and the dialog stays open:
// the folder's name taken by a file, a folder where the file would go.
TEST(Register, AFailedWriteIsToldAndLeavesTheDialogOpen) {
    for (const bool folderIsFile : {true, false}) {
        ScratchFolder dir;
        if (folderIsFile)
            dir.Write("m716sym", "x");
        else
            fs::create_directories(dir.Path("m716sym/杭.txt"));
        Registration r(dir, Utf8File({"0 0 10 0"}), u"杭", true);
        ASSERT_EQ(r.view.messages.size(), 1u) << folderIsFile;
        EXPECT_EQ(r.view.messages[0].find(u"記号ファイル " + SymbolFile(Folder(dir), u"杭") + u" を書き込めませんでした"),
                  0u)
            << ToUtf8(r.view.messages[0]);
        EXPECT_TRUE(r.form.SymbolFileError);
        EXPECT_FALSE(r.view.closed);
        EXPECT_TRUE(r.form.WrittenFile.empty());
    }
}

// The list: every readable symbol by name with its registered size; files
// that are no symbol are left out. Choosing one puts its name in the field.
TEST(Register, ListShowsTheReadableSymbolsAndChoosingOneTakesItsName) {
    ScratchFolder dir;
    Registration(dir, Utf8File({"0 0 10 0", "0 0 0 4"}), u"杭");
    Registration(dir, Utf8File({"ci 0 0 5"}), u"Manhole");
    Registration(dir, Utf8File({"0 0 3 0"}), u"あ");
    dir.Write("m716sym/empty.txt", Utf8File({"ch 0 0 1 0 \"t"}));
    dir.Write("m716sym/CON.txt", Utf8File({"0 0 10 10"}));
    dir.Write("m716sym/tiny.txt", Utf8File({"0 0 0 1e-10"}));
    dir.Write("m716sym/note.dat", Utf8File({"0 0 10 10"}));
    fs::create_directories(dir.Path("m716sym/folder.txt"));

    const std::vector<TSymbolInfo> want = {{u"Manhole", 10, 10}, {u"あ", 3, 0}, {u"杭", 10, 4}};
    EXPECT_EQ(ListSymbols(Folder(dir)), want);
    RecordingRegisterView view;
    TRegisterForm form(dir.ExePath(), view);
    form.FormShow();
    EXPECT_EQ(form.ListItems, (std::vector<std::u16string>{u"Manhole", u"あ", u"杭"}));
    form.ListClick(2);
    EXPECT_EQ(form.EditName, u"杭");
    EXPECT_EQ(form.ListIndex, 2);
    form.ListClick(3);  // past the last entry: nothing chosen
    EXPECT_EQ(form.EditName, u"杭");
    form.ListClick(-1);
    EXPECT_EQ(form.EditName, u"杭");
    EXPECT_EQ(form.ListIndex, 2);

    TSymbol s;
    EXPECT_EQ(LoadSymbol(Folder(dir), u"empty", s), std::make_error_code(std::errc::invalid_argument));
    EXPECT_EQ(LoadSymbol(Folder(dir), u"tiny", s), std::make_error_code(std::errc::invalid_argument));
    EXPECT_TRUE(LoadSymbol(Folder(dir), u"missing", s));
    EXPECT_FALSE(s.figures);
    ScratchFolder bare;
    EXPECT_TRUE(ListSymbols(Folder(bare)).empty());
}

// Esc held while the figures are written stops them: the old symbol stays
// whole, the stop is told, the dialog stays open.
TEST(Register, EscWhileWritingLeavesTheOldSymbol) {
    ScratchFolder dir;
    Registration first(dir, Utf8File({"0 0 10 0", "0 0 0 10"}), u"杭");
    const std::string old = dir.Read("m716sym/杭.txt");
    SetEscProbe([] { return true; });
    Registration again(dir, Utf8File({"0 0 40 0", "0 0 0 20"}), u"杭", true);
    SetEscProbe(nullptr);
    EXPECT_EQ(again.form.SymbolFileError, std::make_error_code(std::errc::operation_canceled));
    ASSERT_EQ(again.view.messages.size(), 1u);
    EXPECT_FALSE(again.view.closed);
    EXPECT_EQ(dir.Read("m716sym/杭.txt"), old);
}

TEST(Register, CancelWritesNothing) {
    ScratchFolder dir;
    dir.Write("JWC_TEMP.TXT", Utf8File({"0 0 10 0"}));
    RecordingRegisterView view;
    TRegisterForm form(dir.ExePath(), view);
    form.FormShow();
    form.EditName = u"杭";
    form.Button2Click();
    EXPECT_TRUE(view.closed);
    EXPECT_FALSE(dir.Exists("m716sym"));
}
