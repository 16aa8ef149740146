// The harnesses' random numbers: xorshift64, the same sequence on every
// machine and library, so that a drawing is the same in every run.
#pragma once

#include <cstdint>

class XorShift {
public:
    // A number in [0, range), in steps of range / 1e9.
    double Next(double range) {
        x_ ^= x_ << 13;
        x_ ^= x_ >> 7;
        x_ ^= x_ << 17;
        return static_cast<double>(x_ % 1000000000u) / 1e9 * range;
    }

private:
    uint64_t x_ = 88172645463325252u;
};
