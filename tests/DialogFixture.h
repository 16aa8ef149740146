// A scratch folder that plays the executable's folder, and a view that
// records what the dialog asks of the screen.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ScratchRoot.h"
#include "text/TextCodec.h"
#include "dialog/Unit1.h"

class RecordingView : public TForm1View {
public:
    std::vector<std::u16string> statuses;  // every repaint, in order
    std::vector<std::u16string> messages;
    std::vector<int> focused;
    int32_t left = -1, top = -1;
    bool closed = false;
    std::vector<std::u16string> clipboard;  // every text put there
    bool clipboardBusy = false;             // the clipboard cannot be had


    void RepaintStatus(const std::u16string& text) override { statuses.push_back(text); }
    void ShowMessage(const std::u16string& text) override { messages.push_back(text); }
    void FocusEdit(int edit) override { focused.push_back(edit); }
    void MoveWindow(int32_t l, int32_t t) override { left = l, top = t; }
    void GetWindowPos(int32_t& l, int32_t& t) override { l = left, t = top; }
    void CloseForm() override { closed = true; }
    bool CopyToClipboard(const std::u16string& text) override {
        if (clipboardBusy) return false;
        clipboard.push_back(text);
        return true;
    }
};


// A settings file's lines: `head` (its first eleven, say), then `tail`.
inline std::vector<std::string> Appended(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Lines joined by CR LF, each ended by it, after the UTF-8 mark.
inline std::string Utf8File(const std::vector<std::string>& lines) {
    std::string s = "\xEF\xBB\xBF";
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}
