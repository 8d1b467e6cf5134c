// The owner of one open file descriptor: whatever path a function leaves by, the descriptor it
// opened is closed exactly once. Used wherever the platform and the programs open a descriptor
// themselves (file streams, the database reader's pipe and checks, folder walks).
#pragma once

class FileDescriptor {
 public:
  FileDescriptor() = default;
  // Takes `fd` (an open descriptor, or a negative value for none).
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  // The descriptor, or a negative value when none is held.
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }

  // Hands the descriptor over to the caller, who closes it from now on; none is held after.
  int Release();
  // Closes the descriptor held, if any; none is held after.
  void Close();

 private:
  int fd_ = -1;
};
