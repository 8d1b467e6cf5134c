// The system services: the temporary folder, opening addresses, deleting folder trees and
// starting child processes, each against the real file system and real child processes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "TestFiles.h"
#include "Windows.h"

namespace fs = std::filesystem;

namespace {

// A shell script at `path` that its owner may run.
void WriteScript(const fs::path& path, const std::string& text) {
  WriteFile(path, text);
  // Gives the owner read, write and execute; without the execute bit exec would fail with EACCES.
  fs::permissions(path, fs::perms::owner_all);
}

// Waits until `path` exists and is complete (a helper writes it and renames it into place).
bool WaitForFile(const fs::path& path) {
  // 500 rounds of 10 ms, so a file that never appears costs about five seconds before the check
  // gives up.
  for (int i = 0; i < 500 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return fs::exists(path);
}

// Whether this process has no child left to collect, waiting up to 5 s for that; looks without
// collecting anything itself.
bool NoChildLeft() {
  for (int i = 0; i < 500; ++i) {
    siginfo_t info{};
    if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Sets an environment variable for one test and restores it after.
class ScopedEnv {
 public:
  // A null `value` unsets the variable. `name` is kept as a pointer, so it has to outlive the
  // object; the tests pass literals.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    // Copied, because the pointer from getenv may go stale once the variable is changed.
    if (had_) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  bool had_;
  std::string old_;
};

class WithFolder : public TempFolderTest {
 protected:
  WithFolder() : TempFolderTest("win test ") {}
  void TearDown() override {
    // Cleared after each test, since a hook may hold references to that test's local variables.
    SetShellExecuteHook(nullptr);
    TempFolderTest::TearDown();
  }
};

std::wstring FromList(std::initializer_list<std::string> paths) {
  std::wstring list;
  // Each path gets its own NUL and the list one more: "a" and "b" give a, NUL, b, NUL, NUL.
  for (const std::string& p : paths) list += StringToWide(p) + L'\0';
  return list + L'\0';
}

int DeleteTree(const std::wstring& from) {
  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  operation.pTo = L"";
  operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION;
  return SHFileOperationW(&operation);
}

struct Started {
  BOOL ok;
  PROCESS_INFORMATION info;
};

// Starts `commandLine` as the programs do: a writable copy, show-window start information.
Started Start(const std::string& commandLine, const std::string& folder = "") {
  std::wstring buffer = StringToWide(commandLine);
  // Pads the text with NULs to 513 characters. It would also cut a longer command line, so test
  // commands have to stay shorter.
  buffer.resize(513, L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOW;
  Started s{};
  const std::wstring wideFolder = StringToWide(folder);
  // An empty `folder` becomes nullptr, which keeps the caller's working folder.
  s.ok = CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS,
                        nullptr, folder.empty() ? nullptr : wideFolder.c_str(), &startup, &s.info);
  return s;
}

}  // namespace

// ---- Text and the temporary folder ----

TEST(WideText, RoundTripsAndMarksInvalidBytes) {
  for (const std::string text : {"", "ascii", "百会穴 \r\n", "😀 outside the BMP"})
    EXPECT_EQ(WideToString(StringToWide(text)), text);
  EXPECT_EQ(StringToWide("百"), std::wstring(1, L'\x767E'));
  EXPECT_EQ(StringToWide("a\xFF"
                         "b"),
            L"a\xFFFD"
            L"b");
  EXPECT_EQ(StringToWide("\xE7\x99"), L"\xFFFD\xFFFD");  // cut short
  EXPECT_EQ(StringToWide("\xC0\x80"), L"\xFFFD\xFFFD");  // overlong NUL
  EXPECT_EQ(WideToString(static_cast<const wchar_t*>(nullptr)), "");
}

TEST(GetTempPathW, GivesTheUsersFolderWithTrailingSeparator) {
  struct Case {
    const char* tmpdir;
    std::wstring expected;
  };
  const Case cases[] = {
      {nullptr, L"/tmp/"},
      {"", L"/tmp/"},
      {"/home/u/tmp", L"/home/u/tmp/"},
      {"/home/u/tmp/", L"/home/u/tmp/"},
      {"/home/用户/临时", L"/home/用户/临时/"},
  };
  for (const Case& c : cases) {
    ScopedEnv env("TMPDIR", c.tmpdir);
    wchar_t buffer[256];
    // Filled with a visible character, so a missing terminating NUL would show up in the
    // comparison.
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    const DWORD length = GetTempPathW(255, buffer);
    EXPECT_EQ(length, c.expected.size());
    EXPECT_EQ(std::wstring(buffer), c.expected);
  }
}

TEST(GetTempPathW, TooSmallBufferGetsTheNeededSizeAndIsLeftAlone) {
  ScopedEnv env("TMPDIR", "/var/tmp");
  wchar_t buffer[9] = L"unused";
  EXPECT_EQ(GetTempPathW(9, buffer), 10u);  // "/var/tmp/" and its NUL
  EXPECT_EQ(std::wstring(buffer), L"unused");
  EXPECT_EQ(GetTempPathW(10, buffer), 9u);
  EXPECT_EQ(std::wstring(buffer), L"/var/tmp/");
}

// ---- Opening addresses ----

TEST_F(WithFolder, ShellExecuteHookRecordsTheAddressInsteadOfLaunching) {
  std::vector<std::string> opened;
  // The hook runs inside ShellExecuteW, so `opened` is already filled when the call returns.
  SetShellExecuteHook([&](const String& file) { opened.push_back(file); });
  const String address = "http://www.example.test/?v=ZY1.2 beta&x=中";
  const HINSTANCE result = ShellExecuteW(nullptr, nullptr, address, nullptr, nullptr, SW_SHOWNORMAL);
  EXPECT_GT(reinterpret_cast<std::intptr_t>(result), 32);
  ShellExecuteW(nullptr, nullptr, L"http://wide.test/", nullptr, nullptr, SW_SHOWNORMAL);
  EXPECT_EQ(opened, (std::vector<std::string>{address, "http://wide.test/"}));
}

TEST_F(WithFolder, ShellExecuteHandsTheAddressToTheOpenerAsOneArgument) {
  // A stand-in opener on PATH writes its arguments, one a line, and renames the file into place.
  const fs::path bin = folder_ / "bin";
  fs::create_directory(bin);
  const fs::path record = folder_ / "opened.txt";
  WriteScript(bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + record.string() + ".part'\nmv '" +
                                    record.string() + ".part' '" + record.string() + "'\n");
  ScopedEnv path("PATH", (bin.string() + ":/usr/bin:/bin").c_str());
  const String address = "http://host.test/?v=A1 $(touch pwned);`id` & echo";
  const HINSTANCE result = ShellExecuteW(nullptr, nullptr, address, nullptr, nullptr, SW_SHOWNORMAL);
  EXPECT_GT(reinterpret_cast<std::intptr_t>(result), 32);
  ASSERT_TRUE(WaitForFile(record));
  EXPECT_EQ(ReadFile(record), "1\n" + address + "\n");
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists(folder_ / "pwned"));
  EXPECT_TRUE(NoChildLeft()) << "the ended opener is collected";
}

TEST_F(WithFolder, ShellExecuteWithoutAnOpenerReportsFailure) {
  // The only folder on PATH has no xdg-open, so execvp fails and the errno comes back through both
  // pipes, which gives 2.
  ScopedEnv path("PATH", folder_.c_str());
  const HINSTANCE result = ShellExecuteW(nullptr, nullptr, "http://host.test/", nullptr, nullptr, SW_SHOWNORMAL);
  EXPECT_LE(reinterpret_cast<std::intptr_t>(result), 32);
}

// ---- Deleting folder trees ----

TEST_F(WithFolder, DeleteRemovesTheTreeButNothingALinkPointsAt) {
  const fs::path outside = folder_ / "outside";
  fs::create_directories(outside / "keep");
  WriteFile(outside / "keep" / "file.txt", "keep");
  WriteFile(outside / "single.txt", "keep too");

  const fs::path tree = folder_ / "Temp";
  fs::create_directories(tree / "sub" / "deeper");
  WriteFile(tree / "page.htm", "x");
  WriteFile(tree / "sub" / "deeper" / "pic.jpg", "y");
  fs::create_directory_symlink(outside / "keep", tree / "sub" / "linked folder");
  fs::create_symlink(outside / "single.txt", tree / "linked file");
  fs::create_symlink(folder_ / "nowhere", tree / "dangling");
  fs::permissions(tree / "sub" / "deeper" / "pic.jpg", fs::perms::owner_read);  // read-only goes too

  // Another letter case names another folder: nothing goes.
  EXPECT_NE(DeleteTree(FromList({folder_.string() + "\\temp"})), 0);
  EXPECT_TRUE(fs::is_regular_file(tree / "page.htm"));
  EXPECT_EQ(DeleteTree(FromList({folder_.string() + "\\Temp"})), 0);  // "\" as programs write
  EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
  EXPECT_EQ(ReadFile(outside / "keep" / "file.txt"), "keep");
  EXPECT_EQ(ReadFile(outside / "single.txt"), "keep too");
}

TEST_F(WithFolder, DeleteOfALinkRemovesTheLinkOnly) {
  fs::create_directories(folder_ / "real");
  WriteFile(folder_ / "real" / "a.txt", "a");
  fs::create_directory_symlink(folder_ / "real", folder_ / "Temp");
  // The trailing slash would lead the system to the folder behind the link; SHFileOperationW cuts
  // it off first.
  EXPECT_EQ(DeleteTree(FromList({(folder_ / "Temp").string() + "/"})), 0);
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder_ / "Temp")));
  EXPECT_EQ(ReadFile(folder_ / "real" / "a.txt"), "a");
}

