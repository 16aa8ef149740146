// Reads a generated exchange file of one million segments (UTF-8 with the
// mark, a header like the host's) and reports throughput and peak memory.
// Times are medians over the runs (default 5): this machine may be shared.
//   timed_reader [segments] [file] [runs]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "exchange/JwwReaderFields.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

namespace {
// Counts the page faults served without disk access since the process started, so a caller needs
// the difference of two calls.
long MinorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// The resident-set high-water mark, in kilobytes on Linux. It never falls, so a later reading
// shows growth only where it passes the earlier peak.
long MaxRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void Put(std::string& buf, const std::u16string& s) { buf += ToUtf8(s); }

// Written in pieces so that the generator's own memory stays small.
std::uintmax_t Generate(const std::string& path, int segments) {
    std::ofstream out(path, std::ios::binary);
    std::string buf = "\xEF\xBB\xBF";
    buf += "hq\r\nhk 0\r\nhs";
    for (int g = 0; g < 16; ++g) buf += g % 2 ? " 100" : " 50";
    buf += "\r\nhzs 420 297\r\nhcw 2 2.5 3 3.5 4 5 6 7 8 10\r\nhch 2 2.5 3 3.5 4 5 6 7 8 10\r\n";
    buf += "hcd 0 0 0 0 0.5 0.5 0.5 1 1 1\r\nhcc 1 1 2 2 3 3 4 4 5 5\r\nhrgb";
    // 65793 is 0x010101, so k is repeated in three bytes: k = 255 gives 16777215, or 0xFFFFFF.
    for (int k = 0; k < 256; ++k) Put(buf, u" " + IToStr(k * 65793));
    buf += "\r\nbz\r\n";
    for (int g = 0; g < 16; ++g) {
        Put(buf, u"lg" + std::u16string(1, u"0123456789ABCDEF"[g]) + u" 2\r\nlgn図面グループ " +
                     IToStr(g) + u"\r\n");
        for (int l = 0; l < 16; ++l)
            Put(buf, u"ly" + std::u16string(1, u"0123456789ABCDEF"[l]) + u" 2\r\nlyn レイヤ " +
                         IToStr(l) + u"\r\n");
    }
    buf += "lg0\r\nly0\r\nlc1\r\nlt1\r\nlw0\r\ncn1\r\ncc0\r\ncn$ＭＳ ゴシック\r\n";
    // A xorshift generator with a fixed seed, so every run draws the same sequence. The seed must
    // not be zero, because zero would stay zero. The remainder is shifted and scaled to -10000.000
    // .. 9999.999 in steps of 0.001.
    uint32_t x = 2463534242u;
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return (static_cast<double>(x % 20000000u) - 10000000.0) / 1000.0;
    };
    for (int i = 0; i < segments; ++i) {
        // State lines come once per 500 segments. At i = 4500 the quotient is 9, which gives lc1
        // (9 % 9 + 1) and ly9; the pair repeats only after 90 blocks.
        if (i % 500 == 0) {
            Put(buf, u"lc" + IToStr(1 + i / 500 % 9) + u"\r\nly" + IToStr(i / 500 % 10) + u"\r\n");
            if (i % 5000 == 0) buf += "pl\r\n";
            // Halfway between two "pl" lines; 2500 is a multiple of 500, so the enclosing test
            // lets it through.
            if (i % 5000 == 2500) buf += "#\r\n";
        }
        if (i % 1000 == 999) buf += "ch 10 20 1 0 \"寸法 テキスト 123\r\n";
        Put(buf, FToStr(next()) + u" " + FToStr(next()) + u" " + FToStr(next()) + u" " +
                     FToStr(next()) + u"\r\n");
        // Flushing past 1 MiB bounds the buffer, and clear() ordinarily keeps its capacity for the
        // next piece.
        if (buf.size() > (1u << 20)) {
            out.write(buf.data(), static_cast<std::streamsize>(buf.size()));
            buf.clear();
        }
    }
    out.write(buf.data(), static_cast<std::streamsize>(buf.size()));
    // Closing flushes the stream; before that, file_size could miss bytes still buffered.
    out.close();
    return std::filesystem::file_size(path);
}
}  // namespace

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Wall and processor seconds of one step (the machine may be shared).
struct Timer {
    // Both clocks start when the Timer is constructed, and nothing stops them: each call of Wall
    // or Cpu gives the time elapsed so far.
    std::chrono::steady_clock::time_point wall0 = std::chrono::steady_clock::now();
    double cpu0 = CpuSeconds();
    double Wall() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    }
    double Cpu() const { return CpuSeconds() - cpu0; }
};

