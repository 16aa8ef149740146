// What the tool does when its files cannot be written, change under it, or
// are far larger than usual: no half-written file, no temporary file left,
// no crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "DialogFixture.h"
#include "text/TextFile.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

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

struct Outcome {
    std::error_code tempFile, datFile;
    std::u16string message;  // what m716.exe shows about the exchange file
};

// Shows the dialog in `dir`, runs `between`, then confirms as typed.
template <class F>
Outcome ShowAndConfirm(const ScratchFolder& dir, F between) {
    RecordingView view;
    TForm1 form(dir.ExePath(), view);
    form.FormShow();
    between();
    form.Button1Click();
    EXPECT_TRUE(form.OKflag);
    form.FormClose();
    return {form.TempFileError, form.DatFileError,
            form.TempFileError ? form.TempFileErrorText() : std::u16string()};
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
    Outcome out;
    {
        WriteFailureGuard full(5);  // every write stops after five bytes
        out = ShowAndConfirm(dir, [] {});
    }
    // The host must not read its own selection back as commands; a run that
    // drew nothing leaves the settings as they were.
    EXPECT_EQ(Names(dir), std::set<std::string>{"m716.dat"});
    EXPECT_EQ(dir.Read("m716.dat"), "\xEF\xBB\xBF" "60\r\n70\r\n");
    EXPECT_EQ(out.tempFile, std::errc::no_space_on_device);
    EXPECT_FALSE(out.datFile);
    EXPECT_EQ(out.message, u"JWC_TEMP.TXT を書き込めませんでした。\n" + SystemReason(out.tempFile));
}

TEST(Robustness, SettingsTargetThatIsAFolderIsLeftAlone) {
    ScratchFolder dir;
    dir.Write("JWC_TEMP.TXT", kCross);
    fs::create_directory(dir.Path("m716.dat"));
    const Outcome out = ShowAndConfirm(dir, [] {});
    EXPECT_FALSE(out.tempFile);
    EXPECT_EQ(out.datFile, std::errc::is_a_directory);
    EXPECT_TRUE(fs::is_directory(dir.Path("m716.dat")));
    EXPECT_EQ(Names(dir), (std::set<std::string>{"JWC_TEMP.TXT", "m716.dat"}));
    EXPECT_NE(dir.Read("JWC_TEMP.TXT").find("\r\n5 5 15 5\r\n"), std::string::npos)
        << "the exchange file is still written";
}

TEST(Robustness, LeftoversOfAKilledRunGoWithTheNextSave) {
    ScratchFolder dir;
    dir.Write("JWC_TEMP.TXT", kCross);
    // What killed runs leave behind, and names that only look alike.
    for (const char* stale : {"JWC_TEMP.TXT.m716tmp3", "m716.dat.m716tmp12"}) dir.Write(stale, "half");
    for (const char* other : {"plan.m716tmpx", "notes.m716tmp", "m716tmp7"}) dir.Write(other, "mine");
#ifndef _WIN32
    // A writer at work holds its temporary file: it stays.
    dir.Write("JWC_TEMP.TXT.m716tmp9", "busy");
    const int held = ::open(dir.Path("JWC_TEMP.TXT.m716tmp9").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
#endif
    const Outcome out = ShowAndConfirm(dir, [] {});
    EXPECT_FALSE(out.tempFile);
    std::set<std::string> expected{"JWC_TEMP.TXT", "m716.dat", "plan.m716tmpx", "notes.m716tmp", "m716tmp7"};
#ifndef _WIN32
    ::close(held);
    expected.insert("JWC_TEMP.TXT.m716tmp9");
#endif
    EXPECT_EQ(Names(dir), expected);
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
