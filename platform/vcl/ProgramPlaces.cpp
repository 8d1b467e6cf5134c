/*
 * Finds the executable's folder and opens web links through the shell.
 */
#include "ProgramPlaces.h"

#include "SysUtils.h"
#include "Windows.h"

String ProgramFolder() {
  String folder = ExtractFilePath(Application->ExeName());
  // The root folder "/" keeps its slash, or it would become empty.
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

void OpenSiteLink(TForm* owner, const String& host, const String& pathAndQuery) {
  ShellExecuteW(owner->Handle(), nullptr, "http://" + host + pathAndQuery, nullptr, nullptr, SW_SHOWNORMAL);
}
