// Unit res: writes one of the program's own resources to a file. The database programs unpack
// their database (and Osmyra its picture self-extractor) with it before use.
#pragma once

#include "System.h"

// Writes the exact bytes of the resource `resName` of type `resType` (letter case ignored) to
// the file of exactly the name `filePath` (a file whose name differs in letter case is another
// file), replacing that file's content. Errors reach the caller unchanged:
//   EResNotFound "Resource <resName> not found": nothing on disk is touched;
//   EFCreateError naming the path and the reason: no file made, an existing one left as it was
//     (a missing folder, no access, a symbolic link at the path, a file owned by someone else);
//   EWriteError "Stream write error": the file keeps the bytes written so far.
// Folders are never created. A file in the user's temporary folder is readable by its owner
// only; elsewhere a new file gets the rights the user's umask gives.
void SaveResourceToFile(const String& resName, const String& resType, const String& filePath);
