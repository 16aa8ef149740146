// The command line of m716-host: each sub-command is one table of options,
// read by one parser and printed by one usage writer.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One option. What follows it depends on `value`: "INDEX" an integer from
// lo to hi, "N" an integer as the exchange file writes them (5, -2, $FF,
// 0x1F), words joined by "|" one of those words, any other word a text,
// empty a switch that takes nothing.
struct TOption {
    std::string_view name;   // "--color"
    std::string_view value;  // "INDEX", "N", "TEXT", "FILE" or empty
    std::string_view help;   // lines of the usage text, "\n" between them
    int32_t lo = 0, hi = 0;  // the range of an INDEX
};

struct TCommand {
    std::string_view name;      // "run"
    std::string_view synopsis;  // "FOLDER [options]"
    std::string_view summary;   // what it does, lines joined by "\n"
    std::span<const TOption> options;
};

// What the parser made of the arguments after the command's name.
struct TArgs {
    bool help = false;   // --help or -h: nothing else was checked
    std::string folder;  // the one FOLDER, an existing folder
    std::map<std::string, std::string, std::less<>> values;  // option -> its value ("" for a switch)

    bool Has(std::string_view name) const { return values.find(name) != values.end(); }
    std::optional<std::string> Text(std::string_view name) const;
    // The value of an INDEX or N option (checked by the parser).
    std::optional<int32_t> Int(std::string_view name) const;
};

// Reads `args` against the command's table: options in any order, before or
// after the FOLDER, as "--name value" or "--name=value"; "--" ends the
// options. An option given twice keeps its last value. Returns the error
// text of a usage error (unknown option, missing or bad value, no FOLDER or
// a second one, a FOLDER that is missing or no folder), empty when good.
std::string ParseArgs(const TCommand& cmd, const std::vector<std::string>& args, TArgs& out);

// The items joined as a sentence lists them: "a", "a and b", "a, b and c"
// (`last` is the word before the last item: "and", "or").
std::string Listed(const std::vector<std::string>& items, std::string_view last);

// What the option's value is, in words: "an index from 0 to 9", "an
// integer", "crossings, ends or both", "a file name", "a value".
std::string ValueKind(const TOption& opt);

// The usage error of a value the option does not take:
// "--ref takes an index from 0 to 9, not '10'".
std::string ValueRefused(const TOption& opt, const std::string& value);

// "m716-host NAME SYNOPSIS", the summary and one entry per option.
std::string CommandUsage(const TCommand& cmd);