TEST_F(WithFolder, DeleteReportsWhatIsMissingAndStillRemovesTheRest) {
  fs::create_directories(folder_ / "one");
  WriteFile(folder_ / "two.txt", "2");
  EXPECT_NE(DeleteTree(
                FromList({(folder_ / "missing").string(), (folder_ / "one").string(), (folder_ / "two.txt").string()})),
            0);
  EXPECT_FALSE(fs::exists(folder_ / "one"));
  EXPECT_FALSE(fs::exists(folder_ / "two.txt"));
}

TEST_F(WithFolder, OtherOperationsChangeNothing) {
  fs::create_directories(folder_ / "Temp");
  const std::wstring from = FromList({(folder_ / "Temp").string()});
  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_COPY;
  operation.pFrom = from.c_str();
  EXPECT_NE(SHFileOperationW(&operation), 0);
  EXPECT_TRUE(fs::is_directory(folder_ / "Temp"));
}

TEST_F(WithFolder, DeleteFileWRemovesALinkNotItsTarget) {
  WriteFile(folder_ / "target.exe", "t");
  fs::create_symlink(folder_ / "target.exe", folder_ / "Images.exe");
  EXPECT_TRUE(DeleteFileW(StringToWide((folder_ / "Images.exe").string()).c_str()));
  EXPECT_TRUE(fs::exists(folder_ / "target.exe"));
  EXPECT_FALSE(DeleteFileW(StringToWide((folder_ / "Images.exe").string()).c_str()));
  WriteFile(folder_ / "images.exe", "the user's");
  EXPECT_FALSE(DeleteFileW(StringToWide((folder_ / "Images.exe").string()).c_str()));
  EXPECT_EQ(ReadFile(folder_ / "images.exe"), "the user's");
}

