#include "job/JobPoints.h"

#include "crossings/CrossingSearch.h"
#include "crossings/CurveSearch.h"
#include "helpers/MyFunc.h"
#include "job/RepaintThrottle.h"

void SearchJobPoints(const TJobFigures& f, TPoints points, bool curves,
                     const std::function<void(const std::u16string&)>& status,
                     const std::function<void(double px, double py)>& crossing,
                     const std::function<void(double px, double py)>& end) {
    if (points != TPoints::Ends) {
        // One text per segment, but no more repaints than the screen shows;
        // the last one always.
        const int32_t n = f.lineN;
        const std::u16string total = IToStr(n);
        TRepaintThrottle throttle;
        SearchCrossings(
            f.lines, n,
            [&](int32_t i) {
                if (i + 2 == n || throttle.Due())
                    status(u"線分データ交点計算中(" + IToStr(i + 1) + u"／" + total + u")");
            },
            crossing);
        if (curves) SearchCurveCrossings(f, crossing);
    }
    // The end points, one quick pass, add no text of their own.
    if (points != TPoints::Crossings) {
        SearchEndPoints(f.lines, f.lineN, end);
        if (curves) SearchArcEnds(f, end);
    }
}
