// A bounding-volume tree split at the median of the box centres: balanced
// whatever the drawing, so long lines across the whole drawing and dense
// hatching cost no more than their overlaps.
#include "SegmentBoxTree.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr int32_t kLeafSize = 8;
constexpr int kMaxDepth = 64;  // median splits stay far below

// LineCross accepts a point up to 1e-8 (held with a 64-bit mantissa) beyond
// a segment's box; the absolute part covers that tenfold, the relative part
// every rounding of large coordinates.
double Margin(double v) { return 1e-7 + std::fabs(v) * 0x1p-40; }

// A crossing LineCross accepts is a finite double, so the largest double
// bounds every box that would overflow.
double Lower(double v) { return std::max(v - Margin(v), -DBL_MAX); }
double Upper(double v) { return std::min(v + Margin(v), DBL_MAX); }

double CentreX(const TSegBox& b) { return b.x0 * 0.5 + b.x1 * 0.5; }
double CentreY(const TSegBox& b) { return b.y0 * 0.5 + b.y1 * 0.5; }

}  // namespace

bool WidenedBox(const TJwwEntLine& s, TSegBox& box) {
    if (!std::isfinite(s.x1) || !std::isfinite(s.y1) || !std::isfinite(s.x2) || !std::isfinite(s.y2))
        return false;
    box.x0 = Lower(std::min(s.x1, s.x2));
    box.x1 = Upper(std::max(s.x1, s.x2));
    box.y0 = Lower(std::min(s.y1, s.y2));
    box.y1 = Upper(std::max(s.y1, s.y2));
    return true;
}

void TSegmentBoxTree::Build(std::vector<Item> items) {
    items_ = std::move(items);
    nodes_.clear();
    if (items_.empty()) return;
    nodes_.reserve(2 * (items_.size() / kLeafSize + 1));
    BuildNode(0, static_cast<int32_t>(items_.size()), 0);
}

int32_t TSegmentBoxTree::BuildNode(int32_t first, int32_t last, int depth) {
    const auto index = static_cast<int32_t>(nodes_.size());
    nodes_.emplace_back();
    Node node;
    node.box = items_[first].box;
    node.maxId = items_[first].id;
    double cx0 = CentreX(node.box), cx1 = cx0, cy0 = CentreY(node.box), cy1 = cy0;
    for (int32_t k = first + 1; k < last; ++k) {
        const TSegBox& b = items_[k].box;
        node.box.x0 = std::min(node.box.x0, b.x0);
        node.box.y0 = std::min(node.box.y0, b.y0);
        node.box.x1 = std::max(node.box.x1, b.x1);
        node.box.y1 = std::max(node.box.y1, b.y1);
        node.maxId = std::max(node.maxId, items_[k].id);
        cx0 = std::min(cx0, CentreX(b));
        cx1 = std::max(cx1, CentreX(b));
        cy0 = std::min(cy0, CentreY(b));
        cy1 = std::max(cy1, CentreY(b));
    }
    if (last - first <= kLeafSize || depth + 1 >= kMaxDepth) {
        node.first = first;
        node.count = last - first;
        nodes_[index] = node;
        return index;
    }
    // Halves around the median centre on the wider axis (the widths may
    // overflow to infinity; the comparison still holds).
    const bool alongX = cx1 - cx0 >= cy1 - cy0;
    const int32_t mid = first + (last - first) / 2;
    std::nth_element(items_.begin() + first, items_.begin() + mid, items_.begin() + last,
                     [alongX](const Item& a, const Item& b) {
                         return alongX ? CentreX(a.box) < CentreX(b.box) : CentreY(a.box) < CentreY(b.box);
                     });
    BuildNode(first, mid, depth + 1);  // lands at index + 1
    node.first = BuildNode(mid, last, depth + 1);
    nodes_[index] = node;
    return index;
}

void TSegmentBoxTree::Query(const TSegBox& q, int32_t after, std::vector<int32_t>& out) const {
    if (nodes_.empty()) return;
    int32_t stack[kMaxDepth + 1];
    int sp = 0;
    stack[sp++] = 0;
    while (sp > 0) {
        const int32_t index = stack[--sp];
        const Node& node = nodes_[index];
        if (node.maxId <= after || !Overlap(node.box, q)) continue;
        if (node.count > 0) {
            for (int32_t k = node.first; k < node.first + node.count; ++k) {
                const Item& item = items_[k];
                if (item.id > after && Overlap(item.box, q)) out.push_back(item.id);
            }
        } else {
            stack[sp++] = node.first;
            stack[sp++] = index + 1;
        }
    }
}
