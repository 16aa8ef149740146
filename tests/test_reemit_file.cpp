// Re-emitting a whole exchange file: the file it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ScratchRoot.h"
#include "exchange/JwwReemitFile.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

namespace fs = std::filesystem;

namespace {
// The raw content, so line ends and character codes are compared as well as the text.
std::string Bytes(const fs::path& p) {
    std::string s;
    ReadFileBytes(FromUtf8(p.string()), s);
    return s;
}
}  // namespace

TEST(ReemitFile, RewritesTheExchangeFileInPlace) {
    const fs::path data = fs::path(M716_TEST_DATA) / "reemit";
    const ScratchFolder scratch;
    const fs::path& dir = scratch.Dir();
    const fs::path in = dir / "JWC_TEMP.TXT";
    // Works on a copy, because the second call below overwrites its input.
    fs::copy_file(data / "JWC_TEMP.TXT", in);
    const std::u16string inW = FromUtf8(in.string());
    const std::array<int32_t, 8> none{-1, -1, -1, -1, -1, -1, -1, -1};

    // Writes to another file first, which leaves the input as it was for the next call.
    EXPECT_EQ(ReemitFile(inW, FromUtf8((dir / "p.txt").string()), true, none),
              TReemitResult::Done);
    EXPECT_EQ(Bytes(dir / "p.txt"), Bytes(data / "expected_polyline.TXT"));
    // Input and output are the same file, so the input must be read completely before it is
    // overwritten.
    EXPECT_EQ(ReemitFile(inW, inW, false, none), TReemitResult::Done);
    EXPECT_EQ(Bytes(in), Bytes(data / "expected_all.TXT"));

    // The folder "none" is not created, so reading fails. In that case no output file may appear.
    const fs::path missing = dir / "none" / "JWC_TEMP.TXT";
    const fs::path out = dir / "never.txt";
    EXPECT_EQ(ReemitFile(FromUtf8(missing.string()), FromUtf8(out.string()), false, none),
              TReemitResult::CannotRead);
    EXPECT_FALSE(fs::exists(out));
    fs::remove_all(dir);
}
