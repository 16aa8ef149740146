// The window's DPI and the system's measures at a DPI. The functions that give
// them per monitor came with Windows 10 1607 and are looked up at run time;
// older systems, which the manifest leaves at the system DPI, get that one, so
// the program still starts there.
#pragma once

#include "frame/WinHeaders.h"

// The DPI the window is drawn at: its monitor's when per-monitor aware, else
// the system's.
int WindowDpi(HWND hwnd);

// The window size that gives a client area of `width` x `height` at `dpi`.
SIZE FrameSize(HWND hwnd, int width, int height, int dpi);

// GetSystemMetrics for a window at `dpi`.
int MetricAtDpi(int index, int dpi);

// Leaves the scaling of the dialog to its own WM_DPICHANGED: the dialog
// manager would otherwise scale it as well, from the dialog template's font.
void OwnDialogScaling(HWND dialog);
