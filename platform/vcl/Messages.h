// Window messages: the numbered messages a control's window procedure receives, and
// `SendMessageW`, which hands one to the control behind a window handle.
//
// The platform turns the one widget event that programs intercept into a message (the mouse
// wheel, WM_MOUSEWHEEL); programs send the ones they need themselves (a memo scrolled to
// its end with WM_VSCROLL / SB_BOTTOM).
#pragma once

#include <cstdint>
#include <functional>

#include "Windows.h"

constexpr unsigned int WM_VSCROLL = 0x0115;
constexpr unsigned int WM_MOUSEWHEEL = 0x020A;

// Scroll requests of WM_VSCROLL, in the low word of WParam.
constexpr unsigned int SB_LINEUP = 0;
constexpr unsigned int SB_LINEDOWN = 1;
constexpr unsigned int SB_PAGEUP = 2;
constexpr unsigned int SB_PAGEDOWN = 3;
constexpr unsigned int SB_TOP = 6;
constexpr unsigned int SB_BOTTOM = 7;

// Key state flags in the low word of WM_MOUSEWHEEL's WParam.
constexpr unsigned int MK_LBUTTON = 0x0001;
constexpr unsigned int MK_RBUTTON = 0x0002;
constexpr unsigned int MK_SHIFT = 0x0004;
constexpr unsigned int MK_CONTROL = 0x0008;
constexpr unsigned int MK_MBUTTON = 0x0010;

// One message as a window procedure sees it. For WM_MOUSEWHEEL the high word of WParam holds the
// signed wheel delta (120 a notch, positive away from the user) and LParam the screen position
// (x in the low word, y in the high word).
struct TMessage {
  unsigned int Msg = 0;
  std::uintptr_t WParam = 0;
  std::intptr_t LParam = 0;
  std::intptr_t Result = 0;
};

// A window procedure bound to its object, as the class library's `TWndMethod`.
using TWndMethod = std::function<void(TMessage& message)>;

// The signed 16-bit high and low words of a message parameter.
inline short HiWordSigned(std::uintptr_t value) { return static_cast<short>((value >> 16) & 0xFFFF); }
inline short LoWordSigned(std::uintptr_t value) { return static_cast<short>(value & 0xFFFF); }

// Sends `msg` to the control whose window is `hwnd`: the control's current `WindowProc` runs at
// once and its Result is returned. An unknown or destroyed window handle returns 0 and does nothing.
std::intptr_t SendMessageW(HWND hwnd, unsigned int msg, std::uintptr_t wParam, std::intptr_t lParam);
