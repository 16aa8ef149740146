// m716-host: a stand-in for Jw_cad around the m716 dialog.
#include <cstdio>
#include <string>
#include <vector>

#include "Commands.h"
#include "HostArgs.h"

int main(int argc, char** argv) {
    std::vector<std::string> rest;
    for (int k = 2; k < argc; ++k) rest.emplace_back(argv[k]);
    const std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (cmd == "run") return CmdRun(rest);
    if (cmd == "cancel") return CmdCancel(rest);
    if (cmd == "svg") return CmdSvg(rest);
    if (cmd == "reemit") return CmdReemit(rest);
    if (cmd.empty()) return UsageError("no command given");
    return UsageError("unknown command '" + cmd + "'");
}
