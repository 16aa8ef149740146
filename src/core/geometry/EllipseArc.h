// Circles, ellipses and their arcs as the host's arc record reads them, the
// way the SVG picture draws them: degrees in the record; the point at
// parameter t is the centre plus the rotation by the tilt of
// (r cos t, r·he sin t); t runs counter-clockwise from the start over the
// sweep. A circle is the whole ellipse with he = 1 and no tilt.
#pragma once

constexpr double kTwoPi = 6.283185307179586476925286766559;

struct TEllipseArc {
    double cx = 0, cy = 0;
    double r = 1, he = 1;   // radius and flatness (a negative flatness mirrors)
    double c = 1, s = 0;    // cosine and sine of the tilt
    double sa = 0;          // start parameter, radians in [-pi, pi]; 0 for a whole one
    double sweep = kTwoPi;  // radians, in (0, 2 pi]
    bool whole = true;      // swept 360 degrees or more: no ends
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // box of the swept part
};

// The arc of a record "ci cx cy r sa ea he ka" (degrees; the sweep is
// ea - sa, plus 360 when not positive, at most 360). False, and the figure
// takes no part, when a value is not finite, the radius or the other
// semi-axis r·|he| is at most 1e-10 (negative radii included), the sweep is
// still not positive (ea more than 360 below sa), or the box overflows.
bool MakeEllipseArc(double cx, double cy, double r, double he, double saDeg, double eaDeg, double kaDeg,
                    TEllipseArc& out);

// A circular solid's record ("sc", "se", "so", "sg") carries its start
// angle `sa` and then `da`, the angle it spans from there (an arc record
// carries its end angle instead): the arc of its outline ends at sa + da,
// and its sweep is read as an arc's. Example: sa 30, da 90 spans 30 .. 120.
inline double SolidEndAngle(double sa, double da) { return sa + da; }

// The point at parameter t (radians).
void ArcPointAt(const TEllipseArc& e, double t, double& x, double& y);

// The larger semi-axis, r·max(1, |he|): no point of the curve moves faster
// than this per radian of t.
double ArcReach(const TEllipseArc& e);

// The largest absolute coordinate of the swept part's box.
double ArcSize(const TEllipseArc& e);

// Whether the parameter t lies on the swept part, or its point within `tol`
// (a length in the drawing) of either end; `pos` is its place from the start, in [0, sweep]
// (whole ellipses: in [0, 2 pi)).
bool ArcContains(const TEllipseArc& e, double t, double tol, double& pos);

// (dx, dy) from the centre into the frame where the ellipse is the unit
// circle; the parameter of a point of the curve is atan2(v, u) there.
void ToUnitFrame(const TEllipseArc& e, double dx, double dy, double& u, double& v);

// |M^T q| for the map M into the unit frame: a point at unit-frame q with
// |q|^2 - 1 = f lies about |f| / (2 |M^T q|) from the curve.
double UnitFrameGradient(const TEllipseArc& e, double u, double v);
