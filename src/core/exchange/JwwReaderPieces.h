// Reading an exchange file too large to hold as figures: a piece at a time.
#pragma once

#include <functional>
#include <string>

#include "exchange/JwwGaibu.h"

// Reads `fn` as OpenTempFile does, about a megabyte of lines at a time, and
// hands the store to `each` after every piece. The store then holds that
// piece's figures only; the drawing state read so far goes on from piece to
// piece. False, and no call, when the file cannot be opened. A file that
// carries no header of its own (the tool's output) takes the layer groups'
// scales and the text kinds from `header`, the file it answers.
//   ReadTempFileInPieces(fn, [&](const TJGdata& g) { count += g.EntLineN; });
bool ReadTempFileInPieces(const std::u16string& fn, const std::function<void(const TJGdata&)>& each,
                          const TJGdata* header = nullptr);
