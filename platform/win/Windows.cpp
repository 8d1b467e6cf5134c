#include "Windows.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "FileDescriptor.h"
#include "SysUtils.h"
#include "Utf8.h"

HINSTANCE HInstance = reinterpret_cast<HINSTANCE>(0x00400000);

namespace {

thread_local DWORD lastError = 0;

DWORD Fail(int error) {
  lastError = static_cast<DWORD>(error);
  return static_cast<DWORD>(error);
}

}  // namespace

DWORD GetLastError() { return lastError; }

// ---- Text conversion ----

std::wstring StringToWide(const String& text) {
  std::wstring out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char32_t code = 0;
    const size_t length = utf8::Decode(text, i, code);
    if (length != 0) {
      out.push_back(static_cast<wchar_t>(code));
      i += length;
    } else {
      out.push_back(static_cast<wchar_t>(0xFFFD));
      ++i;
    }
  }
  return out;
}

String WideToString(const wchar_t* text) { return text == nullptr ? String() : WideToString(std::wstring(text)); }

String WideToString(const std::wstring& text) {
  String out;
  out.reserve(text.size());
  for (wchar_t w : text) {
    char32_t c = static_cast<char32_t>(w);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    utf8::Append(out, c);
  }
  return out;
}

// ---- Starting programs ----

namespace {

ShellExecuteHook& ShellHook() {
  static ShellExecuteHook hook;
  return hook;
}

}  // namespace

void SetShellExecuteHook(ShellExecuteHook hook) { ShellHook() = std::move(hook); }

HINSTANCE ShellExecuteW(HWND, ShellText, ShellText file, ShellText, ShellText directory, int) {
  if (ShellHook()) {
    ShellHook()(file.Text());
    return reinterpret_cast<HINSTANCE>(42);
  }
  const auto failed = reinterpret_cast<HINSTANCE>(2);
  if (file.IsNull()) return failed;
  ChildStart start;
  start.program = "xdg-open";
  start.arguments = {start.program, file.Text()};
  if (!directory.IsNull()) start.folder = ResolvePath(directory.Text());
  auto opener = std::make_shared<ChildProcess>();
  if (opener->Start(start) != 0) return failed;
  // The opener is not waited for here; a thread of its own collects its end.
  try {
    std::thread([opener] { opener->Wait(); }).detach();
  } catch (const std::system_error&) {
    opener->Release();
  }
  return reinterpret_cast<HINSTANCE>(42);
}

// ---- The temporary folder ----

DWORD GetTempPathW(DWORD capacity, wchar_t* buffer) {
  const char* tmpdir = std::getenv("TMPDIR");
  String folder = tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
  if (folder.back() != '/') folder += '/';
  const std::wstring wide = StringToWide(FromNativePath(folder));
  if (buffer == nullptr || wide.size() + 1 > capacity) return static_cast<DWORD>(wide.size() + 1);
  std::wmemcpy(buffer, wide.c_str(), wide.size() + 1);
  return static_cast<DWORD>(wide.size());
}

// ---- Shell file operations ----

namespace {

// Removes the entry `name` of the folder open as `dirFd`, a folder with everything in it.
// Links are removed as links; a folder is opened without following one. Returns 0 or an errno.
int RemoveEntry(int dirFd, const char* name) {
  if (unlinkat(dirFd, name, 0) == 0) return 0;
  if (errno != EISDIR && errno != EPERM) return errno;
  FileDescriptor folder(openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder.Valid()) return errno;
  DIR* listing = fdopendir(folder.Get());
  if (listing == nullptr) return errno;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(listing, closedir);  // which closes the descriptor
  const int fd = folder.Release();
  int first = 0;
  std::vector<String> names;
  while (dirent* e = readdir(dir.get())) {
    if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
  }
  for (const String& child : names) {
    const int error = RemoveEntry(fd, child.c_str());
    if (first == 0) first = error;
  }
  if (unlinkat(dirFd, name, AT_REMOVEDIR) != 0 && first == 0) first = errno;
  return first;
}

}  // namespace

int SHFileOperationW(SHFILEOPSTRUCTW* operation) {
  if (operation == nullptr || operation->wFunc != FO_DELETE || operation->pFrom == nullptr) return 1;
  operation->fAnyOperationsAborted = FALSE;
  int first = 0;
  for (LPCWSTR entry = operation->pFrom; *entry != L'\0'; entry += std::wcslen(entry) + 1) {
    String path = ToNativePath(WideToString(entry));
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    struct stat st;
    int error = lstat(path.c_str(), &st) != 0 ? errno : RemoveEntry(AT_FDCWD, path.c_str());
    if (first == 0) first = error;
  }
  return first;
}

BOOL DeleteFileW(LPCWSTR path) { return DeleteFile(WideToString(path)) ? TRUE : FALSE; }

// ---- Processes ----

namespace {

// The process behind the two handles CreateProcessW gives. Closing the handles lets a running
// process go on.
struct ProcessState {
  std::mutex mutex;
  ChildProcess child;

