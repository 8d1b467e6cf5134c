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

// What ConvertText does with an input sequence that is not valid in the source set or that the
// target set cannot hold.
enum class TBadSequence {
  Replace,  // writes "?" for it and goes on
  Fail,     // gives up
};

// Converts `input` from the character set `from` to the set `to` (names in iconv's spelling)
// into `out` and returns true. With TBadSequence::Replace each bad sequence (a whole UTF-8
// character when `from` is "UTF-8", else one byte, an input cut short included) becomes one "?",
// and a set iconv does not know leaves `out` a copy of `input`; the result is always true. With
// TBadSequence::Fail it returns false (and `out` holds no meaning) at the first bad sequence or
// when iconv does not know a set.
bool ConvertText(const std::string& input, const char* to, const char* from, TBadSequence bad, std::string& out);
