// reemit: placeholder until the re-emission command is built.
#include <cstdio>

#include "Commands.h"

int CmdReemit(const std::vector<std::string>&) {
    std::fputs("m716-host: reemit is not available in this build\n", stderr);
    return 2;
}
