// What TForm1 asks of its screen. The Win32 window and the command line
// implement it; the model calls nothing of theirs but this.
#pragma once

#include <cstdint>
#include <string>

class TForm1View {
public:
    virtual ~TForm1View() = default;
    // Draw the status label now, without returning to the message loop.
    virtual void RepaintStatus(const std::u16string& text) = 0;
    // A plain message box captioned with the application title, one OK button.
    virtual void ShowMessage(const std::u16string& text) = 0;
    // Edit fields are numbered as in the layout: 1 line width, 2 width,
    // 3 height, 4 angle; with numbering 5 prefix, 6 first number.
    virtual void FocusEdit(int edit) = 0;
    virtual void MoveWindow(int32_t left, int32_t top) = 0;
    virtual void GetWindowPos(int32_t& left, int32_t& top) = 0;
    // Closes the form; the front end then calls FormClose.
    virtual void CloseForm() = 0;
    // Puts the text on the clipboard as Unicode text; false when the
    // clipboard cannot be had.
    virtual bool CopyToClipboard(const std::u16string& text) = 0;
};
