// Text records and commands: the keyword of each text kind code, and the
// settings a new text takes from the pending state.
#pragma once

#include <cstdint>
#include <string>

#include "exchange/JwwGaibu.h"

// The keyword of kind code `no` ("ch" for 0 and for unknown codes).
const char16_t* TextKeyword(int32_t no);

// The kind code of keyword `f0` (0..9), -1 for none.
int32_t TextKindCode(const std::u16string& f0);

// Base point, kind, sizes, colour and font of a new text from the pending
// state; kinds 1..10 take their sizes and colour from the text-kind table.
void FillTextKind(const TJGdata& g, TJwwEntText& t);
