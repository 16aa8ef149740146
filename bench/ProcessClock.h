// The clocks of the timed harnesses: wall clock and this process's processor
// time, and medians over several runs.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

struct Times {
    double wall = 0, cpu = 0;  // seconds
};

inline double CpuNow() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

inline double WallNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs f `runs` times; medians of both clocks.
inline Times Measure(int runs, const std::function<void()>& f) {
    std::vector<double> wall, cpu;
    for (int r = 0; r < runs; ++r) {
        const double w0 = WallNow(), c0 = CpuNow();
        f();
        wall.push_back(WallNow() - w0);
        cpu.push_back(CpuNow() - c0);
    }
    return {Median(wall), Median(cpu)};
}
