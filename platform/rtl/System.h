// The base of the platform layer: the text type, the root object and the exception class
// that every layer and program uses.
//
// Text (`String`) is UTF-8 throughout our code. Conversions to the system ANSI code page live in
// AnsiCodePage.h; conversions to the widget toolkit live in the vcl layer only.
#pragma once

#include <exception>
#include <string>

using String = std::string;

// Root of the class hierarchy: objects are deleted through it.
class TObject {
 public:
  TObject() = default;
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
};

// A failure that travels to whoever catches it; `Message` is the text a person reads.
class Exception : public std::exception {
 public:
  explicit Exception(String message) : message_(std::move(message)) {}
  const String& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  String message_;
};

// The class library's failure kinds that callers tell apart.
class EResNotFound : public Exception {
  using Exception::Exception;
};
class EStreamError : public Exception {
  using Exception::Exception;
};
class EFCreateError : public EStreamError {
  using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
  using EStreamError::EStreamError;
};
class EConvertError : public Exception {
  using Exception::Exception;
};
class EVariantError : public Exception {
  using Exception::Exception;
};