  ~ProcessState() {
    child.Ended();
    child.Release();
  }
};

// The live handles, so that a stale or foreign one is refused. A handle's value is never reused.
std::mutex handlesMutex;
std::map<HANDLE, std::shared_ptr<ProcessState>> liveHandles;
std::uintptr_t lastHandle = 0;

HANDLE NewHandle(const std::shared_ptr<ProcessState>& process) {
  std::lock_guard<std::mutex> lock(handlesMutex);
  lastHandle += 4;
  const auto handle = reinterpret_cast<HANDLE>(lastHandle);
  liveHandles.emplace(handle, process);
  return handle;
}

// The process behind a live handle, held for the caller even if the handle is closed meanwhile;
// nullptr for any other value.
std::shared_ptr<ProcessState> FromHandle(HANDLE handle) {
  std::lock_guard<std::mutex> lock(handlesMutex);
  auto it = liveHandles.find(handle);
  return it == liveHandles.end() ? nullptr : it->second;
}

// Whether the process has ended, its end collected if it has come.
bool HasEnded(ProcessState& process) {
  std::lock_guard<std::mutex> lock(process.mutex);
  return process.child.Ended();
}

// Splits a command line by the system's rules: blanks and tabs separate arguments; a quote
// starts or ends a quoted part; 2n backslashes before a quote give n backslashes, 2n + 1 give n and
// a literal quote; other backslashes stand for themselves; "" inside a quoted part is a quote.
// The first item, the program, ends at its closing quote or first blank and knows no escapes.
std::vector<String> SplitCommandLine(const String& line) {
  std::vector<String> args;
  size_t i = 0;
  const size_t n = line.size();
  auto blank = [&](size_t k) { return line[k] == ' ' || line[k] == '\t'; };
  while (i < n && blank(i)) ++i;
  if (i >= n) return args;
  String program;
  if (line[i] == '"') {
    size_t close = line.find('"', i + 1);
    // Without a closing quote the rest of the line is the program; i then becomes n + 1, which the
    // bounds tests below accept.
    if (close == String::npos) close = n;
    program = line.substr(i + 1, close - i - 1);
    i = close + 1;
  } else {
    while (i < n && !blank(i)) program += line[i++];
  }
  args.push_back(program);
  while (true) {
    while (i < n && blank(i)) ++i;
    if (i >= n) break;
    String arg;
    bool quoted = false;
    while (i < n && (quoted || !blank(i))) {
      if (line[i] == '\\') {
        size_t count = 0;
        while (i < n && line[i] == '\\') ++count, ++i;
        if (i < n && line[i] == '"') {
          arg.append(count / 2, '\\');
          // Three backslashes and a quote add one backslash and a literal quote. With an even
          // count the quote is left for the next pass, where it opens or closes a quoted part.
          if (count % 2 == 1) {
            arg += '"';
            ++i;
          }
        } else {
          arg.append(count, '\\');
        }
      } else if (line[i] == '"') {
        if (quoted && i + 1 < n && line[i + 1] == '"') {
          arg += '"';
          i += 2;
        } else {
          quoted = !quoted;
          ++i;
        }
      } else {
        arg += line[i++];
      }
    }
    // Pushed even when empty, so "" on the command line arrives as an empty argument.
    args.push_back(arg);
  }
  return args;
}

}  // namespace

BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, SECURITY_ATTRIBUTES*, SECURITY_ATTRIBUTES*, BOOL,
                    DWORD, void* environment, LPCWSTR currentDirectory, STARTUPINFOW*, PROCESS_INFORMATION* info) {
  if (info == nullptr || environment != nullptr) return Fail(EINVAL), FALSE;
  std::vector<String> args = SplitCommandLine(WideToString(commandLine));
  String program = applicationName != nullptr ? WideToString(applicationName) : String();
  if (program.empty() && !args.empty()) program = args[0];
  if (program.empty()) return Fail(ENOENT), FALSE;
  if (args.empty()) args.push_back(program);
  program = ToNativePath(program);
  const String folder = currentDirectory != nullptr ? ToNativePath(WideToString(currentDirectory)) : String();

  auto state = std::make_shared<ProcessState>();
  ChildStart start;
  start.program = program;
  start.arguments = std::move(args);
  start.folder = folder;
  if (const int error = state->child.Start(start)) return Fail(error), FALSE;
  const pid_t pid = state->child.Id();
  info->hProcess = NewHandle(state);
  info->hThread = NewHandle(state);
  info->dwProcessId = static_cast<DWORD>(pid);
  info->dwThreadId = static_cast<DWORD>(pid);
  lastError = 0;
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
  const std::shared_ptr<ProcessState> process = FromHandle(handle);
  if (process == nullptr) return Fail(EBADF), WAIT_FAILED;
  if (milliseconds == INFINITE) {
    process->child.AwaitEnd();
    return HasEnded(*process) ? WAIT_OBJECT_0 : WAIT_FAILED;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!HasEnded(*process)) {
    if (std::chrono::steady_clock::now() >= deadline) return WAIT_TIMEOUT;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WAIT_OBJECT_0;
}

BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode) {
  const std::shared_ptr<ProcessState> state = FromHandle(process);
  if (state == nullptr || exitCode == nullptr) return Fail(EBADF), FALSE;
  std::lock_guard<std::mutex> lock(state->mutex);
  *exitCode = state->child.Ended() ? static_cast<DWORD>(state->child.ExitCode()) : STILL_ACTIVE;
  return TRUE;
}

BOOL CloseHandle(HANDLE handle) {
  std::shared_ptr<ProcessState> process;  // the last handle's goes after the lock
  std::lock_guard<std::mutex> lock(handlesMutex);
  auto it = liveHandles.find(handle);
  if (it == liveHandles.end()) return Fail(EBADF), FALSE;
  process = std::move(it->second);
  liveHandles.erase(it);
  return TRUE;
}

// ---- OLE ----

HRESULT OleInitialize(void*) { return S_OK; }
void OleUninitialize() {}
