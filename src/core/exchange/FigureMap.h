// Stand-in until the library's figure map lands (same interface).
#pragma once

#include <cstdint>

#include "exchange/JwwGaibu.h"

struct TFigureMap {
    double sx = 1, sy = 1;
    double an = 0;
    double dx = 0, dy = 0;
};
void MapPoint(const TFigureMap& map, double& x, double& y);
int32_t S_MappedFigures(TJGdata& out, const TJGdata& figures, const TFigureMap& map);
int32_t A_MappedFigures(TJGdata& to, const TJGdata& figures, const TFigureMap& map);
