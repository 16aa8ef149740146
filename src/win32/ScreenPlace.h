// Where the form opens for a stored position.
#pragma once

#include "frame/WinHeaders.h"

// The stored position, unless the window placed there would lie on no
// monitor at all (the screen it was on has gone): then (50, 50), where a
// first start opens it.
POINT PlaceOnScreen(int left, int top, int width, int height);
