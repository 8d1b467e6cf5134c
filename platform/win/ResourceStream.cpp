/*
 * Looks up a resource once, in the constructor, and afterwards only reads its bytes, which this
 * class never frees. Saving resolves the path, opens and empties the target, then writes until
 * nothing is left. A target that cannot be opened or emptied raises EFCreateError, a failed write
 * EWriteError.
 */
#include "ResourceStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "SysUtils.h"

TResourceStream::TResourceStream(HINSTANCE, const String& name, const String& type)
    : block_(FindModuleResource(name, type)) {
  if (block_ == nullptr) throw EResNotFound("Resource " + name + " not found");
}

namespace {

[[noreturn]] void ThrowCreateError(const String& path, const String& reason) {
  throw EFCreateError("Cannot create file \"" + path + "\". " + reason);
}

// Opens `path` for writing as the file stream's create mode does, without following a symbolic
// link and without touching an existing file until it is known to be a plain file of ours.
int CreateForWriting(const String& path) {
  // O_TRUNC is left out so that old content survives until the checks below pass. O_NONBLOCK keeps
  // the open from waiting on a pipe.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) {
    const int error = errno;
    ThrowCreateError(path, error == ELOOP ? "The path is a symbolic link." : std::strerror(error));
  }
  // Tests run in order and emptying comes last. Mode 0644, for example, becomes 0600 first.
  struct stat st;
  String problem;
  if (fstat(fd, &st) != 0)
    problem = std::strerror(errno);
  else if (!S_ISREG(st.st_mode))
    problem = "Not a regular file.";
  else if (st.st_uid != geteuid())
    problem = "The file belongs to another user.";
  else if ((st.st_mode & 077) != 0 && fchmod(fd, st.st_mode & 0700) != 0)
    problem = std::strerror(errno);
  else if (ftruncate(fd, 0) != 0)
    problem = std::strerror(errno);
  if (!problem.empty()) {
    close(fd);
    ThrowCreateError(path, problem);
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

void TResourceStream::SaveToFile(const String& path) const {
  const String target = ResolvePath(path);
  const int fd = CreateForWriting(target);
  const unsigned char* data = block_->data;
  size_t left = block_->size;
  while (left > 0) {
    const ssize_t written = write(fd, data, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      close(fd);
      throw EWriteError("Stream write error");
    }
    // After 4 of 10 bytes, the next round writes the remaining 6.
    data += written;
    left -= static_cast<size_t>(written);
  }
  close(fd);
}