// ---- Child processes ----

TEST_F(WithFolder, ChildRunsFromAQuotedPathWithBlanksInTheChosenFolder) {
  const fs::path programFolder = folder_ / "program folder";
  const fs::path workFolder = folder_ / "work folder";
  fs::create_directories(programFolder);
  fs::create_directories(workFolder);
  const fs::path program = programFolder / "Images.exe";
  // The relative run.txt lands in the working folder, which proves the folder change as much as
  // the pwd line does.
  WriteScript(program, "#!/bin/sh\npwd > run.txt\nprintf '%s\\n' \"$@\" >> run.txt\nexit 3\n");

  // The quotes keep the blanks of the path together; -y is then the one argument.
  Started s = Start("\"" + program.string() + "\" -y", workFolder.string());
  ASSERT_TRUE(s.ok) << GetLastError();
  EXPECT_EQ(WaitForSingleObject(s.info.hProcess, INFINITE), WAIT_OBJECT_0);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeProcess(s.info.hProcess, &code));
  EXPECT_EQ(code, 3u);
  EXPECT_TRUE(CloseHandle(s.info.hProcess));
  EXPECT_TRUE(CloseHandle(s.info.hThread));
  EXPECT_FALSE(CloseHandle(s.info.hProcess));  // already released
  // canonical resolves links in the temporary path, as the shell's pwd prints the real folder.
  EXPECT_EQ(ReadFile(workFolder / "run.txt"), fs::canonical(workFolder).string() + "\n-y\n");
}

