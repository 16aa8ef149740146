/*
 * Turns command-line words into a TArgs and writes the texts that tell what a command takes.
 * ParseArgs looks each option up in the command's table, lets Fits judge the value and stores it
 * as text. Fits and ValueKind branch on the same TOption::value words, so a new kind of value
 * needs both, or the check and the error text disagree. Errors travel as strings, an empty one
 * meaning success.
 */
#include "HostOptions.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "helpers/MyFunc.h"
#include "HostArgs.h"
#include "text/TextCodec.h"

std::optional<std::string> TArgs::Text(std::string_view name) const {
    const auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

std::optional<int32_t> TArgs::Int(std::string_view name) const {
    const auto text = Text(name);
    if (!text) return std::nullopt;
    // Converted afresh at each call; ParseArgs stored the text only after Fits had accepted it.
    return StrToI(FromUtf8(*text));
}

namespace {

// The words of a choice ("crossings|ends|both"); none for any other value.
std::vector<std::string_view> Choices(std::string_view value) {
    std::vector<std::string_view> words;
    if (value.find('|') == std::string_view::npos) return words;
    for (size_t start = 0;;) {
        const size_t bar = value.find('|', start);
        // For the last word bar is npos and substr cuts the oversized count to what is left: "a|b"
        // gives "a" from 0 and "b" from 2.
        words.push_back(value.substr(start, bar - start));
        if (bar == std::string_view::npos) return words;
        start = bar + 1;
    }
}

// Whether `v` is what the option takes; a text or a file name is anything.
bool Fits(const TOption& opt, const std::string& v) {
    if (opt.value == "INDEX") return ParseIndex(v, opt.lo, opt.hi).has_value();
    if (opt.value == "N") return IsIntegerText(FromUtf8(v));
    const auto words = Choices(opt.value);
    // Without a '|' there are no words, so TEXT, FILE and the empty kind of a switch accept
    // whatever comes.
    return words.empty() || std::find(words.begin(), words.end(), v) != words.end();
}

std::string CheckFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The char8_t string marks the bytes as UTF-8; a plain char string would be read in the
    // system's narrow encoding.
    const fs::path p(std::u8string(folder.begin(), folder.end()));
    // With ec these calls answer false on an error instead of throwing.
    if (fs::is_directory(p, ec)) return {};
    if (fs::exists(p, ec)) return "'" + folder + "' is not a folder";
    return "no such folder '" + folder + "'";
}

}  // namespace

std::string Listed(const std::vector<std::string>& items, std::string_view last) {
    std::string s;
    for (size_t k = 0; k < items.size(); ++k)
        s += (k == 0 ? "" : k + 1 == items.size() ? " " + std::string(last) + " " : ", ") + items[k];
    return s;
}

std::string ValueKind(const TOption& opt) {
    if (opt.value == "INDEX") return "an index from " + std::to_string(opt.lo) + " to " + std::to_string(opt.hi);
    if (opt.value == "N") return "an integer";
    if (opt.value == "FILE") return "a file name";
    const auto words = Choices(opt.value);
    if (words.empty()) return "a value";
    return Listed(std::vector<std::string>(words.begin(), words.end()), "or");
}

std::string ValueRefused(const TOption& opt, const std::string& v) {
    return std::string(opt.name) + " takes " + ValueKind(opt) + ", not '" + v + "'";
}

std::string ParseArgs(const TCommand& cmd, const std::vector<std::string>& args, TArgs& out) {
    out = TArgs{};
    // A first pass looks for help, so --help wins over errors to its left. It stops at "--", after
    // which "-h" is a folder name.
    for (const std::string& a : args) {
        if (a == "--") break;
        if (a == "--help" || a == "-h") {
            out.help = true;
            return {};
        }
    }
    bool optionsEnded = false;
    for (size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || a.size() < 2 || a[0] != '-') {
            if (a.empty()) return "empty FOLDER";
            if (!out.folder.empty()) return "unexpected argument '" + a + "'";
            out.folder = a;
            continue;
        }
        const size_t eq = a.find('=');
        const std::string name = a.substr(0, eq);
        const TOption* opt = nullptr;
        for (const TOption& o : cmd.options)
            if (o.name == name) opt = &o;
        if (opt == nullptr) return "unknown option '" + name + "' for " + std::string(cmd.name);
        std::string value;
        if (opt->value.empty()) {
            if (eq != std::string::npos) return name + " takes no value";
        } else if (eq != std::string::npos) {
            value = a.substr(eq + 1);
        } else {
            if (k + 1 >= args.size()) return name + " needs " + ValueKind(*opt);
            // The next argument is taken even if it starts with '-', so that an N option can be
            // given -2; ++k keeps the loop from reading it again.
            value = args[++k];
        }
        if (!Fits(*opt, value)) return ValueRefused(*opt, value);
        out.values[name] = value;
    }
    if (out.folder.empty()) return std::string(cmd.name) + " needs a FOLDER";
    return CheckFolder(out.folder);
}

std::string CommandUsage(const TCommand& cmd) {
    std::string s = "  m716-host " + std::string(cmd.name) + " " + std::string(cmd.synopsis) + "\n";
    auto indented = [&s](std::string_view text, size_t column, std::string_view first) {
        size_t start = 0;
        bool head = true;
        // With <= an empty text still writes its first line, so an option without help text keeps
        // its entry.
        while (start <= text.size()) {
            const size_t end = std::min(text.find('\n', start), text.size());
            s += head ? std::string(first) : std::string(column, ' ');
            s += std::string(text.substr(start, end - start)) + "\n";
            head = false;
            start = end + 1;
        }
    };
    indented(cmd.summary, 6, "      ");
    for (const TOption& o : cmd.options) {
        std::string head = "        " + std::string(o.name);
        if (!o.value.empty()) head += " " + std::string(o.value);
        // A head of up to 28 characters is padded to column 29, leaving at least one space; a
        // longer one stands alone and the help starts on the next line.
        if (head.size() < 29) head.resize(29, ' ');
        else head += "\n" + std::string(29, ' ');
        indented(o.help, 29, head);
    }
    return s;
}
