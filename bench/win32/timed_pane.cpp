// The preview pane of m716.exe timed under Windows (or Wine): on an m x m
// grid (300: 90,000 marks) the dialog's preview made and painted once (the
// points found, the figures drawn into their bitmap, the marks over them),
// then an entry changed and the pane painted again (the marks only), then a
// zoom (figures and marks). Each paint is forced with UpdateWindow, so the
// time is the pane's whole work. Prints medians in seconds.
//   wine timed_pane.exe [m] [runs]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PreviewPane.h"
#include "QuietView.h"
#include "dialog/Unit1.h"
#include "frame/WinText.h"

namespace {
double Now() {
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
    const int m = argc > 1 ? _wtoi(argv[1]) : 300;
    const int runs = argc > 2 ? _wtoi(argv[2]) : 5;
    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    const std::wstring dir = std::wstring(tmp) + L"m716_timed_pane_" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    CreateDirectoryW(dir.c_str(), nullptr);
    {
        std::ofstream f(std::filesystem::path(dir + L"JWC_TEMP.TXT"), std::ios::binary);
        f << "\xEF\xBB\xBFhq\r\nlg0\r\nly0\r\n";
        for (int k = 0; k < m; ++k) f << "-1 " << k << " " << m << " " << k << "\r\n";
        for (int k = 0; k < m; ++k) f << k << " -1 " << k << " " << m << "\r\n";
        std::ofstream(std::filesystem::path(dir + L"m716.dat"), std::ios::binary) << "50\r\n50\r\n0\r\n0\r\n0\r\n0.5\r\n0.5\r\n0\r\n1\r\n1\r\n4\r\n";
    }
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND parent = CreateWindowExW(0, L"STATIC", L"m716 pane timing", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600,
                                  600, nullptr, nullptr, instance, nullptr);
    std::vector<double> open, change, zoom;
    for (int r = 0; r < runs; ++r) {
        QuietView view;
        TForm1 form(FromWide(dir + L"m716.exe"), view);
        PreviewPane pane;
        pane.Create(instance, parent, kPreviewPaneId);
        pane.Place(0, 0, 345, 345, 144);
        double t = Now();
        form.FormShow();
        pane.Show(form);
        UpdateWindow(pane.Window());
        open.push_back(Now() - t);
        form.Edit2 = r % 2 ? u"0.4" : u"0.6";
        t = Now();
        pane.EntriesChanged();
        UpdateWindow(pane.Window());
        change.push_back(Now() - t);
        t = Now();
        pane.Wheel(WHEEL_DELTA, POINT{100, 100});
        UpdateWindow(pane.Window());
        zoom.push_back(Now() - t);
    }
    std::printf("grid %d x %d, pane 345 px\n", m, m);
    std::printf("open (points found, figures and marks painted)  %.3f s\n", Median(open));
    std::printf("entry change (marks placed and painted)          %.3f s\n", Median(change));
    std::printf("zoom (figures and marks painted)                 %.3f s\n", Median(zoom));
    DestroyWindow(parent);
    DeleteFileW((dir + L"JWC_TEMP.TXT").c_str());
    DeleteFileW((dir + L"m716.dat").c_str());
    RemoveDirectoryW(dir.c_str());
    return 0;
}
