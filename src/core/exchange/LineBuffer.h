// The writer's output lines, kept without a string apiece: a million
// rectangles are four million lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/TextCodec.h"

// A list of lines by index, built by appending. Each line is one record in
// blocks that never move: a byte or two of length, then the characters, one
// byte each for a line of ASCII only (keywords and numbers: nearly all),
// else UTF-16. Growing copies nothing, and there is no index beyond where
// every 64th record starts, so a line costs its characters and a byte. A
// line replaced after others were appended is kept aside.
//   TLineBuffer b;
//   b.Resize(2);
//   b.Set(0, u"lg0");  // b[0] == u"lg0", b[1] == u""
class TLineBuffer {
public:
    // Entries, set or not.
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // A copy of entry i (i < size()); empty when it was never set.
    std::u16string operator[](size_t i) const;
    // Sets entry i (i < size()); setting the entries in order is what is
    // fast. Throws std::length_error for a line of 2^31 units or more.
    void Set(size_t i, std::u16string_view line);
    // New entries are empty; entries cut off are gone.
    void Resize(size_t n);

    // Entries 0 .. n-1 as EncodeLines writes them, in pieces for `sink`.
    // False when the sink refused a piece.
    bool Encode(size_t n, bool utf8WithMark, const PieceSink& sink) const;

private:
    struct At {
        size_t block = 0, offset = 0;
    };
    struct Record {
        const unsigned char* text;
        size_t units;
        bool wide, replaced;
        size_t bytes;  // header and text
    };

    void Append(std::u16string_view line);
    At Find(size_t i) const;  // where record i (< records_) starts
    Record Read(At at) const;
    void Next(At& at, const Record& r) const;
    std::u16string Text(size_t i, const Record& r) const;

    size_t size_ = 0;
    size_t records_ = 0;        // entries 0 .. records_-1 have a record
    std::vector<At> every64_;   // where records 0, 64, 128 ... start
    std::vector<std::unique_ptr<unsigned char[]>> blocks_;
    std::vector<size_t> filled_;  // bytes used in each block
    size_t room_ = 0;             // size of the last block
    std::unordered_map<size_t, std::u16string> replaced_;
};
