// The reading child: the running program's own executable, started afresh with the reader
// argument and a file's path, which reads the file (JetTableReader) and streams its tables back
// on a pipe. This library recognises the reader argument before the program's main runs, in
// every program that links it, so the child never reaches the program itself. Used by
// LoadJetFile.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "ChildProcess.h"
#include "FileDescriptor.h"
#include "System.h"

namespace jet {

// The first argument that starts a program as the reading child (followed by the file's path;
// the stream goes to descriptor 3).
inline constexpr char kReaderArgument[] = "--jet-reader-child";

// The parent's side of one reading child. However the reading ends, the child is killed and
// reaped when this goes.
class ReaderChild {
 public:
  // Starts the child reading `path`. Raises Exception "Cannot open the database '<path>':
  // <reason>." when it cannot be started.
  explicit ReaderChild(const String& path);

  // Waits for what the child sends next and reads up to `capacity` bytes of it into `buffer`;
  // returns how many (at least 1). Raises the same Exception when nothing comes for `idleLimit`
  // ("reading the file takes too long; it is probably damaged") or the child has stopped before
  // the end ("the file is damaged").
  size_t Read(uint8_t* buffer, size_t capacity, std::chrono::milliseconds idleLimit);

 private:
  const String path_;
  ChildProcess child_;
  FileDescriptor stream_;  // the read end; closed before the child is killed
};

}  // namespace jet