TEST_F(WithFolder, CommandLineIsSplitByTheSystemsRulesWithoutAShell) {
  const fs::path program = folder_ / "args.sh";
  // args.txt is emptied first so that a run without arguments leaves an empty file; the brackets
  // show where each argument starts and ends.
  WriteScript(program, "#!/bin/sh\n: > args.txt\nfor a in \"$@\"; do printf '[%s]' \"$a\" >> args.txt; done\n");
  struct Case {
    std::string arguments;
    std::string expected;
  };
  // In the seventh case two backslashes before a quote give one backslash and open a quoted part,
  // so \\"x y" arrives as \x y. In the eighth, each doubled quote inside the quoted part gives one
  // quote and the last one closes it: say "hi".
  const Case cases[] = {
      {"", ""},
      {"-y", "[-y]"},
      {"  a   b\tc  ", "[a][b][c]"},
      {"\"two words\" x", "[two words][x]"},
      {"a\"b c\"d", "[ab cd]"},
      {"\\\"quoted\\\"", "[\"quoted\"]"},
      {"back\\slash \\\\\"x y\"", "[back\\slash][\\x y]"},
      {"\"say \"\"hi\"\"\"", "[say \"hi\"]"},
      {"$(touch pwned) ; `id` | *", "[$(touch][pwned)][;][`id`][|][*]"},
  };
  for (const Case& c : cases) {
    // Removed so that the previous case's result cannot pass for this one.
    fs::remove(folder_ / "args.txt");
    Started s = Start("\"" + program.string() + "\" " + c.arguments, folder_.string());
    ASSERT_TRUE(s.ok);
    WaitForSingleObject(s.info.hProcess, INFINITE);
    CloseHandle(s.info.hProcess);
    CloseHandle(s.info.hThread);
    EXPECT_EQ(ReadFile(folder_ / "args.txt"), c.expected) << c.arguments;
  }
  EXPECT_FALSE(fs::exists(folder_ / "pwned"));
}

TEST_F(WithFolder, ChildGetsNoneOfTheCallersOpenFiles) {
  const int fd = open((folder_ / "held.txt").c_str(), O_WRONLY | O_CREAT, 0600);  // inheritable
  ASSERT_GE(fd, 0);
  // A high number the shell is unlikely to use itself; the copy made by dup2 lacks close-on-exec,
  // so only Spawn can keep it from the child.
  ASSERT_EQ(dup2(fd, 57), 57);
  const fs::path program = folder_ / "fds.sh";
  // $$ is the shell's own pid, so the script looks at its own open files.
  WriteScript(program, "#!/bin/sh\nif [ -e /proc/$$/fd/57 ]; then echo open; else echo closed; fi > fds.txt\n");
  Started s = Start("\"" + program.string() + "\"", folder_.string());
  ASSERT_TRUE(s.ok);
  WaitForSingleObject(s.info.hProcess, INFINITE);
  CloseHandle(s.info.hProcess);
  CloseHandle(s.info.hThread);
  close(57);
  close(fd);
  EXPECT_EQ(ReadFile(folder_ / "fds.txt"), "closed\n");
}

