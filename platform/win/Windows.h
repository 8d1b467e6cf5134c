// The Windows system services the programs call, carried out on Linux: the handle and number
// types, opening an address with the desktop's default handler, the temporary folder, deleting a
// folder tree, starting a child process and waiting for it, and OLE start and end.
//
// Texts: the wide (`wchar_t`) functions take and give UTF-32 text as Linux's wchar_t holds it;
// StringToWide / WideToString convert to and from our UTF-8 `String`. Paths may use "\". What
// deletes a file or folder, or starts a program, takes exactly the name given: a name in another
// letter case is another file here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "System.h"

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using BOOL = int;
using HRESULT = std::int32_t;
using LPCWSTR = const wchar_t*;
using LPWSTR = wchar_t*;
using HANDLE = void*;

struct HWND__;
using HWND = HWND__*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// The program's own module; TResourceStream takes it to mean "this executable".
extern HINSTANCE HInstance;

// Show commands (only recorded; a child's windows are its own business here).
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

constexpr DWORD INFINITE = 0xFFFFFFFFu;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;
constexpr DWORD STILL_ACTIVE = 259;

constexpr HRESULT S_OK = 0;

// ---- Text conversion ----

// UTF-8 to wide text; an invalid byte becomes U+FFFD.
std::wstring StringToWide(const String& text);
// Wide text up to its terminating NUL (nullptr gives "") to UTF-8.
String WideToString(const wchar_t* text);
String WideToString(const std::wstring& text);

// The failure code of the last failed call on this thread (errno-style values), as the system's
// GetLastError gives it; 0 after a success of the calls here that set it.
DWORD GetLastError();

// ---- Shell: opening an address ----

// A text argument of the shell call: accepts nullptr, wide or UTF-8 text.
class ShellText {
 public:
  ShellText(std::nullptr_t) {}
  ShellText(const wchar_t* text) : null_(text == nullptr), text_(WideToString(text)) {}
  ShellText(const std::wstring& text) : null_(false), text_(WideToString(text)) {}
  ShellText(const char* text) : null_(text == nullptr), text_(text ? text : "") {}
  ShellText(const String& text) : null_(false), text_(text) {}
  bool IsNull() const { return null_; }
  const String& Text() const { return text_; }

 private:
  bool null_ = true;
  String text_;
};

// Opens `file` (an address or a path) with the desktop's default handler: xdg-open is started
// with the address as its one argument, never through a shell, and not waited for. `owner`,
// `verb` (nullptr or "open"), `parameters` and `showCommand` are accepted and not used; a
// non-empty `directory` becomes the handler's working folder. Returns a value greater than 32
// when the handler was started, 2 when it could not be (ERROR_FILE_NOT_FOUND).
// With a hook set (tests), the hook receives `file` and nothing is started; the result is 42.
HINSTANCE ShellExecuteW(HWND owner, ShellText verb, ShellText file, ShellText parameters, ShellText directory,
                        int showCommand);

// Test seam: nullptr restores the real launch.
using ShellExecuteHook = std::function<void(const String& file)>;
void SetShellExecuteHook(ShellExecuteHook hook);

// ---- The temporary folder ----

// Writes the user's temporary folder (TMPDIR when set and not empty, else "/tmp"), ending with
// "/" and a terminating NUL, into `buffer` of `capacity` characters. Returns the number of
// characters written without the NUL; when the buffer is too small it writes nothing and returns
// the capacity needed including the NUL (as the system call does).
DWORD GetTempPathW(DWORD capacity, wchar_t* buffer);

// ---- Shell file operations ----

constexpr UINT FO_MOVE = 1;
constexpr UINT FO_COPY = 2;
constexpr UINT FO_DELETE = 3;
constexpr UINT FO_RENAME = 4;
constexpr WORD FOF_SILENT = 0x0004;
constexpr WORD FOF_NOCONFIRMATION = 0x0010;
constexpr WORD FOF_ALLOWUNDO = 0x0040;
constexpr WORD FOF_NOERRORUI = 0x0400;

