/*
 * Puts fuzzed bytes through the host's own entry point, inside this process. The bytes go to
 * JWC_TEMP.TXT in an emptied scratch folder, HostMain runs with arguments picked by the variant's
 * low bits, and the same file is read back as the result. The symbol job first registers a symbol
 * through the dialog, then uses that file name again for the selection it is placed on.
 */
#include "FuzzJobs.h"

#include <vector>

#include "Commands.h"
#include "FuzzScratch.h"
#include "helpers/MyFunc.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"
#include "dialog/RegisterForm.h"

namespace {

// The registration dialog with nobody watching: a name in use is replaced.
class QuietRegisterView : public TRegisterView {
public:
    // Set only by CloseForm; RunFuzzSymbolJob takes it as the sign that the symbol was registered.
    bool closed = false;
    void ShowMessage(const std::u16string&) override {}
    bool AskYesNo(const std::u16string&) override { return true; }
    void FocusName() override {}
    void CloseForm() override { closed = true; }
};

std::u16string WriteTempFile(std::string_view file) {
    return FuzzScratchFile(u"JWC_TEMP.TXT", reinterpret_cast<const uint8_t*>(file.data()), file.size());
}

TFuzzRun Run(const std::vector<std::string>& args, const std::u16string& path, TFuzzRun run) {
    run.status = HostMain(args);
    // Read back whatever the exit status, so that a caller can compare a refused run's file with
    // its input.
    run.readBack = ReadFileBytes(path, run.after);
    return run;
}

}  // namespace

TFuzzRun RunFuzzJob(uint8_t variant, std::string_view file) {
    const std::string folder = ToUtf8(FuzzFreshScratch());
    const std::u16string path = WriteTempFile(file);
    std::vector<std::string> args{"run",  folder, "--angle", "30", "--ref", "4", "--mark",
                                  variant & 1 ? "circle" : "rectangle", "--quiet"};
    if (variant & 2) args.push_back("--curves");
    if (variant & 4) args.insert(args.end(), {"--number", "--prefix", "C,\"", "--order", "bottom"});
    if (variant & 8) args.push_back("--follow");
    // The table needs both bits: variant 13 (1 + 4 + 8) gives numbered circles that follow the
    // lines, with the table and without curves.
    if ((variant & 12) == 12) args.push_back("--draw-table");
    return Run(args, path, {});
}

TFuzzRun RunFuzzSymbolJob(uint8_t variant, std::string_view symbol, std::string_view selection) {
    const std::u16string folder = FuzzFreshScratch();
    WriteTempFile(symbol);
    QuietRegisterView view;
    TRegisterForm form(folder + u"m716.exe", view);
    form.FormShow();
    form.EditName = u"s";
    form.Button1Click();
    TFuzzRun run;
    run.registered = view.closed;
    if (run.registered && !FileExistsS(form.WrittenFile)) __builtin_trap();

    // Overwrites the registered selection but does not empty the folder again, which would delete
    // the symbol too.
    const std::u16string path = WriteTempFile(selection);
    std::vector<std::string> args{"run", ToUtf8(folder), "--mark", "symbol", "--symbol", "s", "--ref", "7", "--quiet"};
    if (variant & 1) args.insert(args.end(), {"--width", "3", "--height", "0.5", "--angle", "-123.4"});
    if (variant & 2) args.push_back("--curves");
    if (variant & 4) args.push_back("--number");
    if (variant & 8) args.push_back("--follow");
    if ((variant & 12) == 12) args.push_back("--draw-table");
    return Run(args, path, run);
}
