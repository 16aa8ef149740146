/*
 * Writes layers of figures as one SVG document in two passes over the same stores. The first finds
 * the frame and the kinds present, because the view box and the sizes derived from it must be
 * known before any figure is written; the second makes each shape again and streams it through
 * Document to the sink. Drawing y points up and SVG y down, so y and the text angle change sign as
 * they are written, while the frame itself stays in drawing coordinates.
 */
#include "preview/SvgPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "helpers/MyFunc.h"
#include "preview/SvgShapes.h"
#include "text/TextCodec.h"

const char* const kSvgNewFigures = "#e00000";

namespace {

// The layer's figures, whole or piece by piece.
void EachStore(const SvgLayer& layer, const std::function<void(const TJGdata&)>& each) {
    // Data wins when both are set; a layer with neither has no figures but still gets its empty
    // group.
    if (layer.data)
        each(*layer.data);
    else if (layer.pieces)
        layer.pieces(each);
}

struct Frame {
    // Starts inside out, so the first point sets all four sides, and x0 > x1 afterwards means that
    // no point came. A text counts by its base point alone, not by its width.
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    void Add(const SvgShape& s) {
        for (const SvgPt& p : s.points) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
};

void AppendEscaped(std::string& out, const std::u16string& text) {
    // Going byte by byte is sound in UTF-8, as the bytes of a multi-byte character are all 0x80 or
    // above and can't match one of these signs.
    for (char c : ToUtf8(text)) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
}

// The document's text, handed to the sink a megabyte at a time.
class Document {
public:
    // The quarter on top takes the overshoot, since the size is only checked after a whole shape
    // has been added.
    explicit Document(const PieceSink& sink) : sink_(sink) { out_.reserve(kPiece + kPiece / 4); }

    Document& operator<<(std::string_view s) {
        out_ += s;
        return *this;
    }
    Document& operator<<(double v) {
        AppendFToStr(out_, v);
        return *this;
    }

    void Shape(const SvgShape& s, double dot, double autoText) {
        // Needs at least one point, also for paths.
        const SvgPt p = s.points.front();
        switch (s.kind) {
            case SvgShape::Stroke:
                *this << "<path d=\"";
                PathData(s);
                *this << "\" stroke=\"" << s.colour << "\"/>\n";
                break;
            case SvgShape::Fill:
                *this << "<path d=\"";
                PathData(s);
                *this << "\" fill=\"" << s.colour << "\" fill-rule=\"evenodd\"/>\n";
                break;
            case SvgShape::Dot:
                *this << "<circle cx=\"" << p.x << "\" cy=\"" << -p.y << "\" r=\"" << dot << "\" fill=\""
                      << s.colour << "\"/>\n";
                break;
            case SvgShape::Text: {
                *this << "<text x=\"" << p.x << "\" y=\"" << -p.y << "\" font-size=\""
                      << (s.size > 0 ? s.size : autoText) << "\" fill=\"" << s.colour << "\"";
                const char* anchors[] = {"start", "middle", "end"};
                const char* baselines[] = {"auto", "central", "hanging"};
                // The base counts across first, then up: 5 gives 5 % 3 = 2, "end", and 5 / 3 = 1,
                // "central". Base 0 writes neither attribute, as both would be SVG's defaults.
                // Values outside 0..8 would index past the arrays.
                if (s.base % 3 != 0) *this << " text-anchor=\"" << anchors[s.base % 3] << "\"";
                if (s.base / 3 != 0) *this << " dominant-baseline=\"" << baselines[s.base / 3] << "\"";
                if (s.angle != 0) *this << " transform=\"rotate(" << -s.angle << " " << p.x << " " << -p.y << ")\"";
                *this << " xml:space=\"preserve\">";
                AppendEscaped(out_, s.text);
                *this << "</text>\n";
                break;
            }
        }
        Flush(false);
    }

    // Hands over a full piece, or with `all` whatever there is.
    bool Flush(bool all) {
        if (out_.size() >= kPiece || (all && !out_.empty())) {
            // After a refusal ok_ stays false and the sink isn't called again; the text is still
            // dropped, so the buffer doesn't grow while the rest runs out.
            ok_ = ok_ && sink_(out_);
            out_.clear();
        }
        return ok_;
    }

private:
    static constexpr size_t kPiece = size_t{1} << 20;

