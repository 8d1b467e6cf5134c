// Osmyra's picture archive. The herb pictures travel inside the program as one 7z
// self-extracting program (resource "IMAGES" of type "EXE") holding the folder "Images" with
// pic2.jpg .. pic575.jpg. Osmyra's creation handler calls InstallPictureArchive when the folder
// "Images" beside the program is missing.
#pragma once

#include "System.h"

// Writes the resource `archiveName` of type "exe" to `targetFolder` + `archiveName` + ".exe",
// makes it executable, runs it as `"<that path>" -y` with `targetFolder` as its working folder
// (the self-extractor unpacks there), waits for its end and deletes the program file again.
// REQUIRES: `targetFolder` ends with its separator.
// All names are taken exactly as given. Nothing is written, run or deleted when a symbolic link
// (dangling or not) or a file lies at `targetFolder` + `archiveName`: the pictures could not
// unpack there, and the extractor would write through the link. Nor when the program path holds
// a double quote, which its quoted form in the command line cannot hold.
// Reports nothing and lets no failure out: a missing resource, a folder that cannot be written
// or a program that cannot be started leave the pictures missing. When the extraction fails
// (the program cannot be started or ends with a non-zero status) and nothing lay at
// `targetFolder` + `archiveName` before the call, what the extraction made there is removed
// again, so that a half-unpacked folder is never taken for an installed one and the next start
// tries again.
void InstallPictureArchive(const String& archiveName, const String& targetFolder);

// Starts `commandLine` (its first item, quoted when it holds blanks, is the program) as a child
// process with the window show mode `showMode`, in `currentDirectory` ("" = the caller's), and
// blocks until the child has ended. Returns true when the child ran and ended with status 0;
// false when it could not be started (a command line longer than 512 characters is not started)
// or ended with another status.
bool RunAndWait(const String& commandLine, int showMode, const String& currentDirectory = "");
