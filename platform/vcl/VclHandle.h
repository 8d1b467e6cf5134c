// The window handle type. The system services of platform/win own the Windows-style names; the
// vcl layer uses their HWND when that header is on the include path.
#pragma once

#if __has_include("Windows.h")
#include "Windows.h"
#else
struct HWND__;
using HWND = HWND__*;
#endif
