// The preview pane as a native window: paints what the core's TPreview
// gives it (the figures on a cached bitmap, redrawn only when the view
// changes; the marks and labels over it; double-buffered) and turns the
// wheel, a drag and a double-click into zoom, pan and fit. No key stop.
#pragma once

#include "frame/WinHeaders.h"

#include <memory>
#include <vector>

#include "preview/Preview.h"

// The pane's control id in the dialog.
inline constexpr int kPreviewPaneId = 200;

class PreviewPane {
public:
    PreviewPane() = default;
    ~PreviewPane();
    PreviewPane(const PreviewPane&) = delete;
    PreviewPane& operator=(const PreviewPane&) = delete;

    // Makes the pane as a child of `parent` with control id `id`.
    void Create(HINSTANCE instance, HWND parent, int id);
    HWND Window() const { return hwnd_; }
    // The preview of the form's figures (after FormShow); fitted to the pane.
    void Show(TForm1& form);
    // Where the pane is, in the parent's client pixels, and the DPI for its
    // margin and label font: the selection is fitted again.
    void Place(int left, int top, int width, int height, int dpi);
    // The entries changed: the marks follow when they are valid. False
    // when they are not (the picture stays, greyed).
    bool EntriesChanged();
    // What the status line says for the marks shown; empty without a preview.
    std::u16string StatusText() const;
    // A wheel turn at a screen point over the pane (the dialog hands it on).
    void Wheel(int delta, POINT screen);

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);
    void Paint();
    void ViewChanged();
    void DrawFigures(HDC dc);
    void DrawMarks(HDC dc);
    void FreeBitmaps();

    HWND hwnd_ = nullptr;
    int dpi_ = 96;
    int width_ = 1, height_ = 1;
    std::unique_ptr<TPreview> preview_;
    // The figures as last drawn, for the view they were drawn for.
    HBITMAP figures_ = nullptr;
    bool figuresValid_ = false;
    int figuresVersion_ = -1;
    HBITMAP back_ = nullptr;  // the picture put together before it is shown
    HFONT labelFont_ = nullptr;
    bool dragging_ = false;
    POINT dragFrom_{};
    // Scratch, kept from paint to paint.
    TPanePolylines taking_, others_, marks_;
    std::vector<TPaneLabel> labels_;
    std::vector<POINT> points_;
    std::vector<DWORD> counts_;
};
