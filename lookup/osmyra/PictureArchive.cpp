#include "PictureArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cwchar>
#include <string>

#include "FileDescriptor.h"
#include "Forms.h"
#include "LookupForm.h"
#include "SysUtils.h"
#include "Windows.h"
#include "res.h"

namespace {

// The command line is handed over in a writable buffer of this many characters plus the NUL.
constexpr std::size_t kCommandLineCapacity = 512;

// Adds the owner's execute permission to the written program file, the file itself and never
// what a link put in its place would point at.
void MakeExecutable(const String& path) {
  const FileDescriptor file(::open(ToNativePath(path).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file.Valid()) return;
  struct stat info {};
  if (::fstat(file.Get(), &info) == 0 && S_ISREG(info.st_mode)) ::fchmod(file.Get(), (info.st_mode & 07777) | S_IXUSR);
}

// What lies at exactly `path` itself, a link not followed: its type and rights, 0 for nothing.
mode_t EntryAt(const String& path) {
  struct stat info {};
  return ::lstat(ToNativePath(path).c_str(), &info) == 0 ? info.st_mode : 0;
}

}  // namespace

bool RunAndWait(const String& commandLine, int showMode, const String& currentDirectory) {
  const std::wstring wide = StringToWide(commandLine);
  if (wide.size() > kCommandLineCapacity) return false;
  wchar_t buffer[kCommandLineCapacity + 1] = {};
  std::wmemcpy(buffer, wide.data(), wide.size());

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(showMode);
  PROCESS_INFORMATION process{};
  const std::wstring folder = StringToWide(currentDirectory);
  if (!CreateProcessW(nullptr, buffer, nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS, nullptr,
                      currentDirectory.empty() ? nullptr : folder.c_str(), &startup, &process))
    return false;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 1;
  if (!GetExitCodeProcess(process.hProcess, &status)) status = 1;
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return status == 0;
}

void InstallPictureArchive(const String& archiveName, const String& targetFolder) {
  try {
    Application->ProcessMessages();
    const String program = targetFolder + archiveName + ".exe";
    // The command line quotes the program path; a quote inside it would end the path early and
    // start whatever program its first part names.
    if (program.find('"') != String::npos) return;
    const String unpacked = targetFolder + archiveName;
    const mode_t before = EntryAt(unpacked);
    // A link (dangling or not) or a file at the folder's name: the pictures cannot unpack there,
    // and the extractor must not write through it.
    if (before != 0 && !S_ISDIR(before)) return;
    SaveResourceToFile(archiveName, "exe", program);
    MakeExecutable(program);
    const bool extracted = RunAndWait("\"" + program + "\" -y", SW_SHOW, targetFolder);
    DeleteFileW(StringToWide(program).c_str());
    if (!extracted && before == 0) DeleteFolder(unpacked);
  } catch (...) {
    // Silent by design: the pictures stay missing and the next start tries again.
  }
}
