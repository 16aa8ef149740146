// The store's initial state, growth rule, order list and lookups.
#include <gtest/gtest.h>

#include "exchange/JwwGaibu.h"

TEST(Store, NewStoreHasItsInitialValues) {
    TJGdata g;
    EXPECT_EQ(g.EntN, 0);
    EXPECT_EQ(g.EntLineN, 0);
    EXPECT_EQ(g.t_MemN, 0);
    ASSERT_EQ(g.IPoints.size(), 100u);
    for (const auto& p : g.IPoints) EXPECT_FALSE(p.flg);
    for (double s : g.LGrpScale) EXPECT_EQ(s, 1.0);
    EXPECT_EQ(g.ZumenXsize, 1189.0);
    EXPECT_EQ(g.ZumenYsize, 841.0);
    EXPECT_EQ(g.w_Font, u"<ＭＳ ゴシック>");
    // Nine UTF-16 units, brackets and blank included, so a name damaged by a wrong source encoding
    // is noticed.
    EXPECT_EQ(g.w_Font.size(), 9u);
    EXPECT_EQ(g.LayName.size(), 256u);
    EXPECT_EQ(g.LGrpStat.size(), 16u);
    // The kinds are numbered from 1, so index 0 is left out.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(g.Mojisyu[k], (TJwwMojisyu{3.0, 3.0, 0.0, 2}));
    EXPECT_EQ(g.EntSunLine.att.Col, 1);
    EXPECT_EQ(g.EntSunLine.att.Ltp, 1);
    EXPECT_EQ(g.EntSunLine.x2, 1.0);
    EXPECT_TRUE(g.w_FlgLGrp && g.w_FlgSCol);
}

TEST(Store, ArraysGrowInChunksOfAThousand) {
    TJGdata g;
    for (int i = 1; i <= 1001; ++i) {
        // EntLineN counts the lines in use, while the vector's size is the room made so far. The
        // reference is filled at once, because a later append may move the array.
        TJwwEntLine& e = AppendGrown(g.EntLine, g.EntLineN);
        e.x1 = i;
        if (i == 1 || i == 1000) {
            EXPECT_EQ(g.EntLine.size(), 1000u) << i;
        }
    }
    EXPECT_EQ(g.EntLine.size(), 2000u);
    EXPECT_EQ(g.EntLineN, 1001);
    // The first thousand values must survive the growth.
    for (int i = 0; i < 1001; ++i) ASSERT_EQ(g.EntLine[i].x1, i + 1);
}

TEST(Store, OrderListKeepsTheOrderOfAdding) {
    TJGdata g;
    g.SetEntNo(1, 0);
    g.SetEntNo(2, 0);
    g.SetEntNo(4, 0);
    ASSERT_EQ(g.EntN, 3);
    EXPECT_EQ(g.EntNo[0], (TJwwEntNo{1, 0}));
    EXPECT_EQ(g.EntNo[1], (TJwwEntNo{2, 0}));
    EXPECT_EQ(g.EntNo[2], (TJwwEntNo{4, 0}));
}

TEST(Store, AttributesComeFromThePendingFields) {
    TJGdata g;
    // The values all differ, so two fields swapped on the way would show.
    g.w_IPNo = 7; g.w_LGrp = 3; g.w_Lay = 4; g.w_Col = 5; g.w_Ltp = 6; g.w_Wid = 8; g.w_Attr = 16;
    TJwwEntAttr a;
    g.SetEntAttr(a);
    EXPECT_EQ(a, (TJwwEntAttr{7, 3, 4, 5, 6, 8, 16}));
    TJwwEntAttr b;
    // The target comes first, the source second.
    g.CopyEntAttr(b, a);
    EXPECT_EQ(b, a);
}

TEST(Store, ListPositionsMapToCodes) {
    TJGdata g;
    g.CurCol = 42;
    g.CurLtp = 43;
    // Zero and below give the current value, and 9 stays 9. From 10 the colour is the position
    // plus 91, so 10 gives 101. The line type adds 1 up to 18 and 12 from 19, so 19 gives 31.
    struct { int32_t in, col, ltp; } cases[] = {
        {0, 42, 43}, {-5, 42, 43}, {9, 9, 9}, {10, 101, 11}, {18, 109, 19},
        {19, 110, 31}, {50, 141, 62}, {265, 356, 277},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(g.GetColorItems(c.in), c.col) << " case " << c.in;
        EXPECT_EQ(g.GetLtypeItems(c.in), c.ltp) << " case " << c.in;
    }
}

TEST(Store, DisplayColoursComeFromTheFixedTable) {
    TJGdata g;
    // Numbers without a table entry give 0.
    for (int32_t col : {0, 10, 100, 117, -1}) EXPECT_EQ(g.GetColorDisp(col), 0) << col;
    // Three components in one number, the lowest byte first: here 0, 192 and 192.
    EXPECT_EQ(g.GetColorDisp(1), 0 + 192 * 256 + 192 * 65536);
    EXPECT_EQ(g.GetColorDisp(102), 255);
    EXPECT_EQ(g.GetColorDisp(116), 128 + 128 * 256 + 128 * 65536);
}

TEST(Store, StopDiscardsTheOutputBuffer) {
    TJGdata g;
    // Stopping with nothing buffered must work too.
    g.StopJwwGaibu();
    EXPECT_EQ(g.t_MemN, 0);
    g.SendMem(u"hq");
    g.StopJwwGaibu();
    EXPECT_EQ(g.t_MemN, 0);
    EXPECT_TRUE(g.t_Mem.empty());
}
