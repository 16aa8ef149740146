// Keeps a long job's progress label from repainting more often than the
// screen can show: at most about 60 times a second, by a steady clock.
#pragma once

#include <cstdint>

class TRepaintThrottle {
public:
    // True on the first call, then whenever 1/60 s has passed since the
    // last call that returned true.
    bool Due();

private:
    bool started_ = false;
    int64_t last_ = 0;
};

// Nanoseconds of a steady clock. Replaceable (tests, headless front ends);
// nullptr restores std::chrono::steady_clock.
using TSteadyNanos = int64_t (*)();
void SetRepaintClock(TSteadyNanos clock);
