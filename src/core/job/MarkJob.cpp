#include "job/MarkJob.h"

#include <algorithm>

#include "crossings/CrossingSearch.h"
#include "crossings/PointIndex.h"
#include "helpers/LargeBlock.h"
#include "marks/KnownMarks.h"
#include "marks/MarkPointCells.h"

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

// The list of drawn points: a point is taken once, whatever finds it again.
class TDrawnPoints {
public:
    TDrawnPoints(std::vector<T1pField>& pnt, int32_t& pnn) : pnt_(pnt), pnn_(pnn) { Clear(); }

    // Whether (x, y) is new; a new point is listed.
    bool Take(double x, double y) {
        if (index_.Contains(pnt_, x, y)) return false;
        ++pnn_;
        if (pnn_ % 100 == 1) ResizeAdvised(pnt_, static_cast<size_t>(pnn_) + 99);
        pnt_[pnn_ - 1] = T1pField{x, y, 0};
        index_.Add(pnt_, pnn_ - 1);
        return true;
    }

    void Clear() {
        pnt_.clear();
        pnn_ = 0;
        index_.Clear();
    }

private:
    std::vector<T1pField>& pnt_;
    int32_t& pnn_;
    TPointIndex index_;  // beside pnt: finds a drawn point without scanning the list
};

// The figures without those of the recognised marks: copies of the rest,
// in their order, when there are any (the pairs and ends of the others come
// in the same order; only the progress counts fewer segments).
class TFiguresTakingPart {
public:
    TFiguresTakingPart(const TJGdata& store, const TKnownMarks& known) : figures_(JobFiguresOf(store)) {
        Keep(known.lines, figures_.lines, figures_.lineN, lines_);
        Keep(known.circles, figures_.circles, figures_.circleN, circles_);
        Keep(known.arcs, figures_.arcs, figures_.arcN, arcs_);
    }
    const TJobFigures& Figures() const { return figures_; }

private:
    template <class T>
    static void Keep(const std::vector<bool>& marks, const T*& array, int32_t& n, std::vector<T>& copy) {
        if (std::find(marks.begin(), marks.end(), true) == marks.end()) return;
        for (int32_t k = 0; k < n; ++k)
            if (static_cast<size_t>(k) >= marks.size() || !marks[static_cast<size_t>(k)]) copy.push_back(array[k]);
        array = copy.data();
        n = static_cast<int32_t>(copy.size());
    }

    TJobFigures figures_;
    std::vector<TJwwEntLine> lines_;
    std::vector<TJwwEntCircle> circles_;
    std::vector<TJwwEntArc> arcs_;
};

// Numbered marks: every point first, then the marks in reading order, each
// followed by its label.
void PutNumbered(TJGdata& store, const TMarkJob& job, const TMarkForm& form, const std::vector<T1pField>& pnt,
                 int32_t n, int32_t first, std::vector<TTableRow>* table) {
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
        PutMarkForLabel(store, form, p.x, p.y, lx, ly);
        store.S_Text(0, lx, ly, 1, 0, LabelText(job.prefix, no));
        if (table) table->push_back({no, p.x * real, p.y * real});
        ++no;
    }
}

}  // namespace

bool SameKnownMarks(const TKnownMarks& a, const TKnownMarks& b) {
    return a.lines == b.lines && a.circles == b.circles && a.arcs == b.arcs &&
           std::equal(a.points.begin(), a.points.end(), b.points.begin(), b.points.end(),
                      [](const T1pField& p, const T1pField& q) { return p.x == q.x && p.y == q.y; });
}

TFoundPoints FindJobPoints(const TJGdata& store, const TMarkJob& job, const TKnownMarks& known,
                           const std::function<void(const std::u16string&)>& status) {
    TFoundPoints found;
    std::vector<T1pField> pnt;
    int32_t pnn = 0;
    TDrawnPoints drawn(pnt, pnn);
    // A point found again near a recognised mark's (within the digits of a
    // figure read back from the file) is drawn.
    const TMarkPointSet knownPoints(known.points);
    const TFiguresTakingPart taking(store, known);
    const TJobFigures& figures = taking.Figures();
    TJobCounts& counts = found.counts;
    counts.known = static_cast<int32_t>(known.points.size());
    for (int32_t i = 0; i < figures.lineN; ++i) counts.segments += TakesPart(figures.lines[i]) ? 1 : 0;
    if (job.curves) counts.curves = static_cast<int32_t>(TakingCurves(figures).size());
    auto put = [&](double px, double py) {
        if (knownPoints.Contains(px, py) || !drawn.Take(px, py)) return;
        ++counts.marks;
    };
    SearchJobPoints(
        figures, job.points, job.curves, status,
        [&](double px, double py) {
            ++counts.crossings;
            put(px, py);
        },
        [&](double px, double py) {
            ++counts.ends;
            put(px, py);
        });
    found.points.reserve(static_cast<size_t>(pnn));
    AdviseCapacity(found.points);
    found.points.assign(pnt.begin(), pnt.begin() + pnn);
    drawn.Clear();
    return found;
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
    const TKnownMarks found = given ? TKnownMarks{} : FindKnownMarks(store, form);
    const TKnownMarks& known = given ? *given : found;
    const TFoundPoints searched = given && givenPoints ? TFoundPoints{} : FindJobPoints(store, job, known, status);
    const TFoundPoints& points = given && givenPoints ? *givenPoints : searched;
    TJobCounts counts = points.counts;
    pnt.clear();
    pnn = 0;
    if (!job.number) {
        for (const T1pField& p : points.points) PutMark(store, form, p.x, p.y);
        return counts;
    }
    // New marks follow the largest number among the labels kept.
    const int32_t largest = LargestKnownLabel(store, form, known.points, job.prefix, known.tableTexts);
    counts.firstNo = largest >= job.firstNo ? largest + 1 : job.firstNo;
    std::vector<TTableRow> drawn;
    std::vector<TTableRow>* rows = job.drawTable ? (table ? table : &drawn) : table;
    const size_t before = rows ? rows->size() : 0;
    PutNumbered(store, job, form, points.points, static_cast<int32_t>(points.points.size()), counts.firstNo, rows);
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
