// Where the preview pane sits in the dialog: right of the panels, the
// client area's full height, square at every DPI; and the dialog with it
// still fits a 1024 x 768 screen at 96 DPI, numbering and one more row
// (the symbol's) included.
#include <gtest/gtest.h>

#include "FormLayout.h"
#include "preview/Preview.h"

using namespace form_layout;

TEST(PreviewLayout, PaneIsSquareBesideThePanelsAtEveryDpi) {
    for (bool numbering : {false, true}) {
        for (int dpi : {96, 97, 120, 144, 168, 192, 216, 240, 288}) {
            const Region pane = PaneAt(ClientHeight(numbering), dpi);
            const Region p1 = ScaleToDpi(Panel1(numbering), dpi);
            const Region p2 = ScaleToDpi(Panel2(numbering), dpi);
            EXPECT_EQ(pane.left, p1.left + p1.width) << dpi;  // touching the panels, never over them
            EXPECT_EQ(pane.top, 0) << dpi;
            EXPECT_EQ(pane.height, p2.top + p2.height) << dpi;  // the full height
            EXPECT_EQ(pane.width, pane.height) << dpi;
            EXPECT_EQ(ClientWidthWithPane(ClientHeight(numbering), dpi), pane.left + pane.width) << dpi;
            // Every design control stays left of it.
            for (const Control& c : kControls) {
                const Region r = ScaleToDpi(ClientRect(c, numbering), dpi);
                EXPECT_LE(r.left + r.width, pane.left) << c.name << " " << dpi;
            }
        }
    }
    EXPECT_EQ(PaneMarginAt(96), kPaneMargin);
    EXPECT_EQ(PaneMarginAt(144), 12);
}

TEST(PreviewLayout, TheDialogFitsTheSmallestScreenAt96Dpi) {
    // A caption and frame as large as any theme draws them.
    constexpr int kFrameWidth = 2 * 8, kCaptionAndFrame = 40 + 8;
    const int clientHeight = ClientHeight(true, true);
    EXPECT_LE(ClientWidthWithPane(clientHeight, 96) + kFrameWidth, 1024);
    EXPECT_LE(ScaleToDpi(clientHeight, 96) + kCaptionAndFrame, 768);
}
