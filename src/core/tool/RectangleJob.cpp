#include "tool/RectangleJob.h"

#include <algorithm>

#include "crossings/CrossingSearch.h"
#include "crossings/PointIndex.h"
#include "helpers/LargeBlock.h"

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

TMarkForm MarkFormOf(const TJGdata& store, const TRectangleJob& job) {
    return {JobSize(store, job.sx, job.un1), JobSize(store, job.sy, job.un2), job.an, job.kt, job.mark};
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

// Numbered marks: every point first, then the marks in reading order, each
// followed by its label.
void PutNumbered(TJGdata& store, const TRectangleJob& job, const TMarkForm& form, const std::vector<T1pField>& pnt,
                 int32_t from, int32_t n, std::vector<TTableRow>* table) {
    const double band = std::max(form.h / 2, 1e-10);
    const std::vector<int32_t> order = ReadingOrder(pnt.data() + from, n, band, job.order);
    const double real = RealSizeFactor(store);
    if (table) table->reserve(table->size() + order.size());
    int32_t no = job.firstNo;
    for (const int32_t k : order) {
        const T1pField& p = pnt[static_cast<size_t>(from + k)];
        double lx, ly;
        PutMarkForLabel(store, form, p.x, p.y, lx, ly);
        store.S_Text(0, lx, ly, 1, 0, LabelText(job.prefix, no));
        if (table) table->push_back({no, p.x * real, p.y * real});
        ++no;
    }
}

}  // namespace

TJobCounts BufferRectangles(TJGdata& store, const TRectangleJob& job, std::vector<T1pField>& pnt, int32_t& pnn,
                         const std::function<void(const std::u16string&)>& status, std::vector<TTableRow>* table) {
    if (store.Zusun) store.SendMem(u"bz");
    // The new lines go to the host's writing layer.
    store.S_LGrp(store.CurLGrp);
    store.S_Lay(store.CurLay);
    store.S_Col(job.col, 1);
    store.S_Ltp(job.ltp, 1);
    store.S_Wid(job.wid);
    // The labels take the host's current text kind (a kind outside 0..10
    // stands for it).
    if (job.number) store.S_Mjs(-1, 0, 0, 0, 0, 0);

    const TMarkForm form = MarkFormOf(store, job);
    TDrawnPoints drawn(pnt, pnn);
    status(u"線分データ参照中です");
    const TJobFigures figures = JobFiguresOf(store);
    TJobCounts counts;
    for (int32_t i = 0; i < figures.lineN; ++i) counts.segments += TakesPart(figures.lines[i]) ? 1 : 0;
    if (job.curves) counts.curves = CurvesTakingPart(store);
    auto put = [&](double px, double py) {
        if (!drawn.Take(px, py)) return;
        ++counts.rectangles;
        if (!job.number) PutMark(store, form, px, py);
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
    if (job.number) {
        counts.firstNo = job.firstNo;
        PutNumbered(store, job, form, pnt, 0, pnn, table);
    }
    drawn.Clear();
    return counts;
}
