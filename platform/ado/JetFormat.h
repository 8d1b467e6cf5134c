// What of the Jet 4.0 file format both the file checks and the reading child use: the page size
// and the little-endian numbers the file (and the reader's stream) store.
#pragma once

#include <cstddef>
#include <cstdint>

namespace jet {

// Every page of a Jet 4.0 file, the header page included, has this many bytes.
inline constexpr size_t kPageSize = 4096;

// The little-endian number at `p`. REQUIRES: 2 (4) readable bytes.
inline uint32_t Get16(const uint8_t* p) { return p[0] | (p[1] << 8); }
inline uint32_t Get32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace jet
