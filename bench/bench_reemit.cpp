// Re-emission of a large store: S_EntAll over mixed figures, and S_EntAllp
// over many curves, whose curve pass gathers the members in one walk
// instead of walking the order list once per curve number.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "exchange/JwwGaibu.h"

namespace {

// n figures: segments, circles, points and texts; every `perCurve` segments
// (0: none) form one curve, the curves interleaved with the other figures.
void Fill(TJGdata& g, int n, int perCurve) {
    g.WidF = true;
    for (int i = 0; i < n; ++i) {
        const double x = 1234.5678 + i * 0.7071067811865476;
        const TJwwEntAttr at{0, i % 3, i % 5, 1 + i % 4, 1, i % 7, 0};
        switch (i % 4) {
            case 0: g.A_Circle(at, x, -x, 2.5); break;
            case 1: g.A_Ten(at, x, x); break;
            case 2: g.A_Text(at, 0, x, 1, 1, 0, u"abc"); break;
            default:
                g.A_Line(at, x, 0, x + 1, 1);
                if (perCurve > 0) {
                    TJwwEntLine& l = g.EntLine[static_cast<size_t>(g.EntLineN) - 1];
                    l.CrvNo = 1 + (g.EntLineN - 1) / perCurve;
                }
        }
    }
}

void BM_EntAll(benchmark::State& state) {
    TJGdata g;
    Fill(g, static_cast<int>(state.range(0)), 0);
    for (auto _ : state) {
        g.StopJwwGaibu();
        g.S_Init();
        g.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
        benchmark::DoNotOptimize(g.t_MemN);
    }
    state.counters["figures/s"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_EntAll)->Arg(100000)->Unit(benchmark::kMillisecond);

// range(1) segments per curve: 100000 figures hold 25000 segments, so 5
// per curve gives 5000 curves.
void BM_EntAllpCurves(benchmark::State& state) {
    TJGdata g;
    Fill(g, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        g.StopJwwGaibu();
        g.S_Init();
        g.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
        benchmark::DoNotOptimize(g.t_MemN);
    }
    state.counters["figures/s"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_EntAllpCurves)->Args({100000, 5})->Args({100000, 1000})->Unit(benchmark::kMillisecond);

}  // namespace
