// Circles and arcs in the mark job. With the first byte even, the rest
// is an exchange file run through the job with curves taking part (the
// second byte chooses the points); with it odd, the rest are raw doubles
// for one arc, another arc and a segment, given to the pair functions. No
// point may come out undefined, and no pair may give more points than two
// such figures can share.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzScratch.h"
#include "geometry/CurveCross.h"
#include "job/MarkJob.h"

namespace {

void Pairs(const uint8_t* data, size_t size) {
    double v[18] = {0, 0, 1, 0, 90, 1, 0, 1, 0, 2, 0, 360, 0.5, 30, -3, -1, 3, 1};
    std::memcpy(v, data, std::min(size, sizeof v));
    TEllipseArc a, b;
    const bool hasA = MakeEllipseArc(v[0], v[1], v[2], v[5], v[3], v[4], v[6], a);
    const bool hasB = MakeEllipseArc(v[7], v[8], v[9], v[12], v[10], v[11], v[13], b);
    TCurvePoint two[2], four[4];
    if (hasA && hasB) {
        const int n = ArcArcCross(a, b, four);
        if (n < 0 || n > 4) __builtin_trap();
        for (int k = 0; k < n; ++k)
            if (!std::isfinite(four[k].x) || !std::isfinite(four[k].y)) __builtin_trap();
    }
    if (hasA) {
        const int n = SegmentArcCross(v[14], v[15], v[16], v[17], a, two);
        if (n < 0 || n > 2) __builtin_trap();
        for (int k = 0; k < n; ++k)
            if (!std::isfinite(two[k].x) || !std::isfinite(two[k].y)) __builtin_trap();
    }
}

void Job(const uint8_t* data, size_t size) {
    const int points = size > 0 ? data[0] % 3 : 0;
    if (size > 0) ++data, --size;
    TJGdata g;
    g.OpenTempFile(FuzzScratchFile(u"JWC_TEMP.TXT", data, size));
    TMarkJob job;
    job.sx = job.sy = 1;
    job.points = static_cast<TPoints>(points);
    job.curves = true;
    std::vector<T1pField> pnt;
    int32_t pnn = 0;
    const TJobCounts c = BufferMarks(g, job, pnt, pnn, [](const std::u16string&) {});
    if (c.marks > c.crossings + c.ends || c.curves > g.EntCircN + g.EntArcN || pnn != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    if (data[0] & 1) Pairs(data + 1, size - 1);
    else Job(data + 1, size - 1);
    return 0;
}
