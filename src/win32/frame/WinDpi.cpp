/*
 * Answers questions of DPI with user32's per-monitor functions where they exist and with the
 * system-wide ones elsewhere. Each pointer is looked up once, during static initialisation, and a
 * null one selects the older path.
 */
#include "frame/WinDpi.h"

namespace {

// Looked up at run time: user32 before Windows 10 lacks them.
template <typename F>
F User32(const char* name) {
    // user32 is already loaded, so its handle is enough. A missing function stays null through
    // both casts.
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

const auto getDpiForWindow = User32<decltype(&GetDpiForWindow)>("GetDpiForWindow");
const auto adjustWindowRectExForDpi = User32<decltype(&AdjustWindowRectExForDpi)>("AdjustWindowRectExForDpi");
const auto getSystemMetricsForDpi = User32<decltype(&GetSystemMetricsForDpi)>("GetSystemMetricsForDpi");
const auto setDialogDpiChangeBehavior = User32<decltype(&SetDialogDpiChangeBehavior)>("SetDialogDpiChangeBehavior");

}  // namespace

int WindowDpi(HWND hwnd) {
    if (getDpiForWindow != nullptr) return static_cast<int>(getDpiForWindow(hwnd));
    // The DC of the whole screen, which has to be given back after use.
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

SIZE FrameSize(HWND hwnd, int width, int height, int dpi) {
    const auto style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE));
    // The adjusted rectangle starts at negative coordinates, the borders lying outside the client
    // area, so the size is the difference of its edges. FALSE: no menu bar.
    RECT r{0, 0, width, height};
    if (adjustWindowRectExForDpi != nullptr)
        adjustWindowRectExForDpi(&r, style, FALSE, exStyle, static_cast<UINT>(dpi));
    else
        AdjustWindowRectEx(&r, style, FALSE, exStyle);
    return {r.right - r.left, r.bottom - r.top};
}

int MetricAtDpi(int index, int dpi) {
    if (getSystemMetricsForDpi != nullptr) return getSystemMetricsForDpi(index, static_cast<UINT>(dpi));
    return GetSystemMetrics(index);
}

void OwnDialogScaling(HWND dialog) {
    if (setDialogDpiChangeBehavior != nullptr) setDialogDpiChangeBehavior(dialog, DDC_DISABLE_ALL, DDC_DISABLE_ALL);
}
