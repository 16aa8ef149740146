// The points of an SVG picture's first filled path, for tests that check
// where the picture puts a solid.
#pragma once

#include <string>
#include <vector>

#include "helpers/MyFunc.h"

struct XY {
    double x, y;
};

// The points of an SVG document's first filled path, y up again.
inline std::vector<XY> FilledPathPoints(const std::string& svg) {
    const size_t rule = svg.find(" fill-rule=");
    if (rule == std::string::npos) return {};
    const size_t at = svg.rfind("<path d=\"", rule) + 9, end = svg.find('"', at);
    std::vector<double> v;
    std::string token;
    for (size_t k = at; k <= end; ++k) {
        const char c = svg[k];
        if (c == ' ' || c == '"') {
            if (!token.empty() && token != "Z") v.push_back(StrToF(token[0] == 'M' || token[0] == 'L' ? token.substr(1) : token));
            token.clear();
        } else {
            token += c;
        }
    }
    std::vector<XY> out;
    for (size_t k = 0; k + 1 < v.size(); k += 2) out.push_back({v[k], -v[k + 1]});
    return out;
}
