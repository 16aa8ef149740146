// Loading the exchange file: encodings, line ends, and files that cannot be
// read or hold no text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"
#include "ScratchRoot.h"
#include "text/TextCodec.h"

namespace {
namespace fs = std::filesystem;

// Names a file of the test data folder, whose path the build supplies in M716_TEST_DATA, in the
// UTF-16 form OpenTempFile takes.
std::u16string Data(const char* name) {
    return FromUtf8(std::string(M716_TEST_DATA) + "/reader/" + name);
}

fs::path TempDir() { return TestScratch(); }

std::u16string WriteTemp(const char* name, const std::string& bytes) {
    fs::path p = TempDir() / name;
    // Binary mode keeps CR and LF as given. The unnamed stream closes at the end of this
    // statement, so the bytes are written out before the reader opens the file; an earlier file of
    // that name is replaced.
    std::ofstream(p, std::ios::binary) << bytes;
    return FromUtf8(p.string());
}

// A store that a failed or empty read must leave as Create made it.
void ExpectFresh(const TJGdata& g, int caseNo) {
    // A newly built store supplies the expected names, colour and flags, so a changed default
    // needs no change here.
    const TJGdata fresh;
    EXPECT_FALSE(g.MojiCode) << " case " << caseNo;
    EXPECT_EQ(g.EntN, 0) << " case " << caseNo;
    EXPECT_EQ(g.EntLineN, 0) << " case " << caseNo;
    EXPECT_EQ(g.EntTextN, 0) << " case " << caseNo;
    EXPECT_EQ(g.ZumenFile, fresh.ZumenFile) << " case " << caseNo;
    EXPECT_EQ(g.LGrpName, fresh.LGrpName) << " case " << caseNo;
    EXPECT_EQ(g.w_Col, fresh.w_Col) << " case " << caseNo;
    EXPECT_EQ(g.w_FlgLGrp, fresh.w_FlgLGrp) << " case " << caseNo;
}
}  // namespace

// The four files must give the same store whatever their encoding; only MojiCode tells them apart,
// and it is true just for UTF-8 with its mark.
TEST(ReaderFile, EncodingsByMark) {
    struct Case {
        const char* file;
        bool moji;
    };
    const Case cases[] = {{"utf8_bom.txt", true}, {"cp932.txt", false}, {"utf16le.txt", false},
                          {"utf16be.txt", false}};
    int i = 0;
    for (const Case& c : cases) {
        TJGdata g;
        // Starting from the opposite value shows that the reader assigns the flag in both
        // directions.
        g.MojiCode = !c.moji;  // the reader sets it either way
        EXPECT_TRUE(g.OpenTempFile(Data(c.file))) << " case " << i;
        EXPECT_EQ(g.MojiCode, c.moji) << " case " << i;
        EXPECT_EQ(g.CurLGrp, 1) << " case " << i;
        EXPECT_EQ(g.LGrpStat[1], 1) << " case " << i;
        // The blank at the start and the one inside belong to the name.
        EXPECT_EQ(g.LGrpName[1], u" 図面 ｱｲｳ") << " case " << i;
        // Layer names lie in one array with 16 places for each group, so layer 2 of group 1 is at
        // 18.
        EXPECT_EQ(g.LayName[1 * 16 + 2], u"壁 芯") << " case " << i;  // lone CR ended "ly2"
        ASSERT_EQ(g.EntLineN, 2) << " case " << i;
        EXPECT_EQ(g.EntLine[1].x1, 5) << " case " << i;  // the last line has no line end
        ASSERT_EQ(g.EntTextN, 1) << " case " << i;
        EXPECT_EQ(g.EntText[0].st, u"寸法 ①") << " case " << i;
        ++i;
    }
}

TEST(ReaderFile, Utf8WithoutTheMarkIsReadInTheLegacyCodePage) {
    TJGdata g;
    EXPECT_TRUE(g.OpenTempFile(Data("utf8_nobom.txt")));
    EXPECT_FALSE(g.MojiCode);
    // Numbers and keywords are ASCII and read the same in both encodings, so both segments arrive;
    // only the name comes out different.
    EXPECT_EQ(g.EntLineN, 2);
    EXPECT_NE(g.LGrpName[1], u" 図面 ｱｲｳ");
}

TEST(ReaderFile, NothingToReadLeavesTheStoreAsCreated) {
    const fs::path dir = TempDir() / "a_folder";
    fs::create_directories(dir);
    // In turn: no name, a missing file, a folder in place of a file, and a file whose folder is
    // missing.
    const std::u16string names[] = {
        u"",
        Data("no_such_file.txt"),
        FromUtf8(dir.string()),
        FromUtf8((TempDir() / "missing_dir" / "JWC_TEMP.TXT").string()),
    };
    int i = 0;
    for (const std::u16string& n : names) {
        TJGdata g;
        // Set so that ExpectFresh can tell a reset flag from one that was never touched.
        g.MojiCode = true;
        EXPECT_FALSE(g.OpenTempFile(n)) << " case " << i;
        ExpectFresh(g, i);
        ++i;
    }
    // empty files: read, but nothing in them
    const std::string empties[] = {"", "\xEF\xBB\xBF", "\r\n\r\n", "\xFF\xFE"};
    for (const std::string& e : empties) {
        TJGdata g;
        EXPECT_TRUE(g.OpenTempFile(WriteTemp("empty.txt", e))) << " case " << i;
        EXPECT_EQ(g.EntN, 0) << " case " << i;
        ++i;
    }
}

