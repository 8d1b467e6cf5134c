#include "AnsiCodePage.h"

#include <cerrno>
#include <iconv.h>

#include "BuildSettings.h"

namespace {

// Converts with iconv from `from` to `to`; an unconvertible or invalid input sequence is skipped
// by one byte and "?" is written in its place.
std::string Convert(const std::string& input, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return input;
  std::string out;
  out.reserve(input.size() * 2 + 4);
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  char buffer[4096];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, outPtr - buffer);
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: skip one input unit. For UTF-8 input skip the whole sequence.
      size_t skip = 1;
      if (std::string_view(from) == "UTF-8") {
        unsigned char c = static_cast<unsigned char>(*in);
        size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        skip = 1;
        while (skip < len && skip < inLeft &&
               (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80)
          ++skip;
      }
      if (skip > inLeft) skip = inLeft;
      in += skip;
      inLeft -= skip;
      out.push_back('?');
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  char* outPtr = buffer;
  size_t outLeft = sizeof buffer;
  iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
  out.append(buffer, outPtr - buffer);
  iconv_close(cd);
  return out;
}

}  // namespace

const char* AnsiCodePageName() { return build_settings::kAnsiCodePage; }

std::string StringToAnsi(const String& text) { return Convert(text, AnsiCodePageName(), "UTF-8"); }

String AnsiToString(const std::string& bytes) { return Convert(bytes, "UTF-8", AnsiCodePageName()); }