TEST_F(WithFolder, ProgramsThatCannotStartFailAtOnce) {
  WriteFile(folder_ / "plain.exe", "#!/bin/sh\nexit 0\n");
  WriteScript(folder_ / "ok.sh", "#!/bin/sh\nexit 0\n");
  struct Case {
    std::string commandLine;
    std::string folder;
    DWORD error;
  };
  const Case cases[] = {
      {"\"" + (folder_ / "missing.exe").string() + "\" -y", "", ENOENT},
      {"\"" + (folder_ / "plain.exe").string() + "\" -y", "", EACCES},
      {"\"" + (folder_ / "ok.sh").string() + "\"", (folder_ / "no such folder").string(), ENOENT},
      // Only the exact name starts: "OK.sh" is not "ok.sh", nor "Ok.sh" a folder "ok.sh".
      {"\"" + (folder_ / "OK.sh").string() + "\"", "", ENOENT},
      {"\"" + (folder_ / "ok.sh").string() + "\"", (folder_ / "OK.SH").string(), ENOENT},
      {"", "", ENOENT},
  };
  for (const Case& c : cases) {
    Started s = Start(c.commandLine, c.folder);
    EXPECT_FALSE(s.ok) << c.commandLine;
    EXPECT_EQ(GetLastError(), c.error) << c.commandLine;
  }
}

TEST_F(WithFolder, WaitWithATimeLimitAndTheStillActiveCode) {
  const fs::path program = folder_ / "slow.sh";
  WriteScript(program, "#!/bin/sh\nsleep 0.5\nexit 0\n");
  Started s = Start("\"" + program.string() + "\"");
  ASSERT_TRUE(s.ok);
  DWORD code = 0;
  // 20 ms against a script that sleeps for 500 ms, so the limit runs out first.
  EXPECT_EQ(WaitForSingleObject(s.info.hThread, 20), WAIT_TIMEOUT);
  EXPECT_TRUE(GetExitCodeProcess(s.info.hProcess, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_EQ(WaitForSingleObject(s.info.hThread, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(s.info.hProcess, 0), WAIT_OBJECT_0);  // both handles see the end
  EXPECT_TRUE(GetExitCodeProcess(s.info.hProcess, &code));
  EXPECT_EQ(code, 0u);
  CloseHandle(s.info.hThread);
  CloseHandle(s.info.hProcess);
  // The closed handle has left the set of live handles, so it is refused without being read.
  EXPECT_EQ(WaitForSingleObject(s.info.hProcess, 0), WAIT_FAILED);
}

TEST_F(WithFolder, HandlesClosedWhileAnotherThreadWaitsLeaveTheWaitIntact) {
  const fs::path program = folder_ / "slow.sh";
  WriteScript(program, "#!/bin/sh\nsleep 0.3\nexit 4\n");
  Started s = Start("\"" + program.string() + "\"");
  ASSERT_TRUE(s.ok);
  DWORD result = WAIT_FAILED;
  std::thread waiter([&] { result = WaitForSingleObject(s.info.hProcess, INFINITE); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(CloseHandle(s.info.hProcess));
  EXPECT_TRUE(CloseHandle(s.info.hThread));
  waiter.join();
  EXPECT_EQ(result, WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(s.info.hProcess, 0), WAIT_FAILED);
  EXPECT_TRUE(NoChildLeft()) << "the ended child is collected";
}

TEST(Ole, StartAndEndDoNothing) {
  EXPECT_EQ(OleInitialize(nullptr), S_OK);
  OleUninitialize();
}
