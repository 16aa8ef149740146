// Sub-commands of m716-host: each has its option table and takes what the
// parser made of the arguments after its name; it returns the exit status.
#pragma once

#include "HostOptions.h"

extern const TCommand kRunCommand;     // run FOLDER [options]
extern const TCommand kCancelCommand;  // cancel FOLDER
extern const TCommand kSvgCommand;     // svg FOLDER [--out FILE]
extern const TCommand kReemitCommand;  // reemit FOLDER [options]
extern const TCommand kReselectCommand;  // reselect FOLDER --before FILE
extern const TCommand kRegisterCommand;  // register FOLDER --name NAME [--replace]
extern const TCommand kSymbolsCommand;   // symbols FOLDER
extern const TCommand kPreviewCommand;   // preview FOLDER [options]

int CmdRun(const TArgs& args);
int CmdCancel(const TArgs& args);
int CmdSvg(const TArgs& args);
int CmdReemit(const TArgs& args);
int CmdReselect(const TArgs& args);
int CmdRegister(const TArgs& args);
int CmdSymbols(const TArgs& args);
int CmdPreview(const TArgs& args);

// Runs m716-host with the arguments after the program's name (UTF-8).
int HostMain(const std::vector<std::string>& args);