TEST(ReaderFile, UnreadableFile) {
    if (PermissionsIgnored()) GTEST_SKIP() << "permissions do not bind here; see the unprivileged run";
    const std::u16string name = WriteTemp("locked.txt", "1 2 3 4\r\n");
    fs::permissions(fs::path(ToUtf8(name)), fs::perms::none);
    TJGdata g;
    std::error_code why;
    // The optional second argument receives the reason for the failure.
    EXPECT_FALSE(g.OpenTempFile(name, &why));
    EXPECT_EQ(why, std::errc::permission_denied);
    ExpectFresh(g, 0);
    // Gives the access back, as the locked file could otherwise not be written again by a later
    // run in the same folder.
    fs::permissions(fs::path(ToUtf8(name)), fs::perms::owner_all);
}

TEST(ReaderFile, GarbageKeepsTheStoreSound) {
    std::string binary;
    uint32_t x = 12345;
    for (int k = 0; k < 200000; ++k) {
        // A fixed start value yields the same 200000 bytes on every run. Unsigned overflow wraps
        // by definition, and the byte is taken from bit 16 up, since the low bits of such a
        // generator repeat quickly.
        x = x * 1103515245u + 12345u;
        binary.push_back(static_cast<char>(x >> 16));
    }
    std::string lone16 = "\xFF\xFE";  // UTF-16 with lone surrogates inside a segment line
    for (char16_t c : std::u16string(u"1 2 3 4\r\nlgn") + char16_t(0xDC00) + u"x" + char16_t(0xD800))
        lone16 += std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    const std::string files[] = {
        binary,
        "\xEF\xBB\xBF" + binary,
        "\xFF\xFE" + binary + "x",  // odd length
        "\xEF\xBB\xBF" "1 2 3 4\r\nlgn\xC3\x28\xF0\x9F\r\nci \xFF 0 1\r\n",  // invalid UTF-8
        "1 2 3 4\r\nlgn\x81x\r\nlyn\x82\xFF\x80\xA0\r\n",                      // invalid CP932
        lone16,
    };
    int i = 0;
    for (const std::string& f : files) {
        TJGdata g;
        EXPECT_TRUE(g.OpenTempFile(WriteTemp("garbage.txt", f))) << " case " << i;
        // Random bytes may happen to form records, so only the bounds of the store are checked for
        // all cases: its fixed table sizes and figure kinds from 1 to 15.
        EXPECT_LE(g.EntLineN, g.EntN) << " case " << i;
        EXPECT_EQ(g.LGrpName.size(), 16u) << " case " << i;
        EXPECT_EQ(g.IPoints.size(), 100u) << " case " << i;
        for (int k = 0; k < g.EntN; ++k) {
            ASSERT_GE(g.EntNo[k].yn, 1) << " case " << i;
            ASSERT_LE(g.EntNo[k].yn, 15) << " case " << i;
        }
        // From case 3 on the files begin with a good segment, or hold one right after the mark. It
        // must be stored despite the bad bytes later, and the damaged "lgn" line must still leave
        // some name.
        if (i >= 3) {
            EXPECT_EQ(g.EntLineN, 1) << " case " << i;
            EXPECT_FALSE(g.LGrpName[0].empty()) << " case " << i;
        }
        ++i;
    }
}

TEST(ReaderFile, MegabyteLines) {
    std::string big = "\xEF\xBB\xBF";
    // Half a million fields are far more than a segment's four, so this line stores nothing and
    // the final count of one belongs to "1 2 3 4".
    for (int k = 0; k < (1 << 19); ++k) big += "7 ";
    big += "\r\nlgn";
    big += std::string(1 << 20, 'n');
    big += "\r\nch 0 0 1 0 \"" + std::string(1 << 20, 't') + "\r\n1 2 3 4\r\n";
    TJGdata g;
    EXPECT_TRUE(g.OpenTempFile(WriteTemp("big.txt", big)));
    // Neither the name nor the text below is cut short.
    EXPECT_EQ(g.LGrpName[0].size(), size_t(1) << 20);
    ASSERT_EQ(g.EntTextN, 1);
    EXPECT_EQ(g.EntText[0].st.size(), size_t(1) << 20);
    EXPECT_EQ(g.EntLineN, 1);
}

TEST(ReaderFile, NumbersOutOfRange) {
    TJGdata g;
    for (const char16_t* l : {u"lc2147483648", u"lt-2147483649", u"hp2147483653 1 2", u"hhp-5",
                              u"cc99", u"cn99999", u"1e400 -1e400 1e-400 5", u"ch 0 0 1 0 \"x",
                              u"lg99 3"})
        g.ReadTempLine(l);
    // 2147483648 and -2147483649 lie one step outside the 32-bit range. They are read as 0,
    // neither wrapped round nor held at the limit.
    EXPECT_EQ(g.w_Col, 0);
    EXPECT_EQ(g.w_Ltp, 0);
    EXPECT_EQ(g.IPointN, 0);
    EXPECT_EQ(g.w_Mbs, 0);
    EXPECT_EQ(g.w_LGrp, 9);  // only the digit at index 2 counts
    EXPECT_EQ(g.LGrpStat[9], 3);
    // The segment is accepted although 1e400 and 1e-400 do not fit a double.
    ASSERT_EQ(g.EntLineN, 1);
    EXPECT_EQ(g.EntLine[0].att.IPNo, -5);  // stored as read
    EXPECT_EQ(g.EntLine[0].y2, 5);
    ASSERT_EQ(g.EntTextN, 1);
    EXPECT_EQ(g.EntText[0].cn, 99999);
    EXPECT_EQ(g.EntText[0].mw, g.w_MjsW);  // outside 1..10: the free size
}
