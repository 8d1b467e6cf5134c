// UTF-8, the coding of every String: the one place that reads and writes its byte sequences.
// The Windows text conversions, the window-definition reader, the LIKE matcher, the page names
// and the book viewers' positions all build on these.
#pragma once

#include <cstddef>
#include <string_view>

#include "System.h"

namespace utf8 {

// True when `byte` continues a character (10xxxxxx) rather than starting one.
inline bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length in bytes that the lead byte `lead` announces, read loosely: 4 from 0xF0, 3 from
// 0xE0, 2 from 0xC0, else 1 (an ASCII byte or a stray continuation byte). Checks nothing else.
size_t SequenceLength(unsigned char lead);

// Decodes the character that starts at `text[at]`. Returns its length in bytes (1 to 4) and
// sets `code`, or returns 0 (leaving `code` unspecified) when no valid character starts there:
// a byte that leads no sequence, a sequence cut short or broken by a byte that does not
// continue it, an overlong form, a surrogate or a code point beyond 0x10FFFF.
// REQUIRES: at < text.size().
size_t Decode(std::string_view text, size_t at, char32_t& code);

// The largest number of bytes Put writes.
constexpr size_t kMaxSequence = 4;

// Writes the UTF-8 bytes of `code` (1 to 4 of them) at `out` and returns the end.
// REQUIRES: code <= 0x10FFFF; `out` has room for kMaxSequence bytes.
char* Put(char* out, char32_t code);

// Appends the UTF-8 bytes of `code` to `out`. REQUIRES: code <= 0x10FFFF.
void Append(String& out, char32_t code);

}  // namespace utf8
