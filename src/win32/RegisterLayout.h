// The registration dialog as data, in pixels at 96 DPI: every control of
// m716regist.bat's dialog, in the order in which it is made (the tab order;
// a label with an access key comes just before its control). At other DPIs
// the frame scales it with frame_layout::ScaleToDpi, as the main form.
// No platform header here, so that tests can read the table.
#pragma once

#include "frame/FrameLayout.h"

namespace register_layout {

using namespace frame_layout;

inline constexpr int kClientWidth = 320;
inline constexpr int kClientHeight = 256;

// Control identifiers besides kOk and kCancel.
enum Id : int { kNameLabel = 201, kName, kListLabel, kList, kContents, kLeftOut, kSize };

inline constexpr Control kControls[] = {
    {kNameLabel, Kind::Label, {8, 12, 64, 16}, u"記号名(&N)", false},
    {kName, Kind::Edit, {76, 8, 236, 21}, u"", true},
    {kListLabel, Kind::Label, {8, 38, 200, 16}, u"登録済みの記号(&L)", false},
    {kList, Kind::ListBox, {8, 56, 304, 98}, u"", true},
    {kContents, Kind::Label, {8, 160, 304, 16}, u"", false},
    {kSize, Kind::Label, {8, 178, 304, 16}, u"", false},
    {kLeftOut, Kind::Label, {8, 196, 304, 16}, u"", false},
    {kOk, Kind::Button, {8, 218, 96, 30}, u"ＯＫ", true},
    {kCancel, Kind::Button, {112, 218, 110, 30}, u"キャンセル", true},
};

}  // namespace register_layout
