// svg FOLDER [--out FILE]: a picture of the exchange file's figures.
#include <cstdio>
#include <string>

#include "Commands.h"
#include "HostArgs.h"
#include "JwwGaibu.h"
#include "SvgPicture.h"

int CmdSvg(const std::vector<std::string>& args) {
    if (WantsHelp(args)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::string folder;
    std::string out = "-";
    for (size_t k = 0; k < args.size(); ++k) {
        if (args[k] == "--out") {
            if (k + 1 >= args.size()) return UsageError("--out needs a FILE");
            out = args[++k];
        } else if (args[k].compare(0, 2, "--") == 0) {
            return UsageError("unknown option '" + args[k] + "'");
        } else if (folder.empty()) {
            folder = args[k];
        } else {
            return UsageError("unexpected argument '" + args[k] + "'");
        }
    }
    if (folder.empty()) return UsageError("svg needs a FOLDER");
    if (!IsFolder(folder)) return UsageError("no such folder '" + folder + "'");

    TJGdata data;
    data.OpenTempFile(TempFileIn(folder));
    if (!WriteOutput(out, [&data](const PieceSink& sink) { return WriteSvg({{&data, ""}}, sink); })) {
        std::fputs(("m716-host: cannot write " + out + "\n").c_str(), stderr);
        return 1;
    }
    return 0;
}
