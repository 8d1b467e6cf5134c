// The class library's small text and file helpers, on our UTF-8 text.
//
// File names: the programs write Windows paths ("\_Varnel.dll", "\Temp\"); every file function
// here turns "\" into "/". The tests that only look (FileExists, DirectoryExists) take, when the
// exact name is missing, an existing file or folder whose name differs only in letter case, as
// Windows would find it and as the readers that open the file do (ResolvePath). What deletes or
// creates acts on the exact name only: on Linux "temp" and "Temp" are two folders.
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

// Whether `a` and `b` are the same text, ASCII letters compared without case.
bool SameText(const String& a, const String& b);

// Path helpers. A program writes paths with "\" or "/" separators; the helpers below return
// "/" ones. A backslash that belongs to a name on the disk ("my\prog" is one folder name on
// Linux) stands in a program's path as U+F05C, so that no separator is ever read into it:
// FromNativePath puts it there for a path the system gives, ToNativePath puts the backslash back.
String FromNativePath(const String& native);
// The path the system takes: separators as "/", each U+F05C as the backslash it stands for.
String ToNativePath(const String& path);
// The native form of `path` with each existing component matched regardless of letter case; from
// the first component that does not exist on, the rest stays as written ("SUB\new.txt" becomes
// "Sub/new.txt" when the folder "Sub" exists).
String ResolvePath(const String& path);
// The folder part with its trailing separator ("" when there is none).
String ExtractFilePath(const String& path);
String ExtractFileName(const String& path);
String IncludeTrailingPathDelimiter(const String& path);

// A regular file at the name ResolvePath gives (a link to one counts).
bool FileExists(const String& path);
// A folder at the name ResolvePath gives; with `followLink` a symbolic link to a folder counts
// as one, without it only a folder itself does. A dangling link is no folder.
bool DirectoryExists(const String& path, bool followLink = true);
// Removes the file of exactly that name (a symbolic link itself, never its target). A read-only
// file (one its owner has no write permission for) is not removed. Returns false when nothing was
// removed.
bool DeleteFile(const String& path);
// Creates one folder of exactly that name (its parent must exist). Returns false on failure.
bool CreateDir(const String& path);
