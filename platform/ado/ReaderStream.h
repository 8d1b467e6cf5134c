// The stream from the reading child to the loading parent: how the child writes its messages and
// how the parent takes them apart again. Used by the reading child (JetTableReader) and by
// LoadJetFile and the table loader.
//
// Each message: a u32 length of what follows, a type byte, the payload. Numbers are little-endian;
// a text is a u32 length and its bytes.
//   'T' table: name, u16 column count, per column: name, kind byte
//   'R' row: per column a byte (0 = NULL, 1 = value) and for a value its bytes as a text
//   'E' end of the file;  'X' failure: the reason
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "System.h"

namespace jet {

// What a column holds, as the table message sends it.
enum Kind : uint8_t { kInteger, kReal, kText, kBlob, kBoolean, kDateTime };

// Builds messages and writes them to a descriptor, in blocks of about 64 KiB. For the child
// only: when the parent is gone, a write ends the child's process (exit status 3).
class StreamWriter {
 public:
  explicit StreamWriter(int fd) : fd_(fd) {}
  // Starts a message of `type`; the fields follow, End closes it.
  void Begin(char type);
  void Byte(uint8_t b) { message_ += static_cast<char>(b); }
  void U16(uint32_t v);
  void Str(const std::string& s);
  void End();
  // Writes whatever is buffered.
  void Flush();

 private:
  int fd_;
  std::string message_;
  std::string buffer_;
};

// Splits the bytes received into whole messages.
class MessageBuffer {
 public:
  struct Message {
    const uint8_t* data;  // the type byte and the payload; valid until the next Append
    size_t size;
  };
  void Append(const uint8_t* bytes, size_t count);
  // The next whole message received, or nothing until more bytes come.
  std::optional<Message> Next();

 private:
  std::vector<uint8_t> buffer_;
  size_t parsed_ = 0;
};

// Reads the fields of one message in order. A field cut short means a damaged stream and raises
// Exception "Cannot open the database '<path>': the file is damaged.".
class MessageReader {
 public:
  MessageReader(const uint8_t* data, size_t size, const String& path) : p_(data), end_(data + size), path_(path) {}
  uint8_t Byte();
  uint32_t U16();
  String Str();
  [[noreturn]] void Damaged() const;

 private:
  const uint8_t* p_;
  const uint8_t* end_;
  const String& path_;
};

}  // namespace jet
