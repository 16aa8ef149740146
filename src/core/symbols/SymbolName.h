// Which names a symbol may have: a name becomes the file m716sym/NAME.txt,
// so it must be a plain file name on Windows and never reach outside the
// symbol folder.
#pragma once

#include <string>

// The longest name, in characters (a surrogate pair counts as one).
inline constexpr int kSymbolNameMax = 32;

// Why `name` cannot be a symbol's name, as the dialog tells it; empty when
// it can. Refused: an empty name; one of more than kSymbolNameMax
// characters; one holding \ / : * ? " < > |, or a control character
// (below U+0020, U+007F); one that begins or ends with a blank (U+0020,
// U+3000) or a dot; a reserved device name, in any letter case, alone or
// before an extension (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9: "con",
// "Com1.txt", "NUL .a").
// SymbolNameRefusal(u"杭") is empty; SymbolNameRefusal(u"../杭") is not.
std::u16string SymbolNameRefusal(const std::u16string& name);
