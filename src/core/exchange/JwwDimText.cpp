#include "exchange/JwwDimText.h"

#include <cmath>

#include "geometry/MyFuncGeometry.h"
#include "helpers/MyFunc.h"

std::u16string DimLengthText(double lx1, double ly1, double lx2, double ly2) {
    const double step = 1e-10;
    const double d = PointDist(lx1, ly1, lx2, ly2);
    // d is never negative, so truncation after + 0.5 rounds half up.
    return FToStr(std::trunc(d / step + 0.5) * step);
}
