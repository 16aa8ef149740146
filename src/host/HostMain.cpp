// The dispatch of m716-host and its usage text.
#include <cstdio>
#include <string>
#include <vector>

#include "Commands.h"
#include "HostArgs.h"

namespace {

// Holds the command by reference: binding it reads nothing from the object, so the table does not
// depend on the order in which the source files' globals are initialised.
struct TEntry {
    const TCommand& command;
    int (*run)(const TArgs&);
};

// Serves both dispatch and help: a command without a row here can be neither run nor listed, and
// the row order is the order in the usage text.
const TEntry kCommands[] = {
    {kRunCommand, CmdRun},
    {kCancelCommand, CmdCancel},
    {kSvgCommand, CmdSvg},
    {kReemitCommand, CmdReemit},
    {kReselectCommand, CmdReselect},
    {kRegisterCommand, CmdRegister},
    {kSymbolsCommand, CmdSymbols},
    {kPreviewCommand, CmdPreview},
};

constexpr const char* kIntro =
    "m716-host - runs the m716 dialog without a screen, as Jw_cad would.\n"
    "\n"
    "A FOLDER plays the folder of the tool's executable: the tool reads and\n"
    "writes FOLDER/JWC_TEMP.TXT (the exchange file) and keeps its settings in\n"
    "FOLDER/m716.dat, exactly as m716.exe does beside itself.\n";

constexpr const char* kOutro =
    "  m716-host --help\n"
    "      This text; m716-host COMMAND --help shows one command.\n"
    "  m716-host --version\n"
    "      The version.\n"
    "\n"
    "Options take their value as \"--name value\" or \"--name=value\"; \"--\" ends\n"
    "the options.\n"
    "Exit status: 0 done (a settings file that could not be written is a\n"
    "warning); 1 nothing was drawn: the width or height was refused, the\n"
    "exchange file could not be read or written, or the picture cannot be\n"
    "created; 2 a usage error. Whenever it is not 0, the settings and the\n"
    "exchange file are as they were, except that an exchange file that could not\n"
    "be written is deleted where possible, so that Jw_cad draws nothing.\n"
    "Arguments are UTF-8. Texts typed into the dialog follow its number syntax:\n"
    "\".\" as the decimal point, leading blanks allowed, nothing after the number.\n";

std::string Usage() {
    std::string s = std::string(kIntro) + "\n";
    for (const TEntry& e : kCommands) s += CommandUsage(e.command) + "\n";
    return s + kOutro;
}

}  // namespace

// Takes the first argument as the command and leaves the rest to that command's option table. Help
// and version requests are answered before the table is searched.
int HostMain(const std::vector<std::string>& args) {
    // With no arguments this becomes an empty word, which passes the two tests below and ends as
    // "no command given".
    const std::string cmd = args.empty() ? "" : args[0];
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (cmd == "--version" || cmd == "-V") {
        // The parts are joined by the compiler, so M716_VERSION has to be defined as a string
        // literal.
        std::fputs("m716-host " M716_VERSION "\n", stdout);
        return 0;
    }
    if (cmd.empty()) return UsageError("no command given");
    for (const TEntry& e : kCommands) {
        if (cmd != e.command.name) continue;
        TArgs parsed;
        // Skipping the first argument is valid here, because a matched name means args is not
        // empty.
        const std::string err = ParseArgs(e.command, {args.begin() + 1, args.end()}, parsed);
        // Looked at before the error, so a command line that sets both shows the command's usage
        // and exits 0.
        if (parsed.help) {
            std::fputs(CommandUsage(e.command).c_str(), stdout);
            return 0;
        }
        if (!err.empty()) return UsageError(err);
        // The command's own status becomes the program's result unchanged.
        return e.run(parsed);
    }
    return UsageError("unknown command '" + cmd + "'");
}
