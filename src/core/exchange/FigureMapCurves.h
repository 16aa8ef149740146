// Internal to the figure map: the image of a circle, ellipse or one of
// their arcs under a map of the plane, as the fields of an arc record.
#pragma once

#include "exchange/FigureMap.h"

// The map with its turn's cosine and sine worked out once, for the many
// points of one placement; Apply gives MapPoint's result bit for bit.
struct TMapParts {
    double sx, sy, an, c, s, dx, dy;
    explicit TMapParts(const TFigureMap& map);
    void Apply(double& x, double& y) const {
        const double px = sx * x, py = sy * y;
        x = dx + (c * px - s * py);
        y = dy + (s * px + c * py);
    }
    // The direction (x, y) turned by the map's angle only.
    void Turn(double& x, double& y) const {
        const double px = x, py = y;
        x = c * px - s * py;
        y = s * px + c * py;
    }
};

// The fields "cx cy r sa ea he ka" of a record, degrees.
struct TMappedCurve {
    double cx = 0, cy = 0, r = 0, sa = 0, ea = 0, he = 1, ka = 0;
};

// Whether the record's sweep (ea - sa, plus 360 when not positive) is 360
// degrees or more: a whole ellipse, without ends.
bool CurveIsWhole(double sa, double ea);

// The image of the curve through (cx, cy) + R(ka)·(r cos t, r·he sin t), t
// from sa over its sweep. A factor pair of one value (the map is a
// similarity) keeps he, sa and ea and adds the turn to ka; otherwise the
// image ellipse's axes come from the linear part: r the larger semi-axis,
// 0 <= he <= 1, ka the larger axis's direction, and the angles shifted (a
// mirror also reverses them: the image of the end becomes the start). A
// whole curve keeps its angles. The result may be degenerate or not
// finite: the caller's figure command or test decides.
TMappedCurve MapCurve(const TMapParts& map, double cx, double cy, double r, double he, double ka,
                      double sa, double ea);

// The factor by which the map lengthens the curve's radius (its image's r
// over its r): what an inner radius of the same shape is multiplied by.
double CurveRadiusFactor(const TMapParts& map, double r, const TMappedCurve& image);

// |sx| == |sy|: a circle's image is a circle.
bool FactorsOfOneSize(const TMapParts& map);
