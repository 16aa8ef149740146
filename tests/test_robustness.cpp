// What the tool does when its files cannot be written, change under it, or
// are far larger than usual: no half-written file, no temporary file left,
// no crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "DialogFixture.h"

namespace fs = std::filesystem;

namespace {
// The names in the scratch folder: a temporary file left behind shows here.
std::set<std::string> Names(const ScratchFolder& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.Path("")))
        names.insert(e.path().filename().string());
    return names;
}

const std::string kCross = Utf8File({"lg0", "ly0", "0 0 10 10", "0 10 10 0"});

// Shows the dialog in `dir`, runs `between`, then confirms as typed.
template <class F>
void ShowAndConfirm(const ScratchFolder& dir, F between) {
    RecordingView view;
    TForm1 form(dir.ExePath(), view);
    form.FormShow();
    between();
    form.Button1Click();
    ASSERT_TRUE(form.OKflag);
    form.FormClose();
}

struct WriteFailureGuard {
    explicit WriteFailureGuard(long long bytes) { SetWriteFailureAfter(bytes); }
    ~WriteFailureGuard() { SetWriteFailureAfter(-1); }
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif
}  // namespace

TEST(Robustness, DiskFullMidWriteLeavesNeitherFileNorTemporary) {
    ScratchFolder dir;
    dir.Write("JWC_TEMP.TXT", kCross);
    dir.Write("m716.dat", "\xEF\xBB\xBF" "60\r\n70\r\n");
    {
        WriteFailureGuard full(5);  // every write stops after five bytes
        ShowAndConfirm(dir, [] {});
    }
    // The host must not read its own selection back as commands, and the
    // next start runs with the defaults.
    EXPECT_EQ(Names(dir), std::set<std::string>{});
}

TEST(Robustness, SettingsTargetThatIsAFolderIsLeftAlone) {
    ScratchFolder dir;
    dir.Write("JWC_TEMP.TXT", kCross);
    fs::create_directory(dir.Path("m716.dat"));
    ShowAndConfirm(dir, [] {});
    EXPECT_TRUE(fs::is_directory(dir.Path("m716.dat")));
    EXPECT_EQ(Names(dir), (std::set<std::string>{"JWC_TEMP.TXT", "m716.dat"}));
    EXPECT_NE(dir.Read("JWC_TEMP.TXT").find("\r\n5 5 15 5\r\n"), std::string::npos)
        << "the exchange file is still written";
}

TEST(Robustness, ExchangeFileThatVanishesOrChangesAfterShowing) {
    // The job draws what was read when the dialog opened, whatever happened
    // to the file since; the file is written whole either way.
    for (int changed = 0; changed < 2; ++changed) {
        ScratchFolder dir;
        dir.Write("JWC_TEMP.TXT", kCross);
        ShowAndConfirm(dir, [&] {
            if (changed)
                dir.Write("JWC_TEMP.TXT", Utf8File({"hq"}));
            else
                fs::remove(dir.Path("JWC_TEMP.TXT"));
        });
        const std::string out = dir.Read("JWC_TEMP.TXT");
        EXPECT_EQ(out.substr(0, 3), "\xEF\xBB\xBF") << " case " << changed;
        EXPECT_EQ(out.substr(out.size() - 2), "\r\n") << " case " << changed;
        // One rectangle at (5, 5): its first side starts there.
        EXPECT_NE(out.find("\r\n5 5 15 5\r\n"), std::string::npos) << " case " << changed;
    }
}

TEST(Robustness, HugeLinesAndFieldCounts) {
    ScratchFolder dir;
    const std::string longLine(10u << 20, 'x');
    std::string manyFields;
    for (int i = 0; i < 100000; ++i) manyFields += "1 ";
    dir.Write("JWC_TEMP.TXT",
              Utf8File({longLine, "0 0 10 10", manyFields, "0 10 10 0", "\"" + longLine, "hs " + manyFields}));
    TJGdata g;
    ASSERT_TRUE(g.OpenTempFile(FromUtf8(dir.Path("JWC_TEMP.TXT").string())));
    EXPECT_EQ(g.EntLineN, 2);
    EXPECT_EQ(g.EntN, 2);
    for (double s : g.LGrpScale) EXPECT_EQ(s, 1.0);  // "hs 1 1 1 ...": sixteen ones
}

TEST(Robustness, TwoHundredMegabyteFile) {
    if (kSanitized) GTEST_SKIP() << "too slow under the sanitizers";
    ScratchFolder dir;
    const std::string line = "12345.678901234 -2345.67890123 34567.8901234 -4567.89012345\r\n";
    const size_t n = (200u << 20) / line.size();
    {
        std::ofstream out(dir.Path("JWC_TEMP.TXT"), std::ios::binary);
        out << "\xEF\xBB\xBF" "lg0\r\nly0\r\n";
        for (size_t i = 0; i < n; ++i) out << line;
    }
    TJGdata g;
    ASSERT_TRUE(g.OpenTempFile(FromUtf8(dir.Path("JWC_TEMP.TXT").string())));
    EXPECT_EQ(g.EntLineN, static_cast<int32_t>(n));
    EXPECT_EQ(g.EntLine[0].x2, 34567.8901234);
}
