#include "HostOptions.h"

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
    return StrToI(FromUtf8(*text));
}

bool IsIntegerText(const std::u16string& s) {
    if (StrToI(s) != 0) return true;
    // A text that reads 0 is a valid zero exactly when the same text with
    // its last 0 turned into 1 reads non-zero ("-0", "$00", "0x0").
    if (s.empty() || s.back() != u'0') return false;
    std::u16string one = s;
    one.back() = u'1';
    return StrToI(one) != 0;
}

namespace {

std::string CheckValue(const TOption& opt, const std::string& v) {
    const std::string name(opt.name);
    if (opt.value == "INDEX") {
        if (!ParseIndex(v, opt.lo, opt.hi))
            return name + " takes an index from " + std::to_string(opt.lo) + " to " + std::to_string(opt.hi) +
                   ", not '" + v + "'";
    } else if (opt.value == "N") {
        if (!IsIntegerText(FromUtf8(v))) return name + " takes an integer, not '" + v + "'";
    } else if (opt.value.find('|') != std::string_view::npos) {
        std::string words;
        for (size_t start = 0;;) {
            const size_t bar = opt.value.find('|', start);
            const std::string_view word = opt.value.substr(start, bar - start);
            if (word == v) return {};
            words += (words.empty() ? "" : bar == std::string_view::npos ? " or " : ", ") + std::string(word);
            if (bar == std::string_view::npos) break;
            start = bar + 1;
        }
        return name + " takes " + words + ", not '" + v + "'";
    }
    return {};
}

std::string CheckFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(std::u8string(folder.begin(), folder.end()));
    if (fs::is_directory(p, ec)) return {};
    if (fs::exists(p, ec)) return "'" + folder + "' is not a folder";
    return "no such folder '" + folder + "'";
}

}  // namespace

std::string ParseArgs(const TCommand& cmd, const std::vector<std::string>& args, TArgs& out) {
    out = TArgs{};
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
            if (k + 1 >= args.size()) return name + " needs a " + std::string(opt->value);
            value = args[++k];
        }
        if (std::string err = CheckValue(*opt, value); !err.empty()) return err;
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
        if (head.size() < 29) head.resize(29, ' ');
        else head += "\n" + std::string(29, ' ');
        indented(o.help, 29, head);
    }
    return s;
}
