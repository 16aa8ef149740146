// Figures as numbers, for telling whether a figure of the selection is one
// the job would write: the points a figure has (moved with a mark) and its
// sizes and angles (not moved), with the text of a text. The known-mark
// searches compare what the job writes at a point with what the store holds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "marks/MarkForm.h"

struct TKey {
    int32_t kind = 0;
    double p[8] = {};
    int np = 0;
    double s[6] = {};
    int ns = 0;
    const std::u16string* text = nullptr;
    int64_t rank = 0;    // place in the store's order list
    int32_t index = 0;   // in the array of its kind
};

// Every figure of a kind a symbol mark can hold (dimensions, attribute bit
// 4, left out), by kind in the order of the figure commands.
std::vector<TKey> KeysOf(const TJGdata& g);
// The same keys one at a time, none kept: for a pass that keeps few.
void EachKey(const TJGdata& g, const std::function<void(const TKey&)>& f);

// The mark's figures as the job writes them at the origin, read back into
// `written` (which the keys' texts point into).
std::vector<TKey> TemplateKeys(const TMarkForm& form, TJGdata& written);

// Whether store figure `s` is template figure `t` moved by (px, py), each
// number within MarkNear; a segment either way round.
bool SameKey(const TKey& t, const TKey& s, double px, double py);
