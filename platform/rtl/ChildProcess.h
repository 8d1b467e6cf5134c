// The owner of one child process: a program started afresh and ended by its owner. Used by the
// database reader for its reading child and by platform/win for the programs it starts.
//
// The child is started with posix_spawn, never as a fork of this (threaded) process, so no fork
// handler and no lock another thread holds reaches it; without a shell; with default signal
// handling and no signal blocked; and with none of this process's open files besides standard
// input, output and error and the one descriptor handed over. When the owner goes, a child that
// has not ended is killed and reaped, unless it was released to go on alone.
#pragma once

#include <sys/types.h>

#include <vector>

#include "System.h"

// What to start.
struct ChildStart {
  // A path, taken by exactly its name (a relative one from `folder`), or a name without "/" that
  // is searched in PATH.
  String program;
  // The child's argument list, its own name first.
  std::vector<String> arguments;
  // The child's working folder, by exactly its name; "" keeps the caller's.
  String folder;
  // Standard input, output and error on /dev/null instead of the caller's.
  bool quiet = false;
  // A descriptor of the caller's that the child gets as its descriptor 3; -1 for none.
  int stream = -1;
};

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts the child. Returns 0 once the program runs, or the errno value that tells why it
  // could not be started (missing, not executable, no such folder); then no child is held.
  // REQUIRES: no child is held.
  int Start(const ChildStart& start);

  // The child's process id; -1 when none is held.
  pid_t Id() const { return pid_; }

  // Collects the child's end if it has come, without blocking. True once the child has ended.
  bool Ended();
  // Blocks until the child has ended and collects its end.
  void Wait();
  // Blocks until the child has ended without collecting its end, so that another thread may
  // collect it meanwhile through Ended().
  void AwaitEnd() const;
  // The exit code of an ended child, or 128 + the signal's number for one ended by a signal.
  // REQUIRES: Ended().
  int ExitCode() const { return exitCode_; }

  // Lets the child go on alone: it is neither killed nor waited for from now on, and is
  // collected only when this process ends. No child is held after.
  void Release();

 private:
  // Collects the child's end with waitpid `options`; true once it has ended.
  bool Collect(int options);
  // Kills a child that has not ended and collects its end; no child is held after.
  void End();

  pid_t pid_ = -1;
  bool ended_ = false;
  int exitCode_ = 0;
};
