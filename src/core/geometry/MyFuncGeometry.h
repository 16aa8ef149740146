// Plane geometry of the tool: segment crossing, rotation, the reference
// positions of a rectangle, and point tolerance.
#pragma once

#include <cstdint>

// 0 parallel (px, py untouched); 1 crossing on both segments within 1e-8;
// 2 crossing outside a segment. The zero test is asymmetric: +1e-8 is not
// zero, -1e-8 is.
int LineCross(double ax1, double ay1, double ax2, double ay2,
              double bx1, double by1, double bx2, double by2,
              double& px, double& py);
// Turns (px, py) about (cx, cy) by `angle` degrees counter-clockwise.
void RotatePoint(double px, double py, double cx, double cy, double angle,
                 double& ox, double& oy);
// Bottom left corner of the w x h rectangle whose position kt lies on (x, y).
void RefOffset(int32_t kt, double x, double y, double w, double h, double angle,
               double& ox, double& oy);
// Position c of that rectangle; c == kt gives (x, y) bit for bit.
void RefCorner(int32_t kt, int32_t c, double x, double y, double w, double h,
               double angle, double& ox, double& oy);
// |dx| <= 1e-10 and |dy| <= 1e-10, held with a 64-bit mantissa.
bool SamePoint(double x1, double y1, double x2, double y2);
double PointDist(double x1, double y1, double x2, double y2);
