/*
 * Turns the stored figures of one kind into shapes and passes them to a callback one at a time.
 * SvgShapesOf picks the array for the kind and drives a ShapeMaker, which holds the single shape
 * being built. Each shape goes through the same order: Begin resets it and sets the colour, points
 * are added and their rings ended, and End hands it on. Anything set before Begin is lost, and
 * nothing is drawn without End.
 */
#include "preview/SvgShapes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "geometry/EllipseArc.h"

namespace {
constexpr double kDeg = 3.14159265358979323846 / 180.0;

std::string Hex(int32_t disp) {
    const char* digits = "0123456789abcdef";
    std::string s = "#";
    for (int byte = 0; byte < 3; ++byte) {  // red is the low byte
        // Bits above the third byte are ignored: 0x336699 gives "#996633".
        int v = (disp >> (8 * byte)) & 0xff;
        s += digits[v >> 4];
        s += digits[v & 15];
    }
    return s;
}

// Builds each figure's shape in one reused SvgShape and hands it on.
class ShapeMaker {
public:
    // Only references are kept, so the store, the colour and the callback must outlive the maker.
    ShapeMaker(const TJGdata& g, const std::string& colour, const std::function<void(const SvgShape&)>& draw)
        : g_(g), colour_(colour), draw_(draw) {}

    // Starts the next shape.
    SvgShape& Begin(SvgShape::Kind kind, bool closed, int32_t code, int32_t solid = -1) {
        s_.kind = kind;
        s_.closed = closed;
        // Everything the last figure left must go, since most kinds set no text, size or angle of
        // their own. Clearing the vectors rather than replacing them lets their memory serve the
        // next figure.
        s_.points.clear();
        s_.ringEnds.clear();
        s_.text.clear();
        s_.size = s_.angle = 0.0;
        s_.base = 0;
        // The layer's colour wins over all. Otherwise a solid with colour code 10 uses its own
        // value, and the rest look their code up; the default of -1 sends figures without such a
        // value to the lookup.
        if (!colour_.empty())
            s_.colour = colour_;
        else
            s_.colour = Hex(code == 10 && solid >= 0 ? solid : g_.GetColorDisp(code));
        return s_;
    }

    void Ring(std::initializer_list<SvgPt> pts) {
        s_.points.insert(s_.points.end(), pts);
        // Ends are one past the ring's last point: two rings of four points give 4 and 8.
        s_.ringEnds.push_back(s_.points.size());
    }

    // Points of an ellipse arc: radius r, flatness he, tilt ka, from sa over
    // `sweep` degrees (a negative sweep runs back), added to the ring begun.
    void EllipsePoints(double cx, double cy, double r, double he, double ka, double sa, double sweep) {
        // Pieces of about 3 degrees: 90 degrees give 31, a whole turn 121. The lower limit keeps a
        // very short arc from becoming a single chord.
        const int steps = std::clamp(static_cast<int>(std::fabs(sweep) / 3.0) + 1, 2, 240);
        const double c = std::cos(ka * kDeg), s = std::sin(ka * kDeg);
        // Both ends are included, so n pieces add n + 1 points. The ring is left open for the
        // caller to end, which lets Disc join two arcs in one ring.
        for (int k = 0; k <= steps; ++k) {
            const double t = (sa + sweep * k / steps) * kDeg;
            const double lx = r * std::cos(t), ly = r * he * std::sin(t);
            s_.points.push_back({cx + c * lx - s * ly, cy + s * lx + c * ly});
        }
    }

    void EllipseRing(double cx, double cy, double r, double he, double ka, double sa, double sweep) {
        EllipsePoints(cx, cy, r, he, ka, sa, sweep);
        s_.ringEnds.push_back(s_.points.size());
    }

    // Hands the shape on unless it cannot be drawn.
    void End() {
        // One coordinate that is infinite or not a number drops this shape alone; the next Begin
        // starts afresh.
        for (const SvgPt& p : s_.points)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        if (!std::isfinite(s_.size) || !std::isfinite(s_.angle)) return;
        draw_(s_);
    }

    void Line(const TJwwEntLine& l) {
        Begin(SvgShape::Stroke, false, l.att.Col);
        Ring({{l.x1, l.y1}, {l.x2, l.y2}});
        End();
    }

    void TextOf(const TJwwEntText& t) {
        Begin(SvgShape::Text, false, t.att.Col);
        Ring({{t.x1, t.y1}});
        s_.text = t.st;
        // The height is multiplied by the layer group's scale unless Zusun is set: height 3 in a
        // group of scale 50 gives 150. The group is tested against 0..15 before it indexes the
        // scales; outside that range the height stays as stored.
        s_.size = (g_.Zusun || t.att.LGrp < 0 || t.att.LGrp > 15)
                      ? t.mh
                      : t.mh * g_.LGrpScale[static_cast<size_t>(t.att.LGrp)];
        // x2, y2 are used as a direction, not as an end point: (0, 1) gives 90 degrees.
        s_.angle = std::atan2(t.y2, t.x2) / kDeg;
        s_.base = (t.cc >= 0 && t.cc <= 8) ? t.cc : 0;
        End();
    }

    void Dot(const TJwwEntAttr& att, double x, double y) {
        Begin(SvgShape::Dot, false, att.Col);
        Ring({{x, y}});
        End();
    }

