#include "exchange/JwwReemitFile.h"

#include <utility>

#include "exchange/JwwGaibu.h"
#include "helpers/MyFunc.h"

namespace {
struct ValueOption {
    const char16_t* name;
    size_t index;  // into TReemitJob::a
};
constexpr ValueOption kValueOptions[] = {
    {u"--lgrp", 0},     {u"--lay", 1},       {u"--col", 2},       {u"--ltp", 3},
    {u"--wid", 4},      {u"--text-col", 5},  {u"--text-base", 6}, {u"--solid-col", 7},
};
}  // namespace

bool IsIntegerText(const std::u16string& s) {
    if (StrToI(s) != 0) return true;
    // A text that reads 0 is a valid zero exactly when the same text with
    // its last 0 turned into 1 reads non-zero ("-0", "$00", "0x0").
    if (s.empty() || s.back() != u'0') return false;
    std::u16string one = s;
    one.back() = u'1';
    return StrToI(one) != 0;
}

bool ParseReemitArgs(const std::vector<std::u16string>& args, TReemitJob& job,
                     std::u16string& error) {
    for (size_t k = 0; k < args.size(); ++k) {
        const std::u16string& arg = args[k];
        if (arg == u"--polyline") {
            job.polyline = true;
            continue;
        }
        if (arg == u"--out") {
            if (k + 1 >= args.size()) {
                error = u"--out needs a FILE";
                return false;
            }
            job.out = args[++k];
            continue;
        }
        const ValueOption* opt = nullptr;
        for (const ValueOption& o : kValueOptions)
            if (arg == o.name) opt = &o;
        if (opt != nullptr) {
            if (k + 1 >= args.size() || !IsIntegerText(args[k + 1])) {
                error = arg + u" needs an integer";
                return false;
            }
            job.a[opt->index] = StrToI(args[++k]);
            continue;
        }
        if (arg.size() > 1 && arg[0] == u'-') {
            error = u"unknown option '" + arg + u"'";
            return false;
        }
        if (!job.folder.empty()) {
            error = u"unexpected argument '" + arg + u"'";
            return false;
        }
        if (arg.empty()) {
            error = u"empty FOLDER";
            return false;
        }
        job.folder = arg;
    }
    if (job.folder.empty()) {
        error = u"reemit needs a FOLDER";
        return false;
    }
    return true;
}

TReemitResult ReemitFile(const std::u16string& in, const std::u16string& out, bool polyline,
                         const std::array<int32_t, 8>& a, std::error_code* why) {
    TJGdata g;
    if (!g.OpenTempFile(in, why)) return TReemitResult::CannotRead;
    g.S_Init();
    if (polyline)
        g.S_EntAllp(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    else
        g.S_EntAll(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    return g.SaveTempFile(out, why) ? TReemitResult::Done : TReemitResult::CannotWrite;
}
