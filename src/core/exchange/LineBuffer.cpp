#include "exchange/LineBuffer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "helpers/LargeBlock.h"

// A record: its header, units x 4 + wide x 2 + replaced, seven bits a byte
// from the lowest (one byte up to 31 units), then the text. The replaced bit
// sits in the first byte, so it can be set where the record stands.
namespace {
// A small first block for the usual few hundred lines; after it, blocks
// that large pages can back (untouched, they cost no memory).
constexpr size_t kFirstBlock = size_t{64} << 10;
constexpr size_t kLaterBlock = size_t{32} << 20;
constexpr size_t kMaxUnits = (size_t{1} << 31) - 1;

bool IsAscii(std::u16string_view s) {
    char16_t any = 0;
    for (char16_t c : s) any |= c;
    return any < 0x80;
}

size_t HeaderBytes(uint64_t v) {
    size_t n = 1;
    for (; v >= 0x80; v >>= 7) ++n;
    return n;
}
}  // namespace

std::u16string TLineBuffer::operator[](size_t i) const {
    if (i >= records_) return {};
    return Text(i, Read(Find(i)));
}

void TLineBuffer::Set(size_t i, std::u16string_view line) {
    if (line.size() > kMaxUnits) throw std::length_error("output line too long");
    if (i >= records_) {
        while (records_ < i) Append({});
        Append(line);
        return;
    }
    const At at = Find(i);
    blocks_[at.block][at.offset] |= 1;
    replaced_[i] = std::u16string(line);
}

void TLineBuffer::Resize(size_t n) {
    if (n < records_) {
        const At end = Find(n);
        blocks_.resize(end.block + 1);
        filled_.resize(end.block + 1);
        filled_[end.block] = end.offset;
        room_ = end.offset;  // the next record opens a block of its own
        records_ = n;
        every64_.resize((n + 63) / 64);
        std::erase_if(replaced_, [n](const auto& r) { return r.first >= n; });
    }
    size_ = n;
}

bool TLineBuffer::Encode(size_t n, bool utf8WithMark, const PieceSink& sink) const {
    PieceEncoder out(utf8WithMark, sink);
    n = std::min(n, size_);
    At at;
    for (size_t i = 0; i < n; ++i) {
        bool ok = true;
        if (i >= records_) {
            ok = out.AsciiLine({});
        } else {
            const Record r = Read(at);
            ok = (r.wide || r.replaced) ? out.Line(Text(i, r))
                                        : out.AsciiLine({reinterpret_cast<const char*>(r.text), r.units});
            Next(at, r);
        }
        if (!ok) return false;
    }
    return out.Finish();
}

void TLineBuffer::Append(std::u16string_view line) {
    const bool ascii = IsAscii(line);
    const uint64_t header = uint64_t{line.size()} * 4 + (ascii ? 0 : 2);
    const size_t bytes = HeaderBytes(header) + (ascii ? line.size() : 2 * line.size());
    if (blocks_.empty() || room_ - filled_.back() < bytes) {
        room_ = std::max(bytes, blocks_.empty() ? kFirstBlock : kLaterBlock);
        // Not zero-filled: a page is touched only when lines reach it.
        blocks_.push_back(std::make_unique_for_overwrite<unsigned char[]>(room_));
        filled_.push_back(0);
        AdviseLargeBlock(blocks_.back().get(), room_);
    }
    if (records_ % 64 == 0) every64_.push_back({blocks_.size() - 1, filled_.back()});
    unsigned char* p = blocks_.back().get() + filled_.back();
    for (uint64_t v = header; ; v >>= 7) {
        if (v < 0x80) {
            *p++ = static_cast<unsigned char>(v);
            break;
        }
        *p++ = static_cast<unsigned char>(v | 0x80);
    }
    if (ascii)
        std::copy(line.begin(), line.end(), p);
    else if (!line.empty())
        std::memcpy(p, line.data(), 2 * line.size());
    filled_.back() += bytes;
    ++records_;
}

TLineBuffer::At TLineBuffer::Find(size_t i) const {
    At at = every64_[i / 64];
    for (size_t k = i / 64 * 64; k < i; ++k) Next(at, Read(at));
    return at;
}

TLineBuffer::Record TLineBuffer::Read(At at) const {
    const unsigned char* p = blocks_[at.block].get() + at.offset;
    const unsigned char* start = p;
    uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
        const unsigned char b = *p++;
        v |= uint64_t{b & 0x7Fu} << shift;
        if (b < 0x80) break;
    }
    Record r;
    r.text = p;
    r.units = static_cast<size_t>(v >> 2);
    r.wide = (v & 2) != 0;
    r.replaced = (v & 1) != 0;
    r.bytes = static_cast<size_t>(p - start) + (r.wide ? 2 * r.units : r.units);
    return r;
}

void TLineBuffer::Next(At& at, const Record& r) const {
    at.offset += r.bytes;
    // A block cut back to nothing by Resize holds no record.
    while (at.offset == filled_[at.block] && at.block + 1 < blocks_.size()) at = {at.block + 1, 0};
}

std::u16string TLineBuffer::Text(size_t i, const Record& r) const {
    if (r.replaced) return replaced_.at(i);
    std::u16string line(r.units, u'\0');
    if (r.wide)
        std::memcpy(line.data(), r.text, 2 * r.units);
    else
        std::copy(r.text, r.text + r.units, line.begin());
    return line;
}
