#include "tool/RectangleJob.h"

#include "crossings/CrossingSearch.h"
#include "crossings/CurveSearch.h"
#include "crossings/PointIndex.h"
#include "geometry/MyFuncGeometry.h"
#include "helpers/LargeBlock.h"
#include "tool/RepaintThrottle.h"

double JobSize(const TJGdata& store, double size, int32_t unit) {
    const int32_t g = store.CurLGrp;
    const double s = (g >= 0 && g < static_cast<int32_t>(store.LGrpScale.size())) ? store.LGrpScale[g] : 1.0;
    if (store.Zusun) return unit == 1 ? size / s : size;
    return unit == 0 ? size * s : size;
}

int32_t CurvesTakingPart(const TJGdata& store) {
    return static_cast<int32_t>(TakingCurves(JobFiguresOf(store)).size());
}

namespace {

// The drawn points and the commands of one rectangle each.
class TRectangles {
public:
    TRectangles(TJGdata& store, const TRectangleJob& job, std::vector<T1pField>& pnt, int32_t& pnn)
        : store_(store), job_(job), w_(JobSize(store, job.sx, job.un1)), h_(JobSize(store, job.sy, job.un2)),
          pnt_(pnt), pnn_(pnn) {
        Clear();
    }

    void Put(double x, double y) {
        if (index_.Contains(pnt_, x, y)) return;
        ++pnn_;
        if (pnn_ % 100 == 1) ResizeAdvised(pnt_, static_cast<size_t>(pnn_) + 99);
        pnt_[pnn_ - 1] = T1pField{x, y, 0};
        index_.Add(pnt_, pnn_ - 1);
        ++count_;

        if (job_.mark == TMark::Circle) PutCircle(x, y);
        else PutRectangle(x, y);
    }

    void Clear() {
        pnt_.clear();
        pnn_ = 0;
        index_.Clear();
    }

    int32_t Count() const { return count_; }

private:
    void PutRectangle(double x, double y) {
        double x0, y0, x2, y2, x8, y8, x6, y6;
        RefCorner(job_.kt, 0, x, y, w_, h_, job_.an, x0, y0);
        RefCorner(job_.kt, 2, x, y, w_, h_, job_.an, x2, y2);
        RefCorner(job_.kt, 8, x, y, w_, h_, job_.an, x8, y8);
        RefCorner(job_.kt, 6, x, y, w_, h_, job_.an, x6, y6);
        store_.S_Line(x0, y0, x2, y2);
        store_.S_Line(x2, y2, x8, y8);
        store_.S_Line(x8, y8, x6, y6);
        store_.S_Line(x6, y6, x0, y0);
    }

    // The centre is the rectangle's position 4, placed as its corners are
    // (the mean of the corners differs in the last digits).
    void PutCircle(double x, double y) {
        double cx, cy;
        RefCorner(job_.kt, 4, x, y, w_, h_, job_.an, cx, cy);
        if (w_ == h_) store_.S_Circle(cx, cy, w_ / 2);
        else store_.S_Arc(cx, cy, w_ / 2, 0, 360, h_ / w_, job_.an);
    }

    TJGdata& store_;
    const TRectangleJob& job_;
    const double w_, h_;  // in the unit of the coordinates
    std::vector<T1pField>& pnt_;
    int32_t& pnn_;
    TPointIndex index_;  // beside pnt: finds a drawn point without scanning the list
    int32_t count_ = 0;
};

}  // namespace

TJobCounts BufferRectangles(TJGdata& store, const TRectangleJob& job, std::vector<T1pField>& pnt, int32_t& pnn,
                         const std::function<void(const std::u16string&)>& status) {
    if (store.Zusun) store.SendMem(u"bz");
    // The new lines go to the host's writing layer.
    store.S_LGrp(store.CurLGrp);
    store.S_Lay(store.CurLay);
    store.S_Col(job.col, 1);
    store.S_Ltp(job.ltp, 1);
    store.S_Wid(job.wid);

    TRectangles rects(store, job, pnt, pnn);
    status(u"線分データ参照中です");
    // One text per segment, but no more repaints than the screen shows; the
    // last one always.
    const int32_t n = store.EntLineN;
    const std::u16string total = IToStr(n);
    TRepaintThrottle throttle;
    TJobCounts counts;
    for (int32_t i = 0; i < n; ++i) counts.segments += TakesPart(store.EntLine[static_cast<size_t>(i)]) ? 1 : 0;
    const TJobFigures figures = JobFiguresOf(store);
    if (job.curves) counts.curves = CurvesTakingPart(store);
    auto crossing = [&](double px, double py) {
        ++counts.crossings;
        rects.Put(px, py);
    };
    auto end = [&](double px, double py) {
        ++counts.ends;
        rects.Put(px, py);
    };
    if (job.points != TPoints::Ends) {
        SearchCrossings(
            store.EntLine.data(), n,
            [&](int32_t i) {
                if (i + 2 == n || throttle.Due())
                    status(u"線分データ交点計算中(" + IToStr(i + 1) + u"／" + total + u")");
            },
            crossing);
        if (job.curves) SearchCurveCrossings(figures, crossing);
    }
    // Through the same list of drawn points: an end point on a crossing
    // already drawn gets no second rectangle.
    if (job.points != TPoints::Crossings) {
        SearchEndPoints(store.EntLine.data(), n, end);
        if (job.curves) SearchArcEnds(figures, end);
    }
    rects.Clear();
    counts.rectangles = rects.Count();
    return counts;
}
