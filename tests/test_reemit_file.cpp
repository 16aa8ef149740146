// The work behind `m716-host reemit`: its arguments and the file it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/JwwReemitFile.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

namespace fs = std::filesystem;

TEST(ReemitArgs, IntegerSyntaxIsThatOfStrToI) {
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

TEST(ReemitArgs, OptionsFillTheJob) {
    struct Case {
        std::vector<std::u16string> args;
        bool ok;
        std::u16string folder, out;
        bool polyline;
        std::array<int32_t, 8> a;
    };
    const std::array<int32_t, 8> none{-1, -1, -1, -1, -1, -1, -1, -1};
    const std::vector<Case> cases = {
        {{u"d"}, true, u"d", u"", false, none},
        {{u"--polyline", u"d", u"--out", u"o.txt"}, true, u"d", u"o.txt", true, none},
        {{u"d", u"--lgrp", u"1", u"--lay", u"2", u"--col", u"3", u"--ltp", u"4", u"--wid", u"5",
          u"--text-col", u"6", u"--text-base", u"7", u"--solid-col", u"$FF"},
         true, u"d", u"", false, {1, 2, 3, 4, 5, 6, 7, 255}},
        {{u"--col", u"-2", u"d", u"--col", u"0"}, true, u"d", u"", false,
         {-1, -1, 0, -1, -1, -1, -1, -1}},
        {{u"-"}, true, u"-", u"", false, none},  // a folder named "-"
        {{}, false, u"", u"", false, none},
        {{u"--col", u"3"}, false, u"", u"", false, none},
        {{u"d", u"e"}, false, u"", u"", false, none},
        {{u"d", u"--col"}, false, u"", u"", false, none},
        {{u"d", u"--col", u"three"}, false, u"", u"", false, none},
        {{u"d", u"--out"}, false, u"", u"", false, none},
        {{u"d", u"--color", u"3"}, false, u"", u"", false, none},
        {{u"d", u"-p"}, false, u"", u"", false, none},
        {{u""}, false, u"", u"", false, none},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        TReemitJob job;
        std::u16string error;
        const bool ok = ParseReemitArgs(cases[i].args, job, error);
        EXPECT_EQ(ok, cases[i].ok) << " case " << i;
        if (!ok) {
            EXPECT_FALSE(error.empty()) << " case " << i;
            continue;
        }
        EXPECT_EQ(job.folder, cases[i].folder) << " case " << i;
        EXPECT_EQ(job.out, cases[i].out) << " case " << i;
        EXPECT_EQ(job.polyline, cases[i].polyline) << " case " << i;
        EXPECT_EQ(job.a, cases[i].a) << " case " << i;
    }
}

namespace {
std::string Bytes(const fs::path& p) {
    std::string s;
    ReadFileBytes(FromUtf8(p.string()), s);
    return s;
}
}  // namespace

TEST(ReemitFile, RewritesTheExchangeFileInPlace) {
    const fs::path data = fs::path(M716_TEST_DATA) / "reemit";
    const fs::path dir = fs::path(M716_BINARY_DIR) / "test_reemit_file_tmp";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path in = dir / "JWC_TEMP.TXT";
    fs::copy_file(data / "JWC_TEMP.TXT", in);
    const std::u16string inW = FromUtf8(in.string());
    const std::array<int32_t, 8> none{-1, -1, -1, -1, -1, -1, -1, -1};

    EXPECT_EQ(ReemitFile(inW, FromUtf8((dir / "p.txt").string()), true, none),
              TReemitResult::Done);
    EXPECT_EQ(Bytes(dir / "p.txt"), Bytes(data / "expected_polyline.TXT"));
    EXPECT_EQ(ReemitFile(inW, inW, false, none), TReemitResult::Done);
    EXPECT_EQ(Bytes(in), Bytes(data / "expected_all.TXT"));

    const fs::path missing = dir / "none" / "JWC_TEMP.TXT";
    const fs::path out = dir / "never.txt";
    EXPECT_EQ(ReemitFile(FromUtf8(missing.string()), FromUtf8(out.string()), false, none),
              TReemitResult::CannotRead);
    EXPECT_FALSE(fs::exists(out));
    fs::remove_all(dir);
}
