// The program's entry: one form, one thread, the message loop until the form
// has closed.
#include "Form1Window.h"
#include "RegisterWindow.h"
#include "frame/WinText.h"

#include "dialog/Unit1.h"

#include <commctrl.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Gives the full path of the running executable, or an empty string if Windows reports a failure.
// A path that does not fit returns the buffer's whole size, so n equal to the size means
// truncated, and the buffer grows from 260 to 520, 1040 and so on.
std::u16string ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            return FromWide(path);
        }
        path.resize(path.size() * 2);  // truncated: a long path
    }
}

// The arguments after the program's name, split as Windows splits them.
std::vector<std::u16string> Arguments() {
    int n = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &n);
    std::vector<std::u16string> args;
    // A failed split leaves argv null and the result empty.
    for (int k = 1; argv != nullptr && k < n; ++k) args.push_back(FromWide(argv[k]));
    // The strings share one block with argv, so they are copied before this single release.
    LocalFree(argv);
    return args;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    const std::vector<std::u16string> args = Arguments();
    const std::optional<TLaunch> launch = LaunchFromSwitches(args);
    if (!launch) {
        MessageBoxW(nullptr, ToWide(BadSwitchText(args)).c_str(), ToWide(kAppTitle).c_str(), MB_OK | MB_ICONERROR);
        return 2;
    }
    // Each window runs its own message loop inside Run, so a registration launch ends here and
    // never makes the main form.
    if (launch->registerSymbol) {
        RegisterWindow dialog(instance);
        return dialog.Run(ModulePath(), showCommand);
    }
    Form1Window window(instance);
    return window.Run(ModulePath(), showCommand, *launch);
}
