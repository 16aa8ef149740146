// The line-by-line decoder gives exactly the lines and encoding of DecodeText,
// whether it decodes each line itself or hands over its bytes first.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "text/TextCodec.h"

TEST(TextLineReader, SameLinesAsDecodeText) {
    const std::string cases[] = {
        "",
        "a",
        "a\r\nb\rc\nd",
        "a\r\n",
        "\r\n\r\n",
        "\n\r",
        "\r\r\n",
        "\xEF\xBB\xBF",
        "\xEF\xBB\xBF" "1 2\r\n\xE5\x9B\xB3\xC3\x28\r\xF0\x9F\x98\x80\n",
        "\xEF\xBB",
        "\x90\x7D\x96\xCA\r\n\x81\r\n\xFF\x80",
        std::string("\xFF\xFE" "a\0\r\0\n\0b\0\r\0", 12),
        std::string("\xFF\xFE" "a\0\r\0\r\0\n\0", 10),
        std::string("\xFF\xFE" "a\0\n\0z", 7),      // odd byte after a break
        std::string("\xFF\xFE" "a\0\r", 5),         // odd byte that looks like CR
        std::string("\xFF\xFE" "\x00\xD8\n\0", 6),  // lone surrogate
        std::string("\xFE\xFF" "\0a\0\r\0\n\0b", 10),
        "\xFE\xFF",
        std::string("\xFE\xFF" "\0", 3),
        // Breaks at every place of an eight-byte word.
        "0123456789abcdef\r01234567\n012345678\r\n0123456789\r\r0123456789abcdefg",
        "\xEF\xBB\xBF" "1234567\r\n\xE5\x9B\xB3\xE5\x9B\xB3\xE5\x9B\xB3\r" "abcdefghijklmnop",
    };
    int i = 0;
    for (const std::string& c : cases) {
        const DecodedText want = DecodeText(c);
        TextLineReader r(c);
        std::vector<std::u16string> got;
        for (std::u16string line; r.Next(line);) got.push_back(line);
        EXPECT_EQ(r.Encoding(), want.encoding) << " case " << i;
        EXPECT_EQ(got, want.lines) << " case " << i;
        // A line's bytes, decoded after the look at them, are the same line.
        TextLineReader bytesFirst(c);
        if (bytesFirst.ByteEncoding()) {
            got.clear();
            std::u16string line;
            for (std::string_view bytes; bytesFirst.NextBytes(bytes);) {
                bytesFirst.Decode(bytes, line);
                got.push_back(line);
            }
            EXPECT_EQ(got, want.lines) << " case " << i;
        }
        ++i;
    }
}
