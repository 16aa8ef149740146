// One million segments buffered with S_Line and written with SaveTempFile:
// the whole road from numbers to bytes on the disk. Sub-benchmarks split it
// into buffering (formatting included) and saving (encoding and writing);
// the Plain ones keep the same lines as one string each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLines = 1000000;

// Coordinates of the kind the mark job writes: rotated, so most have
// all fifteen digits.
void Buffer(TJGdata& g) {
    for (int i = 0; i < kLines; ++i) {
        const double x = 1234.5678 + i * 0.7071067811865476;
        const double y = -987.654321 + i * 0.7071067811865475;
        g.S_Line(x, y, x + 12.5, y - 3.25);
    }
}

fs::path OutFile() { return fs::temp_directory_path() / "m716_bench_writer.txt"; }

void Report(benchmark::State& state, std::uintmax_t bytes) {
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(kLines), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(bytes) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_BufferAndSave(benchmark::State& state) {
    const bool utf8 = state.range(0) != 0;
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        auto g = std::make_unique<TJGdata>();
        g->MojiCode = utf8;
        Buffer(*g);
        if (!g->SaveTempFile(OutFile().u16string())) state.SkipWithError("save failed");
        state.PauseTiming();  // releasing the store is not part of writing
        bytes = fs::file_size(OutFile());
        g.reset();
        state.ResumeTiming();
    }
    Report(state, bytes);
}

void BM_BufferOnly(benchmark::State& state) {
    for (auto _ : state) {
        auto g = std::make_unique<TJGdata>();
        Buffer(*g);
        benchmark::DoNotOptimize(g->t_MemN);
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(kLines), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_SaveOnly(benchmark::State& state) {
    TJGdata g;
    Buffer(g);
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        if (!g.SaveTempFile(OutFile().u16string())) state.SkipWithError("save failed");
        bytes = fs::file_size(OutFile());
    }
    Report(state, bytes);
}

// The plain reference: the same lines, one std::u16string each, by the same
// growth rule, as the output buffer kept them before its blocks.
std::vector<std::u16string> LinesAsStrings() {
    std::vector<std::u16string> lines;
    int32_t n = 0;
    std::u16string line;
    for (int i = 0; i < kLines; ++i) {
        const double x = 1234.5678 + i * 0.7071067811865476;
        const double y = -987.654321 + i * 0.7071067811865475;
        line.clear();
        for (double v : {x, y, x + 12.5, y - 3.25}) {
            if (!line.empty()) line.push_back(u' ');
            AppendFToStr(line, v);
        }
        AppendGrown(lines, n) = line;
    }
    return lines;
}

void BM_PlainBufferAndSave(benchmark::State& state) {
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        auto lines = std::make_unique<std::vector<std::u16string>>(LinesAsStrings());
        const bool ok = ReplaceFileAtomically(OutFile().u16string(), [&](const PieceSink& sink) {
            return EncodeLinesInPieces(*lines, lines->size(), state.range(0) != 0, sink);
        });
        if (!ok) state.SkipWithError("save failed");
        state.PauseTiming();
        bytes = fs::file_size(OutFile());
        lines.reset();
        state.ResumeTiming();
    }
    Report(state, bytes);
}

void BM_PlainBufferOnly(benchmark::State& state) {
    for (auto _ : state) {
        auto lines = std::make_unique<std::vector<std::u16string>>(LinesAsStrings());
        benchmark::DoNotOptimize(lines->data());
        state.PauseTiming();
        lines.reset();
        state.ResumeTiming();
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(kLines), benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_BufferAndSave)->Arg(0)->Arg(1)->ArgName("utf8")->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_BufferOnly)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SaveOnly)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PlainBufferAndSave)->Arg(0)->Arg(1)->ArgName("utf8")->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PlainBufferOnly)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Removes the output once every benchmark has run.
static const struct CleanUp {
    ~CleanUp() {
        std::error_code ec;
        fs::remove(OutFile(), ec);
    }
} cleanUp;
