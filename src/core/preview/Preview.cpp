/*
 * Keeps the preview's picture in drawing coordinates in three parts: the figures that take part in
 * the job, the other figures, and the marks the job would draw. Update reads the entries, sorts
 * the figures again if the known marks have changed, runs the job into marks_ and fits the view
 * when the box to show differs from the one kept. The ToPane methods convert the parts through the
 * view, so a changed view needs no new run of the job. StatusText reports the counts of the last
 * run that succeeded.
 */
#include "preview/Preview.h"

#include "crossings/CrossingSearch.h"
#include "exchange/SinkScope.h"

namespace {
// An index past the end of the flags counts as not known, so an empty list marks nothing.
bool Marked(const std::vector<bool>& known, int32_t i) {
    return static_cast<size_t>(i) < known.size() && known[static_cast<size_t>(i)];
}
}  // namespace

TPreview::TPreview(TForm1& form) : form_(form) {
    if (!form_.JG) return;
    form_.EntriesTyped(job_);
    // Read here without a comparison: Update reads the figures again just when the known marks
    // differ from those of the last reading, so it can't be relied on for the first one.
    ReadFigures(form_.PreviewKnown(job_));
    Update();
}

void TPreview::ReadFigures(const TKnownMarks& known) {
    taking_.Clear();
    others_.Clear();
    // Kept as a copy for Update to compare with, because which figures take part depends on the
    // known marks.
    figuresKnown_ = known;
    ++figuresVersion_;
    TJGdata& g = *form_.JG;
    for (int32_t i = 0; i < g.EntLineN; ++i) {
        const TJwwEntLine& s = g.EntLine[static_cast<size_t>(i)];
        (TakesPart(s) && !Marked(known.lines, i) ? taking_ : others_).Line(s.x1, s.y1, s.x2, s.y2);
    }
    const bool curves = form_.Launch.curves;
    // The curves through the figure commands, which drop the degenerate ones.
    for (int32_t i = 0; i < g.EntCircN; ++i) {
        const TJwwEntCircle& c = g.EntCirc[static_cast<size_t>(i)];
        // With curves switched off, circles and arcs all go to the others and stay visible.
        const bool part = curves && !DimensionPart(c.att) && !Marked(known.circles, i);
        // Made anew for each circle, since the side its command goes to is chosen figure by
        // figure.
        TSinkScope to(g, part ? taking_ : others_);
        g.S_Circle(c.cx, c.cy, c.cr);
    }
    for (int32_t i = 0; i < g.EntArcN; ++i) {
        const TJwwEntArc& a = g.EntArc[static_cast<size_t>(i)];
        const bool part = curves && !DimensionPart(a.att) && !Marked(known.arcs, i);
        TSinkScope to(g, part ? taking_ : others_);
        g.S_Arc(a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka);
    }
    {
        // Points, dimensions and solids as the host would draw them again.
        TSinkScope to(g, others_);
        for (int32_t i = 0; i < g.EntPntN; ++i) g.S_EntTen(i, 0, 0, 0, 0);
        for (int32_t i = 0; i < g.EntMarkN; ++i) g.S_EntMark(i, 0, 0, 0, 0);
        for (int32_t i = 0; i < g.EntDimN; ++i) g.S_EntDim(i, 0, 0, 0, 0, 0, 0, 0);
        for (int32_t i = 0; i < g.EntSld2N; ++i) g.S_EntSolid2(i, 0, 0, 0, 0, 0);
        for (int32_t i = 0; i < g.EntSld3N; ++i) g.S_EntSolid3(i, 0, 0, 0, 0);
        for (int32_t i = 0; i < g.EntSld4N; ++i) g.S_EntSolid4(i, 0, 0, 0, 0);
        for (int32_t i = 0; i < g.EntSldCN; ++i) g.S_EntSolidC(i, 0, 0, 0, 0);
        for (int32_t i = 0; i < g.EntSldEN; ++i) g.S_EntSolidD(i, 0, 0, 0, 0, 0);
        for (int32_t i = 0; i < g.EntSldON; ++i) g.S_EntSolidO(i, 0, 0, 0, 0);
        for (int32_t i = 0; i < g.EntSldGN; ++i) g.S_EntSolidG(i, 0, 0, 0, 0);
    }
    // Dimension texts are not drawn: the pane has no room for them.
    others_.ClearLabels();
    figuresBox_ = {};
    taking_.AddExtent(figuresBox_);
    others_.AddExtent(figuresBox_);
    box_ = figuresBox_;
}

bool TPreview::Update() {
    if (!form_.JG) return false;
    // Typed into a local first: if the entries fail, job_, the marks and the counts of the last
    // good run stay as they were, and stale_ records it.
    TMarkJob job;
    if (!form_.EntriesTyped(job)) {
        stale_ = true;
        return false;
    }
    stale_ = false;
    job_ = job;
    const TKnownMarks& known = form_.PreviewKnown(job_);
    if (!SameKnownMarks(known, figuresKnown_)) ReadFigures(known);
    marks_.Clear();
    counts_ = form_.PreviewJob(job_, marks_);
    // The table's frame stands beside the selection: the fit takes it in,
    // and a table that appears, goes or grows fits the view again.
    TPaneBox box = figuresBox_;
    if (job_.drawTable && counts_.tableRows > 0 && !box.Empty()) {
        box.Add(counts_.tableBox.x0, counts_.tableBox.y0);
        box.Add(counts_.tableBox.x1, counts_.tableBox.y1);
    }
    // Compared exactly, so an entry that leaves the box alone keeps the current zoom and pan. With
    // figures from x = 0 to 100, a table reaching 160 changes x1 and fits the view; the next
    // update with the same table finds 160 again and leaves it.
    const bool moved = box.x0 != box_.x0 || box.y0 != box_.y0 || box.x1 != box_.x1 || box.y1 != box_.y1;
    box_ = box;
    if (moved) Fit();
    return true;
}

std::u16string TPreview::StatusText() const {
    std::u16string s;
    const auto put = [&s](const char16_t* name, int32_t n) {
        if (!s.empty()) s.append(u"　");
        s.append(name);
        s.append(IToStr(n));
    };
    // A setting that is neither Ends nor Crossings passes both tests below, so both counts are
    // shown.
    const TPoints points = form_.Launch.points;
    // Distinct points, as a user counts them on the plan.
    if (points != TPoints::Ends) put(u"交点：", counts_.crossingPoints);
    if (points != TPoints::Crossings) put(u"端点：", counts_.ends);
    put(u"作図：", counts_.marks);
    if (counts_.known > 0) put(u"既存：", counts_.known);
    // Can start with the separator because the count of marks is put in every case, so s is never
    // empty here.
    if (job_.drawTable) s += u"　表：" + IToStr(counts_.tableRows) + u"行";
    return s;
}

const std::u16string& TPreview::EmptyText() {
    // Static, so the returned reference stays valid after the call.
    static const std::u16string text = u"図形がありません";
    return text;
}

void TPreview::FitTo(int w, int h, int margin) {
    view.Resize(w, h);
    // Stored because Update calls Fit too, with no margin of its own to give.
    margin_ = margin;
    Fit();
}

void TPreview::FiguresToPane(TPanePolylines& takingPart, TPanePolylines& others) const {
    taking_.ToPane(view, takingPart);
    others_.ToPane(view, others);
}

void TPreview::MarksToPane(TPanePolylines& marks, std::vector<TPaneLabel>& labels) const {
    // Marks and labels go through the same view; with different ones a label would drift from its
    // mark.
    marks_.ToPane(view, marks);
    marks_.LabelsToPane(view, labels);
}
