// The book viewers' heading search: the position of a list entry's text in the book text, in the
// memo's UTF-16 units. Input: the entry text, then (after the first zero byte) the book text.
// Properties: a found position lies inside the text and is that of the first occurrence; for
// valid UTF-8 both agree with a search over the UTF-16 form of the texts.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "BookViewer.h"
#include "FuzzCheck.h"

namespace {

// The UTF-16 form of valid UTF-8 (shortest forms, no surrogates, up to U+10FFFF); none otherwise.
std::optional<std::u16string> Utf16(const std::string& text) {
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80                    ? 1
                    : lead >= 0xC2 && lead <= 0xDF ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3F);
    }
    static const char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    if (code >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(code);
    }
    i += length;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  const void* zero = std::memchr(data, 0, size);
  const size_t entryLength = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - data) : size;
  const String entry(bytes, entryLength);
  const String book = zero ? String(bytes + entryLength + 1, size - entryLength - 1) : String();

  const int at = TextPos(entry, book);
  const int length = TextLength(book);
  FUZZ_CHECK(at >= 0 && at <= length);
  if (entry.empty()) FUZZ_CHECK(at == 0);
  if (at > 0) FUZZ_CHECK(book.find(entry) != String::npos);
  if (at > 0) FUZZ_CHECK(at - 1 + TextLength(entry) <= length);

  const auto entry16 = Utf16(entry), book16 = Utf16(book);
  if (entry16 && book16) {
    FUZZ_CHECK(length == static_cast<int>(book16->size()));
    FUZZ_CHECK(TextLength(entry) == static_cast<int>(entry16->size()));
    if (!entry.empty()) {
      const size_t found = book16->find(*entry16);
      FUZZ_CHECK(at == (found == std::u16string::npos ? 0 : static_cast<int>(found) + 1));
    }
  }
  return 0;
}
