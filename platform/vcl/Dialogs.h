// Message boxes: plain text (never rich text), modal, answered by a button.
//
// In tests, TestHooks.h records the boxes and answers them OK instead of showing them.
#pragma once

#include "System.h"

// Buttons and icons of MessageBox (the system's own values).
constexpr int MB_OK = 0x00000000;
constexpr int MB_OKCANCEL = 0x00000001;
constexpr int MB_YESNO = 0x00000004;
constexpr int MB_ICONERROR = 0x00000010;
constexpr int MB_ICONQUESTION = 0x00000020;
constexpr int MB_ICONWARNING = 0x00000030;
constexpr int MB_ICONINFORMATION = 0x00000040;
// Answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// A box with `message` and OK, the application's title as caption, centred on the main window.
void ShowMessage(const String& message);
// The same box placed with its top-left corner at screen position x, y; -1, -1 centres it on the
// screen.
void ShowMessagePos(const String& message, int x, int y);
