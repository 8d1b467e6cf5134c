#include "ResourceStream.h"

#include <sys/stat.h>

#include "Classes.h"
#include "SysUtils.h"

TResourceStream::TResourceStream(HINSTANCE, const String& name, const String& type)
    : block_(FindModuleResource(name, type)) {
  if (block_ == nullptr) throw EResNotFound("Resource " + name + " not found");
}

namespace {

// Whether the folder that holds `path` is the user's temporary folder, which others share.
bool InTemporaryFolder(const String& path) {
  wchar_t buffer[4096] = {};
  if (GetTempPathW(4096, buffer) == 0 || buffer[0] == L'\0') return false;
  const String folder = ToNativePath(ExtractFilePath(path));
  struct stat holder, temporary;
  return stat(folder.empty() ? "." : folder.c_str(), &holder) == 0 &&
         stat(ToNativePath(WideToString(buffer)).c_str(), &temporary) == 0 && holder.st_dev == temporary.st_dev &&
         holder.st_ino == temporary.st_ino;
}

}  // namespace

void TResourceStream::SaveToFile(const String& path) const {
  // What lands in the shared temporary folder is the user's alone; elsewhere the umask decides.
  TFileStream file(path, fmCreate, InTemporaryFolder(path) ? 0600 : 0666);
  file.WriteBuffer(block_->data, block_->size);
}
