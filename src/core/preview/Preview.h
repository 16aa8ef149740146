// The dialog's preview: the selection and the marks OK would draw, in the
// pane's pixels. The figures that take part are told apart from the others
// (dimensions, attribute bit 4, marks already there, texts, points and
// solids); the marks come from the job itself through a figure sink, so
// that they are what OK writes. The view (fit, zoom, pan) is kept while the
// entries change.
#pragma once

#include <string>
#include <vector>

#include "preview/PaneView.h"
#include "preview/PreviewShapes.h"
#include "dialog/Unit1.h"

// Pixels left free around the fitted selection at 96 DPI, and at `dpi`
// (to the nearest pixel, as the dialog scales its layout).
inline constexpr int kPaneMargin = 8;
inline constexpr int PaneMarginAt(int dpi) { return (2 * kPaneMargin * dpi + 96) / 192; }
// The factor of one wheel notch (WHEEL_DELTA): a quarter larger.
inline constexpr double kWheelZoom = 1.25;

class TPreview {
public:
    // The figures of the form's exchange data (after FormShow); the form
    // outlives the preview.
    explicit TPreview(TForm1& form);

    // Reads the entries again. With valid ones the marks and counts are
    // those of the job of these entries, and true comes back; with invalid
    // ones the last marks stay, Stale() is true, and false comes back.
    bool Update();
    bool Stale() const { return stale_; }
    // Whether the selection holds any figure the pane can show.
    bool HasFigures() const { return !figuresBox_.Empty(); }
    // The counts of the last valid entries' job.
    const TJobCounts& Counts() const { return counts_; }
    // "交点：N　作図：M" (N distinct crossing points; "端点：N" for end points
    // looked at, both for both), "　既存：K" after it when marks are
    // already there, "　表：N行" with the coordinate table.
    std::u16string StatusText() const;
    // Shown in the pane when there is no figure.
    static const std::u16string& EmptyText();

    // A new pane size; the selection fitted to it with `margin` pixels.
    void FitTo(int w, int h, int margin);
    // The selection fitted again to the same pane.
    void Fit() { view.Fit(box_, margin_); }
    TPaneView view;

    // The figures that take part and the others; the marks and labels.
    // Changed figures (another set of known marks) raise FiguresVersion.
    void FiguresToPane(TPanePolylines& takingPart, TPanePolylines& others) const;
    void MarksToPane(TPanePolylines& marks, std::vector<TPaneLabel>& labels) const;
    int FiguresVersion() const { return figuresVersion_; }
    const TPreviewShapes& Marks() const { return marks_; }

private:
    void ReadFigures(const TKnownMarks& known);

    TForm1& form_;
    TMarkJob job_;
    TPreviewShapes taking_, others_, marks_;
    TKnownMarks figuresKnown_;
    TJobCounts counts_;
    TPaneBox box_;         // the selection's, and the table's frames
    TPaneBox figuresBox_;  // the selection's
    int margin_ = kPaneMargin;
    int figuresVersion_ = 0;
    bool stale_ = false;
};
