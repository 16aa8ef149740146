// Throughput of the number conversions on typical drawing coordinates, and
// of decoding a large exchange file.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "helpers/MyFunc.h"
#include "text/TextCodec.h"

namespace {

// Coordinates as drawings carry them: a few decimals, some whole numbers,
// some results of arithmetic with full binary tails.
std::vector<double> Coordinates() {
    // The seed is fixed, so each call returns the same 4096 values, and both benchmarks and the
    // large file work on one set of numbers.
    std::mt19937_64 rng(716);
    std::uniform_real_distribution<double> d(-50000, 50000);
    // The length is a power of two because callers wrap their index with a mask: i & 4095 here,
    // and (i * 4) & 4092 in LargeFile. Another length needs both masks changed with it.
    std::vector<double> v(4096);
    for (size_t i = 0; i < v.size(); ++i) {
        double x = d(rng);
        switch (i % 4) {
            case 0: v[i] = std::round(x); break;
            // Three decimals at most: 12.34567 becomes 12345.67, rounds to 12346 and ends as
            // 12.346. The next case rounds to halves: 12.3 gives 24.6, then 25, then 12.5.
            case 1: v[i] = std::round(x * 1000) / 1000; break;
            case 2: v[i] = std::round(x * 2) / 2; break;
            default: v[i] = x; break;
        }
    }
    return v;
}

void BM_FToStr(benchmark::State& state) {
    const auto v = Coordinates();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FToStr(v[i++ & 4095]));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_FToStr);

void BM_StrToF(benchmark::State& state) {
    const auto v = Coordinates();
    std::vector<std::u16string> texts;
    // The texts are made before the timed loop, so the cost of FToStr stays out of the StrToF
    // figure.
    for (double x : v) texts.push_back(FToStr(x));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(StrToF(texts[i++ & 4095]));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_StrToF);

// About 40 MB of exchange-file lines, partly Japanese.
std::string LargeFile(bool utf8) {
    std::vector<std::u16string> lines;
    const auto v = Coordinates();
    for (size_t i = 0; lines.size() < 800000; ++i) {
        // The offset runs 0, 4, ... 4092 and then starts over, so p[3] reaches index 4095 at most,
        // and the coordinate rows repeat after 1024 lines.
        const double* p = &v[(i * 4) & 4092];
        std::u16string line = u" " + FToStr(p[0]) + u" " + FToStr(p[1]) + u" " + FToStr(p[2]) + u" " + FToStr(p[3]);
        if (i % 50 == 0) line = u"ch 0 0 1 0 \"\u7DDA\u5206\u4EA4\u70B9\u306B\u77E9\u5F62";
        lines.push_back(line);
    }
    return EncodeLines(lines, utf8);
}

void BM_DecodeText(benchmark::State& state) {
    const std::string bytes = LargeFile(state.range(0) != 0);
    for (auto _ : state) {
        DecodedText d = DecodeText(bytes);
        benchmark::DoNotOptimize(d.lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.SetLabel(state.range(0) ? "utf-8" : "cp932");
}
BENCHMARK(BM_DecodeText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EncodeLines(benchmark::State& state) {
    // The lines come from the UTF-8 file for both arguments, so the two encodings are timed on the
    // same input.
    const DecodedText d = DecodeText(LargeFile(true));
    size_t bytes = 0;
    for (auto _ : state) {
        std::string out = EncodeLines(d.lines, state.range(0) != 0);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.SetLabel(state.range(0) ? "utf-8" : "cp932");
}
BENCHMARK(BM_EncodeLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
