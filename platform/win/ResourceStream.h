// The class library's read-only resource stream over one of the program's own resources.
#pragma once

#include <cstdint>

#include "Resources.h"
#include "System.h"
#include "Windows.h"

class TResourceStream : public TObject {
 public:
  // Finds the resource of this executable by `name` and `type` (letter case ignored; `instance`
  // is the module, HInstance, and names this executable whatever its value).
  // Throws EResNotFound "Resource <name> not found" when there is none.
  TResourceStream(HINSTANCE instance, const String& name, const String& type);

  // The resource's bytes in the loaded image, not a copy.
  const void* Memory() const { return block_->data; }
  std::int64_t Size() const { return static_cast<std::int64_t>(block_->size); }

  // Writes all bytes to a new file at exactly `path`, as TFileStream creates it (a symbolic link
  // there is never followed, no other letter case is taken, folders are never created). In the
  // user's temporary folder the file is readable by its owner only, and an existing one loses
  // any access by others; elsewhere a new file gets the rights the user's umask gives.
  // Throws EFCreateError ("Cannot create file "<path>". <reason>") when the file cannot be made,
  // leaving any existing file as it was, and EWriteError "Stream write error" when a write makes
  // no progress (the file keeps what was written).
  void SaveToFile(const String& path) const;

 private:
  const ResourceBlock* block_;
};
