// Large blocks that are about to be filled front to back: the bytes of the
// exchange file, the store's arrays, the buffer of output lines.
#pragma once

#include <cstddef>

// Asks the system to back the untouched block with large pages, so that
// filling it costs a few page faults instead of one per 4 KB. A hint only:
// nothing changes where the system has no such pages or the block is small.
void AdviseLargeBlock(void* p, size_t bytes);

// The same for the spare capacity of a vector or string about to be filled.
template <class C>
void AdviseCapacity(C& c) {
    AdviseLargeBlock(c.data(), c.capacity() * sizeof(*c.data()));
}