int main(int argc, char** argv) {
    const int segments = argc > 1 ? StrToI(FromUtf8(argv[1])) : 1000000;
    const std::string path = argc > 2 ? argv[2] : "timed_reader_JWC_TEMP.TXT";
    const std::uintmax_t size = Generate(path, segments);
    const double mb = static_cast<double>(size) / 1e6;
    const std::u16string name = FromUtf8(path);

    // At least one run, since the fault count is divided by runs and the median needs an element.
    const int runs = argc > 3 ? std::max(1, StrToI(FromUtf8(argv[3]))) : 5;
    // Taken after Generate, so the generator's own peak belongs to the baseline and its faults are
    // not counted.
    const long rssBefore = MaxRssKb();
    const long faultsBefore = MinorFaults();
    std::vector<double> walls, cpus;
    int32_t lines = 0;
    for (int r = 0; r < runs; ++r) {
        Timer t;
        TJGdata g;
        g.OpenTempFile(name);
        // Read while g is still alive: the time covers its construction and the load, but not its
        // destruction.
        walls.push_back(t.Wall());
        cpus.push_back(t.Cpu());
        lines = g.EntLineN;
    }
    const long rssPeak = MaxRssKb();
    const long faults = (MinorFaults() - faultsBefore) / runs;
    // Sorts its own copy. For an even count it takes the upper middle value, so four runs give the
    // third smallest.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double wall = median(walls), cpu = median(cpus);

    // The steps one by one: loading, decoding alone, decoding and splitting.
    Timer tLoad;
    std::string bytes;
    ReadFileBytes(name, bytes);
    const double load = tLoad.Cpu();
    Timer tDecode;
    std::u16string line;
    // The empty body leaves only the cost of producing the lines.
    for (TextLineReader r(bytes); r.Next(line);) {
    }
    const double decode = tDecode.Cpu();
    Timer tSplit;
    TJwwFields fields;
    for (TextLineReader r(bytes); r.Next(line);) SplitFields(line, fields);
    // The second pass decodes again while splitting, so the decoding time is taken off: 0.5 s for
    // the pass and 0.2 s for decoding leave 0.3 s.
    const double split = tSplit.Cpu() - decode;
    // Generate overwrote this path and it is deleted here, even when it was given as an argument.
    std::filesystem::remove(path);

    std::printf("file         %.1f MB, %d segments read\n", mb, lines);
    std::printf("time         %.3f s wall, %.3f s processor (medians of %d)\n", wall, cpu, runs);
    std::printf("throughput   %.1f MB/s wall, %.1f MB/s processor\n", mb / wall, mb / cpu);
    std::printf("peak memory  %.1f MB over the baseline (%.2f x the file)\n",
                static_cast<double>(rssPeak - rssBefore) / 1024.0,
                static_cast<double>(rssPeak - rssBefore) * 1024.0 / static_cast<double>(size));
    std::printf("page faults  %ld a read (the file's bytes and the store's growth)\n", faults);
    // The records figure is a remainder, the median of whole reads less three steps measured once
    // each, so noise in any of them shifts it.
    std::printf("processor    load %.3f s, decode %.3f s, split %.3f s, records %.3f s\n", load,
                decode, split, cpu - load - decode - split);
    // The exit status also checks the reader: it is 0 only if the last run stored as many segments
    // as were generated.
    return lines == segments ? 0 : 1;
}
