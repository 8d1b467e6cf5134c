#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "FileDescriptor.h"

namespace {

// The child's descriptor for the stream handed over.
constexpr int kChildStream = 3;

}  // namespace

ChildProcess::~ChildProcess() { End(); }

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), ended_(other.ended_), exitCode_(other.exitCode_) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    End();
    pid_ = std::exchange(other.pid_, -1);
    ended_ = other.ended_;
    exitCode_ = other.exitCode_;
  }
  return *this;
}

int ChildProcess::Start(const ChildStart& start) {
  // A descriptor already numbered 3 is moved off that number first: handed over as itself it
  // would keep its close-on-exec flag.
  FileDescriptor moved;
  int stream = start.stream;
  if (stream == kChildStream) {
    moved = FileDescriptor(fcntl(stream, F_DUPFD_CLOEXEC, kChildStream + 1));
    if (!moved.Valid()) return errno;
    stream = moved.Get();
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (start.quiet) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }
  if (stream >= 0) posix_spawn_file_actions_adddup2(&actions, stream, kChildStream);
  if (!start.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, start.folder.c_str());
  posix_spawn_file_actions_addclosefrom_np(&actions, stream >= 0 ? kChildStream + 1 : STDERR_FILENO + 1);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  sigdelset(&all, SIGKILL);
  sigdelset(&all, SIGSTOP);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  for (const String& argument : start.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const bool search = start.program.find('/') == String::npos;
  pid_t pid = -1;
  const int error =
      (search ? posix_spawnp : posix_spawn)(&pid, start.program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return error;
  pid_ = pid;
  ended_ = false;
  exitCode_ = 0;
  return 0;
}

bool ChildProcess::Collect(int options) {
  if (ended_) return true;
  if (pid_ < 0) return false;
  int status = 0;
  pid_t got;
  do {
    got = waitpid(pid_, &status, options);
  } while (got < 0 && errno == EINTR);
  if (got != pid_) return false;
  ended_ = true;
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return true;
}

bool ChildProcess::Ended() { return Collect(WNOHANG); }

void ChildProcess::Wait() { Collect(0); }

void ChildProcess::AwaitEnd() const {
  if (pid_ < 0) return;
  siginfo_t info{};
  while (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
  }
}

void ChildProcess::Release() {
  pid_ = -1;
  ended_ = false;
}

void ChildProcess::End() {
  siginfo_t info{};
  // Only a child still ours is killed: one collected elsewhere may have passed its number on.
  if (pid_ >= 0 && !ended_ && waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0) {
    kill(pid_, SIGKILL);
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  Release();
}