    // Rings joined by one blank: "M x y L x y ... [Z]".
    void PathData(const SvgShape& s) {
        // Not reset for each ring, because ringEnds count from the start of points: ends of 122
        // and 244 make the second ring begin at point 122.
        size_t k = 0;
        for (size_t r = 0; r < s.ringEnds.size(); ++r) {
            if (r > 0) out_ += ' ';
            for (const size_t start = k; k < s.ringEnds[r]; ++k)
                *this << (k == start ? "M" : " L") << s.points[k].x << " " << -s.points[k].y;
            if (s.closed) out_ += " Z";
        }
    }

    // Held by reference, so the sink must outlive the document. There is no flush on destruction;
    // the last part goes out only through Flush(true).
    const PieceSink& sink_;
    std::string out_;
    bool ok_ = true;
};

}  // namespace

bool WriteSvg(const std::vector<SvgLayer>& layers, const PieceSink& sink) {
    // First the frame, and which kinds each layer has; the shapes are made
    // again when they are written.
    Frame f;
    std::vector<std::array<bool, kSvgFigureKinds>> present(layers.size());
    for (size_t l = 0; l < layers.size(); ++l) {
        EachStore(layers[l], [&](const TJGdata& g) {
            for (int kind = 0; kind < kSvgFigureKinds; ++kind) {
                if (SvgFigureCount(g, kind) == 0) continue;
                present[l][static_cast<size_t>(kind)] = true;
                SvgShapesOf(g, kind, layers[l].colour, [&f](const SvgShape& s) { f.Add(s); });
            }
        });
    }
    // Without any point the frame is a square of 100, which with its margin of 5 gives a view box
    // from -5, -105 of size 110 by 110.
    if (f.x0 > f.x1) f.x0 = f.y0 = 0.0, f.x1 = f.y1 = 100.0;
    double extent = std::max(f.x1 - f.x0, f.y1 - f.y0);
    // A single point has no extent; 1 keeps the view box and the sizes derived from it above zero.
    if (!(extent > 0)) extent = 1.0;
    const double margin = extent * 0.05;
    const double x0 = f.x0 - margin, y1 = f.y1 + margin;
    // A frame of 200 by 100 has a margin of 10 on each side, so w is 220, h is 120 and big is 220;
    // the picture becomes 1000 by 545 pixels.
    const double w = f.x1 + margin - x0, h = y1 - (f.y0 - margin), big = std::max(w, h);
    const double dot = extent / 300.0, autoText = extent / 60.0;

    Document doc(sink);
    doc << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    doc << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << x0 << " " << -y1 << " " << w << " " << h
        << "\" width=\"" << ToUtf8(IToStr(static_cast<int32_t>(1000.0 * w / big + 0.5))) << "\" height=\""
        << ToUtf8(IToStr(static_cast<int32_t>(1000.0 * h / big + 0.5))) << "\">\n";
    doc << "<rect x=\"" << x0 << "\" y=\"" << -y1 << "\" width=\"" << w << "\" height=\"" << h
        << "\" fill=\"white\"/>\n";
    // Line weights in the picture's own units, one pixel of its 1000-pixel
    // side, two for a layer in a colour of its own (the new figures): every
    // renderer draws them alike, scaling or not.
    const double pixel = big / 1000.0;
    for (size_t l = 0; l < layers.size(); ++l) {
        doc << "<g fill=\"none\" stroke-width=\"" << (layers[l].colour.empty() ? pixel : 2 * pixel)
            << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
        // Kind by kind over all pieces: the order of a layer held whole.
        for (int kind = 0; kind < kSvgFigureKinds; ++kind) {
            // Each kind costs a run over all the layer's pieces, so the absent ones are left out.
            if (!present[l][static_cast<size_t>(kind)]) continue;
            EachStore(layers[l], [&](const TJGdata& g) {
                // Asks for the sink's state before making shapes. It leaves this store only; the
                // remaining stores are still visited, but draw nothing.
                if (!doc.Flush(false)) return;
                SvgShapesOf(g, kind, layers[l].colour, [&](const SvgShape& s) { doc.Shape(s, dot, autoText); });
            });
        }
        doc << "</g>\n";
    }
    doc << "</svg>\n";
    return doc.Flush(true);
}

std::string DrawSvg(const std::vector<SvgLayer>& layers) {
    std::string out;
    WriteSvg(layers, [&out](std::string_view piece) {
        // The text must be copied here, as the buffer behind it is cleared once the sink returns.
        out += piece;
        return true;
    });
    return out;
}
