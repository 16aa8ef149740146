// The dialog as the user meets it: lists, first start, refused and accepted
// entries, cancelling.
#include <gtest/gtest.h>

#include <optional>

#include "DialogFixture.h"

namespace {
// Members are built in the order written, so the folder exists before form asks it for ExePath(),
// and they are destroyed in reverse, so the form goes while its view and folder are still there.
// Keep form last.
struct Dialog {
    ScratchFolder dir;
    RecordingView view;
    // No launch argument here, so these tests run the form as started without switches.
    TForm1 form{dir.ExePath(), view};
};
}  // namespace

// The positions matter as much as the texts, because the tests below select, store and compare
// entries by index.
TEST(Dialog, ListsHoldTheirEntries) {
    const auto& colours = TForm1::ColorEntries();
    // 1 current colour + 9 numbered + 256 SXF = 266. SXF-n therefore sits at index 9 + n: SXF-1 at
    // 10, SXF-256 at 265. The ASSERT ends the test before a shorter list could be indexed past its
    // end.
    ASSERT_EQ(colours.size(), 266u);
    EXPECT_EQ(colours[0], u"現在線色");
    EXPECT_EQ(colours[1], u"線色1");
    EXPECT_EQ(colours[9], u"線色9");
    EXPECT_EQ(colours[10], u"SXF-1");
    EXPECT_EQ(colours[265], u"SXF-256");

    const auto& types = TForm1::LtypeEntries();
    // 1 + 9 + 5 random + 4 double-length + 32 SXF = 51. The entries checked are the first and last
    // of the groups, so a group one entry too long or too short shifts a later one and fails.
    // SXF-n is at 18 + n, which puts SXF-32 at 50.
    ASSERT_EQ(types.size(), 51u);
    EXPECT_EQ(types[0], u"現在線種");
    EXPECT_EQ(types[9], u"線種9");
    EXPECT_EQ(types[10], u"ランダム線1");
    EXPECT_EQ(types[14], u"ランダム線5");
    EXPECT_EQ(types[15], u"倍長線種1");
    EXPECT_EQ(types[18], u"倍長線種4");
    EXPECT_EQ(types[19], u"SXF-1");
    EXPECT_EQ(types[50], u"SXF-32");

    EXPECT_EQ(TForm1::UnitEntries(), (std::vector<std::u16string>{u"図寸mm", u"実寸mm"}));
    // Ten entries: nine positions, running left to right from the bottom row up, and a blank one
    // at index 9. That last index can be selected but is not accepted back from the stored file.
    EXPECT_EQ(TForm1::RefEntries(), (std::vector<std::u16string>{u"左下", u"中下", u"右下", u"左中", u"中中",
                                                                  u"右中", u"左上", u"中上", u"右上", u""}));
    const auto& memo = TForm1::MemoLines();
    ASSERT_EQ(memo.size(), 26u);
    EXPECT_EQ(memo[0], u"○現在のレイヤ");
    EXPECT_EQ(memo[8], u"　");
    EXPECT_EQ(memo[14], u"指示して下さい。　");
    EXPECT_EQ(memo[15], u"線に沿う：角度に近い線へ");
    EXPECT_EQ(memo[25], u"　場合があります。");
    EXPECT_EQ(kAppTitle, u"m716－線分交点に矩形を作図");
}

