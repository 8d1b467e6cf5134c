#include "ReaderProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "JetFileCheck.h"
#include "JetTableReader.h"

namespace jet {
namespace {

// The reading child's descriptor for the stream to the parent (ChildStart::stream's number).
constexpr int kStreamFd = 3;

// A program that links this library becomes the reading child when it is started with the reader
// argument: this runs before main (glibc passes the arguments to constructors), so before the
// program has made any window or thread, and the child never reaches the program itself.
[[gnu::constructor]] void StartAsReader(int argc, char** argv, char**) {
  if (argc == 3 && std::strcmp(argv[1], kReaderArgument) == 0) {
    SendJetFile(argv[2], kStreamFd);
    _exit(0);
  }
}

}  // namespace

ReaderChild::ReaderChild(const String& path) : path_(path) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) FailToOpen(path, std::strerror(errno));
  stream_ = FileDescriptor(fds[0]);
  // The write end is the child's stream; the copy here goes once the child runs.
  const FileDescriptor writeEnd(fds[1]);
  ChildStart start;
  start.program = "/proc/self/exe";
  start.arguments = {start.program, kReaderArgument, path};
  start.quiet = true;  // libmdb reports damage as endless warnings on its standard output and error
  start.stream = writeEnd.Get();
  if (const int error = child_.Start(start)) FailToOpen(path, std::strerror(error));
}

size_t ReaderChild::Read(uint8_t* buffer, size_t capacity, std::chrono::milliseconds idleLimit) {
  for (;;) {
    pollfd pfd{stream_.Get(), POLLIN, 0};
    int ready = poll(&pfd, 1, static_cast<int>(idleLimit.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) FailToOpen(path_, "reading the file takes too long; it is probably damaged");
    ssize_t n = read(stream_.Get(), buffer, capacity);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) FailToOpen(path_, "the file is damaged");  // the reader died before the end
    return static_cast<size_t>(n);
  }
}

}  // namespace jet
