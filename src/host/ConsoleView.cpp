/*
 * Keeps what the dialog does to its window as plain state: focus, position and closing are stored
 * for later reading, and only messages produce output.
 */
#include "ConsoleView.h"

#include <cstdio>

#include "text/TextCodec.h"

void ConsoleView::RepaintStatus(const std::u16string&) {}

void ConsoleView::ShowMessage(const std::u16string& text) {
    const std::string line = ToUtf8(text) + "\n";
    std::fputs(line.c_str(), stderr);
}

void ConsoleView::FocusEdit(int edit) { focused_ = edit; }

void ConsoleView::MoveWindow(int32_t left, int32_t top) {
    left_ = left;
    top_ = top;
}

void ConsoleView::GetWindowPos(int32_t& left, int32_t& top) {
    left = left_;
    top = top_;
}

void ConsoleView::CloseForm() { closed_ = true; }
