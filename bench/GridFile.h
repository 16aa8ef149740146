// The benchmarks' line grid as the host writes it: m horizontal and m
// vertical segments a unit apart, each one past the others' ends, so that
// they cross at m x m points (m = 300: 90,000 crossings).
#pragma once

#include <string>

// The exchange file's head the grids and other workloads start with: the
// UTF-8 mark, "hq", the current layer group and layer.
inline const std::string kGridHead = "\xEF\xBB\xBFhq\r\nlg0\r\nly0\r\n";

inline std::string GridFile(int m) {
    std::string text = kGridHead;
    for (int k = 0; k < m; ++k) text += "-1 " + std::to_string(k) + " " + std::to_string(m) + " " + std::to_string(k) + "\r\n";
    for (int k = 0; k < m; ++k) text += std::to_string(k) + " -1 " + std::to_string(k) + " " + std::to_string(m) + "\r\n";
    return text;
}
