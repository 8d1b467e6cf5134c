#include "Classes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "SysUtils.h"

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  while (!components_.empty()) {
    // The child is unlinked on both sides before the delete, so its destructor sees no owner and
    // does not call Remove on the list being emptied.
    TComponent* last = components_.back();
    components_.pop_back();
    last->owner_ = nullptr;
    delete last;
  }
  if (owner_) owner_->Remove(this);
}

void TComponent::Remove(TComponent* child) {
  components_.erase(std::remove(components_.begin(), components_.end(), child), components_.end());
}

TComponent* TComponent::FindComponent(const String& name) const {
  for (TComponent* c : components_)
    if (c->Name() == name) return c;
  return nullptr;
}

int TStrings::Add(const String& value) {
  Insert(Count(), value);
  return Count() - 1;
}

void TStrings::AddStrings(const std::vector<String>& lines) {
  for (const String& line : lines) Add(line);
}

int TStrings::IndexOf(const String& value) const {
  for (int i = 0; i < Count(); ++i)
    if (Strings(i) == value) return i;
  return -1;
}

String TStrings::Text() const {
  String out;
  for (int i = 0; i < Count(); ++i) {
    out += Strings(i);
    out += "\r\n";
  }
  return out;
}

void TStrings::SetText(const String& text) {
  std::vector<String> lines;
  size_t i = 0;
  String line;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
    ++i;
  }
  // Only a non-empty remainder is added, so "a\r\nb\r\n" gives two lines, just as "a\r\nb" does;
  // "a\n\nb" still keeps its empty middle line.
  if (!line.empty()) lines.push_back(line);
  Assign(lines);
}

void TStrings::Assign(const std::vector<String>& lines) {
  Clear();
  for (const String& line : lines) Add(line);
}

std::vector<String> TStrings::ToVector() const {
  std::vector<String> out;
  for (int i = 0; i < Count(); ++i) out.push_back(Strings(i));
  return out;
}

void TStringList::Changed() {
  if (OnChange) OnChange(this);
}

void TStringList::SetStrings(int index, const String& value) {
  lines_.at(index) = value;
  Changed();
}

void TStringList::Insert(int index, const String& value) {
  CheckListIndex(index, Count() + 1);
  lines_.insert(lines_.begin() + index, value);
  Changed();
}

void TStringList::Delete(int index) {
  CheckListIndex(index, Count());
  lines_.erase(lines_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  if (lines_.empty()) return;
  lines_.clear();
  Changed();
}

void TStringList::Assign(const std::vector<String>& lines) {
  lines_ = lines;
  Changed();
}

// ---- File stream ----

namespace {

[[noreturn]] void ThrowCreateError(const String& path, const String& reason) {
  throw EFCreateError("Cannot create file \"" + path + "\". " + reason);
}

}  // namespace

TFileStream::TFileStream(const String& fileName, unsigned short mode, unsigned int rights) {
  const String path = ToNativePath(fileName);
  if (mode != fmCreate) ThrowCreateError(path, "Only creating is supported.");
  // Non-blocking, so that a FIFO at the name cannot hold the program; a plain file is checked
  // before anything in it changes.
  FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, rights & 0777));
  const int fd = file.Get();
  if (fd < 0) {
    const int error = errno;
    ThrowCreateError(path, error == ELOOP ? "The path is a symbolic link." : std::strerror(error));
  }
  // The rights for others that `rights` leaves out are taken from an existing file.
  const mode_t withdrawn = 077 & ~static_cast<mode_t>(rights);
  struct stat st;
  String problem;
  if (fstat(fd, &st) != 0)
    problem = std::strerror(errno);
  else if (!S_ISREG(st.st_mode))
    problem = "Not a regular file.";
  else if (st.st_uid != geteuid())
    problem = "The file belongs to another user.";
  else if (st.st_nlink > 1)  // a hard link: emptying it would change the file under its other names
    problem = "The file has other names.";
  else if ((st.st_mode & withdrawn) != 0 && fchmod(fd, st.st_mode & 07777 & ~withdrawn) != 0)
    problem = std::strerror(errno);
  else if (ftruncate(fd, 0) != 0)
    problem = std::strerror(errno);
  if (!problem.empty()) ThrowCreateError(path, problem);
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  handle_ = std::move(file);
}

void TFileStream::WriteBuffer(const void* buffer, std::size_t count) {
  const auto* data = static_cast<const unsigned char*>(buffer);
  while (count > 0) {
    const ssize_t written = write(handle_.Get(), data, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw EWriteError("Stream write error");
    data += written;
    count -= static_cast<std::size_t>(written);
  }
}
