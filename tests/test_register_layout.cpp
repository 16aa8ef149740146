// The registration dialog's layout table: what its Win32 window is built from.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "RegisterLayout.h"

using namespace register_layout;

namespace {
bool Overlap(const Region& a, const Region& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}
constexpr int kDpis[] = {96, 97, 120, 144, 168, 192, 216, 240, 288};
}  // namespace

// At every display scale each control lies inside the client area and
// none covers another.
TEST(RegisterLayout, ControlsFitAndNeverOverlapAtEveryDpi) {
    for (int dpi : kDpis) {
        const Region client{0, 0, ScaleToDpi(kClientWidth, dpi),
                            ScaleToDpi(kClientHeight, dpi)};
        for (size_t i = 0; i < std::size(kControls); ++i) {
            const Region r = ScaleToDpi(kControls[i].place, dpi);
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.left + r.width <= client.width &&
                        r.top + r.height <= client.height)
                << " control " << kControls[i].id << " at " << dpi;
            for (size_t j = i + 1; j < std::size(kControls); ++j)
                EXPECT_FALSE(Overlap(r, ScaleToDpi(kControls[j].place, dpi)))
                    << " controls " << kControls[i].id << " and " << kControls[j].id << " at " << dpi;
        }
    }
}

// The texts the user reads, and the access keys: each label with a key
// comes just before the control it leads to, and no key is used twice.
TEST(RegisterLayout, TextsAndAccessKeys) {
    std::set<int> ids;
    std::set<char16_t> keys;
    for (size_t i = 0; i < std::size(kControls); ++i) {
        EXPECT_TRUE(ids.insert(kControls[i].id).second) << " id " << kControls[i].id;
        const char16_t key = AccessKey(kControls[i].text);
        if (key == 0) continue;
        EXPECT_TRUE(keys.insert(key).second) << " key of " << kControls[i].id;
        ASSERT_LT(i + 1, std::size(kControls));
        EXPECT_TRUE(kControls[i + 1].tabStop) << " after " << kControls[i].id;
    }
    const auto text = [](int id) {
        for (const Control& c : kControls)
            if (c.id == id) return std::u16string(c.text);
        return std::u16string(u"(none)");
    };
    EXPECT_EQ(text(kNameLabel), u"記号名(&N)");
    EXPECT_EQ(text(kOk), u"ＯＫ");
    EXPECT_EQ(text(kCancel), u"キャンセル");
    EXPECT_EQ(kControls[1].id, kName);  // the name's label leads to the name
    EXPECT_EQ(kOk, 1);
    EXPECT_EQ(kCancel, 2);
}
