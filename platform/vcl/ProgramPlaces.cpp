#include "ProgramPlaces.h"

#include "SysUtils.h"

String ProgramFolder() {
  String folder = ExtractFilePath(Application->ExeName());
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}
