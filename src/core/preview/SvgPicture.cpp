#include "preview/SvgPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "helpers/MyFunc.h"
#include "text/TextCodec.h"

const char* const kSvgNewFigures = "#e00000";

namespace {
constexpr double kDeg = 3.14159265358979323846 / 180.0;

struct Pt {
    double x, y;
};

struct Shape {
    enum Kind { Stroke, Fill, Dot, Text } kind = Stroke;
    std::vector<std::vector<Pt>> rings;  // Dot and Text: one ring of one point
    bool closed = false;
    std::string colour;
    std::u16string text;
    double size = 0.0;   // text height; 0 picks one from the picture's size
    double angle = 0.0;  // text direction, degrees
    int32_t base = 0;    // text base point 0..8, as the reference positions
};

std::string Num(double v) { return ToUtf8(FToStr(v)); }

std::string Hex(int32_t disp) {
    const char* digits = "0123456789abcdef";
    std::string s = "#";
    for (int byte = 0; byte < 3; ++byte) {  // red is the low byte
        int v = (disp >> (8 * byte)) & 0xff;
        s += digits[v >> 4];
        s += digits[v & 15];
    }
    return s;
}

std::string Escape(const std::u16string& text) {
    std::string out;
    for (char c : ToUtf8(text)) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Points of an ellipse arc: radius r, flatness he, tilt ka, from sa over
// `sweep` degrees.
std::vector<Pt> EllipseArc(double cx, double cy, double r, double he, double ka, double sa,
                           double sweep) {
    int steps = std::clamp(static_cast<int>(std::fabs(sweep) / 3.0) + 1, 2, 240);
    std::vector<Pt> pts;
    const double c = std::cos(ka * kDeg), s = std::sin(ka * kDeg);
    for (int k = 0; k <= steps; ++k) {
        double t = (sa + sweep * k / steps) * kDeg;
        double lx = r * std::cos(t), ly = r * he * std::sin(t);
        pts.push_back({cx + c * lx - s * ly, cy + s * lx + c * ly});
    }
    return pts;
}

class Collector {
public:
    Collector(const TJGdata& g, std::string colour) : g_(g), colour_(std::move(colour)) {}

    std::string ColourOf(int32_t code, int32_t solid = -1) const {
        if (!colour_.empty()) return colour_;
        if (code == 10 && solid >= 0) return Hex(solid);
        return Hex(g_.GetColorDisp(code));
    }

    double TextSize(const TJwwEntText& t) const {
        if (g_.Zusun || t.att.LGrp < 0 || t.att.LGrp > 15) return t.mh;
        return t.mh * g_.LGrpScale[static_cast<size_t>(t.att.LGrp)];
    }

    void Line(const TJwwEntLine& l) { Add(Shape::Stroke, {{{l.x1, l.y1}, {l.x2, l.y2}}}, false, ColourOf(l.att.Col)); }

    void TextOf(const TJwwEntText& t) {
        Shape s;
        s.kind = Shape::Text;
        s.rings = {{{t.x1, t.y1}}};
        s.colour = ColourOf(t.att.Col);
        s.text = t.st;
        s.size = TextSize(t);
        s.angle = std::atan2(t.y2, t.x2) / kDeg;
        s.base = (t.cc >= 0 && t.cc <= 8) ? t.cc : 0;
        Push(std::move(s));
    }

    void Add(Shape::Kind kind, std::vector<std::vector<Pt>> rings, bool closed, std::string colour,
             std::u16string text = {}) {
        Shape s;
        s.kind = kind;
        s.rings = std::move(rings);
        s.closed = closed;
        s.colour = std::move(colour);
        s.text = std::move(text);
        Push(std::move(s));
    }

    std::vector<Shape> Take() { return std::move(shapes_); }

private:
    void Push(Shape s) {
        for (const auto& ring : s.rings)
            for (const Pt& p : ring)
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        if (!std::isfinite(s.size) || !std::isfinite(s.angle)) return;
        shapes_.push_back(std::move(s));
    }

    const TJGdata& g_;
    std::string colour_;
    std::vector<Shape> shapes_;
};

std::vector<Shape> Collect(const TJGdata& g, const std::string& colour) {
    Collector c(g, colour);
    for (int32_t i = 0; i < g.EntLineN; ++i) c.Line(g.EntLine[i]);
    for (int32_t i = 0; i < g.EntCircN; ++i) {
        const auto& e = g.EntCirc[i];
        c.Add(Shape::Stroke, {EllipseArc(e.cx, e.cy, e.cr, 1.0, 0.0, 0.0, 360.0)}, true, c.ColourOf(e.att.Col));
    }
    for (int32_t i = 0; i < g.EntArcN; ++i) {
        const auto& e = g.EntArc[i];
        double sweep = e.ea - e.sa;
        if (sweep <= 0) sweep += 360.0;
        c.Add(Shape::Stroke, {EllipseArc(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, sweep)}, false,
              c.ColourOf(e.att.Col));
    }
    for (int32_t i = 0; i < g.EntTextN; ++i) c.TextOf(g.EntText[i]);
    for (int32_t i = 0; i < g.EntPntN; ++i) {
        const auto& e = g.EntPnt[i];
        c.Add(Shape::Dot, {{{e.px, e.py}}}, false, c.ColourOf(e.att.Col));
    }
    for (int32_t i = 0; i < g.EntMarkN; ++i) {
        const auto& e = g.EntMark[i];
        c.Add(Shape::Dot, {{{e.px, e.py}}}, false, c.ColourOf(e.att.Col));
    }
    for (int32_t i = 0; i < g.EntDimN; ++i) {
        c.Line(g.EntDim[i].lin);
        c.TextOf(g.EntDim[i].txt);
    }
    for (int32_t i = 0; i < g.EntBlkN; ++i) {
        const auto& e = g.EntBlk[i];
        c.Add(Shape::Dot, {{{e.px, e.py}}}, false, c.ColourOf(e.att.Col));
        c.Add(Shape::Text, {{{e.px, e.py}}}, false, c.ColourOf(e.att.Col), e.nam);
    }
    for (int32_t i = 0; i < g.EntSld2N; ++i) {
        const auto& e = g.EntSld2[i];
        c.Add(Shape::Stroke, {{{e.x1, e.y1}, {e.x2, e.y2}}}, false, c.ColourOf(e.att.Col, e.Color));
    }
    for (int32_t i = 0; i < g.EntSld3N; ++i) {
        const auto& e = g.EntSld3[i];
        c.Add(Shape::Fill, {{{e.x1, e.y1}, {e.x2, e.y2}, {e.x3, e.y3}}}, true, c.ColourOf(e.att.Col, e.Color));
    }
    for (int32_t i = 0; i < g.EntSld4N; ++i) {
        const auto& e = g.EntSld4[i];
        c.Add(Shape::Fill, {{{e.x1, e.y1}, {e.x2, e.y2}, {e.x3, e.y3}, {e.x4, e.y4}}}, true,
              c.ColourOf(e.att.Col, e.Color));
    }
    auto disc = [&](const auto& e, double inner) {
        std::vector<std::vector<Pt>> rings{EllipseArc(e.cx, e.cy, e.cr, e.he, e.ka, 0.0, 360.0)};
        if (inner > 0) rings.push_back(EllipseArc(e.cx, e.cy, inner, e.he, e.ka, 0.0, 360.0));
        c.Add(Shape::Fill, std::move(rings), true, c.ColourOf(e.att.Col, e.Color));
    };
    for (int32_t i = 0; i < g.EntSldCN; ++i) disc(g.EntSldC[i], 0.0);
    for (int32_t i = 0; i < g.EntSldEN; ++i) disc(g.EntSldE[i], 0.0);
    for (int32_t i = 0; i < g.EntSldON; ++i) disc(g.EntSldO[i], g.EntSldO[i].ri);
    for (int32_t i = 0; i < g.EntSldGN; ++i) disc(g.EntSldG[i], g.EntSldG[i].ri);
    return c.Take();
}

std::string PathData(const Shape& s) {
    std::string d;
    for (const auto& ring : s.rings) {
        for (size_t k = 0; k < ring.size(); ++k)
            d += (k == 0 ? "M" : " L") + Num(ring[k].x) + " " + Num(-ring[k].y);
        if (s.closed) d += " Z";
        d += " ";
    }
    if (!d.empty()) d.pop_back();
    return d;
}
}  // namespace

std::string DrawSvg(const std::vector<SvgLayer>& layers) {
    std::vector<std::vector<Shape>> shapes;
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const auto& layer : layers) {
        shapes.push_back(layer.data ? Collect(*layer.data, layer.colour) : std::vector<Shape>{});
        for (const Shape& s : shapes.back())
            for (const auto& ring : s.rings)
                for (const Pt& p : ring) {
                    x0 = std::min(x0, p.x);
                    y0 = std::min(y0, p.y);
                    x1 = std::max(x1, p.x);
                    y1 = std::max(y1, p.y);
                }
    }
    if (x0 > x1) x0 = y0 = 0.0, x1 = y1 = 100.0;
    double extent = std::max(x1 - x0, y1 - y0);
    if (!(extent > 0)) extent = 1.0;
    const double margin = extent * 0.05;
    x0 -= margin, y0 -= margin, x1 += margin, y1 += margin;
    const double w = x1 - x0, h = y1 - y0, big = std::max(w, h);
    const double dot = extent / 300.0, autoText = extent / 60.0;

    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + Num(x0) + " " + Num(-y1) + " " + Num(w) +
           " " + Num(h) + "\" width=\"" + ToUtf8(IToStr(static_cast<int32_t>(1000.0 * w / big + 0.5))) +
           "\" height=\"" + ToUtf8(IToStr(static_cast<int32_t>(1000.0 * h / big + 0.5))) + "\">\n";
    out += "<rect x=\"" + Num(x0) + "\" y=\"" + Num(-y1) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) +
           "\" fill=\"white\"/>\n";
    for (const auto& layer : shapes) {
        out += "<g fill=\"none\" stroke-width=\"1\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
        for (const Shape& s : layer) {
            const Pt p = s.rings.front().front();
            switch (s.kind) {
                case Shape::Stroke:
                    out += "<path d=\"" + PathData(s) + "\" stroke=\"" + s.colour +
                           "\" vector-effect=\"non-scaling-stroke\"/>\n";
                    break;
                case Shape::Fill:
                    out += "<path d=\"" + PathData(s) + "\" fill=\"" + s.colour + "\" fill-rule=\"evenodd\"/>\n";
                    break;
                case Shape::Dot:
                    out += "<circle cx=\"" + Num(p.x) + "\" cy=\"" + Num(-p.y) + "\" r=\"" + Num(dot) +
                           "\" fill=\"" + s.colour + "\"/>\n";
                    break;
                case Shape::Text: {
                    double size = s.size > 0 ? s.size : autoText;
                    out += "<text x=\"" + Num(p.x) + "\" y=\"" + Num(-p.y) + "\" font-size=\"" + Num(size) +
                           "\" fill=\"" + s.colour + "\"";
                    const char* anchors[] = {"start", "middle", "end"};
                    const char* baselines[] = {"auto", "central", "hanging"};
                    if (s.base % 3 != 0) out += std::string(" text-anchor=\"") + anchors[s.base % 3] + "\"";
                    if (s.base / 3 != 0) out += std::string(" dominant-baseline=\"") + baselines[s.base / 3] + "\"";
                    if (s.angle != 0)
                        out += " transform=\"rotate(" + Num(-s.angle) + " " + Num(p.x) + " " + Num(-p.y) + ")\"";
                    out += " xml:space=\"preserve\">" + Escape(s.text) + "</text>\n";
                    break;
                }
            }
        }
        out += "</g>\n";
    }
    out += "</svg>\n";
    return out;
}
