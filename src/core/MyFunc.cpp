// PROVISIONAL: quick versions so that the tree links; to be replaced by the
// exact implementations (number formats, geometry tolerances, codecs).
#include "MyFunc.h"

#include <cmath>

int LineCross(double, double, double, double, double, double, double, double, double&, double&) {
    return 0;
}
void RotatePoint(double px, double py, double, double, double, double& ox, double& oy) {
    ox = px;
    oy = py;
}
void RefOffset(int32_t, double x, double y, double, double, double, double& ox, double& oy) {
    ox = x;
    oy = y;
}
void RefCorner(int32_t, int32_t, double x, double y, double, double, double, double& ox, double& oy) {
    ox = x;
    oy = y;
}
bool SamePoint(double x1, double y1, double x2, double y2) {
    return std::fabs(x2 - x1) <= 1e-10 && std::fabs(y2 - y1) <= 1e-10;
}
double PointDist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

