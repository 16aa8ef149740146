// An independent reference for figures placed through a map: the formula
// of a placed symbol point, P + R(angle)·(S·q - c), and the points of arc
// and circular-solid records computed from their fields here, not through
// the library's curve code.
#pragma once

#include <algorithm>
#include <cmath>

namespace refmap {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

struct Pt {
    double x = 0, y = 0;
};

inline double Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A symbol point q (relative to its box centre) placed at P: scaled per
// axis, the reference position c of the scaled box taken off, turned.
struct Placement {
    double sx = 1, sy = 1, an = 0;  // factors, degrees
    Pt p, c;

    Pt Apply(Pt q) const {
        const double x = sx * q.x - c.x, y = sy * q.y - c.y;
        const double co = std::cos(an * kDeg), si = std::sin(an * kDeg);
        return {p.x + co * x - si * y, p.y + si * x + co * y};
    }
    // The symbol point that lands on `w` (factors not zero).
    Pt Back(Pt w) const {
        const double co = std::cos(an * kDeg), si = std::sin(an * kDeg);
        const double x = w.x - p.x, y = w.y - p.y;
        return {(co * x + si * y + c.x) / sx, (-si * x + co * y + c.y) / sy};
    }
    bool Mirrors() const { return (sx < 0) != (sy < 0); }
};

// An arc record "cx cy r sa ea he ka" (degrees): the point at parameter t
// is the centre plus the turn by ka of (r cos t, r·he sin t); t runs from
// sa counter-clockwise over the sweep ea - sa (plus 360 when not positive,
// at most 360).
struct Curve {
    double cx = 0, cy = 0, r = 0, sa = 0, ea = 360, he = 1, ka = 0;

    double Sweep() const {
        double s = ea - sa;
        if (!(s > 0)) s += 360.0;
        return std::min(s, 360.0);
    }
    bool Whole() const { return Sweep() >= 360.0; }
    Pt At(double tDeg) const {
        const double lx = r * std::cos(tDeg * kDeg), ly = r * he * std::sin(tDeg * kDeg);
        const double co = std::cos(ka * kDeg), si = std::sin(ka * kDeg);
        return {cx + co * lx - si * ly, cy + si * lx + co * ly};
    }
    Pt Start() const { return At(sa); }
    Pt End() const { return At(sa + Sweep()); }

    // How far `q` lies from the curve: the parameter of q's direction in the
    // frame where the ellipse is the unit circle gives the curve point
    // compared; outside the swept part (by more than `slack` degrees) the
    // nearer end is.
    double Miss(Pt q, double slackDeg = 1e-7) const {
        const double co = std::cos(ka * kDeg), si = std::sin(ka * kDeg);
        const double dx = q.x - cx, dy = q.y - cy;
        const double u = (co * dx + si * dy) / r, v = (-si * dx + co * dy) / (r * he);
        const double t = std::atan2(v, u) / kDeg;
        double along = std::fmod(t - sa, 360.0);
        if (along < 0) along += 360.0;
        if (Whole() || along <= Sweep() + slackDeg || along >= 360.0 - slackDeg) return Dist(At(t), q);
        return std::min(Dist(Start(), q), Dist(End(), q));
    }
};

}  // namespace refmap
