/*
 * Keeps a stored window position if some monitor shows part of it.
 */
#include "ScreenPlace.h"

POINT PlaceOnScreen(int left, int top, int width, int height) {
    const RECT r{left, top, left + width, top + height};
    if (MonitorFromRect(&r, MONITOR_DEFAULTTONULL) != nullptr) return {left, top};
    return {50, 50};
}