// The table fixes the grammar of the switches: they match as whole words with their slash, in
// either letter case and in any order, and none may be repeated. /ends excludes /both, /circle
// excludes /symbol, /table needs /number, and /register stands alone.
TEST(Dialog, LauncherSwitchesChooseThePointsTheMarkAndTheCaption) {
    using P = TPoints;
    using M = TMark;
    struct Case {
        std::vector<std::u16string> args;
        // nullopt means that the switches as a whole are refused, not that the unknown one is
        // skipped.
        std::optional<TLaunch> launch;
        // Left empty, the title is not compared. This serves the refused cases and those that only
        // vary the letter case.
        std::u16string title;
    };
    // After the points and the mark, the TLaunch flags stand for curves, number, register and
    // table, in that order. So {Crossings, Rectangle, false, true, false, true} is what /number
    // with /table gives. /crossings is refused although crossings are the default: that choice is
    // made by giving no switch.
    const Case cases[] = {
        {{}, TLaunch{P::Crossings, M::Rectangle}, u"m716－線分交点に矩形を作図"},
        {{u"/ends"}, TLaunch{P::Ends, M::Rectangle}, u"m716－線分端点に矩形を作図"},
        {{u"/both"}, TLaunch{P::Both, M::Rectangle}, u"m716－線分交点・端点に矩形を作図"},
        {{u"/circle"}, TLaunch{P::Crossings, M::Circle}, u"m716－線分交点に円を作図"},
        {{u"/ends", u"/circle"}, TLaunch{P::Ends, M::Circle}, u"m716－線分端点に円を作図"},
        {{u"/circle", u"/both"}, TLaunch{P::Both, M::Circle}, u"m716－線分交点・端点に円を作図"},
        {{u"/curves"}, TLaunch{P::Crossings, M::Rectangle, true}, u"m716－線分・円弧交点に矩形を作図"},
        {{u"/ends", u"/curves"}, TLaunch{P::Ends, M::Rectangle, true}, u"m716－線分・円弧端点に矩形を作図"},
        {{u"/curves", u"/circle", u"/both"}, TLaunch{P::Both, M::Circle, true},
         u"m716－線分・円弧交点・端点に円を作図"},
        {{u"/number"}, TLaunch{P::Crossings, M::Rectangle, false, true}, u"m716－線分交点に番号付き矩形を作図"},
        {{u"/curves", u"/both", u"/circle", u"/number"}, TLaunch{P::Both, M::Circle, true, true},
         u"m716－線分・円弧交点・端点に番号付き円を作図"},
        {{u"/NUMBER", u"/ends"}, TLaunch{P::Ends, M::Rectangle, false, true}, u"m716－線分端点に番号付き矩形を作図"},
        {{u"/symbol"}, TLaunch{P::Crossings, M::Symbol}, u"m716－線分交点に記号を作図"},
        {{u"/SYMBOL", u"/ends"}, TLaunch{P::Ends, M::Symbol}, u"m716－線分端点に記号を作図"},
        {{u"/both", u"/symbol", u"/curves", u"/number"}, TLaunch{P::Both, M::Symbol, true, true},
         u"m716－線分・円弧交点・端点に番号付き記号を作図"},
        {{u"/symbol", u"/circle"}, std::nullopt, u""},
        {{u"/symbol", u"/Symbol"}, std::nullopt, u""},
        {{u"/symbols"}, std::nullopt, u""},
        {{u"/number", u"/Number"}, std::nullopt, u""},
        {{u"/numbers"}, std::nullopt, u""},
        {{u"/ENDS"}, TLaunch{P::Ends, M::Rectangle}, u""},
        {{u"/Curves", u"/BOTH"}, TLaunch{P::Both, M::Rectangle, true}, u""},
        {{u"/curves", u"/curves"}, std::nullopt, u""},
        {{u"/curve"}, std::nullopt, u""},
        {{u"/Circle", u"/BoTh"}, TLaunch{P::Both, M::Circle}, u""},
        {{u"/crossings"}, std::nullopt, u""},
        {{u"ends"}, std::nullopt, u""},
        {{u"-ends"}, std::nullopt, u""},
        {{u"/ends "}, std::nullopt, u""},
        {{u""}, std::nullopt, u""},
        {{u"/ends", u"/both"}, std::nullopt, u""},
        {{u"/ends", u"/ends"}, std::nullopt, u""},
        {{u"/circle", u"/CIRCLE"}, std::nullopt, u""},
        {{u"/circle", u"/ends", u"/x"}, std::nullopt, u""},
        {{u"/ｃircle"}, std::nullopt, u""},  // a full-width letter is no ASCII one
        {{u"/register"}, TLaunch{P::Crossings, M::Rectangle, false, false, true}, u"m716－記号を登録"},
        {{u"/Register"}, TLaunch{P::Crossings, M::Rectangle, false, false, true}, u"m716－記号を登録"},
        {{u"/register", u"/ends"}, std::nullopt, u""},
        {{u"/number", u"/register"}, std::nullopt, u""},
        {{u"/register", u"/circle"}, std::nullopt, u""},
        {{u"/curves", u"/register"}, std::nullopt, u""},
        {{u"/register", u"/REGISTER"}, std::nullopt, u""},
        {{u"/number", u"/table"}, TLaunch{P::Crossings, M::Rectangle, false, true, false, true},
         u"m716－線分交点に番号付き矩形と座標表を作図"},
        {{u"/TABLE", u"/circle", u"/number"}, TLaunch{P::Crossings, M::Circle, false, true, false, true},
         u"m716－線分交点に番号付き円と座標表を作図"},
        {{u"/table"}, std::nullopt, u""},
        {{u"/number", u"/table", u"/Table"}, std::nullopt, u""},
        {{u"/register", u"/table"}, std::nullopt, u""},
    };
    // The case number goes into each failure message, since the rows have no names. Count rows
    // from 0 to find one.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(LaunchFromSwitches(c.args), c.launch) << " case " << i;
        if (c.launch && !c.title.empty()) {
            EXPECT_EQ(AppTitle(*c.launch), c.title) << " case " << i;
            // The caption is checked twice, from AppTitle directly and from a form built with the
            // same launch, so the two cannot drift apart.
            RecordingView view;
            EXPECT_EQ(TForm1(u"/m716/m716.exe", view, *c.launch).Title(), c.title) << " case " << i;
        }
        // From here on only refused cases run, so BadSwitchText is asked only about switches that
        // LaunchFromSwitches turned down.
        if (c.launch) continue;
        // A bad switch names what was given and the choices.
        const std::u16string text = BadSwitchText(c.args);
        for (const std::u16string& a : c.args) EXPECT_NE(text.find(a), std::u16string::npos) << " case " << i;
        // A new switch belongs in this list as well as in the table above, or its absence from the
        // message would go unnoticed.
        for (const char16_t* choice : {u"（なし）", u"/ends", u"/both", u"/circle", u"/symbol", u"/curves", u"/number", u"/table", u"/register", u"線分交点に",
                                       u"線分端点に", u"線分交点・端点に", u"円を作図", u"線分・円弧交点"})
            EXPECT_NE(text.find(choice), std::u16string::npos) << " case " << i << " " << ToUtf8(choice);
    }
    // The temporary Dialog lives until the end of the full expression, so the form is still there
    // while its title is compared. It also ties the default launch to kAppTitle.
    EXPECT_EQ(Dialog().form.Title(), kAppTitle);
}

