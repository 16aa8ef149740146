// The two broad phases of the crossing search against the plain test of
// every pair of boxes: the same overlapping partners, each once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <limits>
#include <random>
#include <vector>

#include "crossings/SegmentBoxTree.h"
#include "crossings/SegmentGrid.h"

namespace {

using Rng = std::mt19937_64;

double Uniform(Rng& r, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(r); }

TJwwEntLine Seg(double x1, double y1, double x2, double y2) {
    TJwwEntLine s;
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    return s;
}

struct Drawing {
    const char* name;
    std::vector<TJwwEntLine> segs;
    bool gridded;  // whether the grid takes it
};

std::vector<Drawing> Drawings() {
    // One fixed seed feeds all the drawings in turn, so each run tests the same segments. An extra
    // draw in an early drawing shifts the values of every random drawing after it.
    Rng r(7);
    std::vector<Drawing> out;
    Drawing scattered{"scattered short segments", {}, true};
    for (int k = 0; k < 3000; ++k) {
        double x = Uniform(r, 0, 1000), y = Uniform(r, 0, 1000);
        scattered.segs.push_back(Seg(x, y, x + Uniform(r, -8, 8), y + Uniform(r, -8, 8)));
    }
    out.push_back(scattered);
    Drawing huge{"scattered, huge and negative", {}, true};
    for (int k = 0; k < 2000; ++k) {
        // The range's width, 2e300, still fits a double, but a product of two such extents would
        // be 1e600 and overflow.
        double x = Uniform(r, -1e300, 1e300), y = Uniform(r, -1e300, 1e300);
        huge.segs.push_back(Seg(x, y, x + Uniform(r, -1e297, 1e297), y));
    }
    out.push_back(huge);
    // Each of the 60 horizontal lines crosses each of the 60 vertical ones, so 120 segments give
    // 3600 crossing pairs. The grid is expected to refuse this.
    Drawing lines{"grid of long lines", {}, false};
    for (int k = 0; k < 60; ++k) {
        lines.segs.push_back(Seg(-1, k, 60, k));
        lines.segs.push_back(Seg(k, -1, k, 60));
    }
    out.push_back(lines);
    Drawing hatch{"dense hatching", {}, false};
    for (int k = 0; k < 1500; ++k) hatch.segs.push_back(Seg(0, k * 1e-3, 100, k * 1e-3 + 1e-4));
    out.push_back(hatch);
    // 2000 of the 2050 segments lie in about one unit square, while the remaining 50 stretch the
    // whole extent to about 2e6 a side.
    Drawing cluster{"a dense cluster among sparse segments", {}, false};
    for (int k = 0; k < 2000; ++k) {
        double x = Uniform(r, 0, 1), y = Uniform(r, 0, 1);
        cluster.segs.push_back(Seg(x, y, x + 0.01, y + 0.01));
    }
    for (int k = 0; k < 50; ++k) {
        double x = Uniform(r, -1e6, 1e6), y = Uniform(r, -1e6, 1e6);
        cluster.segs.push_back(Seg(x, y, x + 0.01, y));
    }
    out.push_back(cluster);
    // All 300 copies share one box and so overlap one another. The two segments after them put box
    // edges at the end of the double range.
    Drawing same{"one segment many times, and the largest doubles", {}, false};
    for (int k = 0; k < 300; ++k) same.segs.push_back(Seg(1, 1, 2, 2));
    same.segs.push_back(Seg(-DBL_MAX, -DBL_MAX, DBL_MAX, DBL_MAX));
    same.segs.push_back(Seg(DBL_MAX, 0, DBL_MAX, 1));
    out.push_back(same);
    return out;
}

}  // namespace

TEST(SegmentBoxes, BothBroadPhasesFindEveryOverlapOnce) {
    const std::vector<Drawing> drawings = Drawings();
    for (size_t d = 0; d < drawings.size(); ++d) {
        const Drawing& dr = drawings[d];
        std::vector<TSegItem> items;
        for (size_t k = 0; k < dr.segs.size(); ++k) {
            TSegItem it;
            ASSERT_TRUE(WidenedBox(dr.segs[k], it.box)) << " case " << dr.name;
            // The ids run 1, 4, 7 and so on, so a search that mistakes an id for an index into the
            // items gives wrong partners.
            it.id = static_cast<int32_t>(3 * k + 1);  // ids need not be dense
            items.push_back(it);
        }
        TSegmentBoxTree tree;
        tree.Build(items);
        TSegmentGrid grid;
        const bool gridded = grid.Build(items);
        EXPECT_EQ(gridded, dr.gridded) << " case " << dr.name;
        for (size_t k = 0; k < items.size(); ++k) {
            std::vector<int32_t> want, fromTree, fromGrid;
            // Only larger ids count, so a pair belongs to its lower id alone and no item pairs
            // with itself. Ids rise with k, so this list is already sorted.
            for (const TSegItem& other : items)
                if (other.id > items[k].id && Overlap(items[k].box, other.box)) want.push_back(other.id);
            tree.Query(items[k].box, items[k].id, fromTree);
            // The order of the partners is free, hence the sort. It keeps duplicates, so a partner
            // reported twice still fails the comparison.
            std::sort(fromTree.begin(), fromTree.end());
            ASSERT_EQ(fromTree, want) << " case " << dr.name << " item " << k;
            if (!gridded) continue;
            // The grid is asked by the item's position in the list it was built from, the tree by
            // a box.
            grid.Query(static_cast<int32_t>(k), items[k].id, fromGrid);
            std::sort(fromGrid.begin(), fromGrid.end());
            ASSERT_EQ(fromGrid, want) << " case " << dr.name << " item " << k;
        }
    }
}

// Boxes reach far enough for LineCross's tolerance, and only finite
// segments have one.
TEST(SegmentBoxes, WidenedBoxes) {
    TSegBox b;
    // Both coordinates run downwards here, from 2 to 1 and from 5 to 3, so the box has to order
    // them itself.
    ASSERT_TRUE(WidenedBox(Seg(2, 5, 1, 3), b));
    EXPECT_LE(b.x0, 1 - 1e-8);
    EXPECT_GE(b.x1, 2 + 1e-8);
    EXPECT_LE(b.y0, 3 - 1e-8);
    EXPECT_GE(b.y1, 5 + 1e-8);
    // There is no room to widen beyond the largest double: the edges must stay exactly there and
    // not become infinite.
    ASSERT_TRUE(WidenedBox(Seg(-DBL_MAX, 0, DBL_MAX, 0), b));
    EXPECT_EQ(b.x0, -DBL_MAX);
    EXPECT_EQ(b.x1, DBL_MAX);
    const double odd[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (size_t i = 0; i < std::size(odd); ++i)
        for (int at = 0; at < 4; ++at) {
            // Each odd value takes each of the four coordinates in turn, twelve cases, so a check
            // that skips one coordinate is caught.
            double v[4] = {0, 0, 1, 1};
            v[at] = odd[i];
            EXPECT_FALSE(WidenedBox(Seg(v[0], v[1], v[2], v[3]), b)) << " case " << i << " at " << at;
        }
}
