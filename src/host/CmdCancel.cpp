// cancel FOLDER: the dialog opened and cancelled.
#include <cstdio>

#include "Commands.h"
#include "ConsoleView.h"
#include "HostArgs.h"
#include "tool/Unit1.h"

int CmdCancel(const std::vector<std::string>& args) {
    if (WantsHelp(args)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args.empty()) return UsageError("cancel needs a FOLDER");
    if (args.size() > 1) return UsageError("unexpected argument '" + args[1] + "'");
    if (!IsFolder(args[0])) return UsageError("no such folder '" + args[0] + "'");

    ConsoleView view;
    TForm1 form(ExePathIn(args[0]), view);
    form.FormShow();
    form.Button2Click();
    form.FormClose();
    return 0;
}
