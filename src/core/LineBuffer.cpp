/*
 * Packs output lines back to back into large blocks and keeps for each entry a packed position and
 * a length whose top bit marks UTF-16. Set chooses the form, takes space from Room and records
 * both numbers; indexing and Encode find the characters again through Text. Resize must have
 * covered an index before Set or a read uses it, as neither checks bounds.
 */
#include "LineBuffer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "LargeBlock.h"

namespace {
// A small first block for the usual few hundred lines; after it, blocks
// that large pages can back (untouched, they cost no memory).
constexpr size_t kFirstBlock = size_t{64} << 10;
constexpr size_t kLaterBlock = size_t{32} << 20;

// A unit of 0x80 or more leaves a high bit in the OR, so one comparison settles the whole line. An
// empty line counts as ASCII.
bool IsAscii(std::u16string_view s) {
    char16_t any = 0;
    for (char16_t c : s) any |= c;
    return any < 0x80;
}
}  // namespace

std::u16string TLineBuffer::operator[](size_t i) const {
    const uint32_t units = units_[i] & ~kWide;
    if (units == 0) return {};
    std::u16string line(units, u'\0');
    const unsigned char* p = Text(i);
    if (units_[i] & kWide)
        std::memcpy(line.data(), p, 2 * size_t{units});
    else
        std::copy(p, p + units, line.begin());
    return line;
}

void TLineBuffer::Set(size_t i, std::u16string_view line) {
    if (line.size() >= kWide) throw std::length_error("output line too long");
    const auto units = static_cast<uint32_t>(line.size());
    const bool ascii = IsAscii(line);
    uint64_t at = 0;
    unsigned char* p = Room(ascii ? line.size() : 2 * line.size(), at);
    if (ascii)
        std::copy(line.begin(), line.end(), p);
    else
        std::memcpy(p, line.data(), 2 * line.size());
    at_[i] = at;
    units_[i] = ascii ? units : units | kWide;
}

void TLineBuffer::Resize(size_t n) {
    ResizeAdvised(at_, n);
    ResizeAdvised(units_, n);
}

bool TLineBuffer::Encode(size_t n, bool utf8WithMark, const PieceSink& sink) const {
    PieceEncoder out(utf8WithMark, sink);
    std::u16string wide;
    n = std::min(n, size());
    for (size_t i = 0; i < n; ++i) {
        // In the ASCII branch the flag is clear, so units_[i] is the length without masking.
        const bool ok = (units_[i] & kWide) ? out.Line(wide = (*this)[i])
                                            : out.AsciiLine({reinterpret_cast<const char*>(Text(i)), units_[i]});
        if (!ok) return false;
    }
    return out.Finish();
}

unsigned char* TLineBuffer::Room(size_t bytes, uint64_t& at) {
    // A line is never split over two blocks. With 6 bytes left and 10 wanted, the rest is
    // abandoned and a new block begins, larger than usual if the line needs it.
    if (blocks_.empty() || room_ - used_ < bytes) {
        room_ = std::max(bytes, blocks_.empty() ? kFirstBlock : kLaterBlock);
        // Not zero-filled: a page is touched only when lines reach it.
        blocks_.push_back(std::make_unique_for_overwrite<unsigned char[]>(room_));
        AdviseLargeBlock(blocks_.back().get(), room_);
        used_ = 0;
    }
    // The longest line Set accepts takes 2^32 - 2 bytes, so offsets fit the low half. Offset 16 in
    // the second block is 0x100000010.
    at = (static_cast<uint64_t>(blocks_.size() - 1) << 32) | used_;
    unsigned char* p = blocks_.back().get() + used_;
    used_ += bytes;
    return p;
}

const unsigned char* TLineBuffer::Text(size_t i) const {
    static constexpr unsigned char kNothing[1] = {};
    const uint64_t at = at_[i];
    // An empty entry may exist before there is a block, so blocks_ must not be indexed for it.
    if ((units_[i] & ~kWide) == 0) return kNothing;
    return blocks_[static_cast<size_t>(at >> 32)].get() + (at & 0xFFFFFFFFu);
}
