// Conversion between our UTF-8 text and the bytes of the system ANSI code page (a build setting,
// CP936 by default). The deciphering programs and the web view's charset-less pages use it.
#pragma once

#include "System.h"

// Returns `text` in the ANSI code page. A character the code page cannot hold becomes "?";
// invalid UTF-8 input bytes become "?" too. Never fails.
std::string StringToAnsi(const String& text);

// Returns the ANSI code page bytes `bytes` as UTF-8. A byte sequence that is not valid in the
// code page becomes "?" (one per offending byte). Never fails.
String AnsiToString(const std::string& bytes);

// The name of the ANSI code page in iconv's spelling ("CP936").
const char* AnsiCodePageName();
