// windows.h for every Win32 file of the program; UNICODE, NOMINMAX and
// WIN32_LEAN_AND_MEAN are set once, on the target.
#pragma once

#include <windows.h>
