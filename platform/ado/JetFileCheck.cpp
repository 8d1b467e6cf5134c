/*
 * Turns away a file that cannot be a whole Jet 4.0 database, using only its file status and first
 * 24 bytes. The tests run from general to specific, so the first that fails gives the reason.
 */
#include "JetFileCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "FileDescriptor.h"
#include "JetFormat.h"

namespace jet {

namespace {

// The header's version word for Jet 4.0.
constexpr uint32_t kJet4 = 1;

}  // namespace

void FailToOpen(const String& path, const String& reason) {
  throw Exception("Cannot open the database '" + path + "': " + reason + ".");
}

size_t CheckJetFile(const String& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) FailToOpen(path, "the file does not exist");
  if (S_ISDIR(st.st_mode)) FailToOpen(path, "it is a folder");
  if (!S_ISREG(st.st_mode)) FailToOpen(path, "it is not a regular file");
  const size_t size = static_cast<size_t>(st.st_size);
  if (size == 0) FailToOpen(path, "the file is empty");
  // 0x18 bytes reach just past the four-byte version word at 0x14.
  unsigned char head[0x18] = {};
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.Valid()) FailToOpen(path, std::strerror(errno));
  ssize_t n = read(file.Get(), head, sizeof head);
  static const unsigned char kMagic[] = "\x00\x01\x00\x00Standard Jet DB";
  // Four leading bytes and the 15 letters make 19; the literal's own terminator is not compared.
  if (n != static_cast<ssize_t>(sizeof head) || std::memcmp(head, kMagic, 19) != 0)
    FailToOpen(path, "it is not a Jet database");
  if (Get32(head + 0x14) != kJet4) FailToOpen(path, "it is not a Jet 4.0 database");
  // With 4096-byte pages the smallest size accepted is 12288; 12289 fails as a partial page.
  if (size % kPageSize != 0 || size < 3 * kPageSize) FailToOpen(path, "the file is truncated");
  return size;
}

}  // namespace jet