struct SHFILEOPSTRUCTW {
  HWND hwnd;
  UINT wFunc;
  LPCWSTR pFrom;  // a list of paths, each ended by NUL, the list by a second NUL
  LPCWSTR pTo;
  WORD fFlags;
  BOOL fAnyOperationsAborted;
  void* hNameMappings;
  LPCWSTR lpszProgressTitle;
};

// Only FO_DELETE is carried out (any other operation returns 1 and changes nothing). Each path of
// pFrom, taken by exactly its name, is removed: a file or a symbolic link as itself, a folder with
// everything in it. A
// symbolic link inside the tree is removed as a link; nothing outside the tree is ever touched.
// No question is asked and nothing goes to a wastebasket, whatever the flags say. Returns 0 when
// every path was removed, otherwise the errno of the first failure (2 for a missing path); what
// could be removed is removed.
int SHFileOperationW(SHFILEOPSTRUCTW* operation);

// Removes the file of exactly that name (a symbolic link itself); FALSE when nothing was removed.
BOOL DeleteFileW(LPCWSTR path);

// ---- Processes ----

constexpr DWORD CREATE_NEW_CONSOLE = 0x00000010;
constexpr DWORD NORMAL_PRIORITY_CLASS = 0x00000020;
constexpr DWORD STARTF_USESHOWWINDOW = 0x00000001;

struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  void* lpSecurityDescriptor;
  BOOL bInheritHandle;
};

struct STARTUPINFOW {
  DWORD cb;
  LPWSTR lpReserved;
  LPWSTR lpDesktop;
  LPWSTR lpTitle;
  DWORD dwX, dwY, dwXSize, dwYSize, dwXCountChars, dwYCountChars, dwFillAttribute;
  DWORD dwFlags;
  WORD wShowWindow;
  WORD cbReserved2;
  BYTE* lpReserved2;
  HANDLE hStdInput, hStdOutput, hStdError;
};

struct PROCESS_INFORMATION {
  HANDLE hProcess;
  HANDLE hThread;
  DWORD dwProcessId;
  DWORD dwThreadId;
};

// Starts a child process. The program is `applicationName` when given, else the first item of
// `commandLine`; the command line is split into arguments by the system's rules (quotes group
// blanks, backslashes escape quotes) and handed to the program directly, never to a shell.
// A program path is taken by exactly its name; one without "/" is searched in PATH.
// `currentDirectory` (nullptr = the caller's), also by exactly its name, becomes the child's
// working folder. The child gets the caller's environment, none of the caller's open files
// besides standard input, output and error, default signal handling and no signal blocked (as
// ChildProcess starts every child). `environment` must be nullptr; the attributes, `inheritHandles`, the creation flags
// and the start information are accepted and not used.
// Returns TRUE and fills `info` (two handles, each to be closed with CloseHandle) once the program
// is running; FALSE when it could not be started (missing, not executable, bad folder), with
// GetLastError telling why.
BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, SECURITY_ATTRIBUTES* processAttributes,
                    SECURITY_ATTRIBUTES* threadAttributes, BOOL inheritHandles, DWORD creationFlags, void* environment,
                    LPCWSTR currentDirectory, STARTUPINFOW* startupInfo, PROCESS_INFORMATION* info);

// Waits until the process (or its thread) behind `handle` has ended or `milliseconds` have passed
// (INFINITE: no limit). Returns WAIT_OBJECT_0, WAIT_TIMEOUT, or WAIT_FAILED for a bad handle.
DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);

// The exit status of an ended process (128 + the signal's number for one ended by a signal), or
// STILL_ACTIVE while it runs. FALSE for a bad handle.
BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode);

// Releases a handle from CreateProcessW; the process itself goes on (one that was never waited
// for is collected only when the caller ends). FALSE for a bad handle.
BOOL CloseHandle(HANDLE handle);

// ---- OLE ----

// Nothing to do on this platform; kept so that the programs' start and end steps read as written.
HRESULT OleInitialize(void* reserved);
void OleUninitialize();
