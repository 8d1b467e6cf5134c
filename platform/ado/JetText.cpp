/*
 * Turns both stored forms into UTF-8 through one lambda, which takes code units one at a time and
 * joins surrogate pairs. The output is sized for the longest result, written through a moving
 * pointer and cut to length at the end.
 */
#include "JetText.h"

#include "Utf8.h"

namespace jet {

std::string DecodeText(const uint8_t* p, size_t n) {
  // At most 3 UTF-8 bytes per 2 stored bytes, or 2 per stored byte in the compressed form.
  std::string out(n * 2 + 4, '\0');
  char* o = out.data();
  uint32_t high = 0;  // a pending high surrogate
  auto put = [&](uint32_t u) {
    if (high) {
      if (u >= 0xDC00 && u <= 0xDFFF) {
        // D840 then DC00 gives 0x10000 + (0x40 << 10) + 0 = U+20000.
        o = utf8::Put(o, 0x10000 + ((high - 0xD800) << 10) + (u - 0xDC00));
        high = 0;
        return;
      }
      o = utf8::Put(o, 0xFFFD);
      high = 0;
    }
    if (u >= 0xD800 && u <= 0xDBFF)
      high = u;
    else
      o = utf8::Put(o, (u >= 0xDC00 && u <= 0xDFFF) ? 0xFFFD : u);
  };
  if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
    bool compressed = true;
    for (size_t i = 2; i < n;) {
      if (p[i] == 0) {
        compressed = !compressed;
        ++i;
      } else if (compressed) {
        put(p[i++]);
      } else {
        if (i + 1 >= n) break;
        put(static_cast<uint32_t>(p[i] | (p[i + 1] << 8)));
        i += 2;
      }
    }
  } else {
    for (size_t i = 0; i + 1 < n; i += 2) put(static_cast<uint32_t>(p[i] | (p[i + 1] << 8)));
  }
  // A high surrogate still waiting here has no partner.
  if (high) o = utf8::Put(o, 0xFFFD);
  out.resize(static_cast<size_t>(o - out.data()));
  return out;
}

}  // namespace jet
