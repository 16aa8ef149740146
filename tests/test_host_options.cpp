// The command line of m716-host: one parser for every sub-command's table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Commands.h"
#include "DialogFixture.h"
#include "HostOptions.h"

// Blanks and a sign may lead, but nothing may trail: " 5" passes and "5 " fails. A prefix alone,
// such as "x" or "0x", has no digits and fails. The range depends on the notation: decimal
// 2147483648 is one past the signed 32-bit maximum and is refused, while $FFFFFFFF still fits in
// 32 bits and passes; $100000000 needs a 33rd bit and fails.
TEST(HostOptions, IntegerSyntaxIsThatOfStrToI) {
    struct { const char16_t* text; bool ok; } cases[] = {
        {u"0", true},          {u"-0", true},        {u"+0", true},
        {u"00", true},         {u"$0", true},        {u"0x0", true},
        {u"x0", true},         {u" 5", true},        {u"-2147483648", true},
        {u"$FFFFFFFF", true},  {u"$7", true},        {u"", false},
        {u"x", false},         {u"-", false},        {u"0x", false},
        {u"5 ", false},        {u"1.5", false},      {u"3x", false},
        {u"2147483648", false}, {u"$100000000", false}, {u"10e0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsIntegerText(c.text), c.ok) << " case " << ToUtf8(c.text);
}

TEST(HostOptions, OneParserForEveryTable) {
    ScratchFolder dir;
    // The folder has to exist on disk, since the parser reports a missing one as an error. The
    // same string later serves as the expected a.folder, so the argument must come back exactly as
    // given.
    const std::string d = dir.Path("d").string();
    std::filesystem::create_directory(d);
    dir.Write("file", "x");
    const std::string file = dir.Path("file").string();
    struct Case {
        const TCommand* cmd;
        std::vector<std::string> args;
        std::string error;  // empty: accepted
        std::vector<std::pair<std::string, std::string>> values;
    };
    // Expected values stand in sorted option order, not in the order typed: --lgrp is given first
    // below but listed after --col and --lay. A flag without a value, such as --polyline, is
    // stored with an empty string. A word after an option that takes a value is its value even
    // with a leading dash, as in "--col", "-2".
    const std::vector<Case> cases = {
        {&kReemitCommand, {d}, "", {}},
        {&kReemitCommand, {"--polyline", d, "--out", "o.txt"}, "", {{"--out", "o.txt"}, {"--polyline", ""}}},
        {&kReemitCommand,
         {d, "--lgrp", "1", "--lay", "2", "--col", "3", "--ltp", "4", "--wid", "5", "--text-col", "6",
          "--text-base", "7", "--solid-col", "$FF"},
         "",
         {{"--col", "3"}, {"--lay", "2"}, {"--lgrp", "1"}, {"--ltp", "4"}, {"--solid-col", "$FF"},
          {"--text-base", "7"}, {"--text-col", "6"}, {"--wid", "5"}}},
        {&kReemitCommand, {"--col", "-2", d, "--col=0"}, "", {{"--col", "0"}}},  // the last one counts
        {&kReemitCommand, {"--", "--col"}, "no such folder '--col'", {}},        // after "--", a FOLDER
        {&kReemitCommand, {"-"}, "no such folder '-'", {}},                      // "-" is no option
        {&kReemitCommand, {}, "reemit needs a FOLDER", {}},
        {&kReemitCommand, {"--col", "3"}, "reemit needs a FOLDER", {}},
        {&kReemitCommand, {d, "e"}, "unexpected argument 'e'", {}},
        {&kReemitCommand, {d, "--col"}, "--col needs an integer", {}},
        {&kReemitCommand, {d, "--col", "three"}, "--col takes an integer, not 'three'", {}},
        {&kReemitCommand, {d, "--color", "3"}, "unknown option '--color' for reemit", {}},
        {&kReemitCommand, {d, "-p"}, "unknown option '-p' for reemit", {}},
        {&kReemitCommand, {d, "--polyline=1"}, "--polyline takes no value", {}},
        {&kReemitCommand, {""}, "empty FOLDER", {}},
        {&kRunCommand, {d, "--ref", "9", "--width=12.5"}, "", {{"--ref", "9"}, {"--width", "12.5"}}},
        {&kRunCommand, {d, "--ref", "10"}, "--ref takes an index from 0 to 9, not '10'", {}},
        {&kRunCommand, {d, "--ref"}, "--ref needs an index from 0 to 9", {}},
        {&kRunCommand, {d, "--width"}, "--width needs a value", {}},
        {&kRunCommand, {d, "--svg"}, "--svg needs a file name", {}},
        {&kRunCommand, {d, "--points"}, "--points needs crossings, ends or both", {}},
        {&kRunCommand, {"--", "-h"}, "no such folder '-h'", {}},  // after "--", no help either
        {&kRunCommand, {d, "--color", "-1"}, "", {{"--color", "-1"}}},
        {&kRunCommand, {file}, "'" + file + "' is not a folder", {}},
        {&kRunCommand, {d, "--points=ends"}, "", {{"--points", "ends"}}},
        {&kRunCommand, {d, "--points", "end"}, "--points takes crossings, ends or both, not 'end'", {}},
        {&kSvgCommand, {d, "--out", "-"}, "", {{"--out", "-"}}},
        {&kCancelCommand, {d, "--out", "x"}, "unknown option '--out' for cancel", {}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // A new TArgs for each case keeps values of an earlier parse out of the comparison.
        TArgs a;
        EXPECT_EQ(ParseArgs(*cases[i].cmd, cases[i].args, a), cases[i].error) << " case " << i;
        // After an error the contents of a are left unchecked, so callers should not rely on them.
        if (!cases[i].error.empty()) continue;
        EXPECT_EQ(a.folder, d) << " case " << i;
        // Copied into a vector of pairs to match the table's type; the comparison covers order and
        // count, so an extra stored option fails too.
        const std::vector<std::pair<std::string, std::string>> got(a.values.begin(), a.values.end());
        EXPECT_EQ(got, cases[i].values) << " case " << i;
    }
    TArgs a;
    // Help wins over the unknown option before it and over the missing folder, each an error on
    // its own.
    EXPECT_EQ(ParseArgs(kRunCommand, {"--bogus", "--help"}, a), "");
    EXPECT_TRUE(a.help);
}

// A word the parser let through by mistake ends as the parser's usage
// error, before anything is read or written.
TEST(HostOptions, RunRefusesAPointsWordItCannotDraw) {
    ScratchFolder dir;
    // Two diagonals that cross at (5, 5) give the command real input, so the refusal can't be put
    // down to an empty folder.
    const std::string cross = Utf8File({"0 0 10 10", "0 10 10 0"});
    dir.Write("JWC_TEMP.TXT", cross);
    TArgs a;
    a.folder = dir.Path("").string();
    // Set directly because ParseArgs would already refuse "end"; this reaches the check inside
    // CmdRun.
    a.values["--points"] = "end";
    testing::internal::CaptureStderr();
    EXPECT_EQ(CmdRun(a), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "m716-host: --points takes crossings, ends or both, not 'end'\nTry 'm716-host --help'.\n");
    EXPECT_EQ(dir.Read("JWC_TEMP.TXT"), cross);
    EXPECT_FALSE(dir.Exists("m716.dat"));
}
