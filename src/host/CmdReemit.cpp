// reemit FOLDER [options]: writes the figures of FOLDER/JWC_TEMP.TXT back
// out as commands, with the walkers' overrides.
#include <cstdio>
#include <string>

#include "Commands.h"
#include "HostArgs.h"
#include "exchange/JwwReemitFile.h"
#include "text/TextCodec.h"

int CmdReemit(const std::vector<std::string>& args) {
    if (WantsHelp(args)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::vector<std::u16string> wide;
    wide.reserve(args.size());
    for (const std::string& a : args) wide.push_back(FromUtf8(a));
    TReemitJob job;
    std::u16string error;
    if (!ParseReemitArgs(wide, job, error)) return UsageError(ToUtf8(error));
    const std::string folder = ToUtf8(job.folder);
    if (!IsFolder(folder)) return UsageError("no such folder '" + folder + "'");

    const std::u16string in = TempFileIn(folder);
    const std::u16string out = job.out.empty() ? in : job.out;
    std::error_code why;
    switch (ReemitFile(in, out, job.polyline, job.a, &why)) {
        case TReemitResult::Done:
            return 0;
        case TReemitResult::CannotRead:
            return CannotRead(in, why);
        case TReemitResult::CannotWrite:
            return CannotWrite(out, why);
    }
    return 1;
}
