/*
 * Frames messages by length on both ends of the stream. The writer builds one message at a time,
 * and finished ones gather in a buffer that is written out in blocks, so the last ones need a
 * Flush. The receiver appends bytes as they come, cuts off whole messages and reads each one's
 * fields in order, checking the bytes left before each read.
 */
#include "ReaderStream.h"

#include <unistd.h>

#include <cerrno>

#include "JetFileCheck.h"
#include "JetFormat.h"

namespace jet {

void StreamWriter::Begin(char type) {
  // Holds the place of the length, which End fills in.
  message_.assign(4, '\0');
  message_ += type;
}

void StreamWriter::U16(uint32_t v) {
  Byte(v & 0xFF);
  Byte((v >> 8) & 0xFF);
}

void StreamWriter::Str(const std::string& s) {
  uint32_t n = static_cast<uint32_t>(s.size());
  for (int i = 0; i < 4; ++i) Byte((n >> (8 * i)) & 0xFF);
  message_ += s;
}

void StreamWriter::End() {
  // The length leaves out its own four bytes: a type byte and one U16 store 3.
  uint32_t n = static_cast<uint32_t>(message_.size() - 4);
  for (int i = 0; i < 4; ++i) message_[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
  buffer_ += message_;
  if (buffer_.size() >= (1 << 16)) Flush();
}

void StreamWriter::Flush() {
  size_t done = 0;
  while (done < buffer_.size()) {
    ssize_t n = write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) _exit(3);  // the parent is gone
    done += static_cast<size_t>(n);
  }
  buffer_.clear();
}

void MessageBuffer::Append(const uint8_t* bytes, size_t count) {
  // Handed-out bytes are dropped only past 1 MiB, so the rest is not moved on each call.
  if (parsed_ > (1 << 20)) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(parsed_));
    parsed_ = 0;
  }
  buffer_.insert(buffer_.end(), bytes, bytes + count);
}

std::optional<MessageBuffer::Message> MessageBuffer::Next() {
  if (buffer_.size() - parsed_ < 4) return std::nullopt;
  const size_t length = Get32(buffer_.data() + parsed_);
  if (buffer_.size() - parsed_ - 4 < length) return std::nullopt;
  const Message message{buffer_.data() + parsed_ + 4, length};
  parsed_ += 4 + length;
  return message;
}

uint8_t MessageReader::Byte() {
  if (p_ == end_) Damaged();
  return *p_++;
}

uint32_t MessageReader::U16() {
  if (end_ - p_ < 2) Damaged();
  const uint32_t v = Get16(p_);
  p_ += 2;
  return v;
}

String MessageReader::Str() {
  if (end_ - p_ < 4) Damaged();
  size_t n = Get32(p_);
  p_ += 4;
  if (static_cast<size_t>(end_ - p_) < n) Damaged();
  String s(reinterpret_cast<const char*>(p_), n);
  p_ += n;
  return s;
}

void MessageReader::Damaged() const { FailToOpen(path_, "the file is damaged"); }

}  // namespace jet
