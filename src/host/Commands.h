// Sub-commands of m716-host. Each takes the arguments after its own name
// (UTF-8) and returns the process exit status.
#pragma once

#include <string>
#include <vector>

int CmdRun(const std::vector<std::string>& args);     // run FOLDER [options]
int CmdCancel(const std::vector<std::string>& args);  // cancel FOLDER
int CmdSvg(const std::vector<std::string>& args);     // svg FOLDER [--out FILE]
int CmdReemit(const std::vector<std::string>& args);  // reemit FOLDER [options]
