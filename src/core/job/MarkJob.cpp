#include "job/MarkJob.h"

#include <algorithm>

#include "crossings/CrossingSearch.h"
#include "job/FollowingMarks.h"
#include "marks/KnownMarks.h"

namespace {
// The scale of the current layer group: real size = drawing size * scale.
double CurrentScale(const TJGdata& store) {
    const int32_t g = store.CurLGrp;
    return (g >= 0 && g < static_cast<int32_t>(store.LGrpScale.size())) ? store.LGrpScale[g] : 1.0;
}
}  // namespace

double JobSize(const TJGdata& store, double size, int32_t unit) {
    const double s = CurrentScale(store);
    if (store.Zusun) return unit == 1 ? size / s : size;
    return unit == 0 ? size * s : size;
}

double RealSizeFactor(const TJGdata& store) {
    return store.Zusun ? CurrentScale(store) : 1.0;
}

TMarkForm MarkFormOf(const TJGdata& store, const TMarkJob& job) {
    return {JobSize(store, job.sx, job.un1), JobSize(store, job.sy, job.un2), job.an, job.kt, job.mark, job.symbol};
}

int32_t CurvesTakingPart(const TJGdata& store) {
    return static_cast<int32_t>(TakingCurves(JobFiguresOf(store)).size());
}

namespace {

// The mark at found point k: turned as the figures there say when it follows them.
TMarkForm FormAt(const TMarkForm& form, const TFoundPoints& found, size_t k, bool follow) {
    if (!follow) return form;
    TMarkForm at = form;
    at.an = found.AngleAt(k, form.an);
    return at;
}

// Numbered marks: every point first, then the marks in reading order, each
// followed by its label.
void PutNumbered(TJGdata& store, const TMarkJob& job, const TMarkForm& form, const TFoundPoints& found,
                 int32_t first, std::vector<TTableRow>* table) {
    const std::vector<T1pField>& pnt = found.points;
    const int32_t n = static_cast<int32_t>(pnt.size());
    const double band = std::max(form.h / 2, 1e-10);
    const std::vector<int32_t> order = ReadingOrder(pnt.data(), n, band, job.order);
    const double real = RealSizeFactor(store);
    if (table) {
        table->reserve(table->size() + order.size());
        AdviseCapacity(*table);
    }
    int32_t no = first;
    for (const int32_t k : order) {
        const T1pField& p = pnt[static_cast<size_t>(k)];
        double lx, ly;
        PutMarkForLabel(store, FormAt(form, found, static_cast<size_t>(k), job.follow), p.x, p.y, lx, ly);
        store.S_Text(0, lx, ly, 1, 0, LabelText(job.prefix, no));
        if (table) table->push_back({no, p.x * real, p.y * real});
        ++no;
    }
}

}  // namespace

TFoundPoints FindJobPoints(const TJGdata& store, const TMarkJob& job, const TKnownMarks& known,
                           const std::function<void(const std::u16string&)>& status) {
    return FindJobPoints(store, TPointSearch{job.points, job.curves, job.follow}, known, status);
}

TKnownMarks KnownMarksOf(const TJGdata& store, const TMarkJob& job) {
    return job.follow ? FindFollowingMarks(store, MarkFormOf(store, job), TPointSearch{job.points, job.curves, true}) : FindKnownMarks(store, MarkFormOf(store, job));
}

TJobCounts BufferMarks(TJGdata& store, const TMarkJob& job, std::vector<T1pField>& pnt, int32_t& pnn,
                         const std::function<void(const std::u16string&)>& status, std::vector<TTableRow>* table,
                         const TKnownMarks* given, const TFoundPoints* givenPoints, bool tableFrameOnly) {
    if (store.Zusun) store.SendMem(u"bz");
    // The new lines go to the host's writing layer.
    store.S_LGrp(store.CurLGrp);
    store.S_Lay(store.CurLay);
    store.S_Col(job.col, 1);
    store.S_Ltp(job.ltp, 1);
    store.S_Wid(job.wid);
    // A symbol's solids are drawn in the line colour; its points take it too.
    if (job.mark == TMark::Symbol) store.S_PCol(job.col, 1);
    // The labels take the host's current text kind (a kind outside 0..10
    // stands for it).
    if (job.number) store.S_Mjs(-1, 0, 0, 0, 0, 0);

    const TMarkForm form = MarkFormOf(store, job);
    status(u"線分データ参照中です");
    const TKnownMarks found = given ? TKnownMarks{} : KnownMarksOf(store, job);
    const TKnownMarks& known = given ? *given : found;
    const bool take = given && givenPoints;
    TFoundPoints searched = take ? TFoundPoints{} : FindJobPoints(store, job, known, status);
    // Points found without their directions get them for marks that follow.
    if (take && job.follow && !givenPoints->directed) {
        searched = *givenPoints;
        AddDirections(store, job.curves, known, searched);
    }
    const TFoundPoints& points = take && !searched.directed ? *givenPoints : searched;
    TJobCounts counts = points.counts;
    pnt.clear();
    pnn = 0;
    if (!job.number) {
        for (size_t k = 0; k < points.points.size(); ++k)
            PutMark(store, FormAt(form, points, k, job.follow), points.points[k].x, points.points[k].y);
        return counts;
    }
    // New marks follow the largest number among the labels kept.
    const int32_t largest = LargestKnownLabel(store, form, known.points, job.prefix, known.tableTexts,
                                              known.angles.empty() ? nullptr : &known.angles);
    counts.firstNo = largest >= job.firstNo ? largest + 1 : job.firstNo;
    std::vector<TTableRow> drawn;
    std::vector<TTableRow>* rows = job.drawTable ? (table ? table : &drawn) : table;
    const size_t before = rows ? rows->size() : 0;
    PutNumbered(store, job, form, points, counts.firstNo, rows);
    if (job.drawTable && rows->size() > before) {
        const double scale = JobSize(store, 1.0, 0);
        // Only this run's rows, when the caller's table held others.
        const TTextTableLayout l =
            before == 0 ? BufferPointTable(store, job.prefix, *rows, scale, tableFrameOnly)
                        : BufferPointTable(store, job.prefix,
                                           {rows->begin() + static_cast<std::ptrdiff_t>(before), rows->end()}, scale,
                                           tableFrameOnly);
        counts.tableBox = {l.blocks.front().x0, l.blocks.front().y0, l.blocks.back().x1, l.blocks.front().y1};
        counts.tableRows = static_cast<int32_t>(rows->size() - before);
    }
    return counts;
}
