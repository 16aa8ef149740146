// cancel FOLDER: the dialog opened and cancelled.
#include "Commands.h"
#include "ConsoleView.h"
#include "HostArgs.h"
#include "dialog/Unit1.h"

// Drives the form through show, Button2 and close, in that order. The view is declared first, so
// it outlives the form.
const TCommand kCancelCommand{"cancel", "FOLDER", "Opens the dialog and cancels it: nothing is written.", {}};

int CmdCancel(const TArgs& a) {
    ConsoleView view;
    TForm1 form(ExePathIn(a.folder), view);
    form.FormShow();
    form.Button2Click();
    form.FormClose();
    return 0;
}
