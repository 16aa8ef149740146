// Circles, ellipses and their arcs through a map: the image ellipse from
// the map's linear part applied to the curve's own axes.
#include "exchange/FigureMapCurves.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

// cos and sin of an angle in degrees; 0 gives 1 and 0 exactly.
void CosSin(double deg, double& c, double& s) {
    if (deg == 0) {
        c = 1.0;
        s = 0.0;
        return;
    }
    c = std::cos(deg * kDeg);
    s = std::sin(deg * kDeg);
}

// An angle in degrees into [0, 360).
double Wrap360(double deg) {
    if (deg >= 0 && deg < 360) return deg;
    double w = std::fmod(deg, 360.0);
    if (w < 0) w += 360.0;
    return w < 360.0 ? w : 0.0;
}

}  // namespace

TMapParts::TMapParts(const TFigureMap& map) : sx(map.sx), sy(map.sy), an(map.an), dx(map.dx), dy(map.dy) {
    CosSin(map.an, c, s);
}

void MapPoint(const TFigureMap& map, double& x, double& y) { TMapParts(map).Apply(x, y); }

bool FactorsOfOneSize(const TMapParts& map) { return std::fabs(map.sx) == std::fabs(map.sy); }

bool CurveIsWhole(double sa, double ea) {
    double sweep = ea - sa;
    if (!(sweep > 0)) sweep += 360.0;
    return sweep >= 360.0;
}

TMappedCurve MapCurve(const TMapParts& map, double cx, double cy, double r, double he,
                      double ka, double sa, double ea) {
    TMappedCurve out;
    out.cx = cx;
    out.cy = cy;
    map.Apply(out.cx, out.cy);
    out.sa = sa;
    out.ea = ea;
    if (map.sx == map.sy) {
        // A similarity: the same shape, turned (half a turn more for a
        // negative factor).
        out.r = r * std::fabs(map.sx);
        out.he = he;
        out.ka = ka + map.an + (map.sx < 0 ? 180.0 : 0.0);
        return out;
    }
    // The columns of A = R(an)·diag(sx, sy)·R(ka)·diag(r, r·he): the image
    // of the curve is centre + A·(cos t, sin t).
    const double c = map.c, s = map.s;
    double ck, sk;
    CosSin(ka, ck, sk);
    const double ux = map.sx * r * ck, uy = map.sy * r * sk;               // diag(sx, sy)·R(ka)·(r, 0)
    const double vx = -map.sx * r * he * sk, vy = map.sy * r * he * ck;    // ... ·(0, r·he)
    const double ax = c * ux - s * uy, ay = s * ux + c * uy;
    const double bx = c * vx - s * vy, by = s * vx + c * vy;
    // |A·(cos t, sin t)| is largest at t0, the larger axis of A^T A.
    const double p = ax * ax + ay * ay, q = ax * bx + ay * by, w = bx * bx + by * by;
    const double t0 = 0.5 * std::atan2(2.0 * q, p - w);
    const double c0 = std::cos(t0), s0 = std::sin(t0);
    const double m1x = ax * c0 + bx * s0, m1y = ay * c0 + by * s0;    // A·u(t0)
    const double m2x = -ax * s0 + bx * c0, m2y = -ay * s0 + by * c0;  // A·u(t0 + 90°)
    const double r1 = std::hypot(m1x, m1y), r2 = std::hypot(m2x, m2y);
    out.r = r1;
    out.he = r1 > 0 ? r2 / r1 : 0.0;
    out.ka = std::atan2(m1y, m1x) / kDeg;
    // The image point of t is centre + R(ka')·(r1 cos(t - t0), ±r2 sin(t - t0)):
    // the parameter moves by -t0, and a mirror turns it round.
    const bool mirror = m1x * m2y - m1y * m2x < 0;
    if (CurveIsWhole(sa, ea)) return out;
    const double t0d = t0 / kDeg;
    if (mirror) {
        out.sa = Wrap360(t0d - ea);
        out.ea = Wrap360(t0d - sa);
    } else {
        out.sa = Wrap360(sa - t0d);
        out.ea = Wrap360(ea - t0d);
    }
    return out;
}

double CurveRadiusFactor(const TMapParts& map, double r, const TMappedCurve& image) {
    if (map.sx == map.sy) return std::fabs(map.sx);
    return r != 0 ? image.r / r : 0.0;
}
