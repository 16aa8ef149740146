// The writer's output lines, kept without a string apiece: a million
// rectangles are four million lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TextCodec.h"

// A list of lines by index. A line costs its characters and twelve bytes of
// index: lines of ASCII only (keywords and numbers, nearly all of them) are
// kept at one byte a character, others as UTF-16. The characters go into
// blocks that never move, so growing copies no text; a replaced line's old
// characters stay unused until the buffer is released.
//   TLineBuffer b;
//   b.Resize(2);
//   b.Set(0, u"lg0");  // b[0] == u"lg0", b[1] == u""
class TLineBuffer {
public:
    // Entries, set or not.
    size_t size() const { return at_.size(); }
    bool empty() const { return at_.empty(); }

    // A copy of entry i (i < size()); empty when it was never set.
    std::u16string operator[](size_t i) const;
    // Replaces entry i (i < size()). Throws std::length_error for a line of
    // 2^31 units or more.
    void Set(size_t i, std::u16string_view line);
    // New entries are empty; entries cut off are gone.
    void Resize(size_t n);

    // Entries 0 .. n-1 as EncodeLines writes them, in pieces for `sink`.
    // False when the sink refused a piece.
    bool Encode(size_t n, bool utf8WithMark, const PieceSink& sink) const;

private:
    static constexpr uint32_t kWide = uint32_t{1} << 31;  // in units_: kept as UTF-16

    unsigned char* Room(size_t bytes, uint64_t& at);
    const unsigned char* Text(size_t i) const;

    std::vector<uint64_t> at_;     // block << 32 | offset in the block
    std::vector<uint32_t> units_;  // length in UTF-16 units, | kWide
    std::vector<std::unique_ptr<unsigned char[]>> blocks_;
    size_t used_ = 0;  // of the last block
    size_t room_ = 0;  // size of the last block
};
