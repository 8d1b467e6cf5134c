// The detail page of Mirrask and Tolvery: the file that a click on an article writes into the
// page folder beside the program and shows in the web view. Pure text work, no window.
#pragma once

#include "System.h"

// The longest file name, in bytes of the file system's (UTF-8) names, that a page file may have.
inline constexpr size_t kMaxPageFileName = 255;

// The title made safe as a file name, on whole characters: every path separator ("\" and "/"),
// ":", "*", "?", the double quote, "<", ">", "|" and every control character below code 32
// becomes "_"; then every ".." becomes "_" (one pass from the left). A name that would make the
// page file's name (name + ".htm") longer than kMaxPageFileName bytes is cut at the last whole
// character that fits. Invalid UTF-8 bytes in the title count as one character each.
String PageName(const String& title);

// The page file's exact content: eleven lines in the ANSI code page, each ending in CR LF, the
// title and the text inserted as they stand (no escaping). Characters the code page cannot hold
// become "?".
std::string PageFileBytes(const String& title, const String& articleText);

// Creates or empties the file of exactly the name `path` (program path, "\" or "/" separators)
// and writes `bytes`, as TFileStream does: never through a symbolic link, and only into a page
// folder that is a folder itself, not a link to one. Raises EFCreateError when the page cannot
// be written there (a link at the file or the folder, no folder, no access), leaving what lies
// there as it was; EWriteError when the write fails.
void WritePageFile(const String& path, const std::string& bytes);
