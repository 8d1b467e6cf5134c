// The bytes of the generated resource fixture: every byte value, zero included, in a
// deterministic order; made at build time by make_fixture and re-computed by the tests.
#pragma once

#include <string>

inline std::string FixtureBytes(size_t size) {
  std::string bytes(size, '\0');
  unsigned int state = 12345;
  for (size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    bytes[i] = static_cast<char>(i < 256 ? i : (state >> 16) & 0xFF);
  }
  return bytes;
}

// Several MB, so that a file size limit in the tests cuts a write short.
constexpr size_t kFixtureSize = 3 * 1024 * 1024 + 7;
