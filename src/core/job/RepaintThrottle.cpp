/*
 * Limits how often a caller may repaint, with one replaceable clock shared by all throttles.
 */
#include "job/RepaintThrottle.h"

#include <chrono>

namespace {

constexpr int64_t kFrameNanos = 1'000'000'000 / 60;

int64_t SteadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TSteadyNanos g_clock = nullptr;

}  // namespace

void SetRepaintClock(TSteadyNanos clock) { g_clock = clock; }

bool TRepaintThrottle::Due() {
    const int64_t now = g_clock ? g_clock() : SteadyNanos();
    // A refused call leaves last_ alone, so frequent polling cannot keep pushing the next repaint
    // back.
    if (started_ && now - last_ < kFrameNanos) return false;
    started_ = true;
    last_ = now;
    return true;
}