    // A circular solid over the part it spans from sa: whole, a sector
    // (through the centre) or, with an inner radius, a ring or a part of one
    // (out along the outer edge, back along the inner).
    template <class Solid>
    void Disc(const Solid& e, double inner) {
        Begin(SvgShape::Fill, true, e.att.Col, e.Color);
        // The sweep is brought to a positive value first. One that is then still not between 0 and
        // 360, or is not a number, is drawn as a whole turn, for which the start angle does not
        // matter.
        double sweep = SolidEndAngle(e.sa, e.da) - e.sa;
        if (!(sweep > 0)) sweep += 360.0;
        if (!(sweep > 0 && sweep < 360.0)) {
            EllipseRing(e.cx, e.cy, e.cr, e.he, e.ka, 0.0, 360.0);
            // The edges of a whole ring do not touch, so each is a ring of its own; a part of one
            // is a single ring.
            if (inner > 0) EllipseRing(e.cx, e.cy, inner, e.he, e.ka, 0.0, 360.0);
        } else {
            // With radii 10 and 5 from 0 over 90 degrees, the outline runs from (10, 0) to (0,
            // 10), goes on at (0, 5), runs back to (5, 0) and closes. The second arc needs the
            // negative sweep, or the outline would cross itself.
            EllipsePoints(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, sweep);
            if (inner > 0)
                EllipsePoints(e.cx, e.cy, inner, e.he, e.ka, e.sa + sweep, -sweep);
            else
                s_.points.push_back({e.cx, e.cy});
            s_.ringEnds.push_back(s_.points.size());
        }
        End();
    }

private:
    const TJGdata& g_;
    const std::string& colour_;
    const std::function<void(const SvgShape&)>& draw_;
    SvgShape s_;
};
}  // namespace

int32_t SvgFigureCount(const TJGdata& g, int kind) {
    // The order must match the cases in SvgShapesOf, which uses these counts as the limits for its
    // arrays.
    const int32_t counts[kSvgFigureKinds] = {g.EntLineN, g.EntCircN, g.EntArcN,  g.EntTextN, g.EntPntN,
                                             g.EntMarkN, g.EntDimN,  g.EntBlkN,  g.EntSld2N, g.EntSld3N,
                                             g.EntSld4N, g.EntSldCN, g.EntSldEN, g.EntSldON, g.EntSldGN};
    // An unknown kind or a negative count gives 0, so the loop over the figures does not run.
    return kind >= 0 && kind < kSvgFigureKinds ? std::max(counts[kind], 0) : 0;
}

void SvgShapesOf(const TJGdata& g, int kind, const std::string& colour,
                 const std::function<void(const SvgShape&)>& draw) {
    ShapeMaker m(g, colour, draw);
    const int32_t n = SvgFigureCount(g, kind);
    for (int32_t i = 0; i < n; ++i) {
        switch (kind) {
            case 0: m.Line(g.EntLine[i]); break;
            case 1: {
                const auto& e = g.EntCirc[i];
                m.Begin(SvgShape::Stroke, true, e.att.Col);
                m.EllipseRing(e.cx, e.cy, e.cr, 1.0, 0.0, 0.0, 360.0);
                m.End();
                break;
            }
            case 2: {
                const auto& e = g.EntArc[i];
                double sweep = e.ea - e.sa;
                // An arc from 270 to 90 has -180, which becomes 180; equal angles draw the whole
                // ellipse.
                if (sweep <= 0) sweep += 360.0;
                m.Begin(SvgShape::Stroke, false, e.att.Col);
                m.EllipseRing(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, sweep);
                m.End();
                break;
            }
            case 3: m.TextOf(g.EntText[i]); break;
            case 4: m.Dot(g.EntPnt[i].att, g.EntPnt[i].px, g.EntPnt[i].py); break;
            case 5: m.Dot(g.EntMark[i].att, g.EntMark[i].px, g.EntMark[i].py); break;
            case 6:
                // Line and text are separate shapes, so a text that cannot be drawn does not take
                // the line with it.
                m.Line(g.EntDim[i].lin);
                m.TextOf(g.EntDim[i].txt);
                break;
            case 7: {
                const auto& e = g.EntBlk[i];
                m.Dot(e.att, e.px, e.py);
                // The name is set after Begin, which clears the text. The size stays 0, as the
                // insertion gives none here.
                m.Begin(SvgShape::Text, false, e.att.Col).text = e.nam;
                m.Ring({{e.px, e.py}});
                m.End();
                break;
            }
            case 8: {
                const auto& e = g.EntSld2[i];
                // Two corners enclose no area, so this solid is stroked, but it still passes its
                // own colour for code 10.
                m.Begin(SvgShape::Stroke, false, e.att.Col, e.Color);
                m.Ring({{e.x1, e.y1}, {e.x2, e.y2}});
                m.End();
                break;
            }
            case 9: {
                const auto& e = g.EntSld3[i];
                m.Begin(SvgShape::Fill, true, e.att.Col, e.Color);
                m.Ring({{e.x1, e.y1}, {e.x2, e.y2}, {e.x3, e.y3}});
                m.End();
                break;
            }
            case 10: {
                const auto& e = g.EntSld4[i];
                m.Begin(SvgShape::Fill, true, e.att.Col, e.Color);
                m.Ring({{e.x1, e.y1}, {e.x2, e.y2}, {e.x3, e.y3}, {e.x4, e.y4}});
                m.End();
                break;
            }
            // An inner radius of 0 makes Disc fill through to the centre; the last two kinds pass
            // their own, and one of 0 or less is treated the same way.
            case 11: m.Disc(g.EntSldC[i], 0.0); break;
            case 12: m.Disc(g.EntSldE[i], 0.0); break;
            case 13: m.Disc(g.EntSldO[i], g.EntSldO[i].ri); break;
            case 14: m.Disc(g.EntSldG[i], g.EntSldG[i].ri); break;
        }
    }
}
