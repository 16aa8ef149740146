// Large blocks that are about to be filled front to back: the bytes of the
// exchange file, the store's arrays, the buffer of output lines.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

// Asks the system to back the untouched block with large pages, so that
// filling it costs a few page faults instead of one per 4 KB. A hint only:
// nothing changes where the system has no such pages or the block is small.
void AdviseLargeBlock(void* p, size_t bytes);

// The same for the spare capacity of a vector or string about to be filled.
template <class C>
void AdviseCapacity(C& c) {
    AdviseLargeBlock(c.data(), c.capacity() * sizeof(*c.data()));
}

// v.resize(n, value), but a vector that must grow moves to a block of at
// least twice its capacity that is marked before anything is written to it
// (resize would copy the old entries over first, on small pages).
template <class V>
void ResizeAdvised(V& v, size_t n, const typename V::value_type& value = typename V::value_type{}) {
    if (n > v.capacity()) {
        V grown;
        grown.reserve(std::max(n, 2 * v.capacity()));
        AdviseCapacity(grown);
        grown.insert(grown.end(), std::make_move_iterator(v.begin()), std::make_move_iterator(v.end()));
        v.swap(grown);
    }
    v.resize(n, value);
}
