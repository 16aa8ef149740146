// A bounding-volume tree split at the median of the box centres.
#include "crossings/SegmentBoxTree.h"

#include <algorithm>

namespace {
// A range of this many keys or fewer stays one leaf, whose boxes Query tests one by one.
constexpr int32_t kLeafSize = 8;
constexpr int kMaxDepth = 64;  // median splits stay far below
}  // namespace

// Works in three passes: Split orders the keys and lays out the nodes, the items are copied in
// that order, then boxes and largest ids are gathered upwards. An earlier tree is dropped first,
// so an empty list leaves a tree that answers nothing.
void TSegmentBoxTree::Build(const std::vector<TSegItem>& items) {
    nodes_.clear();
    items_.clear();
    if (items.empty()) return;
    // The splits move small keys; the items follow in leaf order afterwards.
    std::vector<Key> keys(items.size());
    for (size_t k = 0; k < items.size(); ++k) {
        const TSegBox& b = items[k].box;
        keys[k] = {b.x0 * 0.5 + b.x1 * 0.5, b.y0 * 0.5 + b.y1 * 0.5, static_cast<int32_t>(k)};  // halves: no overflow
    }
    // A starting guess, not a bound: 100 items reserve 26 nodes but split into 16 leaves and 15
    // inner nodes.
    nodes_.reserve(2 * (items.size() / kLeafSize + 1));
    Split(keys, 0, static_cast<int32_t>(keys.size()), 0);
    items_.resize(items.size());
    for (size_t k = 0; k < keys.size(); ++k) items_[k] = items[keys[k].item];

    // Children follow their parent, so boxes gather from the back.
    for (auto n = static_cast<int32_t>(nodes_.size()) - 1; n >= 0; --n) {
        Node& node = nodes_[n];
        if (node.count > 0) {
            node.box = items_[node.first].box;
            node.maxId = items_[node.first].id;
            for (int32_t k = node.first + 1; k < node.first + node.count; ++k) {
                const TSegItem& it = items_[k];
                node.box.x0 = std::min(node.box.x0, it.box.x0);
                node.box.y0 = std::min(node.box.y0, it.box.y0);
                node.box.x1 = std::max(node.box.x1, it.box.x1);
                node.box.y1 = std::max(node.box.y1, it.box.y1);
                node.maxId = std::max(node.maxId, it.id);
            }
        } else {
            // The first child sits at n + 1 and the second further on, so the backward loop has
            // finished both before their parent reads them.
            const Node& a = nodes_[n + 1];
            const Node& b = nodes_[node.first];
            node.box = {std::min(a.box.x0, b.box.x0), std::min(a.box.y0, b.box.y0), std::max(a.box.x1, b.box.x1),
                        std::max(a.box.y1, b.box.y1)};
            node.maxId = std::max(a.maxId, b.maxId);
        }
    }
}

void TSegmentBoxTree::Split(std::vector<Key>& keys, int32_t first, int32_t last, int depth) {
    // Held as an index because the recursive calls append to nodes_ and may move it, which would
    // leave a reference dangling.
    const auto index = static_cast<int32_t>(nodes_.size());
    nodes_.emplace_back();
    // At the depth limit the range becomes a leaf whatever its size, which keeps Query's fixed
    // stack large enough.
    if (last - first <= kLeafSize || depth + 1 >= kMaxDepth) {
        nodes_[index].first = first;
        nodes_[index].count = last - first;
        return;
    }
    double cx0 = keys[first].cx, cx1 = cx0, cy0 = keys[first].cy, cy1 = cy0;
    for (int32_t k = first + 1; k < last; ++k) {
        cx0 = std::min(cx0, keys[k].cx);
        cx1 = std::max(cx1, keys[k].cx);
        cy0 = std::min(cy0, keys[k].cy);
        cy1 = std::max(cy1, keys[k].cy);
    }
    // Halves around the median centre on the wider axis (the widths may
    // overflow to infinity; the comparison still holds).
    const bool alongX = cx1 - cx0 >= cy1 - cy0;
    // At least 9 keys are left here, so neither half is empty: 9 split into 4 and 5. Halving by
    // count also parts boxes with equal centres.
    const int32_t mid = first + (last - first) / 2;
    std::nth_element(keys.begin() + first, keys.begin() + mid, keys.begin() + last,
                     [alongX](const Key& a, const Key& b) { return alongX ? a.cx < b.cx : a.cy < b.cy; });
    Split(keys, first, mid, depth + 1);  // lands at index + 1
    const auto second = static_cast<int32_t>(nodes_.size());
    Split(keys, mid, last, depth + 1);
    // Known once the first subtree is complete. The count stays 0, which marks the node as inner.
    nodes_[index].first = second;
}

void TSegmentBoxTree::Query(const TSegBox& q, int32_t after, std::vector<int32_t>& out) const {
    if (nodes_.empty()) return;
    // Each inner node takes one entry off and puts two on, so the stack grows by one per level;
    // inner nodes end at depth 62, which needs 64 entries at most.
    int32_t stack[kMaxDepth + 1];
    int sp = 0;
    stack[sp++] = 0;
    while (sp > 0) {
        const int32_t index = stack[--sp];
        const Node& node = nodes_[index];
        if (node.maxId <= after || !Overlap(node.box, q)) continue;
        if (node.count > 0) {
            for (int32_t k = node.first; k < node.first + node.count; ++k) {
                const TSegItem& item = items_[k];
                if (item.id > after && Overlap(item.box, q)) out.push_back(item.id);
            }
        } else {
            stack[sp++] = node.first;
            stack[sp++] = index + 1;
        }
    }
}
