// reselect FOLDER --before FILE: the selection Jw_cad hands over when the
// user selects again over what a run drew, so that a second run can be
// tried in one step.
#include <cstdio>
#include <filesystem>
#include <string>

#include "Commands.h"
#include "exchange/SecondSelection.h"
#include "HostArgs.h"
#include "text/TextCodec.h"
#include "text/TextFile.h"

namespace {
constexpr TOption kOptions[] = {
    {"--before", "FILE", "the exchange file that run read, as Jw_cad wrote it (required)"},
};
}  // namespace

const TCommand kReselectCommand{
    "reselect", "FOLDER --before FILE",
    "After a run on FOLDER: replaces FOLDER/JWC_TEMP.TXT (what the run wrote)\n"
    "by the file Jw_cad writes when the same area is selected again: FILE's\n"
    "header and figures, then the run's figures with the layer, colour, line\n"
    "type, width and text settings the run gave them, in FILE's encoding.\n"
    "Keep a copy of the exchange file before the run to have FILE.",
    kOptions};

int CmdReselect(const TArgs& a) {
    const auto beforeArg = a.Text("--before");
    if (!beforeArg) return UsageError("reselect needs --before FILE");
    const std::u16string before = FromUtf8(*beforeArg), after = TempFileIn(a.folder);
    std::error_code ec;
    if (std::filesystem::equivalent(std::filesystem::path(*beforeArg), std::filesystem::path(ToUtf8(after)), ec))
        return UsageError("--before names FOLDER/JWC_TEMP.TXT itself; give the copy kept before the run");
    std::string beforeBytes, afterBytes;
    std::error_code why;
    if (!ReadFileBytes(before, beforeBytes, &why)) return CannotRead(before, why);
    if (!ReadFileBytes(after, afterBytes, &why)) return CannotRead(after, why);
    // A cancelled run leaves Jw_cad's file: selecting it again would double
    // every figure.
    if (afterBytes == beforeBytes) {
        std::fputs(("m716-host: " + ToUtf8(after) + " is still the file Jw_cad wrote: no run drew into it\n").c_str(),
                   stderr);
        return 1;
    }
    if (!ReplaceFileAtomically(after, SecondSelection(beforeBytes, afterBytes), &why)) return CannotWrite(after, why);
    return 0;
}
