// The detail page's file name and content of Mirrask and Tolvery. Input: title, then (after the
// first zero byte, when there is one) the article text.
// Properties of PageName: no character a file name cannot hold, no "..", within the length
// limit, unchanged when applied again, and a title that needs
// no change stays as it is.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "ArticlePage.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  const void* zero = std::memchr(data, 0, size);
  const size_t titleLength = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - data) : size;
  const String title(bytes, titleLength);
  const String text = zero ? String(bytes + titleLength + 1, size - titleLength - 1) : String();

  const String name = PageName(title);
  const size_t budget = kMaxPageFileName - 4;  // ".htm"
  FUZZ_CHECK(name.size() <= budget);
  for (unsigned char c : name) FUZZ_CHECK(c >= 32 && std::strchr("\\/:*?\"<>|", c) == nullptr);
  FUZZ_CHECK(name.find("..") == String::npos);
  FUZZ_CHECK(PageName(name) == name);

  bool plain = title.size() <= budget && title.find("..") == String::npos;
  for (unsigned char c : title) plain = plain && c >= 32 && std::strchr("\\/:*?\"<>|", c) == nullptr;
  if (plain) FUZZ_CHECK(name == title);

  const std::string page = PageFileBytes(title, text);
  FUZZ_CHECK(page.size() >= 2 && page.compare(page.size() - 2, 2, "\r\n") == 0);
  return 0;
}
