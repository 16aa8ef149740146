// The SVG picture: y up, colours, texts, and figures that cannot be drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

#include "exchange/JwwReaderPieces.h"
#include "helpers/MyFunc.h"
#include "preview/SvgPicture.h"
#include "SameText.h"
#include "SvgPathPoints.h"
#include "text/TextCodec.h"

namespace {
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One store, or the same figures handed over in two pieces.
void Fill(TJGdata& g, int from, int to) {
    for (int i = from; i < to; ++i) {
        g.w_Col = 1 + i % 9;
        g.A_Line(i, 0, i + 1, 2);
        if (i % 3 == 0) g.A_Circle(i, i, 1 + i % 4);
        if (i % 4 == 0) g.A_Text(0, i, 1, 1, 1, u"t" + IToStr(i));
        if (i % 5 == 0) g.A_Ten(i, -i);
    }
}

size_t Count(const std::string& s, const std::string& part) {
    size_t n = 0;
    for (size_t p = s.find(part); p != std::string::npos; p = s.find(part, p + 1)) ++n;
    return n;
}
}  // namespace

TEST(SvgPicture, YGoesUpAndFiguresKeepTheirColours) {
    TJGdata g;
    g.w_Col = 2;
    g.A_Line(0, 0, 10, 20);
    g.w_PtCol = 6;
    g.A_Ten(5, 5);
    std::string svg = DrawSvg({{&g, ""}});
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("<path d=\"M0 0 L10 -20\" stroke=\"#000000\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<circle cx=\"5\" cy=\"-5\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("fill=\"#0000ff\""), std::string::npos) << svg;
    // The frame holds both points with a margin, y flipped.
    EXPECT_NE(svg.find("viewBox=\"-1 -21 12 22\""), std::string::npos) << svg;
}

TEST(SvgPicture, FrameHoldsATextOutsideTheOtherFigures) {
    TJGdata g;
    g.A_Line(0, 0, 10, 0);
    g.A_Text(0, 0, 20, 1, 0, u"t");
    const std::string svg = DrawSvg({{&g, ""}});
    // (0, 0) to (10, 20) with its margin, y flipped.
    EXPECT_NE(svg.find("viewBox=\"-1 -21 12 22\""), std::string::npos) << svg;
}

TEST(SvgPicture, LayerColourOverridesAndLaterLayersComeLast) {
    TJGdata a, b;
    a.A_Line(0, 0, 1, 0);
    b.A_Line(0, 0, 0, 1);
    std::string svg = DrawSvg({{&a, ""}, {&b, kSvgNewFigures}});
    size_t first = svg.find("M0 0 L1 0"), second = svg.find("M0 0 L0 -1");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_EQ(Count(svg, std::string("stroke=\"") + kSvgNewFigures), 1u);
}

