// The mark job's search with circles and arcs taking part, against
// testing every pair, on one drawing: 20,000 short random segments and
// 2,000 random circles, arcs and ellipse arcs over a 10,000 square.
//   timed_curves [runs] [plain runs]
// Times are medians over the runs (default 5; the plain search runs once,
// not at all with 0), wall clock and processor time of this process. The
// two searches must give the same points in the same order.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ProcessClock.h"
#include "ReferenceCrossings.h"
#include "XorShift.h"
#include "EveryCurvePair.h"
#include "crossings/CrossingSearch.h"
#include "crossings/CurveSearch.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"

namespace {

using Drawing = TDrawing;

Drawing Random(int segments, int curves) {
    // Segments and curves draw from one sequence, so changing the number of segments also changes
    // every curve.
    XorShift rng;
    auto next = [&rng](double range) { return rng.Next(range); };
    Drawing d;
    for (int k = 0; k < segments; ++k) {
        TJwwEntLine l;
        // The comma operator fixes the order of the draws, and x1 and y1 must be set before the
        // next line adds offsets of -10 up to 10 to them.
        l.x1 = next(10000), l.y1 = next(10000);
        l.x2 = l.x1 + next(20) - 10, l.y2 = l.y1 + next(20) - 10;
        d.lines.push_back(l);
    }
    for (int k = 0; k < curves; ++k) {
        const double cx = next(10000), cy = next(10000), r = 1 + next(9);
        // By k % 3: 0 gives a circle, 1 an arc with he = 1, 2 an ellipse arc with he from 0.3 to
        // below 1.8. For 2,000 curves that is 667 circles and 1,333 arcs.
        if (k % 3 == 0) {
            d.circles.push_back({{}, cx, cy, r});
        } else {
            TJwwEntArc a;
            // The two angles are drawn independently, so ea may be smaller than sa.
            a.cx = cx, a.cy = cy, a.cr = r, a.sa = next(360), a.ea = next(360);
            // The draw happens only for ellipse arcs, so they take seven numbers from the
            // sequence, other arcs six and circles three.
            a.he = k % 3 == 1 ? 1.0 : 0.3 + next(1.5);
            a.ka = next(180);
            d.arcs.push_back(a);
        }
    }
    return d;
}

using Trace = std::vector<std::pair<double, double>>;

// Segment crossings first, then those on curves. Plain must keep the same order, since Same
// compares position by position. Clearing keeps the capacity, so later rounds reuse the memory.
void Fast(const Drawing& d, Trace& t) {
    t.clear();
    auto put = [&t](double px, double py) { t.emplace_back(px, py); };
    SearchCrossings(d.lines.data(), static_cast<int32_t>(d.lines.size()), [](int32_t) {}, put);
    SearchCurveCrossings(d.Figures(), put);
}

void FastCurves(const Drawing& d, Trace& t) {
    t.clear();
    SearchCurveCrossings(d.Figures(), [&t](double px, double py) { t.emplace_back(px, py); });
}

void Plain(const Drawing& d, Trace& t) {
    t.clear();
    auto put = [&t](double px, double py) { t.emplace_back(px, py); };
    ReferenceCrossings(d.lines.data(), static_cast<int32_t>(d.lines.size()), put);
    EveryCurvePair(d.Figures(), put);
}

void PlainCurves(const Drawing& d, Trace& t) {
    t.clear();
    EveryCurvePair(d.Figures(), [&t](double px, double py) { t.emplace_back(px, py); });
}

bool Same(const Trace& a, const Trace& b) {
    // The size test comes first so that memcmp stays within both arrays. The comparison is bit for
    // bit, stricter than ==: 0.0 and -0.0 count as different.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0;
}

void Print(const char* what, const Times& t) {
    std::printf("  %-34s %9.1f ms wall %9.1f ms cpu\n", what, 1e3 * t.wall, 1e3 * t.cpu);
}

void Ratio(const char* what, const Times& plain, const Times& fast) {
    std::printf("  %-34s %9.0fx wall %9.0fx cpu\n", what, plain.wall / fast.wall, plain.cpu / fast.cpu);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, StrToI(FromUtf8(argv[1]))) : 5;
    // Unlike runs, this may be 0. The 20,000 segments alone form 199,990,000 pairs, so each plain
    // run is costly.
    const int plainRuns = argc > 2 ? std::max(0, StrToI(FromUtf8(argv[2]))) : 1;
    const Drawing d = Random(20000, 2000);
    std::printf("%zu segments, %zu circles, %zu arcs\n", d.lines.size(), d.circles.size(), d.arcs.size());
    Trace fast, fastCurves;
    const Times all = Measure(runs, [&] { Fast(d, fast); });
    // The curve part is timed by a separate search, not taken from inside the run above.
    const Times curves = Measure(runs, [&] { FastCurves(d, fastCurves); });
    std::printf("  points %zu, of them on curves %zu\n", fast.size(), fastCurves.size());
    Print("fast search, all pairs of figures", all);
    Print("  of it the curve search", curves);
    // Leaves before Measure would be asked for the median of no runs.
    if (plainRuns == 0) return 0;
    Trace plain, plainCurves;
    const Times plainAll = Measure(plainRuns, [&] { Plain(d, plain); });
    const Times plainOnly = Measure(plainRuns, [&] { PlainCurves(d, plainCurves); });
    // Checks the traces of the last rounds. On a difference the program ends with status 1 and
    // prints no speed-ups, as times of searches that disagree are not comparable.
    if (!Same(fast, plain) || !Same(fastCurves, plainCurves)) {
        std::printf("  MISMATCH: plain %zu points, %zu on curves\n", plain.size(), plainCurves.size());
        return 1;
    }
    Print("plain search (every pair)", plainAll);
    Print("  of it the curve pairs", plainOnly);
    Ratio("speed-up of the whole search", plainAll, all);
    Ratio("speed-up of the curve search", plainOnly, curves);
    return 0;
}
