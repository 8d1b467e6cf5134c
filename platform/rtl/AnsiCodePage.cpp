#include "AnsiCodePage.h"

#include <iconv.h>

#include <cerrno>

#include "Utf8.h"

bool ConvertText(const std::string& input, const char* to, const char* from, TBadSequence bad, std::string& out) {
  out.clear();
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    if (bad == TBadSequence::Fail) return false;
    out = input;
    return true;
  }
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
      if (bad == TBadSequence::Fail) {
        iconv_close(cd);
        return false;
      }
      // EILSEQ or EINVAL: skip one input unit. For UTF-8 input skip the whole sequence.
      size_t skip = 1;
      if (std::string_view(from) == "UTF-8") {
        const size_t len = utf8::SequenceLength(static_cast<unsigned char>(*in));
        while (skip < len && skip < inLeft && utf8::IsContinuation(static_cast<unsigned char>(in[skip]))) ++skip;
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
  return true;
}

const char* AnsiCodePageName() { return TCM_ANSI_CODEPAGE; }

std::string StringToAnsi(const String& text) {
  std::string out;
  ConvertText(text, AnsiCodePageName(), "UTF-8", TBadSequence::Replace, out);
  return out;
}

String AnsiToString(const std::string& bytes) {
  String out;
  ConvertText(bytes, "UTF-8", AnsiCodePageName(), TBadSequence::Replace, out);
  return out;
}