TEST(SvgPicture, TextsAreEscapedAndTurned) {
    TJGdata g;
    g.A_Text(0, 0, 0, 0, 1, u"a<b & \"c\" 寝室");
    std::string svg = DrawSvg({{&g, ""}});
    EXPECT_NE(svg.find(">a&lt;b &amp; &quot;c&quot; 寝室</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("rotate(-90 0 0)"), std::string::npos) << svg;
}

TEST(SvgPicture, EmptyAndUndrawableFiguresGiveAValidDocument) {
    TJGdata g;
    EXPECT_NE(DrawSvg({{&g, ""}}).find("</svg>"), std::string::npos);
    TJwwEntLine& l = AppendGrown(g.EntLine, g.EntLineN);
    l.x2 = INFINITY;
    std::string svg = DrawSvg({{&g, ""}});
    EXPECT_EQ(Count(svg, "<path"), 0u);
    EXPECT_EQ(svg.find("INF"), std::string::npos);
}

TEST(SvgPicture, DimensionsDrawTheirLineAndText) {
    TJGdata g;
    g.A_Dim(0, 0, 10, 0, 0, 1, 1, 0, u"");
    const std::string svg = DrawSvg({{&g, ""}});
    EXPECT_NE(svg.find("M0 0 L10 0"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">10</text>"), std::string::npos) << svg;
}

TEST(SvgPicture, TextBasePointsPlaceTheText) {
    // Base points run bottom left to top right, row by row: the left column
    // starts at its point, the middle one is centred; the bottom row stands
    // on its point, the middle row is centred, the top row hangs from it.
    const char* anchors[] = {nullptr, "middle", "end"};
    const char* baselines[] = {nullptr, "central", "hanging"};
    for (int32_t base = 0; base <= 8; ++base) {
        TJGdata g;
        g.A_Mbs(base);
        g.A_Text(0, 0, 0, 1, 0, u"t");
        const std::string svg = DrawSvg({{&g, ""}});
        const char* anchor = anchors[base % 3];
        const char* baseline = baselines[base / 3];
        if (anchor == nullptr) {
            EXPECT_EQ(svg.find("text-anchor"), std::string::npos) << " base " << base;
        } else {
            EXPECT_NE(svg.find(std::string("text-anchor=\"") + anchor + "\""), std::string::npos) << " base " << base;
        }
        if (baseline == nullptr) {
            EXPECT_EQ(svg.find("dominant-baseline"), std::string::npos) << " base " << base;
        } else {
            EXPECT_NE(svg.find(std::string("dominant-baseline=\"") + baseline + "\""), std::string::npos)
                << " base " << base;
        }
    }
}

TEST(SvgPicture, ArcWithEqualStartAndEndIsAWholeCircle) {
    // As the host draws it: an arc that ends where it starts goes all the
    // way round, in 121 pieces of 3 degrees or less; a 90-degree arc takes 31.
    for (const auto& [sa, ea, pieces] : {std::tuple{30.0, 30.0, 121}, std::tuple{0.0, 90.0, 31},
                                         std::tuple{350.0, 80.0, 31}}) {
        TJGdata g;
        g.A_Arc(0, 0, 10, sa, ea, 1, 0);
        ASSERT_EQ(g.EntArcN, 1);
        const std::string svg = DrawSvg({{&g, ""}});
        EXPECT_EQ(Count(svg, " L"), static_cast<size_t>(pieces)) << sa << " to " << ea << ": " << svg;
    }
}

// The fixture holds every kind of figure; its picture is pinned byte for
// byte, whether the file is drawn from one store or read in pieces.
TEST(SvgPicture, FixturePictureByteForByte) {
    const std::string dir = std::string(M716_TEST_DATA) + "/svg/";
    const std::u16string file = FromUtf8(dir + "JWC_TEMP.TXT");
    const std::string expected = Bytes(dir + "picture.svg");
    ASSERT_FALSE(expected.empty());
    TJGdata g;
    ASSERT_TRUE(g.OpenTempFile(file));
    EXPECT_EQ(DrawSvg({{&g, ""}}), expected);
    const SvgPieces pieces = [&](const auto& each) { ReadTempFileInPieces(file, each); };
    EXPECT_EQ(DrawSvg({{nullptr, "", pieces}}), expected);
}

// A layer in pieces is drawn kind by kind as the same figures in one store.
TEST(SvgPicture, PiecesDrawLikeOneStore) {
    TJGdata whole, first, second, other;
    Fill(whole, 0, 40);
    Fill(first, 0, 25);
    Fill(second, 25, 40);
    other.A_Line(-5, -5, 50, 50);
    const SvgPieces pieces = [&](const auto& each) {
        each(first);
        each(second);
    };
    for (const char* colour : {"", kSvgNewFigures}) {
        EXPECT_EQ(DrawSvg({{&other, ""}, {nullptr, colour, pieces}}), DrawSvg({{&other, ""}, {&whole, colour}}))
            << colour;
    }
}

TEST(SvgPicture, WrittenInPiecesThatJoinIntoTheWhole) {
    TJGdata g;
    Fill(g, 0, 30000);
    const std::string whole = DrawSvg({{&g, ""}});
    std::string joined;
    int pieces = 0;
    EXPECT_TRUE(WriteSvg({{&g, ""}}, [&](std::string_view piece) {
        joined += piece;
        ++pieces;
        return true;
    }));
    EXPECT_TRUE(SameText(joined, whole));
    EXPECT_GT(pieces, 1);
    int calls = 0;
    EXPECT_FALSE(WriteSvg({{&g, ""}}, [&](std::string_view) { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
}

// A circular solid is filled over the part it spans from "sa" over "da"
// (read as an arc's sweep): a sector through its centre, a part of a ring
// between its two radii; a whole one is the whole disc or ring.
TEST(SvgPicture, CircularSolidsFillThePartTheySpan) {
    const struct {
        const char* record;
        double sa, sweep, inner, outer;  // inner 0: a sector's centre
    } cases[] = {
        {"sc 0 0 2 1 0 30 90 0", 30, 90, 0, 2},
        {"se 0 0 2 1 0 90 -90 0", 90, 270, 0, 2},  // not positive: a turn more
        {"so 0 0 2 1 0 200 45 1", 200, 45, 1, 2},
        {"sg 0 0 2 1 0 0 360 1", 0, 360, 1, 2},
        {"sc 0 0 2 1 0 30 0 0", 0, 360, 2, 2},  // whole: no centre
    };
    for (const auto& c : cases) {
        TJGdata g;
        g.ReadTempLine(FromUtf8(c.record));
        const std::vector<XY> pts = FilledPathPoints(DrawSvg({{&g, ""}}));
        ASSERT_GT(pts.size(), 4u) << c.record;
        double least = 1e300, most = 0;
        for (const XY& p : pts) {
            const double r = std::hypot(p.x, p.y);
            least = std::min(least, r), most = std::max(most, r);
            if (r < 1e-9) continue;
            const double along = std::fmod(std::atan2(p.y, p.x) * 180 / 3.14159265358979323846 - c.sa + 720, 360);
            EXPECT_TRUE(along <= c.sweep + 1e-6 || along >= 360 - 1e-6) << c.record << " at " << along;
        }
        EXPECT_NEAR(least, c.inner, 1e-9) << c.record;
        EXPECT_NEAR(most, c.outer, 1e-9) << c.record;
    }
}
