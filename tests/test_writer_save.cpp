// Writing the buffer into the exchange file: exact bytes in both encodings,
// and no half-written or stray file when writing fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"

#ifndef _WIN32
#include <unistd.h>
#endif

#include "SameText.h"
#include "ScratchRoot.h"
#include "text/TextFile.h"

namespace fs = std::filesystem;

namespace {

struct SaveTempFile : ::testing::Test {
    ScratchFolder scratch;
    fs::path dir = scratch.Dir();
    fs::path file = dir / "JWC_TEMP.TXT";

    void TearDown() override {
        SetWriteFailureAfter(-1);
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    }

    static std::string Bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Put(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // Names in the folder other than `keep`: a temporary file left behind.
    size_t Strays(const fs::path& keep) const {
        size_t n = 0;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path() != keep) ++n;
        return n;
    }
};

}  // namespace

TEST_F(SaveTempFile, EmptyBufferWritesHq) {
    const struct {
        bool utf8;
        std::string bytes;
    } cases[] = {{false, "\x68\x71\x0D\x0A"}, {true, "\xEF\xBB\xBF\x68\x71\x0D\x0A"}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        TJGdata g;
        g.MojiCode = cases[i].utf8;
        EXPECT_TRUE(g.SaveTempFile(file.u16string())) << " case " << i;
        EXPECT_EQ(Bytes(file), cases[i].bytes) << " case " << i;
        EXPECT_EQ(g.t_MemN, 0) << " case " << i;
    }
}

TEST_F(SaveTempFile, EveryLineOnceInOrderInTheEncodingRead) {
    Put(file, std::string(5000, 'x'));  // the host's longer selection is replaced entirely
    const struct {
        bool utf8;
        std::string bytes;
    } cases[] = {
        {true, "\xEF\xBB\xBFlg0\r\nh#\xE3\x81\x82\r\nch 0 0 1 0 \"x\"\r\n0 0 1 1\r\na\r\nb\r\n"},
        {false, "lg0\r\nh#\x82\xA0\r\nch 0 0 1 0 \"x\"\r\n0 0 1 1\r\na\r\nb\r\n"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        TJGdata g;
        g.MojiCode = cases[i].utf8;
        g.SendMem(u"lg0");
        g.SendMem(u"h#あ");
        g.SendMem(u"ch 0 0 1 0 \"x\"");  // a closing quote changes nothing for the next line
        g.SendMem(u"0 0 1 1");
        g.SendMem(u"a\r\nb");  // buffered lines are written as they stand
        EXPECT_TRUE(g.SaveTempFile(file.u16string())) << " case " << i;
        EXPECT_EQ(Bytes(file), cases[i].bytes) << " case " << i;
        EXPECT_EQ(Strays(file), 0u) << " case " << i;

        // The buffer is left as it was, so a second save writes the same.
        ASSERT_EQ(g.t_MemN, 5) << " case " << i;
        EXPECT_EQ(g.t_Mem.size(), 1000u) << " case " << i;
        EXPECT_EQ(g.t_Mem[4], u"a\r\nb") << " case " << i;
        fs::remove(file);
        EXPECT_TRUE(g.SaveTempFile(file.u16string())) << " case " << i;
        EXPECT_EQ(Bytes(file), cases[i].bytes) << " case " << i;
    }
}

TEST_F(SaveTempFile, ThousandAndFirstLine) {
    TJGdata g;
    std::string expected;
    for (int i = 1; i <= 1001; ++i) {
        g.SendMem(IToStr(i));
        expected += ToUtf8(IToStr(i)) + "\r\n";
    }
    EXPECT_TRUE(g.SaveTempFile(file.u16string()));
    EXPECT_TRUE(SameText(Bytes(file), expected));
    EXPECT_EQ(g.t_Mem.size(), 2000u);
}

// When writing fails the host must not find its own selection and read it
// back as commands: the old file goes too, where it can.
TEST_F(SaveTempFile, FailedWriteLeavesNoExchangeFileAndNoTemporary) {
    const std::string old = "hd\r\n0 0 1 1\r\n";
    const struct {
        const char* what;
        long long failAfter;
        bool existing;
    } cases[] = {{"disk full at once", 0, true},
                 {"disk full midway", 5, true},
                 {"disk full, no old file", 5, false}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].existing) Put(file, old);
        TJGdata g;
        g.SendMem(u"lg0");
        g.SendMem(u"0 0 10 10");
        SetWriteFailureAfter(cases[i].failAfter);
        EXPECT_FALSE(g.SaveTempFile(file.u16string())) << cases[i].what;
        SetWriteFailureAfter(-1);
        EXPECT_FALSE(fs::exists(file)) << cases[i].what;
        EXPECT_EQ(Strays(file), 0u) << cases[i].what;
        EXPECT_EQ(g.t_MemN, 2) << cases[i].what;
    }
}

// A buffer of several megabytes goes out in pieces: whole when it fits, and
// when the disk fills after the first pieces, nothing is left behind.
TEST_F(SaveTempFile, LargeBufferWholeOrNothing) {
    TJGdata g;
    g.MojiCode = true;
    std::vector<std::u16string> lines;
    for (int i = 0; i < 200000; ++i) {
        lines.push_back(IToStr(i) + u".25 -" + IToStr(i) + u" 10 20");
        g.SendMem(lines.back());
    }
    const std::string expected = EncodeLines(lines, true);
    ASSERT_GT(expected.size(), 4u << 20);
    Put(file, "hd\r\n");
    SetWriteFailureAfter(3 << 20);
    EXPECT_FALSE(g.SaveTempFile(file.u16string()));
    SetWriteFailureAfter(-1);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Strays(file), 0u);

    EXPECT_TRUE(g.SaveTempFile(file.u16string()));
    EXPECT_TRUE(Bytes(file) == expected);
    EXPECT_EQ(Strays(file), 0u);
}

TEST_F(SaveTempFile, MissingFolderOrFolderInTheWay) {
    TJGdata g;
    g.SendMem(u"lg0");
    EXPECT_FALSE(g.SaveTempFile((dir / "missing" / "JWC_TEMP.TXT").u16string()));
    EXPECT_FALSE(fs::exists(dir / "missing"));

    fs::create_directory(file);
    fs::path inside = file / "kept";
    Put(inside, "x");
    EXPECT_FALSE(g.SaveTempFile(file.u16string()));
    EXPECT_TRUE(fs::is_directory(file));  // a folder is never deleted
    EXPECT_EQ(Bytes(inside), "x");
    EXPECT_EQ(Strays(file), 0u);

    EXPECT_FALSE(g.SaveTempFile(u""));
}

// A file that can be neither replaced nor deleted stays as the host wrote it.
TEST_F(SaveTempFile, ReadOnlyFolderKeepsTheOldFile) {
    if (PermissionsIgnored()) GTEST_SKIP() << "permissions do not bind here; see the unprivileged run";
    const std::string old = "hd\r\n";
    Put(file, old);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    TJGdata g;
    g.SendMem(u"lg0");
    std::error_code why;
    EXPECT_FALSE(g.SaveTempFile(file.u16string(), &why));
    EXPECT_EQ(why, std::errc::permission_denied);
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(Bytes(file), old);
    EXPECT_EQ(Strays(file), 0u);
}