// The bad-switch message quotes the switches as given, one blank apart: an
// empty or blank-ended switch keeps its place.
TEST(Dialog, BadSwitchTextQuotesTheSwitchesAsGiven) {
    const struct {
        std::vector<std::u16string> args;
        std::u16string quoted;
    } cases[] = {
        {{u"/ends", u"/both"}, u"「/ends /both」"},
        {{u"/curve"}, u"「/curve」"},
        {{u"/circle", u"/ends", u"/x"}, u"「/circle /ends /x」"},
        {{u"/ends "}, u"「/ends 」"},
        {{u"", u"/x"}, u"「 /x」"},
        {{u"/x", u""}, u"「/x 」"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::u16string text = BadSwitchText(cases[i].args);
        // Only the first line is compared: substr stops before the first line break, and would
        // take the whole text if there were none. Joining by one blank makes {"/x", ""} end in a
        // blank before the closing bracket, where skipping the empty switch would lose it.
        EXPECT_EQ(text.substr(0, text.find(u'\n')), u"起動オプション" + cases[i].quoted + u"は使えません。")
            << " case " << i;
    }
}

// With curves the label counts the circles and arcs that take part too: not
// a dimension's, nor one of no size.
TEST(Dialog, StatusLabelCountsTheCurvesWhenTheyTakePart) {
    // Both segments count, but only two of the four ci records do. The last has radius 0, and of
    // the three with a radius one is left out as a dimension's.
    const std::string input = Utf8File({"0 0 10 10", "z3", "0 10 10 0", "ci 0 0 5", "ci 1 1 5 0 90 1 0", "z3",
                                        "ci 2 2 5", "ci 3 3 0"});
    // The same input is shown with and without curves, so the difference in the label can come
    // only from the launch flag.
    for (const bool curves : {false, true}) {
        ScratchFolder dir;
        dir.Write("JWC_TEMP.TXT", input);
        RecordingView view;
        TForm1 form(dir.ExePath(), view, TLaunch{TPoints::Crossings, TMark::Rectangle, curves});
        form.FormShow();
        EXPECT_EQ(form.LabelM, curves ? u"線分：2　円弧：2" : u"線分：2") << curves;
    }
}

// No settings and no drawing are put in the folder beforehand, so the values are the form's own
// defaults and the segment count is 0.
TEST(Dialog, FirstStartShowsTheDefaults) {
    Dialog d;
    d.form.FormShow();
    EXPECT_EQ(d.view.left, 50);
    EXPECT_EQ(d.view.top, 50);
    EXPECT_EQ(d.form.ComboBox1.Items.size(), 266u);
    EXPECT_EQ(d.form.ComboBox1.ItemIndex, 0);
    EXPECT_EQ(d.form.ComboBox2.Items.size(), 51u);
    EXPECT_EQ(d.form.ComboBox2.ItemIndex, 0);
    EXPECT_EQ(d.form.Edit1, u"0");
    EXPECT_EQ(d.form.Edit2, u"10");
    EXPECT_EQ(d.form.Edit3, u"10");
    EXPECT_EQ(d.form.Edit4, u"0");
    EXPECT_EQ(d.form.ComboBox3.ItemIndex, 0);
    EXPECT_EQ(d.form.ComboBox4.ItemIndex, 0);
    EXPECT_EQ(d.form.ComboBox5.ItemIndex, 0);
    EXPECT_EQ(d.form.LabelM, u"線分：0");
    // Comparing the whole vector also proves that the status was sent exactly once during
    // FormShow.
    EXPECT_EQ(d.view.statuses, (std::vector<std::u16string>{u"線分：0"}));
    EXPECT_EQ(d.form.ExeFolder, FromUtf8(d.dir.Path("").string()));
    EXPECT_EQ(d.form.DatFile, d.dir.DatFile());
    EXPECT_FALSE(d.form.OKflag);
    // JG exists from FormShow until FormClose. Cancelling alone is not what this test relies on to
    // release it: the null check comes after FormClose.
    ASSERT_NE(d.form.JG, nullptr);
    d.form.Button2Click();
    d.form.FormClose();
    EXPECT_EQ(d.form.JG, nullptr);
}

// The entries as typed, before OK, are every control's (the preview
// draws them), and refused where OK would refuse them.
TEST(Dialog, EntriesTypedAreTheControlsAsTheyStand) {
    // Each control gets a value different from its default, so a field that EntriesTyped failed to
    // read would show up. Button1Click is not called anywhere here.
    Dialog d;
    d.form.FormShow();
    d.form.ComboBox1.Select(5);
    d.form.ComboBox2.Select(3);
    d.form.Edit1 = u"25";
    d.form.Edit2 = u"7";
    d.form.Edit3 = u"4.5";
    d.form.ComboBox3.Select(1);
    d.form.ComboBox4.Select(1);
    d.form.Edit4 = u"-12.5";
    d.form.ComboBox5.Select(7);
    TMarkJob job;
    ASSERT_TRUE(d.form.EntriesTyped(job));
    EXPECT_EQ(job.col, 5);
    EXPECT_EQ(job.ltp, 3);
    EXPECT_EQ(job.wid, 25);
    EXPECT_EQ(job.sx, 7);
    EXPECT_EQ(job.sy, 4.5);
    EXPECT_EQ(job.un1, 1);
    EXPECT_EQ(job.un2, 1);
    EXPECT_EQ(job.an, -12.5);
    EXPECT_EQ(job.kt, 7);
    d.form.Edit3 = u"0";
    // The copy starts with the accepted height 4.5. Had the refused entry been written before it
    // was checked, sy would now be 0.
    TMarkJob refused = job;
    EXPECT_FALSE(d.form.EntriesTyped(refused));
    EXPECT_EQ(refused.sy, 4.5) << "a refusal leaves the job as it was";
}

TEST(Dialog, StoredValuesOutOfRangeShowAsTheDialogAllows) {
    Dialog d;
    // colour 266 and line type -1: no selection; units 5: drawing size;
    // reference 9: bottom left.
    d.dir.Write("m716.dat", Utf8File({"-20", "30000", "266", "-1", "7", "2.5", "3", "45", "5", "5", "9"}));
    // The eleven stored lines are, in order: left, top, colour, line type, line width, mark width,
    // height, angle, the two units and the reference position. Colour 266 is just past the last
    // index, 265. Index 9 exists in the reference list, yet it is shown as 0.
    d.form.FormShow();
    EXPECT_EQ(d.view.left, -20);
    EXPECT_EQ(d.view.top, 30000);
    EXPECT_EQ(d.form.ComboBox1.ItemIndex, -1);
    EXPECT_EQ(d.form.ComboBox2.ItemIndex, -1);
    EXPECT_EQ(d.form.Edit1, u"7");
    EXPECT_EQ(d.form.Edit2, u"2.5");
    EXPECT_EQ(d.form.Edit4, u"45");
    EXPECT_EQ(d.form.ComboBox3.ItemIndex, 0);
    EXPECT_EQ(d.form.ComboBox4.ItemIndex, 0);
    EXPECT_EQ(d.form.ComboBox5.ItemIndex, 0);
    EXPECT_EQ(d.form.un1, 5);  // the fields keep what was stored
    EXPECT_EQ(d.form.kt, 9);
    // OK takes the values from the controls, not from what was loaded: un1 goes from 5 to 0 and kt
    // from 9 to 0, while a colour or line type without a selection becomes -1.
    d.form.Button1Click();
    EXPECT_TRUE(d.view.closed);
    EXPECT_EQ(d.form.col, -1);
    EXPECT_EQ(d.form.ltp, -1);
    EXPECT_EQ(d.form.un1, 0);
    EXPECT_EQ(d.form.kt, 0);
}

// A blank is allowed before the number but not after it, and a decimal comma is refused. The limit
// itself passes: 1e-10 is accepted, 9e-11 is not.
TEST(Dialog, WidthIsANumberAboveTheLimit) {
    struct Case {
        std::u16string text;
        bool accepted;
        double value;
    };
    const Case cases[] = {
        {u" 12.5", true, 12.5}, {u"12.5 ", false, 0},  {u"12,5", false, 0}, {u"abc", false, 0},
        {u"", false, 0},        {u"-3", false, 0},     {u"0", false, 0},    {u"1e3", true, 1000},
        {u"1e-10", true, 1e-10}, {u"9e-11", false, 0}, {u".5", true, 0.5},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // A fresh dialog for each case, because view collects messages and focus requests, and an
        // earlier refusal would spoil the comparison.
        Dialog d;
        d.form.FormShow();
        // Entries are typed after FormShow, which fills the controls and would overwrite them.
        d.form.Edit2 = c.text;
        d.form.Button1Click();
        EXPECT_EQ(d.view.closed, c.accepted) << " case " << i;
        EXPECT_EQ(d.form.OKflag, c.accepted) << " case " << i;
        if (c.accepted) {
            EXPECT_EQ(d.form.sx, c.value) << " case " << i;
            EXPECT_TRUE(d.view.messages.empty()) << " case " << i;
        } else {
            EXPECT_EQ(d.view.messages, std::vector<std::u16string>{u"横幅の値を入力して下さい"}) << " case " << i;
            // Focus number 2 is the width's Edit2; the height's Edit3 is reported as 3.
            EXPECT_EQ(d.view.focused, std::vector<int>{2}) << " case " << i;
        }
    }
}

// A double ends near 1.8e308. So 1e308 is a valid entry in itself, but times 50 or divided by
// 0.001 it becomes infinite, while divided by 1000 it is 1e305 and passes.
TEST(Dialog, SizesTheScaleMakesInfiniteAreRefused) {
    // Layer group 0 at 1:50 (real-size coordinates) or 1:0.001 (sheet
    // coordinates, "bz"): the size is refused when its converted value is no
    // finite number, and only then, exactly like a width of 0. The scale is
    // the current group's: the first "lg" names it.
    const std::string realScale = "hs 50 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1";
    const std::string sheetScale = "hs 0.001 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1";
    struct Case {
        std::vector<std::string> head;
        std::u16string width, height;
        // 0 selects drawing size and 1 real size, as in the unit list.
        int32_t widthUnit, heightUnit;
        std::vector<std::u16string> messages;  // empty: accepted
        std::vector<int> focused;
    };
    const std::u16string widthMsg = u"横幅の値を入力して下さい", heightMsg = u"縦高の値を入力して下さい";
    const Case cases[] = {
        {{realScale}, u"1e308", u"5", 0, 0, {widthMsg}, {2}},         // drawing size x 50
        {{realScale}, u"1e308", u"5", 1, 0, {}, {}},                  // real size: as typed
        {{realScale}, u"5", u"1e308", 0, 0, {heightMsg}, {3}},
        {{realScale}, u"1e308", u"", 0, 0, {widthMsg}, {2}},          // the width first, alone
        {{"bz", sheetScale}, u"1e308", u"5", 1, 0, {widthMsg}, {2}},  // real size / 0.001
        {{"bz", sheetScale}, u"1e308", u"1e308", 0, 0, {}, {}},       // drawing size: as typed
        {{"bz", sheetScale}, u"5", u"1e308", 0, 1, {heightMsg}, {3}},
        {{"hs 1 50 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "lg1"}, u"1e308", u"5", 0, 0, {widthMsg}, {2}},  // group 1 at 1:50
        {{"bz", "hs 0.001 1000 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "lg1"}, u"1e308", u"5", 1, 0, {}, {}},  // / 1000
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Dialog d;
        // The scale and group lines go ahead of the two segments, and the file must be in place
        // before FormShow, which reads it.
        std::vector<std::string> input = c.head;
        input.insert(input.end(), {"0 0 10 10", "0 10 10 0"});
        d.dir.Write("JWC_TEMP.TXT", Utf8File(input));
        d.form.FormShow();
        d.form.Edit2 = c.width;
        d.form.Edit3 = c.height;
        d.form.ComboBox3.Select(c.widthUnit);
        d.form.ComboBox4.Select(c.heightUnit);
        d.form.Button1Click();
        // Whole vectors are compared, so when both entries are bad a second message for the height
        // would fail the case.
        EXPECT_EQ(d.view.messages, c.messages) << " case " << i;
        EXPECT_EQ(d.view.focused, c.focused) << " case " << i;
        // This has to be read before Button2Click, since cancelling closes the view too and would
        // hide a refusal.
        EXPECT_EQ(d.view.closed, c.messages.empty()) << " case " << i;
        d.form.Button2Click();
        d.form.FormClose();
    }
}

// The width is valid here, so the check gets as far as the height.
TEST(Dialog, EmptyHeightIsRefusedWithItsOwnMessage) {
    Dialog d;
    d.form.FormShow();
    d.form.Edit2 = u"5";
    d.form.Edit3 = u"";
    d.form.Button1Click();
    EXPECT_FALSE(d.view.closed);
    EXPECT_EQ(d.view.messages, std::vector<std::u16string>{u"縦高の値を入力して下さい"});
    EXPECT_EQ(d.view.focused, std::vector<int>{3});
    // The dialog stays usable: a second try with a height goes through.
    d.form.Edit3 = u"2";
    // The view still holds the first refusal's message, so this second try is judged by closed and
    // by the stored sizes.
    d.form.Button1Click();
    EXPECT_TRUE(d.view.closed);
    EXPECT_EQ(d.form.sx, 5.0);
    EXPECT_EQ(d.form.sy, 2.0);
}

// The file is compared with its exact input text, and only after FormClose, so a write made either
// by the clicks or on closing would be caught.
TEST(Dialog, CancelAfterARefusalWritesNothing) {
    Dialog d;
    const std::string input = Utf8File({"0 0 10 10", "0 10 10 0"});
    d.dir.Write("JWC_TEMP.TXT", input);
    d.form.FormShow();
    EXPECT_EQ(d.form.LabelM, u"線分：2");
    d.form.Edit2 = u"x";
    d.form.Button1Click();
    d.form.Button2Click();
    EXPECT_TRUE(d.view.closed);
    d.form.FormClose();
    EXPECT_EQ(d.dir.Read("JWC_TEMP.TXT"), input);
    EXPECT_FALSE(d.dir.Exists("m716.dat"));
}

// Two sessions share one folder, each in its own block, so the first form is gone before the
// second starts and only the file carries the choice over.
TEST(Dialog, EmptyReferenceEntryIsStoredButNotRestored) {
    ScratchFolder dir;
    {
        RecordingView view;
        TForm1 form(dir.ExePath(), view);
        form.FormShow();
        form.ComboBox5.Select(9);
        form.Button1Click();
        form.FormClose();
    }
    std::vector<std::u16string> lines = DecodeText(dir.Read("m716.dat")).lines;
    // The reference position is the last of eleven lines, so the size is asserted before index 10
    // is used.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[10], u"9");
    {
        RecordingView view;
        TForm1 form(dir.ExePath(), view);
        form.FormShow();
        EXPECT_EQ(form.ComboBox5.ItemIndex, 0);
        // OK without touching anything stores what is shown: the 9 in the file is replaced by 0,
        // and the blank entry does not survive a second session.
        form.Button1Click();
        form.FormClose();
    }
    lines = DecodeText(dir.Read("m716.dat")).lines;
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[10], u"0");
}

// One list starts with a foreign entry and the other empty. Equality with the full lists shows
// that FormShow replaces the items and does not append to them.
TEST(Dialog, ListsAreRebuiltOnEveryShow) {
    Dialog d;
    d.form.ComboBox1.Items = {u"stale"};
    d.form.ComboBox1.ItemIndex = 0;
    d.form.ComboBox2.Items.clear();
    d.form.FormShow();
    EXPECT_EQ(d.form.ComboBox1.Items, TForm1::ColorEntries());
    EXPECT_EQ(d.form.ComboBox2.Items, TForm1::LtypeEntries());
}
