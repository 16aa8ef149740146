// read_label.exe FILE: writes the text of the tool's status line (LabelM)
// into FILE as UTF-8, from the one open window that has it. The real-window
// test reads the counts there, which no screenshot can tell it.
#include <windows.h>

#include <cstdio>
#include <string>

#include "FormLayout.h"

namespace {
BOOL CALLBACK FindLabel(HWND top, LPARAM found) {
    HWND label = GetDlgItem(top, form_layout::kLabelM);
    if (label == nullptr || !IsWindowVisible(top)) return TRUE;
    *reinterpret_cast<HWND*>(found) = label;
    return FALSE;
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    HWND label = nullptr;
    EnumWindows(FindLabel, reinterpret_cast<LPARAM>(&label));
    if (label == nullptr) return 1;
    // WM_GETTEXT crosses processes; GetWindowTextW would not read a control's text.
    wchar_t text[1024] = {};
    SendMessageW(label, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    char utf8[4096] = {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
    FILE* out = _wfopen(argv[1], L"wb");
    if (out == nullptr) return 1;
    if (n > 1) fwrite(utf8, 1, static_cast<size_t>(n - 1), out);
    return fclose(out) == 0 ? 0 : 1;
}
