// The checks a Jet 4.0 file passes before anything parses it, and the failure every step of
// opening one raises. Used by LoadJetFile and the parts it drives.
#pragma once

#include <cstddef>

#include "System.h"

namespace jet {

// Raises Exception "Cannot open the database '<path>': <reason>.".
[[noreturn]] void FailToOpen(const String& path, const String& reason);

// Checks what needs no parsing: that `path` (a resolved native path) is a regular file, not
// empty, with the Jet 4.0 header, and of whole pages (at least three). Returns its size in bytes;
// raises FailToOpen's Exception with the reason otherwise.
size_t CheckJetFile(const String& path);

}  // namespace jet
