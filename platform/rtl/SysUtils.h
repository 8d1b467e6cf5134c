// The class library's small text and file helpers, on our UTF-8 text.
//
// File names: the programs write Windows paths ("\_Varnel.dll", "\Temp\"); every file function
// here turns "\" into "/" and, when the exact name is missing, takes an existing file or folder
// whose name differs only in letter case (as Windows would find it).
#pragma once

#include <cstdint>
#include <set>

#include "System.h"

String IntToStr(long long value);

enum class TReplaceFlag { rfReplaceAll, rfIgnoreCase };
using TReplaceFlags = std::set<TReplaceFlag>;

// Replaces the first occurrence of `from` in `text` (every occurrence with rfReplaceAll), scanning
// once from the left; inserted text is not scanned again. rfIgnoreCase compares ASCII letters
// without case. An empty `from` changes nothing.
String StringReplace(const String& text, const String& from, const String& to, TReplaceFlags flags);

// 1-based byte position of the first `sub` in `text`, 0 when absent.
int Pos(const String& sub, const String& text);

String Trim(const String& text);

// Path helpers; all accept "\" or "/" separators and return "/" ones.
String ToNativePath(const String& path);
// The native form of `path` with each existing component matched regardless of letter case; from
// the first component that does not exist on, the rest stays as written ("SUB\new.txt" becomes
// "Sub/new.txt" when the folder "Sub" exists).
String ResolvePath(const String& path);
// The folder part with its trailing separator ("" when there is none).
String ExtractFilePath(const String& path);
String ExtractFileName(const String& path);
String IncludeTrailingPathDelimiter(const String& path);

bool FileExists(const String& path);       // a regular file (a link to one counts)
bool DirectoryExists(const String& path);  // a folder, not a link to one
// Removes a file (a symbolic link itself, never its target). Returns false when nothing was removed.
bool DeleteFile(const String& path);
// Creates one folder (its parent must exist). Returns false on failure.
bool CreateDir(const String& path);
