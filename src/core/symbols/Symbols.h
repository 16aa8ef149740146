// The registered symbols: one file a symbol in the folder "m716sym" beside
// the executable, NAME.txt in the exchange file's record syntax (UTF-8 with
// the byte-order mark, CR LF), coordinates in real-size millimetres relative
// to the centre of the symbol's box.
#pragma once

#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "exchange/JwwGaibu.h"

// The folder of the symbols, with its trailing separator:
// exeFolder + "m716sym" + separator. `exeFolder` ends with its separator.
std::u16string SymbolFolder(const std::u16string& exeFolder);
// exeFolder + "m716sym" + separator + NAME + ".txt". The name is taken as it
// stands: check it with SymbolNameRefusal before writing.
std::u16string SymbolFile(const std::u16string& exeFolder, const std::u16string& name);

// A registered symbol's name and registered size (real-size mm: the width
// and height of the box of its figures).
struct TSymbolInfo {
    std::u16string name;
    double w = 0, h = 0;
    bool operator==(const TSymbolInfo&) const = default;
};

// Every readable symbol of the folder, by name (code unit order); files that
// cannot be read or hold no figure, names a symbol cannot have, and other
// files are left out. No folder: no symbol.
std::vector<TSymbolInfo> ListSymbols(const std::u16string& exeFolder);

struct TSymbol {
    std::u16string name;
    double w = 0, h = 0;               // registered size, real-size mm
    std::unique_ptr<TJGdata> figures;  // relative to the box centre, real-size mm
};

// Reads one symbol: its figures and its registered size (the extent of its
// figures other than texts). A file that cannot be read gives the system's
// reason; one that holds no figure of a box with width or height gives
// std::errc::invalid_argument (the caller names the file in its message).
// `out` is filled only on success.
std::error_code LoadSymbol(const std::u16string& exeFolder, const std::u16string& name, TSymbol& out);
