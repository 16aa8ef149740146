// A scratch folder that plays the executable's folder, and a view that
// records what the dialog asks of the screen.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "text/TextCodec.h"
#include "tool/Unit1.h"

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

class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("m716_test_" + Token(rd()) + "_" + Token(rd()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path Path(const std::string& name) const { return path_ / name; }
    std::u16string ExePath() const { return FromUtf8((path_ / "m716.exe").string()); }
    std::u16string DatFile() const { return FromUtf8((path_ / "m716.dat").string()); }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    static std::string Token(unsigned v) { return ToUtf8(IToStr(static_cast<int32_t>(v & 0x7fffffff))); }
    std::filesystem::path path_;
};

// Lines joined by CR LF, each ended by it, after the UTF-8 mark.
inline std::string Utf8File(const std::vector<std::string>& lines) {
    std::string s = "\xEF\xBB\xBF";
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}
