// The text of a dimension given without one: its measured length.
#pragma once

#include <string>

// PointDist of the two ends taken to the nearest multiple of 1e-10
// (Int(d / 1e-10 + 0.5) * 1e-10, 1e-10 with a 64-bit mantissa), by FToStr.
// DimLengthText(0, 0, 3, 4) == u"5".
std::u16string DimLengthText(double lx1, double ly1, double lx2, double ly2);
