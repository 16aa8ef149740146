// Reading an exchange file a piece at a time gives the figures of reading it
// whole, in every encoding and with lines cut anywhere by a piece's end; and
// both give those of its lines fed one by one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScratchRoot.h"
#include "exchange/JwwReaderPieces.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"

namespace {
namespace fs = std::filesystem;

std::u16string WriteTemp(const std::string& name, const std::string& bytes) {
    const fs::path& d = TestScratch();
    std::ofstream(d / name, std::ios::binary) << bytes;
    return FromUtf8((d / name).string());
}

// The figures of a store in order, the pieces of a file one after another.
struct Figures {
    std::vector<int32_t> kinds;
    std::vector<TJwwEntLine> lines;
    std::vector<TJwwEntText> texts;
    std::vector<TJwwEntDim> dims;
    std::vector<TJwwEntCircle> circles;
    std::vector<TJwwEntSld4> solids;

    void Add(const TJGdata& g) {
        for (int32_t i = 0; i < g.EntN; ++i) kinds.push_back(g.EntNo[i].yn);
        lines.insert(lines.end(), g.EntLine.begin(), g.EntLine.begin() + g.EntLineN);
        texts.insert(texts.end(), g.EntText.begin(), g.EntText.begin() + g.EntTextN);
        dims.insert(dims.end(), g.EntDim.begin(), g.EntDim.begin() + g.EntDimN);
        circles.insert(circles.end(), g.EntCirc.begin(), g.EntCirc.begin() + g.EntCircN);
        solids.insert(solids.end(), g.EntSld4.begin(), g.EntSld4.begin() + g.EntSld4N);
    }
    bool operator==(const Figures&) const = default;
};

// A few megabytes of mixed records; the state they set (curves, dimension
// mode, colours, text kinds) runs across the pieces.
std::vector<std::u16string> MixedLines(size_t padding) {
    std::vector<std::u16string> lines{u"hq", u"lg1", u"ly2", u"lc3", std::u16string(padding, u'x')};
    for (int i = 0; i < 100000; ++i) {
        const std::u16string n = IToStr(i);
        switch (i % 9) {
            case 0: lines.push_back(u"pl"); break;
            case 1: lines.push_back(u"#"); break;
            case 2: lines.push_back(u"ch " + n + u" 1 1 0 \"\u5BDD\u5BA4 " + n); break;
            case 3: lines.push_back(u"ci " + n + u" 2 3"); break;
            case 4: lines.push_back(u"msg"); break;
            case 6: lines.push_back(u"cs 0 -6 1 0 \"" + n); break;
            case 7: lines.push_back(u"sl 0 0 " + n + u" 0 5 5 0 5"); break;
            default: lines.push_back(n + u".25 -" + n + u" 10 2E-5"); break;
        }
        if (i % 1000 == 0) lines.push_back(u"lc" + IToStr(i % 9));
    }
    return lines;
}

std::string Encoded(const std::vector<std::u16string>& lines, TextEncoding encoding, const std::string& eol) {
    std::string out;
    auto unit = [&](char16_t c) {
        const char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
        out += encoding == TextEncoding::Utf16LE ? std::string{lo, hi} : std::string{hi, lo};
    };
    switch (encoding) {
        case TextEncoding::Utf8:
        case TextEncoding::Legacy: {
            // The lines hold no breaks of their own: every CR LF is a line end.
            const std::string crlf = EncodeLines(lines, encoding == TextEncoding::Utf8);
            for (size_t at = 0, next; at < crlf.size(); at = next + 2) {
                next = crlf.find("\r\n", at);
                out.append(crlf, at, next - at).append(eol);
            }
            break;
        }
        case TextEncoding::Utf16LE:
        case TextEncoding::Utf16BE:
            unit(0xFEFF);
            for (const auto& line : lines) {
                for (char16_t c : line) unit(c);
                for (char c : eol) unit(static_cast<char16_t>(c));
            }
            break;
    }
    return out;
}

Figures Whole(const std::u16string& file) {
    TJGdata g;
    EXPECT_TRUE(g.OpenTempFile(file));
    Figures f;
    f.Add(g);
    return f;
}

// The lines decoded first and fed one by one: the reader's way without
// its shortcut for segment lines.
Figures Fed(const std::string& bytes) {
    TJGdata g;
    for (const std::u16string& line : DecodeText(bytes).lines) g.ReadTempLine(line);
    Figures f;
    f.Add(g);
    return f;
}

Figures InPieces(const std::u16string& file, int* pieces = nullptr) {
    Figures f;
    EXPECT_TRUE(ReadTempFileInPieces(file, [&](const TJGdata& g) {
        f.Add(g);
        if (pieces) ++*pieces;
    }));
    return f;
}

}  // namespace

// The padding moves every line end across the first piece boundary, so a
// CR LF, a lone CR and a UTF-16 unit each get cut there in some case.
TEST(ReaderPieces, SameFiguresAsReadingWhole) {
    const struct {
        TextEncoding encoding;
        const char* eol;
    } cases[] = {{TextEncoding::Utf8, "\r\n"},   {TextEncoding::Utf8, "\r"},    {TextEncoding::Utf8, "\n"},
                 {TextEncoding::Legacy, "\r\n"}, {TextEncoding::Utf16LE, "\r\n"}, {TextEncoding::Utf16BE, "\r"}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        for (size_t padding : {0, 1, 2, 3}) {
            const std::string bytes = Encoded(MixedLines(padding), cases[i].encoding, cases[i].eol);
            const std::u16string file = WriteTemp("mixed.txt", bytes);
            const Figures whole = Whole(file);
            if (padding == 0) {
                ASSERT_TRUE(whole == Fed(bytes)) << " case " << i;
            }
            int pieces = 0;
            const Figures parts = InPieces(file, &pieces);
            EXPECT_GE(pieces, 2) << " case " << i;
            EXPECT_GT(whole.lines.size(), 10000u) << " case " << i;
            EXPECT_GT(whole.texts.size(), 10000u) << " case " << i;
            ASSERT_TRUE(parts == whole) << " case " << i << " padding " << padding;
        }
    }
}

TEST(ReaderPieces, LinesLongerThanAPiece) {
    const std::string text(3 << 20, 'a');
    const std::u16string file = WriteTemp("long.txt", "\xEF\xBB\xBF" "0 0 1 1\r\nch 0 0 1 0 \"" + text + "\r\n2 2 3 3");
    const Figures parts = InPieces(file);
    ASSERT_EQ(parts.texts.size(), 1u);
    EXPECT_EQ(parts.texts[0].st.size(), text.size());
    EXPECT_EQ(parts.lines.size(), 2u);
    EXPECT_TRUE(parts == Whole(file));
}

TEST(ReaderPieces, NothingForAFileThatCannotBeRead) {
    int calls = 0;
    for (const std::u16string& file : {std::u16string(), WriteTemp("gone.txt", "") + u".missing",
                                       FromUtf8(TestScratch().string())}) {
        EXPECT_FALSE(ReadTempFileInPieces(file, [&](const TJGdata&) { ++calls; }));
    }
    EXPECT_EQ(calls, 0);
}
